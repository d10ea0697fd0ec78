// libFuzzer target: the input is an input script, played on the shipped levels for as long as its
// events last (a minute at least, five at most) in frames of a thirtieth of a second. After every
// frame the game's rules are checked against what the scene shows, and a broken one aborts with a
// line that says which:
// - no error line is logged;
// - a weapon leaves a cell only when it is launched or merged, a cell changes its weapon only by a
//   merge, an empty cell fills only with the level's supply, never faster than its interval nor
//   after the level's end, and every launch throws exactly one projectile;
// - each wall's broken count equals its pieces that are down, and the level's count their sum;
// - a finished level stays finished, with the result it had;
// - the money and the finished-level count never go down, and the count rises one at a time.
// A "level" on the script's first line (the script's reader ignores it) starts the game at that
// level with the progress of a player who has finished the ones before; without it the game starts
// as a fresh install does.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/drivers/InputScript.h"
#include "app/drivers/SignalJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "framework/signal/SignalObserver.h"
#include "game/general/OnFinishLevel.h"
#include "game/general/Reparable.h"
#include "game/general/ReparableObject.h"
#include "game/system/Configs.h"
#include "game/system/LevelManager.h"
#include "game/system/OnFire.h"
#include "game/system/OnMerge.h"
#include "game/system/WeaponName.h"
#include "game/system/data/WeaponCreate.h"
#include "game/ui/GameUi.h"
#include "game/ui/GridCell.h"
#include "game/weapon/Weapon.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr double kMinSeconds = 60.0;
constexpr double kMaxSeconds = 300.0;
// Time after the last event for what it set off (a throw, the bots' answer) to play out.
constexpr double kAfterLastEvent = 10.0;
// The first level's lesson puts two weapons into the grid at once.
constexpr int kLessonWeapons = 2;
// The recorded game's seed, so that its slices replay as they were played.
constexpr std::uint32_t kSeed = 5489;

[[noreturn]] void Broken(const std::string& rule, double time) {
    std::fprintf(stderr, "play rule broken at %.3f s: %s\n", time, rule.c_str());
    std::abort();
}

// This process's data folder, emptied for every input.
class PlayFolder {
public:
    PlayFolder()
        : _path(fs::temp_directory_path() /
                ("wallsmash-fuzz-play-" + std::to_string(static_cast<long>(::getpid())))) {}
    ~PlayFolder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    [[nodiscard]] const fs::path& Empty() const {
        std::error_code ec;
        fs::remove_all(_path, ec);
        fs::create_directories(_path);
        return _path;
    }

private:
    fs::path _path;
};

const PlayFolder& Folder() {
    static const PlayFolder folder;
    return folder;
}

// The "level" of the script's first line that holds anything, if it has one.
int RequestedLevel(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return 0;
    }
    const std::size_t end = text.find('\n', start);
    const auto first = nlohmann::json::parse(
        text.substr(start, end == std::string_view::npos ? end : end - start), nullptr, false);
    if (!first.is_object() || !first.contains("level") || !first["level"].is_number_integer()) {
        return 0;
    }
    return static_cast<int>(first["level"].get<std::int64_t>() % 1000);
}

using Project::Scripts::General::Reparable;
using Project::Scripts::System::LevelManager;
using Project::Scripts::UI::GameUi;
using Project::Scripts::Weapon::Weapon;

// What one frame's signals said.
struct FrameSignals {
    std::vector<std::string> launched;
    std::vector<std::string> merged;
    std::vector<bool> finished;  // each end's Win
    bool sceneLoaded = false;
};

// One cell of the grid as the checks see it.
struct Cell {
    std::string weapon;  // empty for none
    float fill = 0.0f;   // how far a supplied weapon has filled up; 1 once ready
};

// What the checks compare from one frame to the next, within one scene.
struct SceneState {
    std::vector<Cell> cells;  // in the panel's supply order
    std::unordered_set<const Weapon*> projectiles;
    std::optional<bool> result;  // the level's end, once it came
    bool finished = false;
    int supplied = 0;
    double start = 0.0;
};

