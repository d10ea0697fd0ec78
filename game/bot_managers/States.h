#pragma once

#include <string_view>

namespace Project::Scripts::BotManagers::BotStates {

// The names under which a bot's state machine registers its eight states.
struct States {
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Walking = "Walking";
    static constexpr std::string_view Building = "Building";
    static constexpr std::string_view GoToBuild = "GoToBuild";
    static constexpr std::string_view Looking = "Looking";
    static constexpr std::string_view Win = "Win";
    static constexpr std::string_view Lose = "Lose";
    static constexpr std::string_view Fire = "Fire";
};

}  // namespace Project::Scripts::BotManagers::BotStates
