/*
 * Builds a bot from primitive meshes in two steps: LimbsFor turns a state and a time into a few
 * angles and offsets, then PoseCharacter works from the root through legs, torso, head and arms,
 * appending a part for each mesh. A joint's matrix is made from its parent's, so a lean or turn
 * carries along what hangs from it, while scaling goes only into the finished part and is not
 * passed on. Nothing is stored between calls, so the same inputs give the same pose.
 */
#include "engine/gles/CharacterPose.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float kHip = 0.38f;
constexpr float kShoulderY = 0.7f;
constexpr float kShoulderX = 0.22f;
constexpr float kArmLength = 0.3f;

// These helpers multiply on the right, so each acts in the space built so far: a Move applied to a
// turned matrix runs along the turned axes. Swapping two of them changes the pose.
glm::mat4 Move(const glm::mat4& m, float x, float y, float z) {
    return glm::translate(m, glm::vec3(x, y, z));
}
glm::mat4 TurnX(const glm::mat4& m, float degrees) {
    return glm::rotate(m, glm::radians(degrees), glm::vec3(1, 0, 0));
}
glm::mat4 TurnY(const glm::mat4& m, float degrees) {
    return glm::rotate(m, glm::radians(degrees), glm::vec3(0, 1, 0));
}
glm::mat4 TurnZ(const glm::mat4& m, float degrees) {
    return glm::rotate(m, glm::radians(degrees), glm::vec3(0, 0, 1));
}
glm::mat4 Size(const glm::mat4& m, float x, float y, float z) {
    return glm::scale(m, glm::vec3(x, y, z));
}

// How the limbs are held: arm angles forward (from hanging) and outward, leg angles forward.
struct Limbs {
    float rightArmForward = 0.0f;
    // Outward angles are in degrees and mirrored per side by PoseCharacter, so equal values hold
    // both arms symmetrically.
    float rightArmOut = 8.0f;
    float leftArmForward = 0.0f;
    float leftArmOut = 8.0f;
    float rightLegForward = 0.0f;
    float leftLegForward = 0.0f;
    float lean = 0.0f;  // torso forward, degrees
    float headYaw = 0.0f;
    float headPitch = 0.0f;
    float bodyYaw = 0.0f;
    float lift = 0.0f;  // whole body up
    bool lyingDown = false;
    bool hammer = false;
    bool gun = false;
    // Only shifts the gun that `gun` adds; set alone it has no effect.
    bool twoHandedGun = false;
};

