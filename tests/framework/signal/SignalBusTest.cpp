#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/signal/SignalBus.h"

using Engine::LogLevel;
using Template::Scripts::Signal::CollectionModifiedError;
using Template::Scripts::Signal::SignalBus;
using Strings = std::vector<std::string>;

namespace {

struct Hit {
    int value = 0;
};
struct Note {
    std::string text;
};

struct Listener : Engine::Behaviour {
    Strings* journal = nullptr;
    void OnHit(Hit hit) {
        journal->push_back(GetGameObject().GetName() + ":" + std::to_string(hit.value));
    }
};

struct SignalBusTest : ::testing::Test {
    Engine::Runtime rt;
    Engine::Scene& scene = rt.OpenEmptyScene();
    Engine::LogCapture log;
    SignalBus bus;
    Strings journal;

    Listener& MakeListener(const std::string& name) {
        auto& listener = scene.CreateObject(name).AddComponent<Listener>();
        listener.journal = &journal;
        return listener;
    }
    std::function<void(Hit)> Record(const std::string& label) {
        return
            [this, label](Hit hit) { journal.push_back(label + ":" + std::to_string(hit.value)); };
    }
};

}  // namespace

TEST_F(SignalBusTest, CallsSubscribersInOrderAndGoesOnAfterAFailingOne) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    Listener& c = MakeListener("c");
    bus.Sub<Hit>(a, Record("a"));
    bus.Sub<Hit>(b, [](Hit) { throw std::runtime_error("the hammer broke"); });
    bus.Sub<Hit>(c, Record("c"));

    bus.Fire(Hit{7});

    EXPECT_EQ(journal, (Strings{"a:7", "c:7"}));
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string line = log.GetLines().back().text;
    EXPECT_NE(line.find("the hammer broke"), std::string::npos) << line;
    EXPECT_NE(line.find("Hit"), std::string::npos) << line;
    EXPECT_NE(line.find("'b'"), std::string::npos) << line;
}

TEST_F(SignalBusTest, SkipsCallbacksWhoseReceiverIsDestroyedOrAbsent) {
    Listener& gone = MakeListener("gone");
    Listener& kept = MakeListener("kept");
    auto loose = std::make_unique<Engine::Object>();
    bus.Sub(gone, &Listener::OnHit);
    bus.Sub<Hit>(gone, Record("gone lambda"));
    bus.Sub<Hit>(nullptr, Record("no receiver"));
    bus.Sub<Hit>(*loose, Record("loose"));
    bus.Sub(kept, &Listener::OnHit);

    scene.Destroy(gone.GetGameObject());
    loose.reset();
    bus.Fire(Hit{1});

    EXPECT_EQ(journal, (Strings{"kept:1"}));
    EXPECT_TRUE(log.GetLines().empty());
}

TEST_F(SignalBusTest, NestedFireOfTheSameTypeCompletesBeforeTheOuterDeliveryGoesOn) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    bus.Sub<Hit>(a, [this](Hit hit) {
        journal.push_back("a:" + std::to_string(hit.value));
        if (hit.value == 1) {
            bus.Fire(Hit{2}).Fire(Note{"inner"});
        }
    });
    bus.Sub<Hit>(b, Record("b"));
    bus.Sub<Note>(b, [this](const Note& note) { journal.push_back("b:" + note.text); });

    bus.Fire(Hit{1});

    EXPECT_EQ(journal, (Strings{"a:1", "a:2", "b:2", "b:inner", "b:1"}));
}

