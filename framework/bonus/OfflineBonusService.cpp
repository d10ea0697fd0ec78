#include "framework/bonus/OfflineBonusService.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Template::Scripts::Bonus {

namespace {

// Adds the single-precision product rounded to the nearest integer, halves to the even neighbour
// (the default rounding mode). The amount is never narrowed to 32 bits and the sum stops at the
// largest amount instead of wrapping round to a small one.
std::uint64_t AddIncome(std::uint64_t current, float seconds, std::uint64_t perSecond) {
    const float rounded = std::nearbyint(seconds * static_cast<float>(perSecond));
    if (!(rounded > 0.0f)) {
        return current;
    }
    constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
    // 2^64 is the first float above the range of the amount.
    if (rounded >= 18446744073709551616.0f) {
        return kMax;
    }
    const auto amount = static_cast<std::uint64_t>(rounded);
    return amount > kMax - current ? kMax : current + amount;
}

}  // namespace

OfflineBonusService::OfflineBonusService(OfflineBonusConfig config,
                                         ISavableOfflineData& savable) noexcept
    : _config(config), _savable(savable) {}

void OfflineBonusService::OnMissing(double secondMissing) {
    if (secondMissing < 0) {
        return;
    }
    const auto seconds = static_cast<float>(secondMissing);
    _savable.SetGold(AddIncome(_savable.Gold(), seconds, _config.GoldPerMissingSeconds));
    _savable.SetDiamond(AddIncome(_savable.Diamond(), seconds, _config.DiamondPerMissingSeconds));
    _savable.SetScore(AddIncome(_savable.Score(), seconds, _config.ScorePerMissingSeconds));
}

}  // namespace Template::Scripts::Bonus
