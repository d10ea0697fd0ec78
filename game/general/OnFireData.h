#pragma once

#include <string>

#include <glm/glm.hpp>

namespace Project::Scripts::General {

// A launch: the pointer's screen position at the release, in pixels, and the weapon's name.
struct OnFireData {
    glm::vec2 mouseScreenPos{0.0f};
    std::string name;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("mouseScreenPos", mouseScreenPos);
        visit("name", name);
    }
};

}  // namespace Project::Scripts::General
