#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace Template::Scripts::Monetization {

// The player's balance, never negative, written through to the preference store on every change.
class MoneySystem : public Engine::Behaviour {
public:
    static constexpr std::string_view PlayerMoneyPrefsId = "PlayerMoney";

    // Loads its run's stored balance as it is created, so that it is there before any other
    // component starts.
    void Awake() override;

    [[nodiscard]] int PlayerMoney() const noexcept { return _playerMoney; }
    // A negative value is stored as 0.
    void SetPlayerMoney(int value);

    // Refuses amounts below 1; a sum beyond the largest balance stops at it.
    bool Add(int money);
    // Refuses an amount larger than the balance.
    [[nodiscard]] bool Decrement(int money);
    [[nodiscard]] bool IsPurchasable(int price) const noexcept { return _playerMoney >= price; }

private:
    int _playerMoney = 0;
};

}  // namespace Template::Scripts::Monetization
