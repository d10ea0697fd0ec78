// wallsmash-sim: plays the game's scenes without a window and prints what happens as JSON lines.

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/ErrorLines.h"
#include "app/common/ExitCode.h"
#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/common/InputScriptFile.h"
#include "app/drivers/AutoPlayer.h"
#include "app/drivers/InputRecorder.h"
#include "app/drivers/InputScript.h"
#include "app/sim/LevelReport.h"
#include "app/common/PlayStateReader.h"
#include "app/sim/SimLoop.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimPrinter.h"
#include "app/sim/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "engine/core/OutputFile.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/levels/SceneProgression.h"

namespace fs = std::filesystem;

namespace {

using Wallsmash::ExitCode;

const Wallsmash::ErrorLines kErrors("wallsmash-sim", std::cerr);

// The data folder the options name, made if missing, or a new temporary one.
std::optional<fs::path> OpenDataFolder(const Wallsmash::SimOptions& o,
                                       std::optional<Wallsmash::TemporaryFolder>& temporary) {
    if (o.dataDir.empty()) {
        temporary.emplace();
        if (temporary->GetPath().empty()) {
            kErrors.Say("cannot make a temporary data folder");
            return std::nullopt;
        }
        return temporary->GetPath();
    }
    std::error_code ec;
    fs::create_directories(o.dataDir, ec);
    if (!fs::is_directory(o.dataDir)) {
        kErrors.Say("the data folder " + o.dataDir + " cannot be made");
        return std::nullopt;
    }
    return fs::path(o.dataDir);
}

// A run that starts at level scene N starts as level N: progress that the data folder does not
// hold yet is that of a player due to play it. Progress it holds is kept.
void StartProgressAt(Engine::PreferenceStore& prefs, int scene) {
    using Template::Scripts::Levels::SceneProgression;
    if (scene < 1) {
        return;
    }
    for (const std::string_view key :
         {SceneProgression::CurrentSceneKey, SceneProgression::TotalFinishedScenesKey}) {
        if (!prefs.HasKey(key)) {
            prefs.SetInt(key, scene);
        }
    }
}

// What plays: the script, the built-in player or nobody; recorded when asked.
std::unique_ptr<Engine::InputBackend> MakeInput(const Wallsmash::SimOptions& o,
                                                std::optional<Wallsmash::InputScript> script,
                                                Engine::Runtime& runtime,
                                                Wallsmash::PlayStateReader& reader,
                                                std::optional<Engine::OutputFile>& recordFile) {
    std::unique_ptr<Engine::InputBackend> input;
    if (script) {
        input = std::make_unique<Wallsmash::InputScriptBackend>(std::move(*script), runtime);
    } else if (o.autoplay) {
        input = std::make_unique<Wallsmash::AutoPlayer>(
            [&runtime, &reader] { return reader.Read(runtime.GetActiveScene()); }, o.seed,
            o.GetPace());
    }
    if (recordFile && input) {
        input =
            std::make_unique<Wallsmash::InputRecorder>(std::move(input), recordFile->GetStream());
    }
    return input;
}

int Simulate(const Wallsmash::SimOptions& o) {
    // Set-up: every file is checked before the run starts.
    std::optional<Wallsmash::TemporaryFolder> temporary;
    const std::optional<fs::path> dataDir = OpenDataFolder(o, temporary);
    if (!dataDir) {
        return ToStatus(ExitCode::BadInput);
    }
    std::optional<Wallsmash::InputScript> script;
    if (!o.input.empty()) {
        // A replay that skipped a line would not be the run that was recorded.
        script = Wallsmash::LoadInputScript(o.input, kErrors);
        if (!script || !script->errors.empty()) {
            return ToStatus(ExitCode::BadInput);
        }
    }

    // Written as every file the programs write: a link in its place is refused, not followed.
    std::optional<Engine::OutputFile> recordFile;
    if (!o.record.empty()) {
        recordFile.emplace(o.record, Engine::OutputFile::Mode::Replace);
        if (!recordFile->IsOpen()) {
            return kErrors.Fail(ExitCode::BadInput, "cannot write the input script " + o.record +
                                                        ": " + recordFile->GetError());
        }
    }

    Engine::Log::SetConsoleEnabled(false);
    // The run owns its preference store, SDK logs, screen and registries, all released with it.
    Engine::Random::InitState(o.seed);
    Engine::Runtime runtime({.dataFolder = *dataDir,
                             .screenWidth = o.screenWidth,
                             .screenHeight = o.screenHeight,
                             .platform = o.platform});
    std::optional<std::vector<Engine::SceneEntry>> buildList =
        Wallsmash::LoadBuildList(runtime, o.assets, kErrors);
    if (!buildList) {
        return ToStatus(ExitCode::BadInput);
    }
    if (o.scene >= static_cast<int>(buildList->size())) {
        return kErrors.Fail(ExitCode::BadInput, "--scene " + std::to_string(o.scene) +
                                                    " is not in the build list of " +
                                                    std::to_string(buildList->size()) + " scenes");
    }

    // Printers: from here on, what happens is printed.
    Wallsmash::PlayStateReader reader;
    Wallsmash::SimPrinter printer(runtime, std::cout, [&reader] { reader.OnSceneLoaded(); });
    // Opened now that its errors have somewhere to go, whether or not the game reads it.
    auto& prefs = runtime.GetServices().Get<Engine::PreferenceStore>();
    if (!prefs.GetOpenError().empty()) {
        return kErrors.Fail(ExitCode::BadInput, prefs.GetOpenError());
    }
    StartProgressAt(prefs, o.scene);
    Wallsmash::AddGameSubsystems(runtime,
                                 MakeInput(o, std::move(script), runtime, reader, recordFile));
    runtime.SetBuildList(std::move(*buildList));
    runtime.OpenScene(o.scene);

    const std::uint64_t frames = Wallsmash::PlayFrames(runtime, o, printer);
    printer.WriteSummary(frames);
    std::cout.flush();
    return ToStatus(ExitCode::Done);
}

}  // namespace

int main(int argc, char** argv) {
    Wallsmash::SimOptions options;
    options.assets = WALLSMASH_DEFAULT_ASSETS;
    if (const auto exit =
            options.Parse(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr)) {
        return *exit;
    }
    if (!fs::is_directory(options.assets)) {
        return kErrors.Fail(ExitCode::BadInput,
                            "the assets folder " + options.assets + " does not exist");
    }
    try {
        if (options.levelReport) {
            return Wallsmash::LevelReport::Run(options, std::cout, kErrors);
        }
        return Simulate(options);
    } catch (const std::exception& error) {
        return kErrors.Fail(ExitCode::Failed, error.what());
    }
}
