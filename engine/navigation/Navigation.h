#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/navigation/DetourDeleter.h"
#include "engine/navigation/NavigationSettings.h"

struct dtCrowdAgent;

namespace Engine {

class NavMeshAgent;

// Builds the navigation mesh of a scene from its NavMeshSurface and NavMeshObstacle boxes when the
// scene has loaded, and moves every enabled NavMeshAgent after the late updates of each frame, by
// that frame's duration. Game code thus sees agent positions of the previous frame during its
// updates, and a destination set in an update is followed in the same frame.
class Navigation : public Subsystem {
public:
    [[nodiscard]] SubsystemPhase GetPhase() const noexcept override {
        return SubsystemPhase::Navigation;
    }
    explicit Navigation(NavigationSettings settings = {}) noexcept : _settings(settings) {}
    ~Navigation() override;

    // Builds the mesh again from the scene's boxes as they are now, and puts every enabled agent
    // back on it with its destination. False after logging why when no mesh could be built.
    bool Rebuild();
    bool Rebuild(Scene& scene);
    [[nodiscard]] bool HasMesh() const noexcept { return static_cast<bool>(_mesh); }
    [[nodiscard]] const NavigationSettings& GetSettings() const noexcept { return _settings; }
    // Takes effect at the next build.
    void SetSettings(const NavigationSettings& settings) noexcept { _settings = settings; }

    // The mesh point nearest `position` within `maxDistance` sideways, if there is one.
    [[nodiscard]] bool SamplePosition(glm::vec3 position, float maxDistance,
                                      glm::vec3& found) const;

    void OnSceneLoaded(Scene& scene) override;
    void OnSceneUnloading(Scene& scene) override;
    void OnAfterLateUpdate(float deltaTime) override;

private:
    friend class NavMeshAgent;

    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    bool RequestMove(NavMeshAgent& agent, glm::vec3 target);
    void StopMoving(NavMeshAgent& agent);
    bool Relocate(NavMeshAgent& agent, glm::vec3 position);
    [[nodiscard]] const dtCrowdAgent* GetCrowdAgent(const NavMeshAgent& agent) const;
    [[nodiscard]] float GetPathLength(const dtCrowdAgent& crowdAgent) const;

    void CreateCrowd(int capacity);
    void AddToCrowd(NavMeshAgent& agent);
    void Steer(NavMeshAgent& agent);
    void Follow(NavMeshAgent& agent, float deltaTime);

    NavigationSettings _settings;
    Scene* _scene = nullptr;
    // Declared in this order so that the crowd and the query go before the mesh they use.
    NavMeshPtr _mesh;
    NavMeshQueryPtr _query;
    CrowdPtr _crowd;
    int _crowdCapacity = 0;
    int _crowdCount = 0;
    std::vector<Handle<NavMeshAgent>> _agents;
};

}  // namespace Engine