class PlayRules {
public:
    PlayRules(Engine::Runtime& runtime, const FrameSignals& signals)
        : _runtime(runtime), _signals(signals) {}

    // After each frame.
    void Check() {
        _now = _runtime.GetClock().gameTime;
        if (!_runtime.TryGetActiveScene()) {
            return;
        }
        const Engine::Scene& scene = _runtime.GetActiveScene();
        CheckCounters();
        if (_signals.sceneLoaded || !_scene) {
            _scene.emplace();
            _scene->start = _now;
            _scene->cells = ReadCells(scene);
            _scene->projectiles = ReadProjectiles(scene);
            return;
        }
        CheckEnd(scene);
        CheckWeapons(scene);
        CheckWall(scene);
    }

private:
    [[nodiscard]] static std::vector<Cell> ReadCells(const Engine::Scene& scene) {
        std::vector<Cell> cells;
        if (const GameUi* panel = scene.FindObjectOfType<GameUi>()) {
            for (const auto& handle : panel->_gridCells) {
                const auto* cell = handle.Get();
                Cell c;
                if (cell != nullptr && !cell->IsFree() && !cell->GetName().empty() &&
                    cell->GetName() != Project::Scripts::kNoWeapon) {
                    c.weapon = cell->GetName();
                    const Engine::Image* frame = cell->fRect.Get();
                    c.fill = frame != nullptr ? frame->GetFillAmount() : 1.0f;
                }
                cells.push_back(std::move(c));
            }
        }
        return cells;
    }

    [[nodiscard]] static std::unordered_set<const Weapon*> ReadProjectiles(
        const Engine::Scene& scene) {
        std::unordered_set<const Weapon*> all;
        for (const Weapon* weapon : scene.FindObjectsOfType<Weapon>(true)) {
            all.insert(weapon);
        }
        return all;
    }

    void CheckCounters() {
        const auto& prefs = _runtime.GetServices().Get<Engine::PreferenceStore>();
        const int money = prefs.GetInt("PlayerMoney", 0);
        const int finished = prefs.GetInt("TotalFinishedScenes", 1);
        if (_money && money < *_money) {
            Broken("the money went down from " + std::to_string(*_money) + " to " +
                       std::to_string(money),
                   _now);
        }
        if (_finishedScenes && finished < *_finishedScenes) {
            Broken("the finished-level count went down from " + std::to_string(*_finishedScenes) +
                       " to " + std::to_string(finished),
                   _now);
        }
        if (_finishedScenes && finished > *_finishedScenes + 1) {
            Broken("the finished-level count rose by more than one in a frame", _now);
        }
        _money = money;
        _finishedScenes = finished;
    }

    void CheckEnd(const Engine::Scene& scene) {
        for (const bool win : _signals.finished) {
            if (_scene->result && *_scene->result != win) {
                Broken(std::string("a level that ended ") + (*_scene->result ? "won" : "lost") +
                           " ended again " + (win ? "won" : "lost"),
                       _now);
            }
            _scene->result = win;
        }
        const auto* manager = scene.FindObjectOfType<LevelManager>();
        const bool finished = manager != nullptr && manager->IsFinished();
        if (_scene->finished && !finished) {
            Broken("a finished level is no longer finished", _now);
        }
        _scene->finished = finished;
    }

