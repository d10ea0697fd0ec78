/*
 * Plays sounds through the handler and checks that they get through only while the stored sound
 * switch is on. The fixture plugs a recording device into the player, so a test can compare two
 * views of the same calls: the player's own list of requests and the strings the device wrote
 * down. The switch itself lives in the preference store, which the tests also read and write
 * directly.
 */
#include "framework/utils/SoundHandler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/utils/SettingsHandler.h"

using Template::Scripts::Utils::SettingsTemplate::SettingsHandler;

namespace {

class RecordingDevice final : public Engine::SoundDevice {
public:
    explicit RecordingDevice(std::vector<std::string>& calls) : _calls(calls) {}
    void Play(const Engine::SoundRequest& r) override { _calls.push_back("play " + r.name); }
    void StopLoop() override { _calls.push_back("stop loop"); }
    void StopAll() override { _calls.push_back("stop all"); }

private:
    std::vector<std::string>& _calls;
};

class SoundHandlerTest : public ServicesFixture {
protected:
    SoundHandlerTest() { player.SetDevice(std::make_unique<RecordingDevice>(calls)); }
    // The device writes into calls, which is destroyed before the base fixture, so it is taken out
    // of the player while both still exist.
    ~SoundHandlerTest() override { player.SetDevice(nullptr); }
    std::vector<std::string> calls;
    Engine::PreferenceStore& prefs = services.Get<Engine::PreferenceStore>();
    Engine::SoundPlayer& player = services.Get<Engine::SoundPlayer>();
};

}  // namespace

TEST_F(SoundHandlerTest, PlaysOnlyWhileTheSoundSwitchIsOnReadOnEveryCall) {
    struct Case {
        std::optional<int> stored;
        bool plays;
    };
    // The stored number is inverted: 1 means off, while 0, a missing key and even 2 count as on.
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-100));
        // The services outlast a row, so stored values and both records are emptied before the
        // next one.
        prefs.DeleteAll();
        player.ClearPlayed();
        calls.clear();
        if (c.stored) {
            prefs.SetInt("Sound", *c.stored);
        }
        EXPECT_EQ(SettingsHandler::IsSound(services), c.plays);
        SoundHandler::Play(services, "Tap", 0.5f, 1.5f);
        SoundHandler::StartLoop(services, "LoopDay", 0.3f);
        // StartLoop passes a single number, and its request is expected with 1.0 in the third
        // place and the loop flag set.
        const std::vector<Engine::SoundRequest> expected =
            c.plays ? std::vector<Engine::SoundRequest>{{"Tap", 0.5f, 1.5f, false},
                                                        {"LoopDay", 0.3f, 1.0f, true}}
                    : std::vector<Engine::SoundRequest>{};
        EXPECT_EQ(player.GetPlayed(), expected);
        EXPECT_EQ(calls.size(), expected.size());
    }
}

TEST_F(SoundHandlerTest, TheSwitchIsApartFromTheHapticsSwitch) {
    SettingsHandler::SetIsHaptic(services, false);
    EXPECT_TRUE(SettingsHandler::IsSound(services));
    SettingsHandler::SetIsSound(services, false);
    // The default of -1 tells a missing key from a stored 0, which here means on.
    EXPECT_EQ(prefs.GetInt("Sound", -1), 1);
    EXPECT_EQ(prefs.GetInt("Haptic", -1), 1);
    SettingsHandler::SetIsHaptic(services, true);
    EXPECT_FALSE(SettingsHandler::IsSound(services));
    SettingsHandler::SetIsSound(services, true);
    EXPECT_EQ(prefs.GetInt("Sound", -1), 0);
}
