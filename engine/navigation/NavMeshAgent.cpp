/*
 * Keeps an agent's destination and arrival flags, and passes movement requests to the Navigation
 * subsystem, which owns the crowd. The queries combine those flags with the state of the agent's
 * crowd entry, looked up anew on each call. A negative _crowdIndex means that the agent has no
 * place in the crowd; requests then change only the component or its transform.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCrowd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/Navigation.h"

namespace Engine {

Navigation* NavMeshAgent::GetNavigation() const noexcept {
    return GetScene().GetRuntime().GetSubsystem<Navigation>();
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    Navigation* nav = GetNavigation();
    if (nav == nullptr) {
        Log::Error("NavMeshAgent on '" + GetGameObject().GetName() +
                   "' cannot walk: no Navigation subsystem is running");
        return false;
    }
    // Outside the crowd the request is skipped and the target merely stored. When the crowd
    // refuses a target, the earlier destination and flags stay as they were.
    if (_crowdIndex >= 0 && !nav->RequestMove(*this, target)) {
        return false;
    }
    _destination = target;
    _hasDestination = true;
    _arrived = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    _hasDestination = false;
    _arrived = false;
    if (Navigation* nav = GetNavigation(); nav != nullptr && _crowdIndex >= 0) {
        nav->StopMoving(*this);
    }
}

bool NavMeshAgent::HasPath() const {
    if (!_hasDestination || _arrived) {
        return false;
    }
    const Navigation* nav = GetNavigation();
    const dtCrowdAgent* crowdAgent = nav ? nav->GetCrowdAgent(*this) : nullptr;
    // A destination alone is not a path: the crowd must also have finished its search
    // successfully.
    return crowdAgent != nullptr && crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::IsPathPending() const {
    if (!_hasDestination || _arrived) {
        return false;
    }
    const Navigation* nav = GetNavigation();
    const dtCrowdAgent* crowdAgent = nav ? nav->GetCrowdAgent(*this) : nullptr;
    // With a destination set but no crowd entry, the request still counts as pending.
    if (crowdAgent == nullptr) {
        return true;  // waiting for the mesh
    }
    const unsigned char state = crowdAgent->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::GetRemainingDistance() const {
    if (!_hasDestination || _arrived) {
        return 0.0f;
    }
    const Navigation* nav = GetNavigation();
    const dtCrowdAgent* crowdAgent = nav ? nav->GetCrowdAgent(*this) : nullptr;
    // A length is known only while the agent walks on the mesh and its target is valid. Infinity
    // in the other cases keeps a test such as "remaining < 1" from passing too early.
    if (crowdAgent == nullptr || crowdAgent->state != DT_CROWDAGENT_STATE_WALKING ||
        crowdAgent->targetState != DT_CROWDAGENT_TARGET_VALID) {
        return kUnknownDistance;
    }
    return nav->GetPathLength(*crowdAgent);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    Navigation* nav = GetNavigation();
    // Nothing in the crowd needs to follow, so moving the transform is enough. The result still
    // reports false for a disabled agent or a missing subsystem.
    if (nav == nullptr || _crowdIndex < 0) {
        GetTransform().SetPosition(position);
        return IsActiveAndEnabled() && nav != nullptr;
    }
    return nav->Relocate(*this, position);
}

glm::vec3 NavMeshAgent::GetVelocity() const {
    const Navigation* nav = GetNavigation();
    const dtCrowdAgent* crowdAgent = nav ? nav->GetCrowdAgent(*this) : nullptr;
    if (crowdAgent == nullptr) {
        return glm::vec3(0.0f);
    }
    return {crowdAgent->vel[0], crowdAgent->vel[1], crowdAgent->vel[2]};
}

bool NavMeshAgent::IsOnNavMesh() const {
    const Navigation* nav = GetNavigation();
    const dtCrowdAgent* crowdAgent = nav ? nav->GetCrowdAgent(*this) : nullptr;
    return crowdAgent != nullptr && crowdAgent->state == DT_CROWDAGENT_STATE_WALKING;
}

void NavMeshAgent::OnEnable() {
    if (Navigation* nav = GetNavigation()) {
        nav->Join(*this);
    }
}

void NavMeshAgent::OnDisable() {
    if (Navigation* nav = GetNavigation()) {
        nav->Leave(*this);
    }
    // Cleared after Leave has been called with the agent's index still in place. The destination
    // goes too, so enabling the agent again does not resume the old walk.
    _crowdIndex = -1;
    _hasDestination = false;
    _arrived = false;
}

void NavMeshAgent::OnDestroy() {
    if (Navigation* nav = GetNavigation()) {
        nav->Leave(*this);
    }
}

}  // namespace Engine
