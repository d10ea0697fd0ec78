/*
 * Checks the vector helpers for editing components, converting between two and three dimensions,
 * finding midpoints and closest points, and giving a transform's opposite directions. The edits
 * return new vectors, so one pair of constants feeds the whole table. Only the directions need a
 * scene object.
 */
#include "extensions/VectorExtensionMethods.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "SceneFixture.h"

using MCorvelUtils::ExtensionMethods::VectorExtensionMethods;
using V = VectorExtensionMethods;

TEST(VectorExtensionMethods, EditsOneComponentAndLeavesTheOthers) {
    const glm::vec3 v(1.0f, 2.0f, 3.0f);
    const glm::vec2 w(1.0f, 2.0f);
    // Results are computed while the table is built. Two-dimensional ones are widened with z = 0
    // to fit the column, but SetZ on a 2D vector already returns three components. The numbers are
    // exact in binary, so plain equality is enough.
    const struct {
        const char* operation;
        glm::vec3 result;
        glm::vec3 expected;
    } cases[] = {
        {"SetX", V::SetX(v, 9.0f), {9, 2, 3}},
        {"SetY", V::SetY(v, 9.0f), {1, 9, 3}},
        {"SetZ", V::SetZ(v, 9.0f), {1, 2, 9}},
        {"AddX", V::AddX(v, 0.5f), {1.5f, 2, 3}},
        {"AddY", V::AddY(v, 0.5f), {1, 2.5f, 3}},
        {"AddZ", V::AddZ(v, 0.5f), {1, 2, 3.5f}},
        {"SetX 2D", glm::vec3(V::SetX(w, 9.0f), 0.0f), {9, 2, 0}},
        {"SetY 2D", glm::vec3(V::SetY(w, 9.0f), 0.0f), {1, 9, 0}},
        {"AddX 2D", glm::vec3(V::AddX(w, 0.5f), 0.0f), {1.5f, 2, 0}},
        {"AddY 2D", glm::vec3(V::AddY(w, 0.5f), 0.0f), {1, 2.5f, 0}},
        {"SetZ 2D", V::SetZ(w, 9.0f), {1, 2, 9}},
        {"ToVector3", V::ToVector3(w, 7.0f), {1, 2, 7}},
        {"ToVector2", glm::vec3(V::ToVector2(v), 0.0f), {1, 2, 0}},
        {"GetMidPoint", V::GetMidPoint(v, {3, -2, 0}), {2, 0, 1.5f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.operation;
    }
    EXPECT_FLOAT_EQ(V::GetDistanceTo({0, 0, 0}, {3, 4, 0}), 5.0f);
}

TEST(VectorExtensionMethods, GetClosestPrefersTheEarlierOfEqualDistances) {
    const glm::vec3 from(0.0f);
    const std::vector<glm::vec3> none;
    const std::vector<glm::vec3> points{{5, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, 0, 3}};
    // An empty list is allowed and gives the zero vector.
    EXPECT_EQ(V::GetClosest(from, none), glm::vec3(0.0f));
    // The distances are 5, 2, 2 and 3, so the second and third points tie and the second is kept.
    EXPECT_EQ(V::GetClosest(from, points), glm::vec3(0, 2, 0));
    EXPECT_EQ(V::GetClosest({-4, 0, 0}, points), glm::vec3(-2, 0, 0));
}

class VectorDirections : public SceneFixture {};

TEST_F(VectorDirections, DownLeftAndBackwardOpposeThePlacementsOwnAxes) {
    Engine::Transform& t = Make("Turned").GetTransform();
    // A quarter turn about y carries right to -z and forward to +x, so left must be +z and
    // backward -x. Helpers that used the world's axes would give -x and -z.
    t.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_VEC3_NEAR(V::down(t), -t.GetUp(), 1e-6f);
    EXPECT_VEC3_NEAR(V::left(t), glm::vec3(0, 0, 1), 1e-6f);
    EXPECT_VEC3_NEAR(V::backward(t), glm::vec3(-1, 0, 0), 1e-6f);
}
