// How the simulator prints the fields of a fired signal.

#include "app/drivers/SignalJson.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/decoders/Picture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "framework/signal/SignalBus.h"
#include "framework/signal/SignalObserver.h"

using Template::Scripts::Signal::FiredSignal;
using Template::Scripts::Signal::SignalBus;
using Template::Scripts::Signal::SignalObserver;

namespace SignalJsonTest {

// Fields on purpose out of alphabetical order: they print in the order the record gives them.
struct DragEnd {
    // One field of each kind the printer is tried on: flags, a whole number, a float, text,
    // vectors, a shared picture and a handle to an object's component.
    bool Set = false;
    std::int32_t pieces = 0;
    float time = 0.0f;
    std::string name;
    glm::vec2 mouseScreenPos{0.0f};
    glm::vec3 Position{0.0f};
    std::shared_ptr<const Engine::Picture> Sprite;
    Engine::Handle<Engine::Behaviour> PositionTarget;
    bool Clear = false;

    // The printed names and their order come from these calls, not from the declarations, so a
    // field left out here would not be printed.
    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("Set", Set);
        visit("pieces", pieces);
        visit("time", time);
        visit("name", name);
        visit("mouseScreenPos", mouseScreenPos);
        visit("Position", Position);
        visit("Sprite", Sprite);
        visit("PositionTarget", PositionTarget);
        visit("Clear", Clear);
    }
};

// Has no VisitFields, so it can still be fired but prints as an empty object.
struct Plain {
    int notShown = 4;
};

}  // namespace SignalJsonTest

namespace {

// The fields of each signal fired while it watches, as the simulator prints them.
std::vector<std::string> PrintedFields(const std::function<void(SignalBus&)>& fire) {
    // Each signal is turned into text while it is being fired, so what the caller does to its
    // record afterwards cannot alter lines already collected.
    std::vector<std::string> printed;
    SignalObserver::Set([&](const FiredSignal& fired) {
        printed.push_back(Wallsmash::SignalJson::Fields(fired).dump());
    });
    SignalBus bus;
    fire(bus);
    // The observer is shared by all buses and its lambda refers to the local vector, so it must be
    // removed before that vector goes out of scope.
    SignalObserver::Set(nullptr);
    return printed;
}

}  // namespace

TEST(SignalJson, PrintsFieldsInTheRecordsOrderWithReferencesAsPaths) {
    Engine::Runtime rt;
    Engine::ObjectRegistry::Scope ids(rt.GetServices().GetObjects());  // for the buses made here
    Engine::Scene& scene = rt.OpenEmptyScene();
    Engine::GameObject& canvas = scene.CreateObject("Canvas");
    Engine::GameObject& hand = scene.CreateObject("Hand");
    // The parent supplies the first part of the expected path, Canvas/Hand.
    hand.GetTransform().SetParent(&canvas.GetTransform());
    auto& target = hand.AddComponent<Engine::Behaviour>();

    SignalJsonTest::DragEnd record;
    record.Set = true;
    record.pieces = -3;
    // As a double this float is about 0.100000001, yet 0.1 is expected, so the printer must
    // shorten floats and not merely widen them.
    record.time = 0.1f;
    record.name = "Sword \"2\"";
    record.mouseScreenPos = {120.5f, 40.0f};
    record.Position = {1.0f, -2.25f, 0.3f};
    record.PositionTarget = target;

    const auto printed = PrintedFields([&](SignalBus& bus) {
        bus.Fire(record);
        // Fires the same record again with its handle cleared, to show that an empty reference
        // prints as null and not as an empty path.
        record.PositionTarget = nullptr;
        bus.Fire(record);
        bus.Fire(SignalJsonTest::Plain{});
    });

    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0],
              R"({"Set":true,"pieces":-3,"time":0.1,"name":"Sword \"2\"",)"
              R"("mouseScreenPos":[120.5,40.0],"Position":[1.0,-2.25,0.3],"Sprite":null,)"
              R"("PositionTarget":"Canvas/Hand","Clear":false})");
    EXPECT_NE(printed[1].find(R"("PositionTarget":null)"), std::string::npos) << printed[1];
    EXPECT_EQ(printed[2], "{}");
}
