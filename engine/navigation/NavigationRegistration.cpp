/*
 * Makes the three navigation components known to the registry by name, with their editable fields,
 * size limits and one action.
 */
#include "engine/navigation/NavigationRegistration.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/FieldRange.h"

namespace Engine {
namespace {

// Sizes in units: the navigation mesh is built on a grid of them, and agents are looked up in
// one.
constexpr FieldRange kAreaSize{0.0, 10000.0};
// Zero is accepted here; the crowd parameters raise it to 0.01.
constexpr FieldRange kAgentSize{0.0, 100.0};

}  // namespace

// Each Require follows the Field it limits, so a new field shouldn't be put between such a pair.
// The names are strings separate from the members, so renaming a member leaves them unchanged.
void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavMeshSurface>("NavMeshSurface")
        .Field("center", &NavMeshSurface::center)
        .Field("size", &NavMeshSurface::size)
        .Require<glm::vec3>(kAreaSize, kAreaSize.GetComponentRule());
    registry.Register<NavMeshObstacle>("NavMeshObstacle")
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Require<glm::vec3>(kAreaSize, kAreaSize.GetComponentRule());
    // Speed, acceleration, turn rate and stopping distance have no range here. Navigation copes
    // with negative values: the first two count as zero, and a negative turn rate means no
    // turning.
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("radius", &NavMeshAgent::radius)
        .Require<float>(kAgentSize, kAgentSize.GetRule())
        .Field("height", &NavMeshAgent::height)
        .Require<float>(kAgentSize, kAgentSize.GetRule())
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Action("ResetPath", [](NavMeshAgent& a) { a.ResetPath(); });
}

}  // namespace Engine
