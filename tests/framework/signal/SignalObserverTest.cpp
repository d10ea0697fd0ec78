/*
 * Checks the hook that watches fired signals: what it is told, when it is told, and that it stops
 * once removed. Firing a record hands the hook a view with a short type name and the fields; a
 * record's VisitFields lists them, and a sink turns them into "name=value" text for comparison.
 * The hook is set through static calls and not on a particular bus, so a test that installs one
 * must take it away again before the captured locals end.
 */
#include "framework/signal/SignalObserver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "ServicesFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/decoders/Picture.h"
#include "framework/signal/SignalBus.h"

using Template::Scripts::Signal::FiredSignal;
using Template::Scripts::Signal::SignalBus;
using Template::Scripts::Signal::SignalFieldSink;
using Template::Scripts::Signal::SignalObserver;
using Strings = std::vector<std::string>;

namespace ObserverTest {

// VisitFields passes each name and value to the visitor, and that order is the order the sink
// sees. No base class is needed, since the visitor is a template parameter.
struct WallHit {
    std::int32_t pieces = 0;
    bool Destroy = false;
    float time = 0.0f;
    int level = 0;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("pieces", pieces);
        visit("Destroy", Destroy);
        visit("time", time);
        visit("level", level);
    }
};

// A record without VisitFields, nested in another type. It must show up with no fields and as
// "Quiet", without the outer name.
struct Outer {
    struct Quiet {};
};

struct Everything {
    std::string name;
    glm::vec2 screen{0.0f};
    glm::vec3 position{0.0f};
    std::shared_ptr<const Engine::Picture> sprite;
    // Left empty on purpose, to check that a missing picture is shown through Null.
    std::shared_ptr<const Engine::Picture> noSprite;
    Engine::Handle<Engine::Behaviour> cell;
    Engine::Handle<Engine::GameObject> row;
    // Pointed at an object that is destroyed before the record is fired.
    Engine::Handle<Engine::Behaviour> gone;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("name", name);
        visit("screen", screen);
        visit("position", position);
        visit("sprite", sprite);
        visit("noSprite", noSprite);
        visit("cell", cell);
        visit("row", row);
        visit("gone", gone);
    }
};

}  // namespace ObserverTest

namespace {

// Writes each field as "name=value", in the order the record shows them.
class TextSink final : public SignalFieldSink {
public:
    Strings fields;

    void Bool(std::string_view name, bool value) override { Add(name, value ? "true" : "false"); }
    void Int(std::string_view name, std::int32_t value) override {
        Add(name, std::to_string(value));
    }
    void Float(std::string_view name, float value) override { Add(name, Number(value)); }
    // The quotes keep a text value apart from the bare word written by Null.
    void Text(std::string_view name, std::string_view value) override {
        Add(name, "'" + std::string(value) + "'");
    }
    void Vec2(std::string_view name, const glm::vec2& value) override {
        Add(name, "(" + Number(value.x) + ", " + Number(value.y) + ")");
    }
    void Vec3(std::string_view name, const glm::vec3& value) override {
        Add(name, "(" + Number(value.x) + ", " + Number(value.y) + ", " + Number(value.z) + ")");
    }
    void Null(std::string_view name) override { Add(name, "null"); }

private:
    // std::to_string writes six decimals, so trailing zeros are cut and then a bare point: 0.25
    // goes from "0.250000" to "0.25", and -40 from "-40.000000" through "-40." to "-40". The point
    // stops the cut, so zeros of the whole part are kept.
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
    void Add(std::string_view name, const std::string& value) {
        fields.push_back(std::string(name) + "=" + value);
    }
};

// What a test observer keeps of one signal: the hook's view is only good during the call.
struct Seen {
    std::string type;
    Strings fields;
};

// Installs a hook that records every signal, and takes it away again.
class Watch {
public:
    // The hook captures this object's address, so the object must stay in place for as long as the
    // hook is set.
    Watch() {
        SignalObserver::Set([this](const FiredSignal& fired) {
            TextSink sink;
            fired.VisitFields(sink);
            // Type name and fields are copied into owned strings here, while the view may still be
            // read.
            seen.push_back({fired.Type(), sink.fields});
        });
    }
    // The hook is gone before the list it writes to is destroyed, as members are destroyed after
    // the destructor's body.
    ~Watch() { SignalObserver::Set(nullptr); }
    // A copy's destructor would take the hook away while the first object still relied on it.
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    std::vector<Seen> seen;
};

}  // namespace

