#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/visuals/MeshRenderer.h"

namespace Engine {
class GameObject;
class Material;
class Scene;
}  // namespace Engine

namespace Project::Scripts::Weapon {

// The chunks a broken piece falls apart into: boxes of the piece's colour that fly out from the
// blast, fall, bounce on the ground and fade out. Drawn only: they have no physics body, so they
// never touch the game's physics, and their scatter draws nothing from the game's random numbers.
// The pool holds a fixed number of chunk objects, made as they are first needed and reused; when
// all are in use the oldest flying chunk makes room.
class ChunkPool : public Engine::Behaviour {
public:
    static constexpr int kMaxChunks = 160;
    static constexpr int kChunksPerPiece = 4;
    static constexpr float kLifetime = 2.4f;  // seconds a chunk flies before it is gone
    static constexpr float kFadeTime = 0.8f;  // the last part of that, fading out
    static constexpr float kGroundHeight = 0.0f;

    // The pool of this scene, made on an object of its own the first time it is asked for.
    [[nodiscard]] static ChunkPool& For(Engine::Scene& scene);

    // A stand-in for a piece that has just left the game, drawn where the piece stood until
    // Burst; -1 when the pool has no room. The piece's own object is not touched.
    [[nodiscard]] int Hold(const Engine::GameObject& piece);
    // The stand-in falls apart into chunks flying away from the blast.
    void Burst(int held, glm::vec3 blast);
    // Breaks a piece into chunks at once.
    void Break(const Engine::GameObject& piece, glm::vec3 blast) { Burst(Hold(piece), blast); }

    [[nodiscard]] int GetActiveCount() const noexcept;
    [[nodiscard]] int GetMadeCount() const noexcept { return static_cast<int>(_chunks.size()); }

    void Update() override;

private:
    struct Chunk {
        Engine::Handle<Engine::GameObject> object;
        glm::vec3 velocity{0.0f};
        glm::vec3 spinAxis{0.0f, 1.0f, 0.0f};
        float spin = 0.0f;  // radians per second
        float age = 0.0f;
        float half = 0.1f;  // half the chunk's height, for the ground
        float alpha = 1.0f;
        bool held = false;
        bool active = false;
        std::uint32_t order = 0;  // when it was taken, for making room
    };

    [[nodiscard]] int Take();
    void Release(Chunk& chunk);
    void Launch(Chunk& chunk, glm::vec3 position, glm::quat rotation, glm::vec3 size,
                glm::vec3 blast, Engine::MeshKind mesh, const Engine::Material& material);
    [[nodiscard]] float Range(float from, float to);

    std::vector<Chunk> _chunks;
    std::uint32_t _taken = 0;
    std::minstd_rand _random{20240u};
};

}  // namespace Project::Scripts::Weapon
