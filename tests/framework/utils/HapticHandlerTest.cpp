/*
 * Checks which haptics are played for the stored "Haptic" setting. The handler is called through
 * static methods and reads the preference at the call, so a case is set up by writing the
 * preference first and then looking at the shared record of played haptics.
 */
#include "framework/utils/HapticHandler.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"

namespace {

// Preferences and the played record outlive a single test, so both are cleared before and after
// each one.
class HapticHandlerTest : public ::testing::Test {
protected:
    HapticHandlerTest() {
        Engine::Prefs::DeleteAll();
        Engine::Haptics::GetShared().ClearPlayed();
    }
    ~HapticHandlerTest() override {
        Engine::Prefs::DeleteAll();
        Engine::Haptics::GetShared().ClearPlayed();
    }
};

}  // namespace

TEST_F(HapticHandlerTest, AnExplosionPlaysOneHeavyImpactUnlessHapticsAreSwitchedOff) {
    struct Case {
        std::optional<int> stored;
        bool plays;
    };
    // Just the stored value 1 switches haptics off; a missing value, 0 and 2 all leave them on.
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        // Here -100 merely labels the case with nothing stored.
        SCOPED_TRACE(c.stored.value_or(-100));
        Engine::Prefs::DeleteAll();
        Engine::Haptics::GetShared().ClearPlayed();
        if (c.stored) {
            Engine::Prefs::SetInt("Haptic", *c.stored);
        }
        HapticHandler::Explosion();
        const std::vector<Engine::HapticType> expected =
            c.plays ? std::vector{Engine::HapticType::HeavyImpact}
                    : std::vector<Engine::HapticType>{};
        EXPECT_EQ(Engine::Haptics::GetShared().GetPlayedTypes(), expected);
    }
}

TEST_F(HapticHandlerTest, ASmallHapticNeverPlays) {
    HapticHandler::SmallHaptic();
    Engine::Prefs::SetInt("Haptic", 1);
    HapticHandler::SmallHaptic();
    EXPECT_TRUE(Engine::Haptics::GetShared().GetPlayed().empty());
}
