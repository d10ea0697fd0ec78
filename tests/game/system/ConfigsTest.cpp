/*
 * Tests how Configs looks weapons up in an ordered chain, where a weapon's level is its place
 * counted from 1 and merging gives the next entry. Each weapon has an asset name and a Name field,
 * and the lookups differ in which one they use: merging goes by the asset name, info and level by
 * the Name field. Most tests build small chains with the two helpers and assign them to configList
 * directly.
 */
#include "game/system/Configs.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "ServicesFixture.h"

namespace {

using Project::Scripts::Data::WeaponCreate;
using Project::Scripts::Data::WeaponsList;
using Project::Scripts::System::Configs;

// A weapon saved under `assetName` whose Name field is `name`.
std::shared_ptr<const WeaponCreate> Weapon(const std::string& assetName, const std::string& name) {
    auto weapon = std::make_shared<WeaponCreate>();
    // The two names are set apart so that a test can make them differ and show which one a lookup
    // reads.
    weapon->SetName(assetName);
    weapon->Name = name;
    return weapon;
}

std::shared_ptr<const WeaponsList> Chain(std::vector<std::shared_ptr<const WeaponCreate>> list) {
    auto chain = std::make_shared<WeaponsList>();
    chain->weaponsList = std::move(list);
    return chain;
}

}  // namespace

TEST(Configs, MergesIntoTheNextOfTheChainAndTheLastIntoItself) {
    // Declared before configs, so it is destroyed after it.
    StandaloneRun run;
    Configs configs;
    // Asset name and Name field are equal here, so one string serves all three lookups.
    configs.configList = Chain({Weapon("A", "A"), Weapon("B", "B"), Weapon("C", "C")});
    struct Case {
        const char* name;
        const char* merged;
        int level;
        bool known;
    };
    // B stands second, so its level is 2 and it merges into C. The unknown X comes back unchanged
    // with level 1, the same level as the first weapon, so only the null info tells the two apart.
    for (const Case& c : {Case{"A", "B", 1, true}, Case{"B", "C", 2, true}, Case{"C", "C", 3, true},
                          Case{"X", "X", 1, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(configs.GetMergeData(c.name), c.merged);
        EXPECT_EQ(configs.GetWeaponLevel(c.name), c.level);
        EXPECT_EQ(configs.GetWeaponInfo(c.name) != nullptr, c.known);
    }
}

TEST(Configs, AnEmptyOrMissingListAnswersNeutrally) {
    StandaloneRun run;
    Configs configs;
    // A null list and a list without entries must give the same answers.
    for (bool withList : {false, true}) {
        configs.configList = withList ? Chain({}) : nullptr;
        EXPECT_EQ(configs.GetMergeData("A"), "A");
        EXPECT_EQ(configs.GetWeaponInfo("A"), nullptr);
        EXPECT_EQ(configs.GetWeaponLevel("A"), 1);
    }
    configs.configList = Chain({Weapon("A", "A")});
    EXPECT_EQ(configs.GetMergeData("A"), "A") << "a one-entry list merges A into itself";
}

TEST(Configs, TheEarlierOfTwoEqualNamesWins) {
    StandaloneRun run;
    Configs configs;
    auto first = Weapon("A1", "A");
    // The asset names differ but the Name fields are equal, so the lookup by Name meets two
    // candidates and must stop at the first.
    configs.configList = Chain({first, Weapon("A2", "A")});
    EXPECT_EQ(configs.GetWeaponInfo("A"), first);
    EXPECT_EQ(configs.GetWeaponLevel("A"), 1);
}

TEST(Configs, MergingGoesByAssetNameAndGivesTheNextAssetName) {
    StandaloneRun run;
    Configs configs;
    configs.configList = Chain({Weapon("small", "Small"), Weapon("big", "Big")});
    // "Small" matches no asset name, so it is handled like an unknown weapon and returned as it
    // came. "small" does match and gives "big", not the Name field "Big".
    EXPECT_EQ(configs.GetMergeData("Small"), "Small") << "the Name field is not compared";
    EXPECT_EQ(configs.GetMergeData("small"), "big");
}
