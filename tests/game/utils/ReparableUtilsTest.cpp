// The editing aid that turns wall pieces back into plain objects.

#include "game/utils/ReparableUtils.h"

#include <gtest/gtest.h>

#include "game/general/WallScene.h"

namespace {

using WallTest::ReparableObject;
using WallTest::WallScene;

class Strip : public WallScene {};

TEST_F(Strip, RemovesBodyColliderAndPieceFromEveryActivePieceBelowIt) {
    // Piece 2 starts inactive, so the tool has one piece below the wall that it must pass over.
    inactiveAtStart = {2};
    Build();
    // Piece 0 alone is given a body here, so the loop below also covers a piece whose collider
    // goes without one being added.
    pieces[0]->GetGameObject().AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    auto& tool = wallObject->AddComponent<Project::Scripts::Utils::ReparableUtils>();
    tool.SetComponents();
    for (std::size_t i = 0; i < 2; ++i) {
        // Looked up by name, because the pointers in pieces lead to components that have just been
        // removed.
        Engine::GameObject& object = *scene->FindByName("Piece " + std::to_string(i));
        EXPECT_EQ(object.GetComponent<ReparableObject>(), nullptr) << i;
        EXPECT_EQ(object.GetComponent<Engine::Collider>(), nullptr) << i;
        EXPECT_EQ(object.GetComponent<Engine::Rigidbody>(), nullptr) << i;
        EXPECT_TRUE(object.IsActiveSelf()) << "the object itself stays";
    }
    Engine::GameObject& inactive = *scene->FindByName("Piece 2");
    EXPECT_NE(inactive.GetComponent<ReparableObject>(), nullptr) << "an inactive piece is kept";
    EXPECT_NE(inactive.GetComponent<Engine::Collider>(), nullptr);
    // A frame with the stripped pieces, to show that the rest of the scene logs no error without
    // them.
    Step();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