    void CheckWeapons(const Engine::Scene& scene) {
        const std::vector<Cell> cells = ReadCells(scene);
        const auto* configs = scene.FindObjectOfType<Project::Scripts::System::Configs>();
        if (cells.size() != _scene->cells.size()) {
            // The panel keeps only the lesson's cells at its start.
            _scene->cells = cells;
            return;
        }
        // A cell whose weapon changed gave one up and took another: a merge's target, or a cell
        // emptied by a launch and supplied again in the same frame. A fill that starts again
        // tells a new weapon from the one before when both have the same name.
        std::vector<std::string> cleared;
        std::vector<std::string> filled;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell& before = _scene->cells[i];
            const Cell& after = cells[i];
            const bool replaced = before.weapon != after.weapon ||
                                  (!after.weapon.empty() && after.fill < before.fill);
            if (replaced && !before.weapon.empty()) {
                cleared.push_back(before.weapon);
            }
            if (replaced && !after.weapon.empty()) {
                filled.push_back(after.weapon);
            }
        }
        const auto take = [](std::vector<std::string>& from,
                             auto&& match) -> std::optional<std::string> {
            const auto it = std::find_if(from.begin(), from.end(), match);
            if (it == from.end()) {
                return std::nullopt;
            }
            std::string taken = std::move(*it);
            from.erase(it);
            return taken;
        };
        for (const std::string& result : _signals.merged) {
            const auto mergesInto = [&](const std::string& c) {
                return configs != nullptr && configs->GetMergeData(c) == result;
            };
            // The dragged weapon's cell empties; the target's weapon becomes the result, which at
            // the chain's end is the weapon it was.
            const std::optional<std::string> dragged = take(cleared, mergesInto);
            if (!dragged) {
                Broken("a merge into \"" + result + "\" emptied no cell", _now);
            }
            if (*dragged == result) {
                continue;
            }
            if (!take(cleared, mergesInto) ||
                !take(filled, [&](const std::string& c) { return c == result; })) {
                Broken("a merge into \"" + result + "\" left no cell holding it", _now);
            }
        }
        for (const std::string& name : _signals.launched) {
            if (!take(cleared, [&](const std::string& c) { return c == name; })) {
                Broken("\"" + name + "\" was launched and no cell gave it up", _now);
            }
        }
        if (!cleared.empty()) {
            Broken("\"" + cleared.front() + "\" left its cell without a launch or a merge", _now);
        }
        CheckSupply(filled, configs);
        _scene->cells = cells;

        const std::unordered_set<const Weapon*> projectiles = ReadProjectiles(scene);
        std::size_t thrown = 0;
        for (const Weapon* weapon : projectiles) {
            thrown += _scene->projectiles.contains(weapon) ? 0 : 1;
        }
        if (thrown != _signals.launched.size()) {
            Broken(std::to_string(_signals.launched.size()) + " launches threw " +
                       std::to_string(thrown) + " projectiles",
                   _now);
        }
        _scene->projectiles = projectiles;
    }

    void CheckSupply(const std::vector<std::string>& filled,
                     const Project::Scripts::System::Configs* configs) {
        if (filled.empty()) {
            return;
        }
        if (_scene->finished || _scene->result) {
            Broken("\"" + filled.front() + "\" was supplied after the level's end", _now);
        }
        const auto& level = configs != nullptr ? configs->levelConfig : nullptr;
        if (!level || !level->weaponToAdd) {
            Broken("a weapon was supplied on a level that names none", _now);
        }
        for (const std::string& name : filled) {
            if (name != level->weaponToAdd->Name) {
                Broken("an empty cell filled with \"" + name + "\", not the level's \"" +
                           level->weaponToAdd->Name + "\"",
                       _now);
            }
        }
        _scene->supplied += static_cast<int>(filled.size());
        if (level->weaponInterval > 0.0f) {
            // One at the start and one an interval; a frame's rounding either way.
            const double intervals = (_now - _scene->start) / level->weaponInterval;
            const int most = kLessonWeapons + 1 + static_cast<int>(std::ceil(intervals));
            if (_scene->supplied > most) {
                Broken(std::to_string(_scene->supplied) + " weapons supplied in " +
                           std::to_string(_now - _scene->start) + " s at one every " +
                           std::to_string(level->weaponInterval) + " s",
                       _now);
            }
        }
    }

    void CheckWall(const Engine::Scene& scene) {
        int down = 0;
        for (const Reparable* wall : scene.FindObjectsOfType<Reparable>()) {
            int wallDown = 0;
            for (const auto& handle : wall->GetReparableObjects()) {
                const auto* piece = handle.Get();
                wallDown += piece != nullptr && !piece->GetGameObject().IsActiveInHierarchy();
            }
            const auto broken = static_cast<int>(wall->GetDestroyedObjects().size());
            if (broken != wallDown) {
                Broken("the wall \"" + wall->GetGameObject().GetName() + "\" counts " +
                           std::to_string(broken) + " broken pieces and " +
                           std::to_string(wallDown) + " are down",
                       _now);
            }
            down += wallDown;
        }
        const auto* manager = scene.FindObjectOfType<LevelManager>();
        if (manager != nullptr && manager->GetTotal() > 0.0f &&
            static_cast<int>(manager->GetDestroyed()) != down) {
            Broken("the level counts " + std::to_string(manager->GetDestroyed()) +
                       " broken pieces and " + std::to_string(down) + " are down",
                   _now);
        }
    }

    Engine::Runtime& _runtime;
    const FrameSignals& _signals;
    double _now = 0.0;
    std::optional<SceneState> _scene;
    std::optional<int> _money;
    std::optional<int> _finishedScenes;
};

