#include "game/general/GeneralRegistration.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/registry/CheckReport.h"
#include "engine/registry/ComponentRegistry.h"
#include "game/general/Reparable.h"
#include "game/general/ReparableObject.h"

namespace Project::Scripts::General {
namespace {

// A wall counts its active pieces at start, hands broken ones to the bots at its repair points,
// and only pieces may be struck under it: anything else a blast reaches would become a piece
// that the level never counted.
void CheckWall(const Reparable& wall, Engine::CheckReport& report) {
    const Engine::GameObject& root = wall.GetGameObject();
    if (root.GetComponentsInChildren<ReparableObject>().empty()) {
        report.Problem("", "a wall needs at least one active piece (ReparableObject) below it");
    }
    // The inner wall's pieces would count in both, and the level could never add them up.
    for (const Reparable* inner : root.GetComponentsInChildren<Reparable>(true)) {
        if (inner != &wall) {
            report.Problem(inner->GetGameObject(), "components",
                           "a wall inside the wall \"" + root.GetName() +
                               "\": its pieces would count twice and the level could never be "
                               "won; move it out");
        }
    }
    bool anyPoint = false;
    for (const auto& point : wall.repairPoints) {
        anyPoint = anyPoint || !point.IsNone();
    }
    if (!anyPoint) {
        report.Problem("repairPoints", "a wall needs at least one repair point");
    }
    for (const Engine::Collider* collider : root.GetComponentsInChildren<Engine::Collider>(true)) {
        const Engine::GameObject& object = collider->GetGameObject();
        if (object.GetComponent<ReparableObject>() == nullptr) {
            report.Problem(object, "components",
                           "only the wall's pieces carry colliders under a wall; add a "
                           "ReparableObject or move the object out of the wall");
        }
    }
    for (const Engine::Rigidbody* body : root.GetComponentsInChildren<Engine::Rigidbody>(true)) {
        if (!body->IsKinematic()) {
            report.Problem(body->GetGameObject(), "components",
                           "a wall's pieces stand still: a Rigidbody under a wall must be "
                           "kinematic");
        }
    }
}

}  // namespace

void RegisterGeneralComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Reparable>("Reparable")
        .Field("repairPoints", &Reparable::repairPoints)
        .Check(CheckWall);
    registry.Register<ReparableObject>("ReparableObject")
        .Field("totalHl", &ReparableObject::totalHl)
        .Require<float>([](float v) { return v > 0.0f; }, "must be above 0");
}

}  // namespace Project::Scripts::General
