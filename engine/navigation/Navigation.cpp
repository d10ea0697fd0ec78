/*
 * Bakes a scene's boxes into a Detour mesh and lets a Detour crowd walk the agents over it.
 * Rebuild makes the mesh, then the query and the crowd that depend on it, and AddToCrowd gives an
 * agent a slot, snaps it to the ground and asks again for the path it still needs. Each frame
 * Steer passes an agent's fields and outside moves to the crowd, the crowd advances by the frame
 * time, and Follow writes the result back to the transform. An agent and its crowd slot are tied
 * by _crowdIndex, where -1 means no slot, so whatever drops the crowd must also reset that index.
 */
#include "engine/navigation/Navigation.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/navigation/BoxCorners.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {
namespace {

constexpr int kMaxSearchNodes = 2048;
constexpr int kMinCrowdCapacity = 64;
// Also the cell size of the crowd's neighbour grid, so larger agents only cost speed.
constexpr float kCrowdMaxAgentRadius = 1.0f;
// How far from a point the mesh may be, sideways and up or down, for agents and destinations.
constexpr float kPlacementExtents[3] = {2.0f, 4.0f, 2.0f};
// The crowd slows agents down towards the end of the path without ever quite getting there.
constexpr float kArrivalTolerance = 0.05f;
// Squared metres: 1e-8 is a move of 0.1 mm, below which Steer takes the object as untouched.
constexpr float kMovedThresholdSquared = 1e-8f;
constexpr int kMaxStraightPath = 64;

const dtQueryFilter& GetWalkableFilter() {
    // A default filter, as the crowd's own filter 0 is, so points picked here lie on polygons the
    // crowd can also walk.
    static const dtQueryFilter filter;
    return filter;
}

glm::vec3 ToVec(const float* p) noexcept {
    return {p[0], p[1], p[2]};
}

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) noexcept {
    // The lower limits keep zero or negative fields from giving the crowd an agent without size or
    // with negative speed.
    dtCrowdAgentParams p{};
    p.radius = std::max(agent.radius, 0.01f);
    p.height = std::max(agent.height, 0.01f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    // Stopping only takes the speed away. The move target stays in the crowd, so the agent walks
    // on along its path once the flag is cleared.
    p.maxSpeed = agent.isStopped ? 0.0f : std::max(agent.speed, 0.0f);
    // Both ranges grow with the radius: 0.4 gives 4.8 m for neighbours and walls, and 12 m for
    // shortening the path.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Slot 0 is the one that CreateCrowd fills with its avoidance settings.
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

// Length of the path when the steering corners already reach its end.
bool CornerDistance(const dtCrowdAgent& a, float& distance) noexcept {
    // The crowd keeps just the next few corners, so their sum is the whole distance only if the
    // last one is marked as the path's end. The test for zero corners must come first, or the
    // index would be -1. On false, `distance` is left as it was.
    if (a.ncorners == 0 || (a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END) == 0) {
        return false;
    }
    glm::vec3 from = ToVec(a.npos);
    distance = 0.0f;
    for (int i = 0; i < a.ncorners; ++i) {
        const glm::vec3 to = ToVec(&a.cornerVerts[i * 3]);
        distance += glm::distance(from, to);
        from = to;
    }
    return true;
}

// Turns the object about the vertical axis towards `direction`, at most `maxTurn` radians.
void TurnTowards(Transform& transform, glm::vec3 direction, float maxTurn) noexcept {
    const glm::vec3 forward = transform.GetForward();
    // Yaw is measured from +Z towards +X, which matches a rotation about +Y.
    const float current = std::atan2(forward.x, forward.z);
    const float wanted = std::atan2(direction.x, direction.z);
    // Brings the difference into half a turn either way, so the object takes the short way round:
    // from 170 to -170 degrees the raw difference is -340, which becomes +20.
    float turn = std::remainder(wanted - current, glm::two_pi<float>());
    turn = std::clamp(turn, -maxTurn, maxTurn);
    // The rotation is made from the yaw alone, so any pitch or roll the object had is lost.
    transform.SetRotation(glm::angleAxis(current + turn, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace

Navigation::~Navigation() = default;

bool Navigation::Rebuild() {
    // Prefers the scene of the last load or build and falls back to the active one.
    Scene* scene = _scene;
    if (scene == nullptr) {
        scene = GetRuntime().TryGetActiveScene();
    }
    if (scene == nullptr) {
        Log::Error("navigation mesh: there is no open scene to build it for");
        return false;
    }
    return Rebuild(*scene);
}

bool Navigation::Rebuild(Scene& scene) {
    // Done over the old list before it is refilled, because an agent that is no longer enabled is
    // not collected again and would keep an index into the crowd dropped below.
    for (const Handle<NavMeshAgent>& h : _agents) {
        if (NavMeshAgent* a = h.Get()) {
            a->_crowdIndex = -1;
        }
    }
    // The crowd and the query hold plain pointers to the mesh, so they have to go first.
    _crowd.reset();
    _query.reset();
    _mesh.reset();
    _crowdCapacity = 0;
    _crowdCount = 0;
    // Kept even if the build below fails, so that a later Rebuild() without a scene tries this one
    // again.
    _scene = &scene;

    _agents.clear();
    for (NavMeshAgent* a : scene.FindObjectsOfType<NavMeshAgent>()) {
        if (a->IsActiveAndEnabled()) {
            a->_crowdIndex = -1;
            _agents.emplace_back(*a);
        }
    }

    NavMeshBuilder builder(_settings);
    for (const NavMeshSurface* s : scene.FindObjectsOfType<NavMeshSurface>()) {
        builder.AddWalkableBox(WorldBoxCorners(s->GetTransform(), s->center, s->size));
    }
    for (const NavMeshObstacle* o : scene.FindObjectsOfType<NavMeshObstacle>()) {
        builder.AddObstacleBox(WorldBoxCorners(o->GetTransform(), o->center, o->size));
    }
    _mesh = builder.Build();
    if (!_mesh) {
        return false;
    }
    _query.reset(dtAllocNavMeshQuery());
    if (!_query || dtStatusFailed(_query->init(_mesh.get(), kMaxSearchNodes))) {
        Log::Error("navigation mesh: could not set up path searches on the mesh");
        _query.reset();
        _mesh.reset();
        return false;
    }
    // Leaves room for as many agents again before the crowd has to be replaced: 10 agents get 64
    // slots, 50 get 100.
    CreateCrowd(std::max(kMinCrowdCapacity, static_cast<int>(_agents.size()) * 2));
    return static_cast<bool>(_crowd);
}

// Replaces the whole crowd, since its size is fixed by init. Agents lose their slots and paths,
// and AddToCrowd then places each listed agent afresh and requests its destination again. On
// failure there is no crowd and every index stays -1.
void Navigation::CreateCrowd(int capacity) {
    for (const Handle<NavMeshAgent>& h : _agents) {
        if (NavMeshAgent* a = h.Get()) {
            a->_crowdIndex = -1;
        }
    }
    // Must be zero before the loop at the end, as AddToCrowd counts up from here and compares with
    // the new capacity.
    _crowdCount = 0;
    _crowdCapacity = 0;
    _crowd.reset(dtAllocCrowd());
    if (!_crowd || !_crowd->init(capacity, kCrowdMaxAgentRadius, _mesh.get())) {
        Log::Error("navigation: could not make room for " + std::to_string(capacity) + " agents");
        _crowd.reset();
        return;
    }
    _crowdCapacity = capacity;

    dtObstacleAvoidanceParams avoidance{};
    avoidance.velBias = 0.5f;
    avoidance.weightDesVel = 2.0f;
    avoidance.weightCurVel = 0.75f;
    avoidance.weightSide = 0.75f;
    avoidance.weightToi = 2.5f;
    avoidance.horizTime = 2.5f;
    avoidance.gridSize = 33;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);

    for (const Handle<NavMeshAgent>& h : _agents) {
        if (NavMeshAgent* a = h.Get()) {
            AddToCrowd(*a);
        }
    }
}

void Navigation::AddToCrowd(NavMeshAgent& agent) {
    if (_crowdCount >= _crowdCapacity) {
        // With 64 of 64 slots taken, a crowd of 128 is made. The agent has to be in _agents by
        // now, because that list is what CreateCrowd adds from.
        CreateCrowd(_crowdCapacity * 2);  // adds this agent with all the others
        return;
    }
    Transform& transform = agent.GetTransform();
    const glm::vec3 position = transform.GetPosition();
    dtPolyRef ref = 0;
    // Starts as the object's own position, so addAgent still gets a defined point when the search
    // finds no polygon.
    float nearest[3] = {position.x, position.y, position.z};
    _query->findNearestPoly(&position.x, kPlacementExtents, &GetWalkableFilter(), &ref, nearest);
    if (ref == 0) {
        Log::Warning("navigation: the agent on '" + agent.GetGameObject().GetName() +
                     "' is not near the navigation mesh and stands still");
    }
    const dtCrowdAgentParams params = ParamsOf(agent);
    const int index = _crowd->addAgent(nearest, &params);
    if (index < 0) {
        Log::Error("navigation: the crowd refused the agent on '" +
                   agent.GetGameObject().GetName() + "'");
        return;
    }
    ++_crowdCount;
    agent._crowdIndex = index;
    if (ref != 0) {
        transform.SetPosition(ToVec(nearest));
    }
    // Read back from the transform instead of copied from `nearest`, so it equals what Steer will
    // compare with, also when the object was not moved.
    agent._placedAt = transform.GetPosition();
    // Comes after the index is set, which RequestMove needs. An agent off the mesh keeps its
    // destination for a later placement, one that has arrived is not sent off again, and one on
    // the mesh whose request fails loses the destination.
    if (ref != 0 && agent._hasDestination && !agent._arrived &&
        !RequestMove(agent, agent._destination)) {
        agent._hasDestination = false;
        Log::Warning("navigation: the destination of the agent on '" +
                     agent.GetGameObject().GetName() + "' is not near the navigation mesh");
    }
}

void Navigation::Join(NavMeshAgent& agent) {
    const bool known = std::any_of(_agents.begin(), _agents.end(),
                                   [&](const auto& h) { return h.Get() == &agent; });
    if (known) {
        return;
    }
    agent._crowdIndex = -1;
    // Listed before it is added: if the crowd is full, AddToCrowd builds a new one from this list
    // and would otherwise miss the agent.
    _agents.emplace_back(agent);
    if (_crowd) {
        AddToCrowd(agent);
    }
}

void Navigation::Leave(NavMeshAgent& agent) {
    if (_crowd && agent._crowdIndex >= 0) {
        _crowd->removeAgent(agent._crowdIndex);
        --_crowdCount;
    }
    agent._crowdIndex = -1;
    // Also sweeps out handles whose agent no longer exists.
    std::erase_if(_agents, [&](const Handle<NavMeshAgent>& h) {
        const NavMeshAgent* a = h.Get();
        return a == nullptr || a == &agent;
    });
}

bool Navigation::RequestMove(NavMeshAgent& agent, glm::vec3 target) {
    const dtCrowdAgent* crowdAgent = GetCrowdAgent(agent);
    // An agent that was placed away from the mesh has a slot but is not in the walking state, so
    // it cannot be given a path.
    if (crowdAgent == nullptr || crowdAgent->state != DT_CROWDAGENT_STATE_WALKING) {
        return false;
    }
    dtPolyRef ref = 0;
    float nearest[3];
    _query->findNearestPoly(&target.x, kPlacementExtents, &GetWalkableFilter(), &ref, nearest);
    // `nearest` is only meaningful when a polygon was found, hence the test of `ref` first.
    return ref != 0 && _crowd->requestMoveTarget(agent._crowdIndex, ref, nearest);
}

void Navigation::StopMoving(NavMeshAgent& agent) {
    if (_crowd && agent._crowdIndex >= 0) {
        _crowd->resetMoveTarget(agent._crowdIndex);
    }
}

bool Navigation::Relocate(NavMeshAgent& agent, glm::vec3 position) {
    if (_crowd && agent._crowdIndex >= 0) {
        // Removing and adding again makes the crowd find the ground and the path anew from the new
        // place. Giving up the slot first also means that a full crowd has room for the agent and
        // need not grow.
        _crowd->removeAgent(agent._crowdIndex);
        --_crowdCount;
        agent._crowdIndex = -1;
    }
    agent.GetTransform().SetPosition(position);
    // The object has moved all the same; false only says that it is not on a mesh.
    if (!_crowd) {
        return false;
    }
    AddToCrowd(agent);
    return agent.IsOnNavMesh();
}

// The pointer belongs to the crowd, so it must not be kept across a call that can replace the
// crowd.
const dtCrowdAgent* Navigation::GetCrowdAgent(const NavMeshAgent& agent) const {
    if (!_crowd || agent._crowdIndex < 0) {
        return nullptr;
    }
    return _crowd->getAgent(agent._crowdIndex);
}

float Navigation::GetPathLength(const dtCrowdAgent& a) const {
    float distance = 0.0f;
    // The cheap answer, good when the end is among the next corners; otherwise the full corner
    // list is computed from the corridor.
    if (CornerDistance(a, distance)) {
        return distance;
    }
    float points[kMaxStraightPath * 3];
    unsigned char flags[kMaxStraightPath];
    dtPolyRef refs[kMaxStraightPath];
    int count = 0;
    const float* target = a.corridor.getTarget();
    const dtStatus status =
        _query->findStraightPath(a.npos, target, a.corridor.getPath(), a.corridor.getPathCount(),
                                 points, flags, refs, &count, kMaxStraightPath);
    // A full buffer does not count as failure here, so a path cut short goes on to the sum below.
    // Real failures fall back to the straight line to the target.
    if (dtStatusFailed(status) || count == 0) {
        return glm::distance(ToVec(a.npos), ToVec(target));
    }
    glm::vec3 from = ToVec(a.npos);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 to = ToVec(&points[i * 3]);
        distance += glm::distance(from, to);
        from = to;
    }
    if ((flags[count - 1] & DT_STRAIGHTPATH_END) == 0) {
        distance +=
            glm::distance(from, ToVec(target));  // longer than the buffer: estimate the rest
    }
    return distance;
}

bool Navigation::SamplePosition(glm::vec3 position, float maxDistance, glm::vec3& found) const {
    // Written as a negated comparison so that NaN is refused too.
    if (!_query || !(maxDistance > 0.0f)) {
        return false;
    }
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    _query->findNearestPoly(&position.x, extents, &GetWalkableFilter(), &ref, nearest);
    // The search covers a box, whose corners lie farther off than `maxDistance`. With 1 m, a point
    // 0.9 m away along both x and z is in the box but 1.27 m distant, so it is refused. `found` is
    // then left alone.
    if (ref == 0 || glm::distance(position, ToVec(nearest)) > maxDistance) {
        return false;
    }
    found = ToVec(nearest);
    return true;
}

void Navigation::OnSceneLoaded(Scene& scene) {
    // A scene without walkable boxes or agents (a menu) needs no mesh and is no error.
    if (scene.FindObjectOfType<NavMeshSurface>() == nullptr &&
        scene.FindObjectOfType<NavMeshAgent>() == nullptr) {
        // Remembered so that Rebuild() can build for this scene later, once boxes have been added.
        _scene = &scene;
        return;
    }
    (void)Rebuild(scene);
}

void Navigation::OnSceneUnloading(Scene& /*scene*/) {
    // An agent that is still alive must not keep an index into the crowd that goes away here.
    for (const Handle<NavMeshAgent>& h : _agents) {
        if (NavMeshAgent* a = h.Get()) {
            a->_crowdIndex = -1;
        }
    }
    _agents.clear();
    _crowd.reset();
    _query.reset();
    _mesh.reset();
    _crowdCapacity = 0;
    _crowdCount = 0;
    _scene = nullptr;
}

void Navigation::OnAfterLateUpdate(float deltaTime) {
    if (!_crowd || !(deltaTime > 0.0f)) {
        return;
    }
    std::erase_if(_agents, [](const Handle<NavMeshAgent>& h) { return h.IsNone(); });
    for (const Handle<NavMeshAgent>& h : _agents) {
        NavMeshAgent* a = h.Get();
        if (a != nullptr && a->_crowdIndex >= 0) {
            Steer(*a);
        }
    }
    // Needs every agent steered beforehand and none followed yet, because the crowd moves all of
    // them together and weighs each against its neighbours.
    _crowd->update(deltaTime, nullptr);
    for (const Handle<NavMeshAgent>& h : _agents) {
        NavMeshAgent* a = h.Get();
        if (a != nullptr && a->_crowdIndex >= 0) {
            Follow(*a, deltaTime);
        }
    }
}

void Navigation::Steer(NavMeshAgent& agent) {
    const glm::vec3 position = agent.GetTransform().GetPosition();
    const glm::vec3 moved = position - agent._placedAt;
    // Something other than Follow or AddToCrowd moved the object, so the crowd's position is out
    // of date and the agent is placed again where the object now is.
    if (glm::dot(moved, moved) > kMovedThresholdSquared) {
        (void)Relocate(agent, position);
        // The crowd can refuse the agent when it is added again, and then there is no slot to
        // update.
        if (agent._crowdIndex < 0) {
            return;
        }
    }
    const dtCrowdAgentParams params = ParamsOf(agent);
    // Sent every frame, so changes to speed, radius or isStopped count from the next crowd update.
    _crowd->updateAgentParameters(agent._crowdIndex, &params);
    if (agent.isStopped) {
        // With no speed it would still coast to a halt; a stopped agent stands at once.
        dtCrowdAgent* a = _crowd->getEditableAgent(agent._crowdIndex);
        std::fill_n(a->vel, 3, 0.0f);
        std::fill_n(a->dvel, 3, 0.0f);
        std::fill_n(a->nvel, 3, 0.0f);
    }
}

void Navigation::Follow(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent* a = _crowd->getAgent(agent._crowdIndex);
    if (a == nullptr || !a->active || a->state != DT_CROWDAGENT_STATE_WALKING) {
        return;
    }
    Transform& transform = agent.GetTransform();
    transform.SetPosition(ToVec(a->npos));
    // Without this, Steer would take the crowd's own step for an outside move and relocate the
    // agent in the next frame.
    agent._placedAt = transform.GetPosition();

    // Height is left out so that slopes do not affect the turn. Below 0.01 m/s the direction is
    // too unsteady to face, and the object keeps its rotation.
    const glm::vec3 heading(a->vel[0], 0.0f, a->vel[2]);
    if (glm::dot(heading, heading) > 1e-4f && agent.angularSpeed > 0.0f) {
        // At 120 degrees per second and a frame of 1/60 s this allows 2 degrees.
        TurnTowards(transform, heading, glm::radians(agent.angularSpeed) * deltaTime);
    }

    float left = 0.0f;
    // The target has to be valid, since during a pending request the corners may still belong to
    // an earlier path. With a stoppingDistance of 0 the agent arrives within 0.05 m.
    if (agent._hasDestination && !agent._arrived && a->targetState == DT_CROWDAGENT_TARGET_VALID &&
        CornerDistance(*a, left) && left <= std::max(agent.stoppingDistance, kArrivalTolerance)) {
        _crowd->resetMoveTarget(agent._crowdIndex);
        // _hasDestination stays set; this flag is what keeps AddToCrowd from requesting the same
        // path again.
        agent._arrived = true;
    }
}

}  // namespace Engine
