#include "framework/bonus/OfflineBonusService.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Template::Scripts::Bonus::ISavableOfflineData;
using Template::Scripts::Bonus::OfflineBonusConfig;
using Template::Scripts::Bonus::OfflineBonusService;

namespace {

// Offline currencies in memory, with a log of every read and write.
class OfflineWallet final : public ISavableOfflineData {
public:
    std::uint64_t Gold() const override { return Read("gold", gold); }
    void SetGold(std::uint64_t value) override { Write("gold", gold, value); }
    std::uint64_t Diamond() const override { return Read("diamond", diamond); }
    void SetDiamond(std::uint64_t value) override { Write("diamond", diamond, value); }
    std::uint64_t Score() const override { return Read("score", score); }
    void SetScore(std::uint64_t value) override { Write("score", score, value); }

    std::uint64_t gold = 0;
    std::uint64_t diamond = 0;
    std::uint64_t score = 0;
    // Mutable because the getters are const and still have to log their reads.
    mutable std::vector<std::string> access;

private:
    std::uint64_t Read(const char* name, std::uint64_t value) const {
        access.push_back(std::string("get ") + name);
        return value;
    }
    // The field comes in by reference, so one function can log and store for all three currencies.
    void Write(const char* name, std::uint64_t& field, std::uint64_t value) {
        access.push_back(std::string("set ") + name);
        field = value;
    }
};

}  // namespace

TEST(OfflineBonusService, PaysTheRoundedIncomeForTheTimeAway) {
    OfflineWallet wallet;
    wallet.gold = 100;
    // The rates are in the order gold, diamond, score. Gold earns 2 × 30.25 = 60.5 and score earns
    // 30.25, which rounds to 30.
    OfflineBonusService service({2, 0, 1}, wallet);
    service.OnMissing(30.25);
    EXPECT_EQ(wallet.gold, 160u);  // 60.5 rounds to the even 60
    EXPECT_EQ(wallet.diamond, 0u);
    EXPECT_EQ(wallet.score, 30u);
    service.OnMissing(1.5);
    EXPECT_EQ(wallet.gold, 163u);  // 3
    EXPECT_EQ(wallet.score, 32u);  // 1.5 rounds to the even 2
    // Each currency is read and then written before the next one, and diamond is written too
    // although its rate is 0.
    EXPECT_EQ(wallet.access,
              (std::vector<std::string>{"get gold", "set gold", "get diamond", "set diamond",
                                        "get score", "set score", "get gold", "set gold",
                                        "get diamond", "set diamond", "get score", "set score"}));
}

TEST(OfflineBonusService, IgnoresNegativeTimes) {
    OfflineWallet wallet;
    OfflineBonusService service({5, 5, 5}, wallet);
    service.OnMissing(-10.0);
    EXPECT_EQ(wallet.gold, 0u);
    // The balances alone could not tell a payment of 0 from no payment, so the log must be empty
    // as well.
    EXPECT_TRUE(wallet.access.empty());
}

TEST(OfflineBonusService, PaysLargeIncomesInFullAndStopsAtTheLargestAmount) {
    OfflineWallet wallet;
    // Only 10 below the limit, so an unchecked addition would wrap round to a small number.
    wallet.score = std::numeric_limits<std::uint64_t>::max() - 10;
    OfflineBonusService service({1'000'000, 0, 1'000'000}, wallet);
    service.OnMissing(86'400.0);
    // 86,400 × 1,000,000 does not fit in 32 bits, so this also shows that the income is not cut
    // short.
    EXPECT_EQ(wallet.gold, 86'400'000'000u);
    EXPECT_EQ(wallet.score, std::numeric_limits<std::uint64_t>::max());
    // In floating point, zero times infinity is NaN, so the diamond check below covers a case that
    // plain multiplication would spoil.
    service.OnMissing(std::numeric_limits<double>::infinity());
    EXPECT_EQ(wallet.gold, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(wallet.diamond, 0u);  // no rate, however long away
}
