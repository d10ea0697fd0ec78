#pragma once

namespace Project::Scripts {

// What a bot does, as a vocabulary; the bots' state machine uses the state names instead.
enum class BotsStates : int {
    Repairing = 0,
    Idle = 1,
    Walking = 2,
};

}  // namespace Project::Scripts
