/*
 * Loads the game's data into a runtime of its own, lets an AutoPlayer play one level for a number
 * of steps and measures the wall-clock time they take. The player decides from the state that a
 * PlayStateReader reads out of the active scene. Bad data or a bad index returns early with the
 * problem text set and no frames counted.
 */
#include "app/common/FrameWork.h"

#include <chrono>
#include <memory>

#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/common/PlayStateReader.h"
#include "app/drivers/AutoPlayer.h"
#include "engine/core/Runtime.h"

namespace Wallsmash {

FrameWork MeasureFrameWork(const std::string& assets, int buildIndex, int frames,
                           float frameSeconds, std::uint32_t seed) {
    FrameWork result;
    Engine::Runtime runtime;
    GameData data = LoadGameData(runtime, assets);
    if (!data.problems.empty()) {
        result.problem = data.problems.front();
        return result;
    }
    // An empty build list is caught here too, since no index is below 0 entries.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(data.buildList.size())) {
        result.problem =
            "no scene " + std::to_string(buildIndex) + " in the build list of " + assets;
        return result;
    }
    PlayStateReader reader;
    // Set before OpenScene so that the reader also hears of the first scene.
    runtime.onSceneLoaded = [&](const Engine::Scene& /*scene*/) { reader.OnSceneLoaded(); };
    AddGameSubsystems(
        runtime, std::make_unique<AutoPlayer>([&] { return reader.Read(runtime.GetActiveScene()); },
                                              seed, AutoPlayer::Pace{}));
    runtime.SetBuildList(std::move(data.buildList));
    runtime.OpenScene(buildIndex);
    // Started after OpenScene returns, so that reading the data and the call itself stay out of
    // the measured time.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        runtime.Step(frameSeconds);
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.frames = frames;
    return result;
}

}  // namespace Wallsmash
