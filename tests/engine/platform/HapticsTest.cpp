/*
 * Checks that Haptics records every request and passes it on to its HapticDevice only on a phone.
 * Platform's kind decides this at the time of Play, so each test that depends on it sets the kind
 * first. The kind and the shared Haptics belong to the whole process and are put back or cleared
 * afterwards.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/platform/Haptics.h"

using namespace Engine;

namespace {

// Hardware that remembers what it was asked to play.
class RecordingDevice final : public HapticDevice {
public:
    explicit RecordingDevice(std::vector<HapticType>& log) : _log(&log) {}
    void Play(HapticType type) override { _log->push_back(type); }

private:
    // Not owned: Haptics owns the device, while the list stays with the test.
    std::vector<HapticType>* _log;
};

class HapticsTest : public ::testing::Test {
protected:
    // Puts back the kind that was read when the fixture was built, before the test body changed
    // it.
    ~HapticsTest() override { Platform::SetKind(_kind); }

    // Declared before haptics because the device receives its address; members are built in this
    // order and destroyed in reverse.
    std::vector<HapticType> onDevice;
    Haptics haptics{std::make_unique<RecordingDevice>(onDevice)};

private:
    PlatformKind _kind = Platform::GetKind();
};

}  // namespace

TEST_F(HapticsTest, OnAPhoneItPlaysEachHapticAndRecordsIt) {
    Platform::SetKind(PlatformKind::Phone);
    haptics.Play(HapticType::LightImpact);
    haptics.Play(HapticType::HeavyImpact);

    const std::vector<HapticType> both{HapticType::LightImpact, HapticType::HeavyImpact};
    EXPECT_EQ(onDevice, both);
    EXPECT_EQ(haptics.GetPlayedTypes(), both);
    // The second value tells whether the haptic was played, which is true on a phone.
    EXPECT_EQ(haptics.GetPlayed().front(), (PlayedHaptic{HapticType::LightImpact, true}));
}

TEST_F(HapticsTest, OnADesktopItPlaysNothingButRecordsTheRequest) {
    Platform::SetKind(PlatformKind::Desktop);
    haptics.Play(HapticType::MediumImpact);

    EXPECT_TRUE(onDevice.empty());
    // The request is kept but marked false, and the device was never called.
    EXPECT_EQ(haptics.GetPlayed(), (std::vector<PlayedHaptic>{{HapticType::MediumImpact, false}}));
}

TEST_F(HapticsTest, ClearingForgetsWhatWasPlayed) {
    haptics.Play(HapticType::Success);
    haptics.ClearPlayed();
    EXPECT_TRUE(haptics.GetPlayed().empty());
}

TEST(Haptics, TheSharedHapticsPlayOnAPhoneWithoutHardwarePluggedIn) {
    const PlatformKind before = Platform::GetKind();
    Platform::SetKind(PlatformKind::Phone);
    Haptics& shared = Haptics::GetShared();
    // Other tests in this process may have used the shared object, so its record is emptied before
    // and after.
    shared.ClearPlayed();

    shared.Play(HapticType::Selection);
    // Marked as played although the test supplies no device.
    EXPECT_EQ(shared.GetPlayed(), (std::vector<PlayedHaptic>{{HapticType::Selection, true}}));

    shared.ClearPlayed();
    Platform::SetKind(before);
}
