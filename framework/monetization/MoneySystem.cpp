/*
 * Holds the balance in a member read once from the preference store; Add and Decrement compute in
 * 64 bits and end in SetPlayerMoney, which updates member and store together.
 */
#include "framework/monetization/MoneySystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/Prefs.h"

namespace Template::Scripts::Monetization {
namespace {

// Sums that leave the 32-bit range would wrap, and a wrapped negative sum would wipe the balance.
int ClampedBalance(std::int64_t value) noexcept {
    // With a balance of 2147483647, adding 1 gives 2147483648 in 64 bits, which is cut back to
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// A negative stored number counts as 0 here, but stays in the store until the next SetPlayerMoney.
MoneySystem::MoneySystem()
    : _playerMoney(std::max(0, Engine::Prefs::GetInt(PlayerMoneyPrefsId, 0))) {}

void MoneySystem::SetPlayerMoney(int value) {
    _playerMoney = std::max(0, value);
    Engine::Prefs::SetInt(PlayerMoneyPrefsId, _playerMoney);
}

bool MoneySystem::Add(int money) {
    if (money < 1) {
        return false;
    }
    SetPlayerMoney(ClampedBalance(std::int64_t{_playerMoney} + money));
    return true;
}

bool MoneySystem::Decrement(int money) {
    if (_playerMoney < money) {
        return false;
    }
    SetPlayerMoney(ClampedBalance(std::int64_t{_playerMoney} - money));
    return true;
}

}  // namespace Template::Scripts::Monetization
