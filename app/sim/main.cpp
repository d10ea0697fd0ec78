// wallsmash-sim: plays the game's scenes without a window and prints what happens as JSON lines.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/drivers/AutoPlayer.h"
#include "app/drivers/InputRecorder.h"
#include "app/drivers/InputScript.h"
#include "app/drivers/SignalJson.h"
#include "app/sim/LevelReport.h"
#include "app/sim/PlayStateReader.h"
#include "app/sim/ResidentMemory.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimOutput.h"
#include "app/sim/TemporaryFolder.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Prefs.h"
#include "engine/registry/CheckReport.h"
#include "framework/signal/SignalObserver.h"
#include "game/bot_managers/BotStateTrace.h"

namespace fs = std::filesystem;

namespace {

constexpr double kDefaultSeconds = 60.0;
constexpr double kAfterFinishSeconds = 2.0;
// A level that never finishes still ends the run: --until alone stops after this much game time.
constexpr double kUntilLimitSeconds = 3600.0;

int Fail(const std::string& message) {
    std::cerr << "wallsmash-sim: " << message << "\n";
    return 2;
}

// Each on a line of its own, as the level checker prints them.
int FailEach(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
        std::cerr << "wallsmash-sim: " << message << "\n";
    }
    return 2;
}

// A log sink for as long as it lives: whatever way the run ends, nothing is printed after the
// printer is gone.
class LogSink {
public:
    explicit LogSink(Engine::Log::Sink sink) : _id(Engine::Log::AddSink(std::move(sink))) {}
    ~LogSink() { Engine::Log::RemoveSink(_id); }
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    int _id;
};

const char* HapticName(Engine::HapticType type) {
    switch (type) {
        case Engine::HapticType::Selection:
            return "Selection";
        case Engine::HapticType::Success:
            return "Success";
        case Engine::HapticType::Warning:
            return "Warning";
        case Engine::HapticType::Failure:
            return "Failure";
        case Engine::HapticType::LightImpact:
            return "LightImpact";
        case Engine::HapticType::MediumImpact:
            return "MediumImpact";
        case Engine::HapticType::HeavyImpact:
            return "HeavyImpact";
        case Engine::HapticType::RigidImpact:
            return "RigidImpact";
        case Engine::HapticType::SoftImpact:
            return "SoftImpact";
    }
    return "Unknown";
}

