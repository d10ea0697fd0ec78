/*
 * Plays levels with the built-in player and prints one table row per level. Run loads the build
 * list, then has PlayLevel play each chosen level twice, at the options' pace and at a slow one.
 * PlayLevel builds a fresh runtime each time and hands fired signals to Count, which fills the
 * Play, while ReadLevel adds the level's settings after the first frame. The signal observer is a
 * process-wide slot, so plays must run one after the other.
 */
#include "app/sim/LevelReport.h"

#include <cstdio>
#include <memory>

#include "app/common/ErrorLines.h"
#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/drivers/AutoPlayer.h"
#include "app/drivers/SignalJson.h"
#include "app/common/PlayStateReader.h"
#include "app/sim/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/signal/SignalObserver.h"
#include "game/bot_managers/BotController.h"
#include "game/system/Configs.h"
#include "game/system/data/Configs.h"
#include "game/ui/GameUi.h"

namespace Wallsmash::LevelReport {
namespace {

using Template::Scripts::Signal::FiredSignal;
using Template::Scripts::Signal::SignalObserver;

// What the level shows of itself once it has started: its settings, grid and bots.
void ReadLevel(const Engine::Scene& scene, Play& play) {
    if (const auto* configs = scene.FindObjectOfType<Project::Scripts::System::Configs>();
        configs != nullptr && configs->levelConfig) {
        play.weaponInterval = configs->levelConfig->weaponInterval;
        play.destroyTime = configs->levelConfig->destroyTime;
    }
    if (const auto* panel = scene.FindObjectOfType<Project::Scripts::UI::GameUi>()) {
        play.cells = static_cast<int>(panel->_gridCells.size());
    }
    play.bots = static_cast<int>(
        scene.FindObjectsOfType<Project::Scripts::BotManagers::BotController>().size());
}

// Signals are told apart by type name, so renaming one of these types leaves its figure at 0.
void Count(const FiredSignal& fired, double now, Play& play) {
    const std::string type = fired.Type();
    if (type == "OnFire") {
        ++play.launches;
    } else if (type == "OnMerge") {
        ++play.merges;
    } else if (type == "WallDataR") {
        const auto fields = SignalJson::Fields(fired);
        // An Add signal counts by its pieces, a Rebuild one as a single event: Add with 12 pieces
        // adds 12 to pieces, Rebuild adds 1 to rebuilt. A field left out counts as false or 0.
        if (fields.value("Add", false)) {
            play.pieces += fields.value("pieces", 0);
        } else if (fields.value("Rebuild", false)) {
            ++play.rebuilt;
        }
    } else if (type == "OnFinishLevel" && !play.ended) {
        // The first OnFinishLevel decides; ended keeps a later one from changing the result or its
        // time.
        play.ended = true;
        play.won = SignalJson::Fields(fired).value("Win", false);
        play.seconds = now;
    }
}

// Gives, for example, "won 42.3 s", or "not won" when the time ran out or the level could not be
// set up.
std::string Outcome(const Play& play) {
    char text[32];
    std::snprintf(text, sizeof text, "%s %.1f s", play.won ? "won" : "lost", play.seconds);
    return play.ended ? text : "not won";
}

}  // namespace

Play PlayLevel(const SimOptions& options, int level, const AutoPlayer::Pace& pace) {
    Play play;
    // Declared before the runtime, so it is destroyed after it and the data folder outlasts its
    // user.
    const TemporaryFolder folder;
    if (folder.GetPath().empty()) {
        return play;
    }
    // Seeded anew for each play, so a level's result does not hang on the random numbers drawn by
    // the plays before it.
    Engine::Random::InitState(options.seed);
    Engine::Runtime runtime({.dataFolder = folder.GetPath(),
                             .screenWidth = options.screenWidth,
                             .screenHeight = options.screenHeight,
                             .platform = options.platform});
    GameData data = LoadGameData(runtime, options.assets);
    // Index 0 is not a level. A play refused here comes back blank, which the table shows as not
    // won.
    if (!data.problems.empty() || level < 1 || level >= static_cast<int>(data.buildList.size())) {
        return play;
    }
    // The progress of a player who has finished the levels before this one: the first level's
    // lesson is done, the second level is still the second tutorial level.
    runtime.GetServices().Get<Engine::PreferenceStore>().SetInt("CurrentScene", level);
    runtime.GetServices().Get<Engine::PreferenceStore>().SetInt("TotalFinishedScenes", level);
    if (level > 1) {
        runtime.GetServices().Get<Engine::PreferenceStore>().SetInt("FirstLevelOne", 1);
    }
    PlayStateReader reader;
    runtime.onSceneLoaded = [&](const Engine::Scene&) { reader.OnSceneLoaded(); };
    double start = 0.0;
    bool read = false;
    // The observer holds references to runtime, start and play. It is set before OpenScene so that
    // signals fired while the level opens are counted too.
    SignalObserver::Set(
        [&](const FiredSignal& fired) { Count(fired, runtime.GetClock().gameTime - start, play); });
    auto player = std::make_unique<AutoPlayer>(
        [&] { return reader.Read(runtime.GetActiveScene()); }, options.seed, pace);
    AddGameSubsystems(runtime, std::move(player));
    runtime.SetBuildList(std::move(data.buildList));
    runtime.OpenScene(level);
    start = runtime.GetClock().gameTime;
    while (!play.ended && runtime.GetClock().gameTime - start < kLevelSeconds) {
        runtime.Step(options.dt);
        // Read once, after the first frame, so cells and bots show the level as it began and not
        // as the play left it.
        if (!read) {
            ReadLevel(runtime.GetActiveScene(), play);
            read = true;
        }
    }
    // Both hooks refer to locals of this function, so they are cleared before it returns.
    SignalObserver::Set(nullptr);
    runtime.onSceneLoaded = nullptr;
    return play;
}

int Run(const SimOptions& options, std::ostream& out, const ErrorLines& errors) {
    Engine::Log::SetConsoleEnabled(false);
    std::vector<std::string> scenes;
    {
        Engine::Runtime listing;
        const GameData data = LoadGameData(listing, options.assets);
        if (!data.problems.empty()) {
            return errors.Fail(ExitCode::BadInput, data.problems);
        }
        for (const Engine::SceneEntry& entry : data.buildList) {
            scenes.push_back(entry.name);
        }
    }
    if (scenes.size() < 2) {
        return errors.Fail(ExitCode::BadInput, "the build list has no levels");
    }
    // Only the pause differs from the quick player's pace, so --pause changes the quick player
    // alone.
    AutoPlayer::Pace slow = options.GetPace();
    slow.think = kSlowPause;
    std::vector<Row> rows;
    const int count = static_cast<int>(scenes.size());
    if (options.scene >= count) {
        return errors.Fail(ExitCode::BadInput, "--scene " + std::to_string(options.scene) +
                                                   " is not in the build list of " +
                                                   std::to_string(count) + " scenes");
    }
    for (int level = 1; level < count; ++level) {
        if (options.scene > 0 && level != options.scene) {
            continue;
        }
        rows.push_back({level, scenes[static_cast<std::size_t>(level)],
                        PlayLevel(options, level, options.GetPace()),
                        PlayLevel(options, level, slow)});
    }

    char line[256];
    // The widths must match the row format below, where the unit takes one place: %8s here stands
    // over %7.1fs there.
    std::snprintf(line, sizeof line, "%-5s %-8s %6s %4s %5s %8s %7s  %-10s %8s %6s %7s  %s\n",
                  "level", "scene", "pieces", "bots", "cells", "interval", "destroy", "result",
                  "launches", "merges", "rebuilt", "slow player");
    out << line;
    bool allWon = true;
    for (const Row& r : rows) {
        const Play& q = r.quick;
        // The slow result is shown but does not count towards the verdict or the exit code.
        allWon = allWon && q.won;
        std::snprintf(line, sizeof line,
                      "%-5d %-8s %6d %4d %5d %7.1fs %6.1fs  %-10s %8d %6d %7d  %s\n", r.level,
                      r.scene.c_str(), q.pieces, q.bots, q.cells, q.weaponInterval, q.destroyTime,
                      Outcome(q).c_str(), q.launches, q.merges, q.rebuilt, Outcome(r.slow).c_str());
        out << line;
    }
    std::snprintf(line, sizeof line,
                  "The quick player pauses %.2f s after each move, the slow one %.1f s.\n",
                  options.GetPace().think, slow.think);
    out << line << (allWon ? "Every level can be won.\n" : "Some level cannot be won.\n");
    return ToStatus(allWon ? ExitCode::Done : ExitCode::Failed);
}

}  // namespace Wallsmash::LevelReport
