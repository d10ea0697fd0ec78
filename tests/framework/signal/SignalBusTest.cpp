/*
 * Checks how a signal bus delivers records to subscribed callbacks, by comparing a shared journal
 * of strings with the expected call order. A test makes receivers in the fixture's scene,
 * subscribes methods or lambdas for a record type, fires records, and then reads the journal and
 * the captured log. Two failure paths recur: an exception from a callback is logged and delivery
 * goes on, while adding or removing an entry of the list being delivered makes Fire throw
 * CollectionModifiedError. Clearing, or destroying a receiver, during a delivery does not raise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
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
template <int N>
struct Numbered {
    int value = 0;
};

// OnHit labels its entry with the game object's name, so Hit{2} on an object called "b" writes
// "b:2". It uses journal without a check, so the pointer must be set before the first Fire;
// MakeListener does that.
struct Listener : Engine::Behaviour {
    Strings* journal = nullptr;
    void OnHit(Hit hit) {
        journal->push_back(GetGameObject().GetName() + ":" + std::to_string(hit.value));
    }
};

// Member order matters: the runtime comes first because the id scope and the scene are taken from
// it. Destruction runs in reverse, so the bus goes while both the scope and the runtime are still
// alive.
struct SignalBusTest : ::testing::Test {
    Engine::Runtime rt;
    Engine::ObjectRegistry::Scope ids{rt.GetServices().GetObjects()};  // for the bus made here
    Engine::Scene& scene = rt.OpenEmptyScene();
    Engine::LogCapture log;
    SignalBus bus;
    Strings journal;

    Listener& MakeListener(const std::string& name) {
        auto& listener = scene.CreateObject(name).AddComponent<Listener>();
        listener.journal = &journal;
        return listener;
    }
    // The returned function copies the label but holds the fixture by pointer, so it must not be
    // called after the test ends. The label is independent of the receiver, which lets a test tell
    // a lambda's entry from that of OnHit.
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
    // The exception has to stay inside Fire: c, subscribed later, must still be called, and the
    // publisher sees no throw.
    bus.Sub<Hit>(b, [](Hit) { throw std::runtime_error("the hammer broke"); });
    bus.Sub<Hit>(c, Record("c"));

    bus.Fire(Hit{7});

    EXPECT_EQ(journal, (Strings{"a:7", "c:7"}));
    // An assertion that ends the test is needed here, because back() on an empty list of lines
    // would be undefined.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string line = log.GetLines().back().text;
    EXPECT_NE(line.find("the hammer broke"), std::string::npos) << line;
    EXPECT_NE(line.find("Hit"), std::string::npos) << line;
    // The quoted name is that of the receiver's game object, so the log tells which subscriber
    // failed as well as which record type.
    EXPECT_NE(line.find("'b'"), std::string::npos) << line;
}

TEST_F(SignalBusTest, SkipsCallbacksWhoseReceiverIsDestroyedOrAbsent) {
    Listener& gone = MakeListener("gone");
    Listener& kept = MakeListener("kept");
    // An object made outside any scene; resetting the pointer destroys it directly, without going
    // through Scene::Destroy.
    auto loose = std::make_unique<Engine::Object>();
    bus.Sub(gone, &Listener::OnHit);
    bus.Sub<Hit>(gone, Record("gone lambda"));
    // A null receiver is accepted when subscribing, but its callback is not run.
    bus.Sub<Hit>(nullptr, Record("no receiver"));
    bus.Sub<Hit>(*loose, Record("loose"));
    bus.Sub(kept, &Listener::OnHit);

    scene.Destroy(gone.GetGameObject());
    loose.reset();
    // No frame is stepped after the destruction, so the entries of a destroyed receiver must be
    // passed over at once.
    bus.Fire(Hit{1});

    EXPECT_EQ(journal, (Strings{"kept:1"}));
    // Skipping is silent: a dead or absent receiver is not treated as a failure.
    EXPECT_TRUE(log.GetLines().empty());
}

TEST_F(SignalBusTest, HasReceiversOnlyWhileAFireWouldReachALiveOne) {
    EXPECT_FALSE(bus.HasReceivers<Hit>()) << "a type never subscribed to";
    Listener& gone = MakeListener("gone");
    Listener& kept = MakeListener("kept");
    bus.Sub<Hit>(nullptr, Record("no receiver"));
    // An entry exists by now, but its receiver is null, so counting entries would give the wrong
    // answer.
    EXPECT_FALSE(bus.HasReceivers<Hit>());
    bus.Sub(gone, &Listener::OnHit);
    // A live receiver on another type's list, to show that the answer for Hit does not depend on
    // it.
    bus.Sub<Note>(kept, [](const Note&) {});
    EXPECT_TRUE(bus.HasReceivers<Hit>());
    scene.Destroy(gone.GetGameObject());
    rt.Step(0.02f);
    EXPECT_FALSE(bus.HasReceivers<Hit>()) << "its only receiver is gone";
    EXPECT_TRUE(bus.HasReceivers<Note>());
    bus.Sub(kept, &Listener::OnHit);
    EXPECT_TRUE(bus.HasReceivers<Hit>());
    bus.UnSub(kept, &Listener::OnHit);
    EXPECT_FALSE(bus.HasReceivers<Hit>()) << "taken out again";
}

TEST_F(SignalBusTest, NestedFireOfTheSameTypeCompletesBeforeTheOuterDeliveryGoesOn) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    bus.Sub<Hit>(a, [this](Hit hit) {
        journal.push_back("a:" + std::to_string(hit.value));
        // Only the first value fires again; without this test the callback would call itself
        // without end.
        if (hit.value == 1) {
            // Fire returns the bus, so the chained Note goes out after Hit{2} has reached a and b.
            // The outer Hit{1} gets to b only then, which puts "b:1" last.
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
        // What the journal holds when Fire(Hit{1}) raises, and after a later Fire(Hit{2}) that
        // changes nothing. The second shows that the change was kept although the delivery was cut
        // short.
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
        // The previous round's callback refers to locals of that round, so it must be dropped
        // before this round fires anything.
        bus.Clear();
        journal.clear();
        Listener& a = MakeListener("a");
        Listener& b = MakeListener("b");
        Listener& late = MakeListener("c");
        // Limits the change to one per case, so that the second Fire delivers to a settled list.
        bool changed = false;
        bus.Sub<Hit>(a, [&](Hit hit) {
            journal.push_back("a:" + std::to_string(hit.value));
            if (changed) {
                return;
            }
            if (c.nested && hit.value == 1) {
                // Hit{1} writes "a:1" and fires Hit{9}, which writes "a:9" and makes the change.
                // The nested Fire raises into this callback, and the outer Fire then raises to the
                // test, so b hears neither record.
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
        // The bus stays usable after raising. With b unsubscribed only "a:2" follows; with c added
        // the result is "a:2", "b:2", "c:2".
        bus.Fire(Hit{2});
        EXPECT_EQ(journal, c.secondFire);
    }
}

TEST_F(SignalBusTest, ChangingAnotherTypesListDuringADeliveryIsFine) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    // The change touches the list for Note while the one for Hit is being delivered, so b still
    // gets Hit{3}. The new entry is in place when the chained Note is fired.
    bus.Sub<Hit>(
        a, [this, &b](Hit) { bus.Sub<Note>(b, [this](Note n) { journal.push_back(n.text); }); });
    bus.Sub(b, &Listener::OnHit);

    bus.Fire(Hit{3}).Fire(Note{"note"});

    EXPECT_EQ(journal, (Strings{"b:3", "note"}));
}

TEST_F(SignalBusTest, TheSameCallbackSubscribedTwiceIsCalledTwiceAndUnSubRemovesOne) {
    Listener& a = MakeListener("a");
    // Duplicates are kept as separate entries: Hit{1} is heard twice, and after one UnSub Hit{2}
    // is heard once.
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
        // Alters the callback's own parameter. The next subscriber must still read "wall", and so
        // must the publisher's record.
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
    // Both ways of forgetting must behave alike, and the second round also shows that the bus
    // takes new subscriptions after a Clear.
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
        // Unlike Sub and UnSub, Clear does not stop the delivery under way: b still receives
        // Hit{1}. Hit{2} then finds no subscribers.
        bus.Clear();
    });
    bus.Sub(b, &Listener::OnHit);

    bus.Fire(Hit{1});
    bus.Fire(Hit{2});

    EXPECT_EQ(journal, (Strings{"a:1", "b:1"}));
}

TEST_F(SignalBusTest, AReceiverDestroyedDuringADeliveryIsSkippedForTheRestOfIt) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    Listener& c = MakeListener("c");
    bus.Sub<Hit>(a, [&](Hit hit) {
        journal.push_back("a:" + std::to_string(hit.value));
        // Destroying a receiver leaves the list itself unchanged, so nothing is raised. Both of
        // b's entries are passed over, and c, which comes after them, is still called.
        scene.Destroy(b.GetGameObject());
    });
    bus.Sub(b, &Listener::OnHit);
    bus.Sub<Hit>(b, Record("b lambda"));
    bus.Sub(c, &Listener::OnHit);

    bus.Fire(Hit{1});

    EXPECT_EQ(journal, (Strings{"a:1", "c:1"}));
    EXPECT_TRUE(log.GetLines().empty());
}

TEST_F(SignalBusTest, MethodsAndEveryKindOfLambdaKeepTheirOrderOnOneList) {
    Listener& a = MakeListener("a");
    // The lambdas below differ in what they capture: a pointer, a long string, shared ownership
    // and a changing counter. Callbacks of different size and copy behaviour thus share one list
    // with the methods.
    auto kept = std::make_shared<int>(0);
    const std::string longLabel(64, 'x');
    int calls = 0;
    bus.Sub(a, &Listener::OnHit);
    bus.Sub<Hit>(a, [this](Hit hit) { journal.push_back("small:" + std::to_string(hit.value)); });
    bus.Sub<Hit>(a,
                 [this, longLabel](Hit) { journal.push_back("large:" + longLabel.substr(0, 2)); });
    bus.Sub<Hit>(
        a, [this, kept](const Hit&) { journal.push_back("shared:" + std::to_string(*kept)); });
    // The counter is captured by value and belongs to the stored callback. It must survive between
    // fires, giving "count:1" and then "count:2", while the local variable stays at 0.
    bus.Sub<Hit>(
        a, [this, calls](Hit) mutable { journal.push_back("count:" + std::to_string(++calls)); });
    bus.Sub<Hit>(a, Record("function"));
    bus.Sub<Hit>(a, std::function<void(Hit)>());  // empty: takes a place and is never called
    bus.Sub(a, &Listener::OnHit);

    bus.Fire(Hit{1}).Fire(Hit{2});

    EXPECT_EQ(journal,
              (Strings{"a:1", "small:1", "large:xx", "shared:0", "count:1", "function:1", "a:1",
                       "a:2", "small:2", "large:xx", "shared:0", "count:2", "function:2", "a:2"}));
    EXPECT_TRUE(log.GetLines().empty());
}

TEST_F(SignalBusTest, ForgettingSubscriptionsReleasesWhatTheirCallbacksHold) {
    Listener& a = MakeListener("a");
    auto held = std::make_shared<int>(7);
    bus.Sub<Hit>(a, [held](Hit) {});
    bus.Sub<Hit>(a, [held, big = std::string(64, 'x')](Hit) {});
    // One owner is the test's own pointer and the other two are the stored callbacks. A spare copy
    // left behind by Sub would raise the count.
    EXPECT_EQ(held.use_count(), 3);

    bus.Clear();

    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(SignalBusTest, ACallbackThatGrowsItsOwnListKeepsItsStateUntilItReturns) {
    // Enough subscriptions to move the list's entries while the first callback still runs.
    struct Case {
        const char* name;
        bool large;  // the callback's state is too large to be kept beside its entry
    };
    for (const Case& c : {Case{"small", false}, Case{"large", true}}) {
        SCOPED_TRACE(c.name);
        bus.Clear();
        journal.clear();
        Listener& a = MakeListener("a");
        // A pointer rather than a reference, captured by value, so the small callback holds just
        // two pointers.
        Listener* b = &MakeListener("b");
        if (c.large) {
            bus.Sub<Hit>(a, [this, b, label = std::string(40, 'L')](Hit) {
                for (int i = 0; i < 100; ++i) {
                    bus.Sub(*b, &Listener::OnHit);
                }
                // The label is read after 100 additions to the list. If the callback's state had
                // been moved or freed meanwhile, this read would fail; with it intact the entry is
                // "grewL".
                journal.push_back("grew" + label.substr(0, 1));
            });
        } else {
            bus.Sub<Hit>(a, [this, b](Hit) {
                for (int i = 0; i < 100; ++i) {
                    bus.Sub(*b, &Listener::OnHit);
                }
                journal.push_back("grew");
            });
        }

        // The callback runs to its end first, and the raise comes afterwards, since it added
        // entries to the list being delivered.
        EXPECT_THROW(bus.Fire(Hit{1}), CollectionModifiedError);
        EXPECT_EQ(journal, (Strings{c.large ? "grewL" : "grew"}));
    }
}

TEST_F(SignalBusTest, AFailureAfterTheListChangedNamesTheFailingReceiverAndStillRaises) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    bus.Sub<Hit>(a, [this, &b](Hit) {
        // Adds enough entries that the list may move them, so the receiver's name for the log
        // cannot be read through a stale reference to the entry.
        for (int i = 0; i < 50; ++i) {
            bus.Sub(b, &Listener::OnHit);
        }
        throw std::runtime_error("broke after subscribing");
    });
    bus.Sub(b, &Listener::OnHit);

    // Both outcomes are due: the callback's exception is logged under 'a', and the changed list
    // still raises to the publisher. The delivery stops there, so b is not called and the journal
    // stays empty.
    EXPECT_THROW(bus.Fire(Hit{1}), CollectionModifiedError);

    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string line = log.GetLines().back().text;
    EXPECT_NE(line.find("broke after subscribing"), std::string::npos) << line;
    EXPECT_NE(line.find("'a'"), std::string::npos) << line;
}

TEST_F(SignalBusTest, UnSubDuringADeliveryTakesTheEntryOutOnceTheDeliveryEnds) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    Listener& c = MakeListener("c");
    bool nested = false;
    // Hit{1} sets the flag and fires Hit{5}; that call clears the flag and unsubscribes b. Hit{2}
    // later takes neither branch, so it leaves the list alone.
    bus.Sub<Hit>(a, [&](Hit hit) {
        journal.push_back("a:" + std::to_string(hit.value));
        if (hit.value == 1) {
            // The nested delivery sees the change first and raises into this callback.
            nested = true;
            bus.Fire(Hit{5});
        } else if (nested) {
            nested = false;
            bus.UnSub(b, &Listener::OnHit);
        }
    });
    bus.Sub(b, &Listener::OnHit);
    bus.Sub(c, &Listener::OnHit);

    EXPECT_THROW(bus.Fire(Hit{1}), CollectionModifiedError);
    EXPECT_EQ(journal, (Strings{"a:1", "a:5"}));
    // Only the nested raise passes through a callback and is logged. The outer one goes straight
    // to the test, so the count is one and not two.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << "the nested failure is caught as a callback's";
    EXPECT_NE(log.GetLines().back().text.find("modified"), std::string::npos);

    journal.clear();
    bus.Fire(Hit{2});
    EXPECT_EQ(journal, (Strings{"a:2", "c:2"}));
}

TEST_F(SignalBusTest, ClearingDuringANestedDeliveryLetsBothDeliveriesFinish) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    bus.Sub<Hit>(a, [this](Hit hit) {
        journal.push_back("a:" + std::to_string(hit.value));
        if (hit.value == 1) {
            // The nested call clears the bus, yet b gets Hit{2} and then Hit{1} as the two
            // deliveries unwind. Hit{3} afterwards reaches nobody.
            bus.Fire(Hit{2});
        } else {
            bus.Clear();
        }
    });
    bus.Sub(b, &Listener::OnHit);

    bus.Fire(Hit{1});
    EXPECT_EQ(journal, (Strings{"a:1", "a:2", "b:2", "b:1"}));

    journal.clear();
    bus.Fire(Hit{3});
    EXPECT_TRUE(journal.empty());
}

TEST_F(SignalBusTest, ASubscriptionBeforeAClearInOneCallbackStillStopsTheDelivery) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    bus.Sub<Hit>(a, [this, &b](Hit hit) {
        journal.push_back("a:" + std::to_string(hit.value));
        bus.Sub(b, &Listener::OnHit);
        // Clearing does not wipe out the fact that Sub changed the list first. The delivery
        // therefore ends after a instead of going on to b, as it would after a Clear alone.
        bus.Clear();
    });
    bus.Sub(b, &Listener::OnHit);

    EXPECT_THROW(bus.Fire(Hit{1}), CollectionModifiedError);
    EXPECT_EQ(journal, (Strings{"a:1"}));
}

TEST_F(SignalBusTest, AMethodReceivesItsOwnCopyOfTheRecord) {
    struct Editor : Engine::Behaviour {
        Strings* journal = nullptr;
        void OnNote(Note note) {
            note.text += " edited";
            journal->push_back(note.text);
        }
    };
    auto& editor = scene.CreateObject("editor").AddComponent<Editor>();
    editor.journal = &journal;
    // The same method is subscribed twice so that a shared copy would show: the second entry would
    // then read "wall edited edited".
    bus.Sub(editor, &Editor::OnNote).Sub(editor, &Editor::OnNote);

    const Note fired{"wall"};
    bus.Fire(fired);

    EXPECT_EQ(journal, (Strings{"wall edited", "wall edited"}));
    EXPECT_EQ(fired.text, "wall");
}

TEST_F(SignalBusTest, ManyRecordTypesEachKeepTheirOwnList) {
    Listener& a = MakeListener("a");
    // The sequence argument supplies the numbers, and the fold over the comma operator makes one
    // Sub per number, from left to right. Each Numbered<N> is a distinct record type with a list
    // of its own.
    const auto subscribe = [&]<int... N>(std::integer_sequence<int, N...>) {
        (bus.Sub<Numbered<N>>(a,
                              [this](Numbered<N> r) {
                                  journal.push_back(std::to_string(N) + ":" +
                                                    std::to_string(r.value));
                              }),
         ...);
    };
    // The value is ten times the type's number, so Numbered<39> carries 390 and yields "39:390"; a
    // record sent to the wrong list would show a mismatched pair.
    const auto fire = [&]<int... N>(std::integer_sequence<int, N...>) {
        (bus.Fire(Numbered<N>{N * 10}), ...);
    };
    subscribe(std::make_integer_sequence<int, 40>{});
    // Fired out of order and from both ends of the 40 types, to check that lookup does not depend
    // on the order of subscription.
    fire(std::integer_sequence<int, 39, 0, 17>{});
    bus.Clear();
    fire(std::integer_sequence<int, 39, 0, 17>{});
    subscribe(std::integer_sequence<int, 5>{});
    // Type 6 was subscribed before the Clear but not after it, so only "5:50" is added.
    fire(std::integer_sequence<int, 5, 6>{});

    EXPECT_EQ(journal, (Strings{"39:390", "0:0", "17:170", "5:50"}));
}

namespace {

// Receivers whose methods take the record in each way a method may, behind other bases too.
struct Elsewhere {
    // As the first base with data of its own, this normally puts the Behaviour part of Shapes at
    // another address than the whole object. A method call must then convert the receiver's
    // pointer correctly.
    virtual ~Elsewhere() = default;
    int padding = 0;
};
struct Shapes : Elsewhere, Engine::Behaviour {
    Strings* journal = nullptr;
    void ByValue(Hit hit) { journal->push_back("value:" + std::to_string(hit.value)); }
    void ByRef(const Hit& hit) { journal->push_back("ref:" + std::to_string(hit.value)); }
    // An rvalue reference cannot bind to the publisher's constant record, so the bus has to hand
    // over a copy that may be moved from.
    void ByMove(Hit&& hit) { journal->push_back("move:" + std::to_string(hit.value)); }
    virtual void Virtual(Hit hit) { journal->push_back("base:" + std::to_string(hit.value)); }
};
// Subscribed through &Shapes::Virtual, so the call must still dispatch to this override.
struct Overriding : Shapes {
    void Virtual(Hit hit) override { journal->push_back("override:" + std::to_string(hit.value)); }
};
// With a virtual base, a static_cast from Object back to this type is not allowed, so the bus
// needs another way to reach the method's own class.
struct SharedBase : virtual Engine::Object {
    Strings* journal = nullptr;
    void OnHit(Hit hit) { journal->push_back("shared:" + std::to_string(hit.value)); }
};

}  // namespace

TEST_F(SignalBusTest, EveryShapeOfMethodIsCalledOnItsReceiverAndUnSubTakesOutTheRightOne) {
    Shapes& shapes = scene.CreateObject("shapes").AddComponent<Overriding>();
    shapes.journal = &journal;
    bus.Sub(shapes, &Shapes::ByValue)
        .Sub(shapes, &Shapes::ByRef)
        .Sub(shapes, &Shapes::ByMove)
        .Sub(shapes, &Shapes::Virtual)
        .Sub(shapes, &Shapes::ByRef);

    bus.Fire(Hit{1});
    // ByRef is on the list twice, and the earlier entry is the one removed: Hit{2} gives value,
    // override, ref. Removing Virtual and ByValue next leaves just "ref:3".
    bus.UnSub(shapes, &Shapes::ByRef).UnSub(shapes, &Shapes::ByMove);
    bus.Fire(Hit{2});
    bus.UnSub(shapes, &Shapes::Virtual).UnSub(shapes, &Shapes::ByValue);
    bus.Fire(Hit{3});

    EXPECT_EQ(journal, (Strings{"value:1", "ref:1", "move:1", "override:1", "ref:1", "value:2",
                                "override:2", "ref:2", "ref:3"}));

    journal.clear();
    bus.Clear();
    // This receiver belongs to no scene; the local pointer keeps it alive through both fires.
    auto shared = std::make_unique<SharedBase>();
    shared->journal = &journal;
    bus.Sub(*shared, &SharedBase::OnHit).Sub(*shared, &SharedBase::OnHit);
    bus.Fire(Hit{4});
    bus.UnSub(*shared, &SharedBase::OnHit);
    bus.Fire(Hit{5});
    EXPECT_EQ(journal, (Strings{"shared:4", "shared:4", "shared:5"}));
}