TEST_F(SignalBusTest, ChangingTheDeliveredListStopsTheDeliveryAndRaisesToThePublisher) {
    struct Case {
        const char* name;
        bool nested;  // the change comes from a nested delivery of the same type
        std::function<void(SignalBus&, Listener& b, Listener& c)> change;
        Strings firstFire;
        Strings secondFire;
    };
    const auto subscribeC = [](SignalBus& bus, Listener&, Listener& c) {
        bus.Sub(c, &Listener::OnHit);
    };
    const Case cases[] = {
        {"subscribe", false, subscribeC, {"a:1"}, {"a:2", "b:2", "c:2"}},
        {"unsubscribe",
         false,
         [](SignalBus& bus, Listener& b, Listener&) { bus.UnSub(b, &Listener::OnHit); },
         {"a:1"},
         {"a:2"}},
        {"subscribe in a nested delivery", true, subscribeC, {"a:1", "a:9"}, {"a:2", "b:2", "c:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bus.Clear();
        journal.clear();
        Listener& a = MakeListener("a");
        Listener& b = MakeListener("b");
        Listener& late = MakeListener("c");
        bool changed = false;
        bus.Sub<Hit>(a, [&](Hit hit) {
            journal.push_back("a:" + std::to_string(hit.value));
            if (changed) {
                return;
            }
            if (c.nested && hit.value == 1) {
                bus.Fire(Hit{9});
            } else {
                changed = true;
                c.change(bus, b, late);
            }
        });
        bus.Sub(b, &Listener::OnHit);

        EXPECT_THROW(bus.Fire(Hit{1}), CollectionModifiedError);
        EXPECT_EQ(journal, c.firstFire);

        journal.clear();
        bus.Fire(Hit{2});
        EXPECT_EQ(journal, c.secondFire);
    }
}

TEST_F(SignalBusTest, ChangingAnotherTypesListDuringADeliveryIsFine) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    bus.Sub<Hit>(
        a, [this, &b](Hit) { bus.Sub<Note>(b, [this](Note n) { journal.push_back(n.text); }); });
    bus.Sub(b, &Listener::OnHit);

    bus.Fire(Hit{3}).Fire(Note{"note"});

    EXPECT_EQ(journal, (Strings{"b:3", "note"}));
}

TEST_F(SignalBusTest, TheSameCallbackSubscribedTwiceIsCalledTwiceAndUnSubRemovesOne) {
    Listener& a = MakeListener("a");
    bus.Sub(a, &Listener::OnHit).Sub(a, &Listener::OnHit);

    bus.Fire(Hit{1});
    bus.UnSub(a, &Listener::OnHit);
    bus.Fire(Hit{2});

    EXPECT_EQ(journal, (Strings{"a:1", "a:1", "a:2"}));
}

TEST_F(SignalBusTest, EachCallbackReceivesTheRecordAsFired) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    bus.Sub<Note>(a, [this](Note note) {
        note.text += " changed";
        journal.push_back(note.text);
    });
    bus.Sub<Note>(b, [this](Note note) { journal.push_back(note.text); });

    const Note fired{"wall"};
    bus.Fire(fired);

    EXPECT_EQ(journal, (Strings{"wall changed", "wall"}));
    EXPECT_EQ(fired.text, "wall");
}

TEST_F(SignalBusTest, ClearAndDisposeForgetEverySubscription) {
    const std::function<void(SignalBus&)> forget[] = {[](SignalBus& bus) { bus.Clear(); },
                                                      [](SignalBus& bus) { bus.Dispose(); }};
    for (const auto& call : forget) {
        Listener& a = MakeListener("a");
        bus.Sub(a, &Listener::OnHit).Sub<Note>(a, [this](Note n) { journal.push_back(n.text); });
        call(bus);
        bus.Fire(Hit{1}).Fire(Note{"note"});
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(SignalBusTest, ClearingDuringADeliveryLetsThatDeliveryFinish) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    bus.Sub<Hit>(a, [this](Hit hit) {
        journal.push_back("a:" + std::to_string(hit.value));
        bus.Clear();
    });
    bus.Sub(b, &Listener::OnHit);

    bus.Fire(Hit{1});
    bus.Fire(Hit{2});

    EXPECT_EQ(journal, (Strings{"a:1", "b:1"}));
}
