/*
 * Checks two components that copy their fields into a shared material on every frame. A test sets
 * the fields, steps one frame and reads the material's properties by name. The centre comes from
 * another object's transform, and without both a live centre and a material a feeder writes
 * nothing.
 */
#include "framework/utils/RoundMesh.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/utils/RoundMeshV2.h"

using Template::Effects::Shaders::RoundMesh;
using Template::Effects::Shaders::RoundMeshV2;

namespace {
class RoundMeshScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Local position, relative to the parent; three different numbers would show up swapped axes.
    void SetUp() override { center.GetTransform().SetLocalPosition({1, 2, 3}); }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    Engine::GameObject& parent = scene.CreateObject("Parent");
    Engine::GameObject& center = scene.CreateObject("Center", &parent.GetTransform());
    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>();
};
}  // namespace

TEST_F(RoundMeshScene, RoundMeshFeedsCentreDirectionAndPowerEachFrame) {
    // Moves the parent away so that local and world positions differ: the world centre would be
    // {101, 2, 3}, but {1, 2, 3} is what must arrive.
    parent.GetTransform().SetPosition({100, 0, 0});
    auto& feeder = scene.CreateObject("Feeder").AddComponent<RoundMesh>();
    feeder.Center = center;
    feeder.Material = material;
    feeder.Power = 0.25f;
    feeder.Direction = {0, 1, 0};
    runtime.Step(kFrame);
    // Vectors reach the material with four components, the last one being zero.
    EXPECT_EQ(material->GetVector("_Center"), glm::vec4(1, 2, 3, 0));
    EXPECT_EQ(material->GetVector("_Direction"), glm::vec4(0, 1, 0, 0));
    EXPECT_EQ(material->GetFloat("_Power"), 0.25f);

    // Changed after the first frame, so values copied just once at the start would fail the checks
    // below.
    center.GetTransform().SetLocalPosition({4, 5, 6});
    feeder.Power = 2.0f;
    runtime.Step(kFrame);
    EXPECT_EQ(material->GetVector("_Center"), glm::vec4(4, 5, 6, 0));
    EXPECT_EQ(material->GetFloat("_Power"), 2.0f);
}

TEST_F(RoundMeshScene, RoundMeshV2FeedsCentrePowerAndOffsetEachFrame) {
    auto& feeder = scene.CreateObject("Feeder").AddComponent<RoundMeshV2>();
    feeder.Center = center;
    feeder.Material = material;
    feeder.Power = 3.0f;
    feeder.Offset = -1.5f;
    runtime.Step(kFrame);
    EXPECT_EQ(material->GetVector("_Center"), glm::vec4(1, 2, 3, 0));
    EXPECT_EQ(material->GetFloat("_Power"), 3.0f);
    EXPECT_EQ(material->GetFloat("_Offset"), -1.5f);
    // The material is new for each test, so a property this component does not write is absent
    // altogether.
    EXPECT_FALSE(material->HasProperty("_Direction"));
}

TEST_F(RoundMeshScene, FeedersWaitQuietlyForACentreAndAMaterial) {
    auto& v1 = scene.CreateObject("V1").AddComponent<RoundMesh>();
    auto& v2 = scene.CreateObject("V2").AddComponent<RoundMeshV2>();
    // First half: a material but no centre. Not even the power, which needs no centre, may be
    // written.
    v1.Material = material;
    v2.Material = material;
    runtime.Step(kFrame);
    EXPECT_TRUE(material->GetVectors().empty());
    EXPECT_TRUE(material->GetFloats().empty());

    // Now the reverse, a centre but no material, which must pass without a failure.
    v1.Center = center;
    v1.Material = nullptr;
    v2.Center = center;
    v2.Material = nullptr;
    runtime.Step(kFrame);
    // The feeder still refers to this object when it gets its material back. A destroyed centre
    // has to count as no centre, so the material stays empty.
    scene.Destroy(center);
    v1.Material = material;
    runtime.Step(kFrame);
    EXPECT_TRUE(material->GetVectors().empty());
}