nlohmann::ordered_json SdkLine(const char* sdk, const Engine::SdkCall& call) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& parameter : call.parameters) {
        std::visit([&](const auto& v) { parameters[parameter.first] = v; }, parameter.second);
    }
    nlohmann::ordered_json line = {
        {"kind", "sdk"}, {"sdk", sdk}, {"call", call.call}, {"name", call.name}};
    line["value"] =
        call.value ? nlohmann::ordered_json(*call.value) : nlohmann::ordered_json(nullptr);
    line["parameters"] = parameters;
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = Wallsmash::SimOptions::Parse(args, WALLSMASH_DEFAULT_ASSETS);
    if (!parsed.error.empty()) {
        return Fail(parsed.error + " (see --help)");
    }
    const Wallsmash::SimOptions& o = parsed.options;
    if (o.help) {
        std::cout << Wallsmash::SimOptions::GetUsage();
        return 0;
    }
    if (!fs::is_directory(o.assets)) {
        return Fail("the assets folder " + o.assets + " does not exist");
    }
    if (o.levelReport) {
        return Wallsmash::LevelReport::Run(o, std::cout);
    }
    std::optional<Wallsmash::TemporaryFolder> temporary;
    fs::path dataDir = o.dataDir;
    if (dataDir.empty()) {
        temporary.emplace();
        if (temporary->GetPath().empty()) {
            return Fail("cannot make a temporary data folder");
        }
        dataDir = temporary->GetPath();
    } else {
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        if (!fs::is_directory(dataDir)) {
            return Fail("the data folder " + dataDir.string() + " cannot be made");
        }
    }
    std::optional<Wallsmash::InputScript> script;
    if (!o.input.empty()) {
        script = Wallsmash::InputScript::Load(o.input);
        if (!script->errors.empty()) {
            return FailEach(script->errors);
        }
    }

    std::ofstream recordFile;
    if (!o.record.empty()) {
        recordFile.open(o.record);
        if (!recordFile) {
            return Fail("cannot write the input script " + o.record);
        }
    }

    Engine::Log::SetConsoleEnabled(false);
    // The run owns its preference store, SDK logs, screen and registries, all released with it.
    Engine::Random::InitState(o.seed);
    Engine::Runtime runtime({.dataFolder = dataDir,
                             .screenWidth = o.screenWidth,
                             .screenHeight = o.screenHeight,
                             .platform = o.platform});
    Wallsmash::GameData data = Wallsmash::LoadGameData(runtime, o.assets);
    if (!data.problems.empty()) {
        return FailEach(data.problems);
    }
    if (data.buildList.empty()) {
        return Fail("the build list of " + o.assets + " has no scenes");
    }
    if (o.scene >= static_cast<int>(data.buildList.size())) {
        return Fail("--scene " + std::to_string(o.scene) + " is not in the build list of " +
                    std::to_string(data.buildList.size()) + " scenes");
    }

    Wallsmash::SimOutput out(std::cout);
    // The run's haptics keep a record of what they played; each line written first prints what
    // was played since the last one, so that a haptic line stands where it happened among the
    // others.
    Engine::Haptics& haptics = runtime.GetServices().Get<Engine::Haptics>();
    auto writeHaptics = [&] {
        for (const Engine::PlayedHaptic& h : haptics.GetPlayed()) {
            out.Write(runtime.GetClock().gameTime, runtime.GetClock().frameCount,
                      {{"kind", "haptic"}, {"type", HapticName(h.type)}, {"onDevice", h.onDevice}});
        }
        haptics.ClearPlayed();
    };
    // Sounds likewise: a line for each sound the game started, where it started it.
    Engine::SoundPlayer& sounds = runtime.GetServices().Get<Engine::SoundPlayer>();
    auto writeSounds = [&] {
        for (const Engine::SoundRequest& s : sounds.GetPlayed()) {
            out.Write(runtime.GetClock().gameTime, runtime.GetClock().frameCount,
                      {{"kind", "sound"},
                       {"name", s.name},
                       {"volume", std::round(s.volume * 1000.0) / 1000.0},
                       {"pitch", std::round(s.pitch * 1000.0) / 1000.0},
                       {"loop", s.loop}});
        }
        sounds.ClearPlayed();
    };
    auto emit = [&](const nlohmann::ordered_json& line) {
        writeHaptics();
        writeSounds();
        out.Write(runtime.GetClock().gameTime, runtime.GetClock().frameCount, line);
    };
    const LogSink logSink([&](const Engine::LogLine& l) {
        if (l.level != Engine::LogLevel::Info) {
            emit({{"kind", "log"},
                  {"level", l.level == Engine::LogLevel::Warning ? "warning" : "error"},
                  {"text", l.text}});
        }
    });
    // Opened now that its errors have somewhere to go, whether or not the game reads it.
    const auto& prefsStore = runtime.GetServices().Get<Engine::PreferenceStore>();
    if (!prefsStore.GetOpenError().empty()) {
        return Fail(prefsStore.GetOpenError());
    }
    std::optional<double> finishedAt;
    using Template::Scripts::Signal::FiredSignal;
    Template::Scripts::Signal::SignalObserver::Set([&](const FiredSignal& s) {
        const std::string type = s.Type();
        emit({{"kind", "signal"}, {"type", type}, {"fields", Wallsmash::SignalJson::Fields(s)}});
        if (type == "FinishSignal" && !finishedAt) {
            finishedAt = runtime.GetClock().gameTime;
        }
    });
    Project::Scripts::BotManagers::BotStateTrace::Set(
        [&](const Engine::GameObject& bot, std::string_view state) {
            emit({{"kind", "state"},
                  {"object", Engine::CheckReport::PathOf(bot)},
                  {"state", std::string(state)}});
        });
    Engine::AnalyticsSdk::GetInstance().GetLog().SetListener(
        [&](const Engine::SdkCall& c) { emit(SdkLine("analytics", c)); });
    Engine::AttributionSdk::GetInstance().GetLog().SetListener(
        [&](const Engine::SdkCall& c) { emit(SdkLine("attribution", c)); });
    Wallsmash::PlayStateReader reader;
    runtime.onSceneLoaded = [&](const Engine::Scene& s) {
        reader.OnSceneLoaded();
        emit({{"kind", "scene"}, {"index", s.GetBuildIndex()}});
    };

    std::unique_ptr<Engine::InputBackend> input;
    if (script) {
        input = std::make_unique<Wallsmash::InputScriptBackend>(std::move(*script));
    } else if (o.autoplay) {
        input = std::make_unique<Wallsmash::AutoPlayer>(
            [&] { return reader.Read(runtime.GetActiveScene()); }, o.seed, o.GetPace());
    }
    if (recordFile.is_open() && input) {
        input = std::make_unique<Wallsmash::InputRecorder>(std::move(input), recordFile);
    }
    Wallsmash::AddGameSubsystems(runtime, std::move(input));
    runtime.SetBuildList(std::move(data.buildList));
    runtime.OpenScene(o.scene);

    const bool limited = o.seconds || o.frames || o.untilFinish;
    const double secondsLimit =
        o.seconds ? *o.seconds : (limited ? kUntilLimitSeconds : kDefaultSeconds);
    std::uint64_t frames = 0;
    double nextMemory = o.memoryEvery ? *o.memoryEvery : 0.0;
    auto writeMemory = [&] {
        const std::optional<std::uint64_t> rss = Wallsmash::ReadResidentBytes();
        emit({{"kind", "memory"},
              {"rss", rss ? nlohmann::ordered_json(*rss) : nlohmann::ordered_json(nullptr)}});
    };
    for (;;) {
        if (o.frames && frames >= *o.frames) {
            break;
        }
        if (runtime.GetClock().gameTime + 1e-9 >= secondsLimit) {
            break;
        }
        if (o.untilFinish && finishedAt &&
            runtime.GetClock().gameTime + 1e-9 >= *finishedAt + kAfterFinishSeconds) {
            break;
        }
        runtime.Step(o.dt);
        writeHaptics();
        writeSounds();
        ++frames;
        if (o.memoryEvery && runtime.GetClock().gameTime + 1e-9 >= nextMemory) {
            writeMemory();
            // The next multiple of the period; a period shorter than a frame gives one a frame.
            nextMemory =
                (std::floor(runtime.GetClock().gameTime / *o.memoryEvery) + 1.0) * *o.memoryEvery;
        }
    }

    // The keys come in order and once each: appended as they come, not looked up one by one.
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    auto& members = prefs.get_ref<nlohmann::ordered_json::object_t&>();
    const auto all = Engine::Prefs::GetAll();
    members.reserve(all.size());
    for (const auto& [key, value] : all) {
        members.emplace_back(key, value);
    }
    emit({{"kind", "summary"},
          {"frames", frames},
          {"scene", runtime.GetActiveScene().GetBuildIndex()},
          {"prefs", prefs}});
    std::cout.flush();

    // What the run does while it ends is not printed: the printer lets go of it first.
    Template::Scripts::Signal::SignalObserver::Set(nullptr);
    Project::Scripts::BotManagers::BotStateTrace::Set(nullptr);
    Engine::AnalyticsSdk::GetInstance().GetLog().SetListener(nullptr);
    Engine::AttributionSdk::GetInstance().GetLog().SetListener(nullptr);
    runtime.onSceneLoaded = nullptr;
    return 0;
}
