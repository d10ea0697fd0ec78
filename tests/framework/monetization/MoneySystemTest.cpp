/*
 * Checks the balance rules of MoneySystem through its own calls and through the integer stored
 * under "PlayerMoney". The cases cover gaining, spending, the bounds at zero and at the largest
 * int, and reloading. Most tests place any starting value in the store first and create the
 * component afterwards, because no frame runs in between and the balance is expected as soon as
 * the component exists. The last test carries a balance from one scene to the next.
 */
#include "framework/monetization/MoneySystem.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"

using Template::Scripts::Monetization::MoneySystem;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

class MoneySystemTest : public ::testing::Test {
protected:
    void SetUp() override { runtime.GetServices().Get<Engine::PreferenceStore>().Close(); }
    void TearDown() override { runtime.GetServices().Get<Engine::PreferenceStore>().Close(); }

    MoneySystem& MakeMoney() { return scene.CreateObject("System").AddComponent<MoneySystem>(); }
    // The fallback of -1 tells a missing key from a stored zero, so a result of 0 proves that a
    // write took place.
    int GetStored() const {
        return runtime.GetServices().Get<Engine::PreferenceStore>().GetInt("PlayerMoney", -1);
    }

    Engine::Runtime runtime;
    // Must stay below `runtime`: members are initialized in declaration order, and this one calls
    // into it.
    Engine::Scene& scene = runtime.OpenEmptyScene();
};

}  // namespace

TEST_F(MoneySystemTest, StartsWithNoMoneyAndStoresTheFirstWin) {
    MoneySystem& money = MakeMoney();
    EXPECT_EQ(money.PlayerMoney(), 0);
    // Creating the component and reading its balance must leave no key behind; only the win below
    // writes one.
    EXPECT_FALSE(runtime.GetServices().Get<Engine::PreferenceStore>().HasKey("PlayerMoney"));
    EXPECT_TRUE(money.Add(20));
    EXPECT_EQ(money.PlayerMoney(), 20);
    EXPECT_EQ(GetStored(), 20);
}

TEST_F(MoneySystemTest, AddRefusesAmountsBelowOne) {
    MoneySystem& money = MakeMoney();
    // The smallest int is included because it has no positive counterpart, so a check that negated
    // the amount would overflow.
    for (int amount : {0, -5, std::numeric_limits<int>::min()}) {
        EXPECT_FALSE(money.Add(amount)) << amount;
    }
    EXPECT_EQ(money.PlayerMoney(), 0);
    EXPECT_FALSE(runtime.GetServices().Get<Engine::PreferenceStore>().HasKey("PlayerMoney"));
}

TEST_F(MoneySystemTest, AddStopsAtTheLargestBalanceInsteadOfWrapping) {
    struct Case {
        int balance;
        int amount;
        int result;
    };
    // The first sum lands exactly on the limit, the second is one past it, and the last is the
    // largest sum two ints can ask for.
    const Case cases[] = {
        {kMax - 10, 10, kMax}, {kMax - 10, 11, kMax}, {kMax, 1, kMax}, {kMax, kMax, kMax}};
    for (const Case& c : cases) {
        runtime.GetServices().Get<Engine::PreferenceStore>().SetInt("PlayerMoney", c.balance);
        MoneySystem& money = MakeMoney();
        // Reaching the limit still counts as success, even at kMax + 1 where the balance does not
        // change.
        EXPECT_TRUE(money.Add(c.amount));
        EXPECT_EQ(money.PlayerMoney(), c.result) << c.balance << " + " << c.amount;
        EXPECT_EQ(GetStored(), c.result);
    }
}

TEST_F(MoneySystemTest, DecrementTakesAtMostTheBalance) {
    runtime.GetServices().Get<Engine::PreferenceStore>().SetInt("PlayerMoney", 30);
    MoneySystem& money = MakeMoney();
    // With 30 in hand, 31 is refused and leaves the stored 30 alone, while 30 is allowed and
    // leaves 0: the limit is inclusive.
    EXPECT_FALSE(money.IsPurchasable(31));
    EXPECT_FALSE(money.Decrement(31));
    EXPECT_EQ(GetStored(), 30);
    EXPECT_TRUE(money.IsPurchasable(30));
    EXPECT_TRUE(money.Decrement(30));
    EXPECT_EQ(money.PlayerMoney(), 0);
    EXPECT_EQ(GetStored(), 0);
}

TEST_F(MoneySystemTest, NeverHoldsANegativeBalance) {
    MoneySystem& money = MakeMoney();
    money.SetPlayerMoney(-7);
    EXPECT_EQ(money.PlayerMoney(), 0);
    EXPECT_EQ(GetStored(), 0);

    // The negative number now comes from the store and not from the setter, so loading has to
    // clamp it as well.
    runtime.GetServices().Get<Engine::PreferenceStore>().SetInt("PlayerMoney", -40);
    EXPECT_EQ(MakeMoney().PlayerMoney(), 0);
}

TEST_F(MoneySystemTest, TheNextScenesMoneySystemLoadsTheStoredBalance) {
    runtime.SetBuildList({{"Level", [](Engine::Scene& s) {
                               s.CreateObject("System").AddComponent<MoneySystem>();
                           }}});
    runtime.OpenScene(0);
    EXPECT_TRUE(runtime.GetActiveScene().FindObjectOfType<MoneySystem>()->Add(20));
    runtime.LoadScene(0);
    runtime.Step(1.0f / 60);
    // Looked up again after the load, since the component found earlier belonged to the previous
    // scene.
    EXPECT_EQ(runtime.GetActiveScene().FindObjectOfType<MoneySystem>()->PlayerMoney(), 20);
}
