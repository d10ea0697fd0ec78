/*
 * Keeps the balance in memory and mirrors it to the preference store. Add and Decrement both go
 * through SetPlayerMoney, so the two copies change together.
 */
#include "framework/monetization/MoneySystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/PreferenceStore.h"

namespace Template::Scripts::Monetization {
namespace {

// Sums that leave the 32-bit range would wrap, and a wrapped negative sum would wipe the balance.
int ClampedBalance(std::int64_t value) noexcept {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void MoneySystem::Awake() {
    // A negative stored value counts as 0 here, but the store keeps it until the next change.
    _playerMoney =
        std::max(0, GetServices().Get<Engine::PreferenceStore>().GetInt(PlayerMoneyPrefsId, 0));
}

void MoneySystem::SetPlayerMoney(int value) {
    _playerMoney = std::max(0, value);
    GetServices().Get<Engine::PreferenceStore>().SetInt(PlayerMoneyPrefsId, _playerMoney);
}

bool MoneySystem::Add(int money) {
    if (money < 1) {
        return false;
    }
    // Widening comes before the addition: 2147483640 plus 100 gives 2147483740 in 64 bits, which
    // is then clamped to 2147483647.
    SetPlayerMoney(ClampedBalance(std::int64_t{_playerMoney} + money));
    return true;
}

bool MoneySystem::Decrement(int money) {
    // An amount equal to the balance passes and leaves 0.
    if (_playerMoney < money) {
        return false;
    }
    SetPlayerMoney(ClampedBalance(std::int64_t{_playerMoney} - money));
    return true;
}

}  // namespace Template::Scripts::Monetization
