#pragma once

#include <string_view>

#include "framework/di/InjectedMono.h"

namespace Project::Scripts::System {

// Whether the level being played is one of the two tutorial levels, from the player's progress and
// two flags of the preference store, read anew on every call.
class Saves : public Template::Scripts::DI::InjectedMono {
public:
    static constexpr std::string_view FirstLevelOneKey = "FirstLevelOne";
    static constexpr std::string_view FirstLevelTwoKey = "FirstLevelTwo";
    // The build index of the first level scene, the only one the lesson runs on.
    static constexpr int LessonBuildIndex = 1;

    [[nodiscard]] bool IsFirstLevelOne() const;
    [[nodiscard]] bool IsFirstLevelTwo() const;
    void FirstLevelOneFinished();
    void FirstLevelTwoFinished();

private:
    [[nodiscard]] int TotalFinishedScenes() const;
};

}  // namespace Project::Scripts::System
