/*
 * Declares one callback per offline currency, each taking an unsigned amount, so a decrease cannot
 * be expressed.
 */
#pragma once

#include <cstdint>

namespace Template::Scripts::Bonus {

// For listeners of offline increases.
class IOfflineBonusUpdater {
public:
    virtual ~IOfflineBonusUpdater() = default;
    virtual void OnIncreaseGold(std::uint64_t amount) = 0;
    virtual void OnIncreaseDiamond(std::uint64_t amount) = 0;
    virtual void OnIncreaseScore(std::uint64_t amount) = 0;
};

}  // namespace Template::Scripts::Bonus
