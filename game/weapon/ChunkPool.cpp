#include "game/weapon/ChunkPool.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/visuals/Material.h"
#include "engine/visuals/MeshRenderer.h"

namespace Project::Scripts::Weapon {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kBounce = 0.35f;    // what is left of a fall when a chunk meets the ground
constexpr float kFriction = 0.7f;   // and of its slide and spin
constexpr float kRestSpeed = 0.4f;  // slower bounces stop

}  // namespace

// The pool is made on the first call that finds none in the scene, so callers need not place one.
ChunkPool& ChunkPool::For(Engine::Scene& scene) {
    if (ChunkPool* pool = scene.FindObjectOfType<ChunkPool>()) {
        return *pool;
    }
    return scene.CreateObject("Chunks").AddComponent<ChunkPool>();
}

int ChunkPool::GetActiveCount() const noexcept {
    return static_cast<int>(
        std::count_if(_chunks.begin(), _chunks.end(), [](const Chunk& c) { return c.active; }));
}

float ChunkPool::Range(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(_random);
}

// Tries an idle slot, then a new one while there are fewer than kMaxChunks, then the flying one
// taken longest ago. The slot comes back active and not held, still with its former look and pose,
// which the caller must replace. Gives -1 when no slot can be had, for example when all are held.
int ChunkPool::Take() {
    int chosen = -1;
    for (std::size_t i = 0; i < _chunks.size(); ++i) {
        if (!_chunks[i].active && _chunks[i].object) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    if (chosen < 0 && _chunks.size() < static_cast<std::size_t>(kMaxChunks)) {
        Engine::GameObject& object = GetScene().CreateObject("Chunk", &GetTransform());
        object.AddComponent<Engine::MeshRenderer>();
        // The list may grow here, so callers keep an index and not a Chunk reference across a call
        // to Take.
        _chunks.push_back({});
        _chunks.back().object = Engine::Handle<Engine::GameObject>(&object);
        chosen = static_cast<int>(_chunks.size() - 1);
    }
    if (chosen < 0) {
        // Full: the oldest flying chunk makes room; a stand-in is never taken away.
        std::uint32_t oldest = 0;
        for (std::size_t i = 0; i < _chunks.size(); ++i) {
            const Chunk& c = _chunks[i];
            // The first candidate is accepted whatever its order, then lower orders win: of 7, 3
            // and 5 the slot with 3 is chosen.
            if (!c.held && c.object && (chosen < 0 || c.order < oldest)) {
                chosen = static_cast<int>(i);
                oldest = c.order;
            }
        }
    }
    if (chosen >= 0) {
        Chunk& c = _chunks[static_cast<std::size_t>(chosen)];
        c.active = true;
        c.held = false;
        c.order = ++_taken;
        c.object->SetActive(true);
    }
    return chosen;
}

void ChunkPool::Release(Chunk& chunk) {
    chunk.active = false;
    chunk.held = false;
    if (Engine::GameObject* object = chunk.object.Get()) {
        object->SetActive(false);
    }
}

// The result is the ticket for Burst; -1 means that the piece has no renderer or material, or that
// no slot was to be had. Burst ignores -1, so callers may pass it on unchecked.
int ChunkPool::Hold(const Engine::GameObject& piece) {
    const auto* look = piece.GetComponent<Engine::MeshRenderer>();
    if (look == nullptr || look->sharedMaterial == nullptr) {
        return -1;
    }
    const int index = Take();
    if (index < 0) {
        return -1;
    }
    Chunk& c = _chunks[static_cast<std::size_t>(index)];
    c.held = true;
    Engine::GameObject& object = *c.object;
    auto& renderer = *object.GetComponent<Engine::MeshRenderer>();
    renderer.mesh = look->mesh;
    renderer.sharedMaterial = std::make_shared<Engine::Material>(*look->sharedMaterial);
    const Engine::Transform& from = piece.GetTransform();
    Engine::Transform& to = object.GetTransform();
    to.SetPosition(from.GetPosition());
    to.SetRotation(from.GetRotation());
    // The piece's world scale becomes a local scale, which matches only while the pool's own
    // object is unscaled.
    to.SetLocalScale(from.GetLossyScale());
    return index;
}

void ChunkPool::Burst(int held, glm::vec3 blast) {
    if (held < 0 || static_cast<std::size_t>(held) >= _chunks.size()) {
        return;
    }
    Chunk& stand = _chunks[static_cast<std::size_t>(held)];
    Engine::GameObject* object = stand.object.Get();
    // A slot that is no longer held is ignored, so a second burst with the same index does nothing
    // unless the slot has been held anew.
    if (!stand.active || !stand.held || object == nullptr) {
        return;
    }
    const Engine::Transform& t = object->GetTransform();
    const glm::vec3 center = t.GetPosition();
    const glm::quat rotation = t.GetRotation();
    const glm::vec3 size = t.GetLocalScale();
    const auto& look = *object->GetComponent<Engine::MeshRenderer>();
    // The piece falls apart into quarters of its face, each a little thinner than it was deep.
    static constexpr std::array<glm::vec2, kChunksPerPiece> kQuarters = {
        glm::vec2{-0.25f, -0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, 0.25f}};
    // A piece of 2 x 1 x 0.5 gives chunks of 1 x 0.5 x 0.35.
    const glm::vec3 chunkSize = size * glm::vec3(0.5f, 0.5f, 0.7f);
    const Engine::MeshKind mesh = look.mesh;
    const std::shared_ptr<Engine::Material> material = look.sharedMaterial;
    stand.held = false;
    for (std::size_t i = 0; i < kQuarters.size(); ++i) {
        const int index = i == 0 ? held : Take();
        if (index < 0) {
            break;
        }
        // For that 2 x 1 piece the quarter (0.25, -0.25) lies at (0.5, -0.25, 0) before it is
        // turned with the piece.
        const glm::vec3 offset = rotation * (glm::vec3(kQuarters[i], 0.0f) * size);
        Launch(_chunks[static_cast<std::size_t>(index)], center + offset, rotation, chunkSize,
               blast, mesh, *material);
    }
}

void ChunkPool::Launch(Chunk& chunk, glm::vec3 position, glm::quat rotation, glm::vec3 size,
                       glm::vec3 blast, Engine::MeshKind mesh, const Engine::Material& material) {
    Engine::GameObject& object = *chunk.object;
    auto& renderer = *object.GetComponent<Engine::MeshRenderer>();
    renderer.mesh = mesh;
    // Each chunk needs its own material: Update fades it through the material's alpha, and a
    // shared one would fade them all.
    renderer.sharedMaterial = std::make_shared<Engine::Material>(material);
    Engine::Transform& t = object.GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    t.SetLocalScale(size);
    glm::vec3 away = position - blast;
    away += glm::vec3(Range(-0.4f, 0.4f), Range(-0.2f, 0.4f), Range(-0.4f, 0.4f));
    const float length = glm::length(away);
    // A chunk almost on the blast point has no usable direction and goes straight up, which also
    // avoids a division by zero.
    away = length > 1e-4f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    chunk.velocity = away * Range(3.0f, 6.5f) + glm::vec3(0.0f, Range(2.0f, 4.5f), 0.0f);
    // The y part is at least 0.2, so the axis has a length to normalize.
    chunk.spinAxis =
        glm::normalize(glm::vec3(Range(-1.0f, 1.0f), Range(0.2f, 1.0f), Range(-1.0f, 1.0f)));
    chunk.spin = Range(4.0f, 12.0f);
    chunk.age = 0.0f;
    chunk.alpha = 1.0f;
    // Half the thinnest side is the height at which the chunk's centre rests: 0.175 for 1 x 0.5 x
    // 0.35.
    chunk.half = 0.5f * std::min({size.x, size.y, size.z});
    chunk.held = false;
}

void ChunkPool::Update() {
    const float dt = GetServices().GetClock().GetDeltaTime();
    for (Chunk& c : _chunks) {
        if (!c.active || c.held) {
            continue;
        }
        Engine::GameObject* object = c.object.Get();
        if (object == nullptr) {
            c.active = false;
            continue;
        }
        c.age += dt;
        if (c.age >= kLifetime) {
            Release(c);
            continue;
        }
        Engine::Transform& t = object->GetTransform();
        c.velocity.y -= kGravity * dt;
        glm::vec3 position = t.GetPosition() + c.velocity * dt;
        if (position.y < kGroundHeight + c.half) {
            position.y = kGroundHeight + c.half;
            // Only a falling chunk bounces: 2 down becomes 0.7 up, while 1 gives 0.35, below
            // kRestSpeed, and stops. Gravity presses a resting chunk into the ground again on the
            // next frame, so friction acts frame after frame and soon ends its slide and spin.
            if (c.velocity.y < 0.0f) {
                c.velocity.y = -c.velocity.y * kBounce;
                if (c.velocity.y < kRestSpeed) {
                    c.velocity.y = 0.0f;
                }
                c.velocity.x *= kFriction;
                c.velocity.z *= kFriction;
                c.spin *= kFriction;
            }
        }
        t.SetPosition(position);
        // The spin is in radians per second; multiplying from the left turns the chunk about a
        // fixed world axis.
        t.SetRotation(glm::angleAxis(c.spin * dt, c.spinAxis) * t.GetRotation());
        // Stays at 1 until the last kFadeTime seconds and then falls evenly to 0; the comparison
        // below skips the write while nothing changes.
        const float alpha = std::clamp((kLifetime - c.age) / kFadeTime, 0.0f, 1.0f);
        if (alpha != c.alpha) {
            c.alpha = alpha;
            object->GetComponent<Engine::MeshRenderer>()->sharedMaterial->color.a = alpha;
        }
    }
}

}  // namespace Project::Scripts::Weapon