// Motion comes from sines of t or a repeating fraction of it, so no progress has to be remembered.
// What a state leaves unset keeps the default from Limbs.
Limbs LimbsFor(CharacterState state, float t) {
    Limbs l;
    switch (state) {
        case CharacterState::Standing:
            l.lift = 0.008f * std::sin(t * 2.0f);
            l.rightArmForward = l.leftArmForward = 4.0f * std::sin(t * 2.0f);
            break;
        case CharacterState::Walking: {
            // One sine drives all four limbs, each arm against the leg on its own side. At s = 1
            // the right leg is 30 degrees forward, the left 30 back and the right arm 28 back.
            const float s = std::sin(t * 8.0f);
            l.rightLegForward = 30.0f * s;
            l.leftLegForward = -30.0f * s;
            l.rightArmForward = -28.0f * s;
            l.leftArmForward = 28.0f * s;
            // Highest as the legs pass each other (sine 0, cosine 1 or -1) and lowest at full
            // stride, so the body bobs twice per cycle.
            l.lift = 0.025f * std::abs(std::cos(t * 8.0f));
            l.lean = 4.0f;
            break;
        }
        case CharacterState::Running: {
            const float s = std::sin(t * 13.0f);
            l.rightLegForward = 50.0f * s;
            l.leftLegForward = -50.0f * s;
            // The extra 15 degrees shifts the swing forwards, to between -45 and 75.
            l.rightArmForward = -60.0f * s + 15.0f;
            l.leftArmForward = 60.0f * s + 15.0f;
            l.lift = 0.06f * std::abs(std::cos(t * 13.0f));
            l.lean = 16.0f;
            break;
        }
        case CharacterState::LookingAround:
            l.headYaw = 65.0f * std::sin(t * 1.6f);
            l.headPitch = -5.0f;
            l.rightArmOut = l.leftArmOut = 12.0f;
            break;
        case CharacterState::LookingAroundAlt:
            // Turning on the spot with a hand over the eyes.
            l.bodyYaw = 40.0f * std::sin(t * 1.1f);
            l.headYaw = 25.0f * std::sin(t * 2.2f);
            l.rightArmForward = 150.0f;
            l.rightArmOut = -25.0f;
            l.leftArmOut = 30.0f;
            break;
        case CharacterState::Hammering: {
            // A quick blow down, a slower lift back up.
            const float cycle = std::fmod(t * 1.8f, 1.0f);
            // Rises from 0 to 1 in the first quarter of the cycle and falls back over the other
            // three. At cycle 0.125 and again at 0.625 it is 0.5, which puts the arm at 160 - 60 =
            // 100 degrees.
            const float swing = cycle < 0.25f ? cycle / 0.25f : 1.0f - (cycle - 0.25f) / 0.75f;
            l.rightArmForward = 160.0f - 120.0f * swing;
            l.rightArmOut = 5.0f;
            l.leftArmForward = 35.0f;
            l.lean = 10.0f + 10.0f * swing;
            l.headPitch = 15.0f;
            l.rightLegForward = 18.0f;
            l.leftLegForward = -12.0f;
            l.hammer = true;
            break;
        }
        case CharacterState::Celebrating: {
            // The absolute value makes each half wave a jump: a sharp turn at the ground and a
            // rounded top.
            const float jump = std::abs(std::sin(t * 6.0f));
            l.lift = 0.14f * jump;
            l.rightArmForward = l.leftArmForward = 170.0f;
            // Raised arms lean outwards for negative angles.
            l.rightArmOut = l.leftArmOut = -40.0f - 15.0f * std::sin(t * 12.0f);
            l.rightLegForward = 12.0f * jump;
            l.leftLegForward = -12.0f * jump;
            l.headPitch = -15.0f;
            break;
        }
        case CharacterState::Defeated:
            l.lyingDown = true;
            l.rightArmOut = l.leftArmOut = 70.0f;
            l.rightLegForward = 10.0f;
            l.leftLegForward = -10.0f;
            l.headYaw = 25.0f;
            break;
        case CharacterState::Shooting: {
            // The eighth power narrows the wave to short spikes: 0.9 becomes about 0.43 and 0.5
            // about 0.004, so the arm is nearly still between kicks.
            const float kick = std::pow(std::abs(std::sin(t * 5.0f)), 8.0f);
            l.rightArmForward = 88.0f + 12.0f * kick;
            l.rightArmOut = -4.0f;
            l.leftArmOut = 10.0f;
            l.lean = -4.0f * kick;
            l.gun = true;
            break;
        }
        case CharacterState::ShootingAlt: {
            const float kick = std::pow(std::abs(std::sin(t * 7.0f)), 8.0f);
            l.rightArmForward = l.leftArmForward = 84.0f + 10.0f * kick;
            // Once mirrored per side, these opposite values turn both arms the same way, -18
            // degrees about z.
            l.rightArmOut = -18.0f;
            l.leftArmOut = 18.0f;
            l.rightLegForward = 20.0f;
            l.leftLegForward = -20.0f;
            // Legs spread by 20 degrees reach less far down (0.34 * cos 20° is about 0.32), so the
            // body sinks to keep the feet near the ground.
            l.lift = -0.03f;
            l.lean = 8.0f - 5.0f * kick;
            l.gun = true;
            l.twoHandedGun = true;
            break;
        }
    }
    return l;
}

// Scales the colour but not the alpha; a factor above 1 brightens, and the result is not clamped
// here.
glm::vec4 Shade(glm::vec4 color, float factor) {
    return {glm::vec3(color) * factor, color.a};
}

}  // namespace

// Rounding absorbs float error in the tenths: 0.26 gives 2.6, rounds to 3 and looks around. The
// gaps at 6 and 7 fall to the default.
CharacterState CharacterStateFrom(float state) noexcept {
    switch (static_cast<int>(std::lround(state * 10.0f))) {
        case 1:
            return CharacterState::Walking;
        case 2:
            return CharacterState::Running;
        case 3:
            return CharacterState::LookingAround;
        case 4:
            return CharacterState::LookingAroundAlt;
        case 5:
            return CharacterState::Hammering;
        case 8:
            return CharacterState::Celebrating;
        case 9:
            return CharacterState::Defeated;
        case 10:
            return CharacterState::Shooting;
        case 11:
            return CharacterState::ShootingAlt;
        default:
            return CharacterState::Standing;
    }
}

