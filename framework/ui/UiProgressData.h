#pragma once

namespace Template::Scripts::UI::Progress {

// What the level progress panel shows: whether it is shown, how full its bar is, and the two level
// numbers at the bar's ends.
struct UiProgressData {
    bool IsActiveView = false;
    // 0 to 1.
    float ProgressProc = 0.0f;
    int CurrentLevel = 0;
    int NextLevel = 0;
};

}  // namespace Template::Scripts::UI::Progress
