/*
 * Checks which haptics reach the device for each stored value of the "Haptic" switch, with the
 * store and the record of played haptics read straight from the services.
 */
#include "framework/utils/HapticHandler.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"

namespace {

class HapticHandlerTest : public ServicesFixture {};

}  // namespace

TEST_F(HapticHandlerTest, AnExplosionPlaysOneHeavyImpactUnlessHapticsAreSwitchedOff) {
    struct Case {
        std::optional<int> stored;
        bool plays;
    };
    // Only a stored 1 switches haptics off. A missing key, 0 and even 2 all leave them on.
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        // The -100 only marks the case with nothing stored in a failure message.
        SCOPED_TRACE(c.stored.value_or(-100));
        services.Get<Engine::PreferenceStore>().DeleteAll();
        // The services live through all cases, so the impacts of the last one must go first.
        services.Get<Engine::Haptics>().ClearPlayed();
        if (c.stored) {
            services.Get<Engine::PreferenceStore>().SetInt("Haptic", *c.stored);
        }
        HapticHandler::Explosion(services);
        const std::vector<Engine::HapticType> expected =
            c.plays ? std::vector{Engine::HapticType::HeavyImpact}
                    : std::vector<Engine::HapticType>{};
        EXPECT_EQ(services.Get<Engine::Haptics>().GetPlayedTypes(), expected);
    }
}

// Silent both with no stored value, where an explosion does play, and with haptics off.
TEST_F(HapticHandlerTest, ASmallHapticNeverPlays) {
    HapticHandler::SmallHaptic(services);
    services.Get<Engine::PreferenceStore>().SetInt("Haptic", 1);
    HapticHandler::SmallHaptic(services);
    EXPECT_TRUE(services.Get<Engine::Haptics>().GetPlayed().empty());
}
