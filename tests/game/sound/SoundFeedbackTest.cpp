// The level's sounds as the game's data makes them: each level starts the loop of its theme, and
// a scene load ends that loop and nothing else.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/levels/SceneProgression.h"
#include "framework/utils/SoundHandler.h"
#include "game/GameRegistration.h"

namespace {

// Writes down what reaches the sound device.
class RecordingDevice final : public Engine::SoundDevice {
public:
    explicit RecordingDevice(std::vector<std::string>& calls) : _calls(calls) {}
    void Play(const Engine::SoundRequest& r) override {
        _calls.push_back((r.loop ? "loop " : "play ") + r.name);
    }
    void StopLoop() override { _calls.push_back("stop loop"); }
    void StopAll() override { _calls.push_back("stop all"); }

private:
    std::vector<std::string>& _calls;
};

}  // namespace

TEST(SoundFeedback, EachLevelPlaysTheLoopOfItsThemeAndASceneLoadEndsOnlyTheLoop) {
    std::vector<std::string> calls;  // outlives the run, whose end stops the last loop
    Engine::Runtime runtime;
    Project::Scripts::RegisterGame(runtime.GetServices());
    // Past the tutorials, whose levels are made otherwise.
    runtime.GetServices().Get<Engine::PreferenceStore>().SetInt(
        Template::Scripts::Levels::SceneProgression::TotalFinishedScenesKey, 3);
    runtime.GetServices().Get<Engine::SoundPlayer>().SetDevice(
        std::make_unique<RecordingDevice>(calls));
    Engine::DataLoader loader(WALLSMASH_SOURCE_DIR "/assets", runtime.GetServices());
    std::vector<Engine::SceneEntry> levels;
    for (const char* name : {"Level3", "Level6", "Level9"}) {
        auto entry = loader.LoadScene(name);
        ASSERT_TRUE(entry.IsOk()) << name;
        levels.push_back(*entry.value);
    }
    runtime.SetBuildList(std::move(levels));
    runtime.OpenScene(0);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"loop LoopDay"}));

    calls.clear();
    SoundHandler::Play(runtime.GetServices(),
                       "Tap");  // as a button does, just before it loads the next level
    runtime.LoadScene(1);
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"play Tap", "stop loop", "loop LoopDusk"}));

    calls.clear();
    runtime.LoadScene(2);
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop loop", "loop LoopNight"}));
}
