#pragma once
// What the exit code of every program of the game means.

#include <string>

namespace Wallsmash {

enum class ExitCode : int {
    Done = 0,
    Failed = 1,    // the game failed while it ran, or a check found a problem
    BadInput = 2,  // bad arguments, or data the program cannot use
};

[[nodiscard]] constexpr int ToStatus(ExitCode code) noexcept {
    return static_cast<int>(code);
}

// The table as each program's --help ends with it, with what 1 and 2 stand for in that program.
struct ExitMeanings {
    std::string failed;
    std::string badInput;
};
[[nodiscard]] inline std::string GetExitCodeTable(const ExitMeanings& meanings) {
    return "\nExit codes, the same for every program of the game:\n"
           "  0  done\n"
           "  1  the game or a check failed: " +
           meanings.failed +
           "\n"
           "  2  bad arguments or data: " +
           meanings.badInput + "\n";
}

}  // namespace Wallsmash
