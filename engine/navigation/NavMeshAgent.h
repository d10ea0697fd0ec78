#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Navigation;

// Walks its object over the navigation mesh to a destination, steering around obstacles and other
// agents, and turns it to face where it goes. The Navigation subsystem moves it once a frame.
class NavMeshAgent : public Component {
public:
    // What GetRemainingDistance() gives while the path is still being searched or none was found.
    static constexpr float kUnknownDistance = std::numeric_limits<float>::infinity();

    float speed = 3.5f;           // metres per second at most
    float acceleration = 8.0f;    // metres per second squared
    float angularSpeed = 120.0f;  // degrees per second that the object turns to face its way
    // Keeps agents apart; edges and obstacles keep the distance the mesh was built for.
    float radius = 0.4f;
    float height = 1.8f;
    float stoppingDistance = 0.0f;  // arrives this far from the destination
    // A stopped agent keeps its path and stands still until the flag is cleared.
    bool isStopped = false;

    // Asks for a path to the point of the mesh nearest to `target`. False when the agent is not
    // enabled or no mesh lies near the target. Before the mesh is built the request is kept and
    // carried out when the agent joins it.
    bool SetDestination(glm::vec3 target);
    // The point last accepted by SetDestination.
    [[nodiscard]] glm::vec3 GetDestination() const noexcept { return _destination; }
    void ResetPath();

    // A path has been found and the agent has not yet arrived.
    [[nodiscard]] bool HasPath() const;
    [[nodiscard]] bool IsPathPending() const;
    // Metres along the path to its end: 0 with no destination or once arrived, kUnknownDistance
    // while the path is pending or when none could be found.
    [[nodiscard]] float GetRemainingDistance() const;

    // Moves the object at once to `position`, put down on the mesh point nearest to it, and plans
    // the path again from there. False when no mesh lies near (the agent then stands still there).
    // Before the mesh is built the object just moves. Moving the object's transform directly does
    // the same as a warp at the next navigation step.
    bool Warp(glm::vec3 position);
    [[nodiscard]] glm::vec3 GetVelocity() const;
    [[nodiscard]] bool IsOnNavMesh() const;

    // Leaving the mesh drops the path; joining again puts the agent down where its object is.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Navigation;

    [[nodiscard]] Navigation* GetNavigation() const noexcept;

    glm::vec3 _destination{0.0f};
    bool _hasDestination = false;
    bool _arrived = false;
    int _crowdIndex = -1;
    glm::vec3 _placedAt{0.0f};  // where the subsystem last put the object
};

}  // namespace Engine
