/*
 * Checks that Haptics records each request it is given, but passes it to the hardware only on a
 * phone. The fixture gives Haptics a device that writes into a vector the fixture itself owns, so
 * a test can compare what reached the device with what Haptics reports. The platform is set after
 * Haptics is built, so it has to be looked up later than construction.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RuntimeServices.h"
#include "engine/platform/Haptics.h"

using namespace Engine;

namespace {

// Hardware that remembers what it was asked to play.
class RecordingDevice final : public HapticDevice {
public:
    explicit RecordingDevice(std::vector<HapticType>& log) : _log(&log) {}
    void Play(HapticType type) override { _log->push_back(type); }

private:
    std::vector<HapticType>* _log;
};

class HapticsTest : public ::testing::Test {
protected:
    RuntimeServices services;
    std::vector<HapticType> onDevice;
    // Declared last because it is built from the two members above and must be destroyed before
    // them.
    Haptics haptics{services, std::make_unique<RecordingDevice>(onDevice)};
};

}  // namespace

TEST_F(HapticsTest, OnAPhoneItPlaysEachHapticAndRecordsIt) {
    services.GetScreen().SetPlatform(PlatformKind::Phone);
    haptics.Play(HapticType::LightImpact);
    haptics.Play(HapticType::HeavyImpact);

    const std::vector<HapticType> both{HapticType::LightImpact, HapticType::HeavyImpact};
    EXPECT_EQ(onDevice, both);
    EXPECT_EQ(haptics.GetPlayedTypes(), both);
    EXPECT_EQ(haptics.GetPlayed().front(), (PlayedHaptic{HapticType::LightImpact, true}));
}

TEST_F(HapticsTest, OnADesktopItPlaysNothingButRecordsTheRequest) {
    services.GetScreen().SetPlatform(PlatformKind::Desktop);
    haptics.Play(HapticType::MediumImpact);

    EXPECT_TRUE(onDevice.empty());
    EXPECT_EQ(haptics.GetPlayed(), (std::vector<PlayedHaptic>{{HapticType::MediumImpact, false}}));
}

TEST_F(HapticsTest, ClearingForgetsWhatWasPlayed) {
    haptics.Play(HapticType::Success);
    haptics.ClearPlayed();
    EXPECT_TRUE(haptics.GetPlayed().empty());
}

TEST(Haptics, ARunsHapticsPlayOnAPhoneWithoutHardwarePluggedIn) {
    RuntimeSettings phone;
    phone.platform = PlatformKind::Phone;
    RuntimeServices services(phone);
    // No device is handed over here, yet the record's flag is still expected to be true: it
    // follows the platform given in the settings.
    Haptics& shared = services.Get<Haptics>();

    shared.Play(HapticType::Selection);
    EXPECT_EQ(shared.GetPlayed(), (std::vector<PlayedHaptic>{{HapticType::Selection, true}}));
}
