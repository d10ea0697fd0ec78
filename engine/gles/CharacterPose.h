#pragma once
// The pose of a bot: its primitive parts placed for an animation state at a moment of game time.
//
// States (the Animator's "State", nearest tenth): 0.0 standing, 0.1 walking, 0.2 running, 0.3 and
// 0.4 looking around, 0.5 working with a hammer, 0.8 celebrating, 0.9 defeated, 1.0 and 1.1
// shooting. Any other value stands.

#include <vector>

#include <glm/glm.hpp>

#include "engine/visuals/CharacterModel.h"
#include "engine/visuals/MeshRenderer.h"

namespace Engine {

enum class CharacterState {
    Standing,
    Walking,
    Running,
    LookingAround,
    LookingAroundAlt,
    Hammering,
    Celebrating,
    Defeated,
    Shooting,
    ShootingAlt,
};

// One part: a mesh, its placement in the model's space (1 unit = the model's height) and colour.
struct CharacterPart {
    MeshKind mesh = MeshKind::Box;
    glm::mat4 local{1.0f};
    glm::vec4 color{1.0f};
};

[[nodiscard]] CharacterState CharacterStateFrom(float state) noexcept;

// Appends the parts of `model` in `state` at `time` seconds to `parts`; `phase` offsets the
// animation so that neighbours do not move in lockstep.
void PoseCharacter(const CharacterModel& model, CharacterState state, float time, float phase,
                   std::vector<CharacterPart>& parts);

}  // namespace Engine
