#include "framework/utils/SoundHandler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/SoundPlayer.h"
#include "engine/platform/Prefs.h"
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

class SoundHandlerTest : public ::testing::Test {
protected:
    SoundHandlerTest() {
        Engine::Prefs::DeleteAll();
        Engine::SoundPlayer::GetShared().ClearPlayed();
        Engine::SoundPlayer::GetShared().SetDevice(std::make_unique<RecordingDevice>(calls));
    }
    ~SoundHandlerTest() override {
        Engine::Prefs::DeleteAll();
        Engine::SoundPlayer::GetShared().ClearPlayed();
        Engine::SoundPlayer::GetShared().SetDevice(nullptr);
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(SoundHandlerTest, PlaysOnlyWhileTheSoundSwitchIsOnReadOnEveryCall) {
    struct Case {
        std::optional<int> stored;
        bool plays;
    };
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-100));
        Engine::Prefs::DeleteAll();
        Engine::SoundPlayer::GetShared().ClearPlayed();
        calls.clear();
        if (c.stored) {
            Engine::Prefs::SetInt("Sound", *c.stored);
        }
        EXPECT_EQ(SettingsHandler::IsSound(), c.plays);
        SoundHandler::Play("Tap", 0.5f, 1.5f);
        SoundHandler::StartLoop("LoopDay", 0.3f);
        const std::vector<Engine::SoundRequest> expected =
            c.plays ? std::vector<Engine::SoundRequest>{{"Tap", 0.5f, 1.5f, false},
                                                        {"LoopDay", 0.3f, 1.0f, true}}
                    : std::vector<Engine::SoundRequest>{};
        EXPECT_EQ(Engine::SoundPlayer::GetShared().GetPlayed(), expected);
        EXPECT_EQ(calls.size(), expected.size());
    }
}

TEST_F(SoundHandlerTest, TheSwitchIsApartFromTheHapticsSwitch) {
    SettingsHandler::SetIsHaptic(false);
    EXPECT_TRUE(SettingsHandler::IsSound());
    SettingsHandler::SetIsSound(false);
    EXPECT_EQ(Engine::Prefs::GetInt("Sound", -1), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("Haptic", -1), 1);
    SettingsHandler::SetIsHaptic(true);
    EXPECT_FALSE(SettingsHandler::IsSound());
    SettingsHandler::SetIsSound(true);
    EXPECT_EQ(Engine::Prefs::GetInt("Sound", -1), 0);
}
