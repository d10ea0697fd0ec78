#include "engine/navigation/NavigationRegistration.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/registry/ComponentRegistry.h"

namespace Engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavMeshSurface>("NavMeshSurface")
        .Field("center", &NavMeshSurface::center)
        .Field("size", &NavMeshSurface::size);
    registry.Register<NavMeshObstacle>("NavMeshObstacle")
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size);
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Action("ResetPath", [](NavMeshAgent& a) { a.ResetPath(); });
}

}  // namespace Engine