// A log sink for as long as it lives.
class ErrorWatch {
public:
    explicit ErrorWatch(const Engine::Runtime& runtime)
        : _id(Engine::Log::AddSink([&runtime](const Engine::LogLine& line) {
              if (line.level == Engine::LogLevel::Error) {
                  Broken("an error line: " + line.text, runtime.GetClock().gameTime);
              }
          })) {}
    ~ErrorWatch() { Engine::Log::RemoveSink(_id); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

private:
    int _id;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Wallsmash::InputScript script = Wallsmash::InputScript::Parse(text);
    double last = 0.0;
    for (const Wallsmash::InputScriptEntry& entry : script.entries) {
        last = std::max(last, entry.t);
    }
    const double seconds = std::clamp(last + kAfterLastEvent, kMinSeconds, kMaxSeconds);

    Engine::Random::InitState(kSeed);
    const int requested = RequestedLevel(text);
    Engine::Runtime runtime({.dataFolder = Folder().Empty()});
    Wallsmash::GameData game = Wallsmash::LoadGameData(runtime, WALLSMASH_SOURCE_DIR "/assets");
    if (!game.problems.empty() || game.buildList.empty()) {
        Broken("the shipped levels do not load", 0.0);
    }
    const int levels = static_cast<int>(game.buildList.size());
    const int level = ((requested % levels) + levels) % levels;
    if (level > 1) {
        // The progress of a player who has finished the levels before this one, as the game
        // stores it; the first level's lesson is done.
        auto& prefs = runtime.GetServices().Get<Engine::PreferenceStore>();
        prefs.SetInt("CurrentScene", level);
        prefs.SetInt("TotalFinishedScenes", level);
        prefs.SetInt("FirstLevelOne", 1);
    }

    FrameSignals signals;
    PlayRules rules(runtime, signals);
    const ErrorWatch errors(runtime);
    using Template::Scripts::Signal::FiredSignal;
    Template::Scripts::Signal::SignalObserver::Set([&](const FiredSignal& s) {
        if (s.TypeInfo() == typeid(Project::Scripts::System::OnFire)) {
            signals.launched.push_back(Wallsmash::SignalJson::Fields(s)["Index"]);
        } else if (s.TypeInfo() == typeid(Project::Scripts::System::OnMerge)) {
            signals.merged.push_back(Wallsmash::SignalJson::Fields(s)["Index"]);
        } else if (s.TypeInfo() == typeid(Project::Scripts::General::OnFinishLevel)) {
            signals.finished.push_back(Wallsmash::SignalJson::Fields(s)["Win"].get<bool>());
        }
    });
    runtime.onSceneLoaded = [&](const Engine::Scene&) { signals.sceneLoaded = true; };
    Wallsmash::AddGameSubsystems(
        runtime, std::make_unique<Wallsmash::InputScriptBackend>(std::move(script), runtime));
    runtime.SetBuildList(std::move(game.buildList));
    runtime.OpenScene(0);
    while (runtime.GetClock().gameTime < seconds) {
        runtime.Step(kFrameSeconds);
        rules.Check();
        signals = FrameSignals{};
    }
    Template::Scripts::Signal::SignalObserver::Set(nullptr);
    runtime.onSceneLoaded = nullptr;
    return 0;
}
