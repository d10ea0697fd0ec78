/*
 * Tells the component registry how to fill bodies and colliders from data: a name for each type,
 * and for each field a setter and, where needed, a rule with the message for a refused value.
 * Values go through the components' own setters, so a field set from data has the same effects as
 * one set in code. The fields common to all colliders are added by one helper, and each collider
 * type then adds its own.
 */
#include "engine/physics/PhysicsRegistration.h"

#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/FieldRange.h"

namespace Engine {
namespace {

constexpr const char* kZeroOrMore = "must be zero or more";
// NaN fails the comparison and is refused along with negative numbers.
[[nodiscard]] bool ZeroOrMore(float v) noexcept {
    return v >= 0.0f;
}
// Collider sizes in units.
constexpr FieldRange kSize{0.0, 10000.0};

// The fields every collider shares.
template <class T>
ComponentType<T>& ColliderFields(ComponentType<T>& type) {
    // The setters belong to Collider, but the lambdas take T because the chain is typed by the
    // registered component. The word template is needed since the type of the object depends on T.
    // The center has no rule here; SetCenter itself refuses components that are not finite.
    return type.template Also<Collider>()
        .template Property<glm::vec3>("center", [](T& c, glm::vec3 v) { c.SetCenter(v); })
        .template Property<bool>("isTrigger", [](T& c, bool v) { c.SetTrigger(v); });
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // A Require belongs to the Property just before it, so the order of this chain matters. Mass
    // has to be above zero, while both drags may be zero.
    registry.Register<Rigidbody>("Rigidbody")
        .Property<float>("mass", [](Rigidbody& r, float v) { r.SetMass(v); })
        .Require<float>([](float v) { return v > 0.0f; }, "must be above 0")
        .Property<bool>("useGravity", [](Rigidbody& r, bool v) { r.SetUseGravity(v); })
        .Property<bool>("isKinematic", [](Rigidbody& r, bool v) { r.SetIsKinematic(v); })
        .Property<float>("drag", [](Rigidbody& r, float v) { r.SetDrag(v); })
        .Require<float>(ZeroOrMore, kZeroOrMore)
        .Property<float>("angularDrag", [](Rigidbody& r, float v) { r.SetAngularDrag(v); })
        .Require<float>(ZeroOrMore, kZeroOrMore)
        // Names in the order of their bits.
        .EnumListProperty("constraints",
                          {"FreezePositionX", "FreezePositionY", "FreezePositionZ",
                           "FreezeRotationX", "FreezeRotationY", "FreezeRotationZ"},
                          [](Rigidbody& r, const std::vector<int>& bits) {
                              // An empty list leaves this at 0, which freezes nothing.
                              std::uint8_t flags = 0;
                              for (int bit : bits) {
                                  // A name arrives as its place in the list above, counted from 0.
                                  // FreezePositionY and FreezeRotationX are 1 and 3, which gives 2
                                  // | 8 = 10. A name given twice sets the same bit again.
                                  // Reordering the names would change which axes are frozen.
                                  flags = static_cast<std::uint8_t>(flags | (1u << bit));
                              }
                              r.SetConstraints(static_cast<RigidbodyConstraints>(flags));
                          });

    auto box = registry.Register<BoxCollider>("BoxCollider");
    // The shared fields come first; the chain then goes on with the fields of the box, whose size
    // is checked as a vector.
    ColliderFields(box)
        .Property<glm::vec3>("size", [](BoxCollider& c, glm::vec3 v) { c.SetSize(v); })
        .Require<glm::vec3>(kSize, kSize.GetComponentRule());
    auto sphere = registry.Register<SphereCollider>("SphereCollider");
    ColliderFields(sphere)
        .Property<float>("radius", [](SphereCollider& c, float v) { c.SetRadius(v); })
        .Require<float>(kSize, kSize.GetRule());
    auto capsule = registry.Register<CapsuleCollider>("CapsuleCollider");
    ColliderFields(capsule)
        .Property<float>("radius", [](CapsuleCollider& c, float v) { c.SetRadius(v); })
        .Require<float>(kSize, kSize.GetRule())
        .Property<float>("height", [](CapsuleCollider& c, float v) { c.SetHeight(v); })
        .Require<float>(kSize, kSize.GetRule())
        .EnumProperty<CapsuleCollider::Direction>(
            "direction", {"X", "Y", "Z"},
            [](CapsuleCollider& c, CapsuleCollider::Direction d) { c.SetDirection(d); });
}

}  // namespace Engine
