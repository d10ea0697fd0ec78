#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace Project::Scripts::Weapon {

class Weapon;

// What the player sees of a launch: the weapon's model, on a child of its projectile, flies a
// readable arc from the launcher to where the projectile strikes, for at least flightTime, while
// the projectile itself flies unseen. The projectile's flight, its contact and its blast are
// untouched. What the blast shows waits for the model to arrive: the broken pieces stay drawn
// (stand-ins; the pieces themselves are gone at once), the blast's particles are hidden; on
// arrival the stand-ins fall apart into chunks, the particles show, the impact flash plays and the
// camera shakes by the weapon's tier.
class ProjectileModel : public Engine::Behaviour {
public:
    static constexpr float kLingerTime = 1.0f;  // seconds the trail has to fade after arrival
    static constexpr float kImpactLifetime = 2.0f;

    float flightTime = 0.45f;  // seconds, at least, from the launcher to the point struck
    float arcHeight = 1.2f;    // world units the arc rises above the straight line at its middle
    float spin = 0.0f;         // degrees per second the model rolls about its flight
    int tier = 1;              // the weapon's level: how hard the camera shakes
    std::shared_ptr<const Engine::Template> impact;  // played where the model arrives

    // The point of the arc at progress 0..1 from `from` to `to`: a parabola `height` above the
    // line at its middle, at the ends exactly on them.
    [[nodiscard]] static glm::vec3 ArcPoint(glm::vec3 from, glm::vec3 to, float height,
                                            float progress) noexcept;
    // The camera shake of a weapon of this tier: stronger for higher tiers, at most 1.
    [[nodiscard]] static float ShakeStrength(int tier) noexcept;

    // Where the model is headed: the projectile while it flies, the point it struck after.
    [[nodiscard]] glm::vec3 GetTarget() const noexcept { return _target; }
    [[nodiscard]] bool HasStruck() const noexcept { return _struck; }
    [[nodiscard]] bool HasArrived() const noexcept { return _arrived; }

    // The projectile's blast, before it goes: the model heads for the point it struck.
    void OnBlast(const Weapon& weapon);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Strike(const Weapon& weapon);
    void Arrive();
    void ShowBlastEffect(bool shown) const;

    Engine::Handle<Weapon> _weapon;
    Engine::Handle<Engine::GameObject> _blastEffect;
    std::vector<int> _standIns;
    glm::vec3 _from{0.0f};
    glm::vec3 _target{0.0f};
    glm::vec3 _scale{1.0f};
    float _time = 0.0f;
    bool _started = false;
    bool _struck = false;
    bool _arrived = false;
};

}  // namespace Project::Scripts::Weapon
