#pragma once

#include <cstdint>

namespace Template::Scripts::Bonus {

// The offline currencies, stored wherever the game keeps them.
class ISavableOfflineData {
public:
    virtual ~ISavableOfflineData() = default;
    [[nodiscard]] virtual std::uint64_t Gold() const = 0;
    virtual void SetGold(std::uint64_t value) = 0;
    [[nodiscard]] virtual std::uint64_t Diamond() const = 0;
    virtual void SetDiamond(std::uint64_t value) = 0;
    [[nodiscard]] virtual std::uint64_t Score() const = 0;
    virtual void SetScore(std::uint64_t value) = 0;
};

}  // namespace Template::Scripts::Bonus