TEST(SignalObserver, SeesEveryFiredRecordWithItsShortNameAndFieldsInOrder) {
    StandaloneRun run;
    SignalBus bus;
    {
        Watch watch;
        // Nothing is subscribed on this bus, so the hook must be told of signals that have no
        // receivers.
        bus.Fire(ObserverTest::WallHit{3, true, 0.25f, -2});
        bus.Fire(ObserverTest::Outer::Quiet{});

        ASSERT_EQ(watch.seen.size(), 2u);
        EXPECT_EQ(watch.seen[0].type, "WallHit");
        EXPECT_EQ(watch.seen[0].fields,
                  (Strings{"pieces=3", "Destroy=true", "time=0.25", "level=-2"}));
        EXPECT_EQ(watch.seen[1].type, "Quiet");
        EXPECT_TRUE(watch.seen[1].fields.empty());
    }
    // The inner scope has ended the Watch by now, so this checks that its destructor really took
    // the hook away.
    EXPECT_FALSE(SignalObserver::IsActive());
}

TEST(SignalObserver, SeesNothingOnceTheHookIsTakenAway) {
    StandaloneRun run;
    std::vector<std::string> seen;
    SignalObserver::Set([&](const FiredSignal& fired) { seen.push_back(fired.Type()); });
    SignalBus bus;
    bus.Fire(ObserverTest::WallHit{});
    // The second Fire must leave the list at one entry. Removing the hook also matters because it
    // refers to a local vector.
    SignalObserver::Set(nullptr);
    bus.Fire(ObserverTest::WallHit{});

    EXPECT_EQ(seen, (Strings{"WallHit"}));
}

TEST(SignalObserver, SeesASignalBeforeItsSubscribers) {
    StandaloneRun run;
    Engine::Runtime rt;
    Engine::Scene& scene = rt.OpenEmptyScene();
    auto& receiver = scene.CreateObject("Wall").AddComponent<Engine::Behaviour>();
    Strings journal;
    SignalBus bus;
    bus.Sub<ObserverTest::WallHit>(receiver,
                                   [&](ObserverTest::WallHit) { journal.push_back("subscriber"); });
    // Hook and subscriber write to the same journal, so the order of its entries is the order of
    // the calls, although the subscriber was registered first.
    SignalObserver::Set([&](const FiredSignal&) { journal.push_back("observer"); });
    bus.Fire(ObserverTest::WallHit{});
    SignalObserver::Set(nullptr);

    EXPECT_EQ(journal, (Strings{"observer", "subscriber"}));
}

TEST(SignalObserver, ShowsTextVectorsPicturesAndReferencesByTheirPaths) {
    StandaloneRun run;
    Engine::Runtime rt;
    Engine::Scene& scene = rt.OpenEmptyScene();
    Engine::GameObject& canvas = scene.CreateObject("Canvas");
    Engine::GameObject& grid = scene.CreateObject("Grid");
    // Builds the chain Canvas, Grid, Cell2, from which the expected path "Canvas/Grid/Cell2"
    // follows.
    grid.GetTransform().SetParent(&canvas.GetTransform());
    Engine::GameObject& cell = scene.CreateObject("Cell2");
    cell.GetTransform().SetParent(&grid.GetTransform());
    auto& cellScript = cell.AddComponent<Engine::Behaviour>();
    auto& doomed = scene.CreateObject("Doomed").AddComponent<Engine::Behaviour>();

    ObserverTest::Everything record;
    record.name = "Sword";
    record.screen = {120.5f, -40.0f};
    record.position = {1.0f, 2.5f, -3.0f};
    record.sprite = std::make_shared<const Engine::Picture>(Engine::Picture::Load(
        std::string(WALLSMASH_SOURCE_DIR) + "/tests/engine/decoders/three_by_two.png"));
    record.cell = cellScript;
    record.row = grid;
    record.gone = doomed;
    // Destroyed after the handle was stored and with no frame stepped before the Fire; the field
    // must already read as null and not as a path.
    scene.Destroy(doomed.GetGameObject());

    Watch watch;
    SignalBus bus;
    bus.Fire(record);

    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_EQ(watch.seen[0].type, "Everything");
    // A handle to a component is shown by its game object's path, in the same form as a handle to
    // the object itself.
    EXPECT_EQ(watch.seen[0].fields,
              (Strings{"name='Sword'", "screen=(120.5, -40)", "position=(1, 2.5, -3)",
                       "sprite='" + record.sprite->GetPath() + "'", "noSprite=null",
                       "cell='Canvas/Grid/Cell2'", "row='Canvas/Grid'", "gone=null"}));
    // The comparison above takes the path from the record itself, so it would also pass with an
    // empty path; this line rules that out.
    EXPECT_NE(record.sprite->GetPath().find("three_by_two.png"), std::string::npos);
}