// Adds 17 parts, or 19 when the right hand holds a tool. The front of the model is +z and its
// right side +x.
void PoseCharacter(const CharacterModel& model, CharacterState state, float time, float phase,
                   std::vector<CharacterPart>& parts) {
    // The phase is a shift in seconds: π/8, about 0.39, puts two walkers half a cycle apart.
    const Limbs l = LimbsFor(state, time + phase);
    const glm::vec4 dark(0.12f, 0.12f, 0.15f, 1.0f);
    const glm::vec4 legs = Shade(model.accentColor, 0.55f);

    // A soft round shadow on the ground, under everything.
    parts.push_back(
        {MeshKind::Cylinder,
         Size(Move(glm::mat4(1.0f), 0, 0.004f, 0), 0.62f, 0.002f, l.lyingDown ? 1.1f : 0.62f),
         {0.0f, 0.0f, 0.0f, 0.28f}});

    // The shadow was placed without this matrix, so it stays flat on the ground while the body
    // turns, lifts or lies down.
    glm::mat4 root = TurnY(glm::mat4(1.0f), l.bodyYaw);
    if (l.lyingDown) {
        // Turning by -90 degrees about x sends up to -z and the front to +y, so the body lies on
        // its back. The next Move therefore slides it along the ground, 0.13 towards the feet.
        root = TurnX(Move(root, 0, 0.14f, -0.1f), -90.0f);
        root = Move(root, 0, -kHip + 0.25f, 0);
    }
    root = Move(root, 0, l.lift, 0);

    // Legs swing from the hips.
    for (int side : {-1, 1}) {
        const float forward = side > 0 ? l.rightLegForward : l.leftLegForward;
        // A positive turn about x would swing a hanging limb backwards, hence the minus sign.
        const glm::mat4 hip = TurnX(Move(root, 0.09f * side, kHip, 0), -forward);
        parts.push_back(
            {MeshKind::Capsule, Size(Move(hip, 0, -0.17f, 0), 0.14f, 0.12f, 0.14f), legs});
        parts.push_back(
            {MeshKind::Box, Size(Move(hip, 0, -0.34f, 0.03f), 0.15f, 0.08f, 0.22f), dark});
    }

    // Moving to the hip, turning and moving back makes the torso lean about the hip, while heights
    // in `upper` still count from the ground. The legs hang from root and stay upright. Leaning 16
    // degrees brings the head, 0.49 above the hip, about 0.14 forward.
    const glm::mat4 upper = Move(TurnX(Move(root, 0, kHip, 0), l.lean), 0, -kHip, 0);
    parts.push_back(
        {MeshKind::Capsule, Size(Move(upper, 0, 0.56f, 0), 0.38f, 0.17f, 0.3f), model.bodyColor});
    parts.push_back({MeshKind::Cylinder, Size(Move(upper, 0, 0.43f, 0), 0.4f, 0.025f, 0.32f),
                     model.accentColor});
    // A badge on the chest, so the front reads at a glance.
    parts.push_back({MeshKind::Box, Size(Move(upper, 0, 0.6f, 0.15f), 0.12f, 0.1f, 0.03f),
                     Shade(model.accentColor, 1.15f)});

    // Yaw comes before pitch, so the head nods about its own turned side axis; positive pitch
    // looks down. Eyes and headgear build on this matrix and follow.
    const glm::mat4 head = TurnX(TurnY(Move(upper, 0, 0.87f, 0), l.headYaw), l.headPitch);
    parts.push_back({MeshKind::Sphere, Size(head, 0.3f, 0.3f, 0.3f), model.skinColor});
    for (int side : {-1, 1}) {
        parts.push_back({MeshKind::Sphere,
                         Size(Move(head, 0.065f * side, 0.01f, 0.135f), 0.06f, 0.07f, 0.04f),
                         dark});
    }
    parts.push_back({MeshKind::Sphere, Size(Move(head, 0, 0.05f, -0.01f), 0.33f, 0.24f, 0.33f),
                     model.accentColor});
    parts.push_back({MeshKind::Cylinder, Size(Move(head, 0, 0.045f, 0.04f), 0.36f, 0.012f, 0.38f),
                     Shade(model.accentColor, 0.8f)});

    for (int side : {-1, 1}) {
        const bool right = side > 0;
        const float forward = right ? l.rightArmForward : l.leftArmForward;
        const float out = right ? l.rightArmOut : l.leftArmOut;
        // Multiplying by side opens both hanging arms outwards for positive angles. An arm swung
        // past 90 degrees points up, where the same turn brings it inwards.
        const glm::mat4 shoulder =
            TurnX(TurnZ(Move(upper, kShoulderX * side, kShoulderY, 0), out * side), -forward);
        parts.push_back({MeshKind::Capsule,
                         Size(Move(shoulder, 0, -kArmLength * 0.5f, 0), 0.1f, 0.1f, 0.1f),
                         model.bodyColor});
        const glm::mat4 hand = Move(shoulder, 0, -kArmLength, 0);
        parts.push_back({MeshKind::Sphere, Size(hand, 0.1f, 0.1f, 0.1f), model.skinColor});
        if (right && l.hammer) {
            // The quarter turn lays the handle along the hand's z, across the arm, to reach the
            // hammer's head at 0.25.
            parts.push_back({MeshKind::Cylinder,
                             Size(TurnX(Move(hand, 0, 0, 0.12f), 90.0f), 0.035f, 0.13f, 0.035f),
                             {0.55f, 0.36f, 0.2f, 1.0f}});
            parts.push_back(
                {MeshKind::Box, Size(Move(hand, 0, 0, 0.25f), 0.1f, 0.2f, 0.1f), model.toolColor});
        }
        if (right && l.gun) {
            // The gun extends along -y, the arm's own direction, so it aims wherever the arm
            // points. Held in two hands it sits 0.05 closer to the body's middle.
            const float x = l.twoHandedGun ? -0.05f : 0.0f;
            parts.push_back({MeshKind::Box, Size(Move(hand, x, -0.1f, 0.02f), 0.08f, 0.3f, 0.1f),
                             model.toolColor});
            parts.push_back({MeshKind::Cylinder,
                             Size(Move(hand, x, -0.27f, 0.02f), 0.05f, 0.04f, 0.05f),
                             Shade(model.toolColor, 0.5f)});
        }
    }
}

}  // namespace Engine
