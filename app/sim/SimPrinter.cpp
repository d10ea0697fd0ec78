/*
 * Turns what happens in a run into JSON lines. The constructor hooks into the log, the signal
 * observer, the bot state trace, the two SDK logs and the runtime's scene event; each hook builds
 * a line and passes it to Write. Haptics and sounds have no hook but pile up in their own records,
 * which WritePlayed prints and clears before any other line and after each frame. The observer and
 * the trace are process-wide slots, so one printer works at a time, and the destructor empties
 * them.
 */
#include "app/sim/SimPrinter.h"

#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "app/drivers/SignalJson.h"
#include "app/sim/ResidentMemory.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/registry/CheckReport.h"
#include "framework/signal/SignalObserver.h"
#include "game/bot_managers/BotStateTrace.h"

namespace Wallsmash {
namespace {

using Template::Scripts::Signal::FiredSignal;
using Template::Scripts::Signal::SignalObserver;
using BotStateTrace = Project::Scripts::BotManagers::BotStateTrace;

// Without a default case, compilers that check enum switches can report a new type left out here;
// a value outside the enum gives Unknown.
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
    // Starts as an empty object, so a call without parameters prints {} and not null.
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

SimPrinter::SimPrinter(Engine::Runtime& runtime, std::ostream& out,
                       std::function<void()> onSceneLoaded)
    : _runtime(runtime), _out(out) {
    // Info lines are dropped; whatever is neither Info nor Warning prints as error. The handle is
    // kept for the destructor.
    _logSink = Engine::Log::AddSink([this](const Engine::LogLine& l) {
        if (l.level != Engine::LogLevel::Info) {
            Write({{"kind", "log"},
                   {"level", l.level == Engine::LogLevel::Warning ? "warning" : "error"},
                   {"text", l.text}});
        }
    });
    SignalObserver::Set([this](const FiredSignal& s) {
        const std::string type = s.Type();
        Write({{"kind", "signal"}, {"type", type}, {"fields", SignalJson::Fields(s)}});
        // Only the first one counts: PlayFrames measures its 2 s from this time, and a later
        // signal must not move it.
        if (type == "FinishSignal" && !_finishedAt) {
            _finishedAt = _runtime.GetClock().gameTime;
        }
    });
    BotStateTrace::Set([this](const Engine::GameObject& bot, std::string_view state) {
        Write({{"kind", "state"},
               {"object", Engine::CheckReport::PathOf(bot)},
               {"state", std::string(state)}});
    });
    _runtime.GetServices().Get<Engine::AnalyticsSdk>().GetLog().SetListener(
        [this](const Engine::SdkCall& c) { Write(SdkLine("analytics", c)); });
    _runtime.GetServices().Get<Engine::AttributionSdk>().GetLog().SetListener(
        [this](const Engine::SdkCall& c) { Write(SdkLine("attribution", c)); });
    // Takes over the runtime's hook, so a caller that wants the event passes its own function to
    // the constructor. That function runs before the scene line is printed; an empty one is
    // skipped.
    _runtime.onSceneLoaded = [this, hook = std::move(onSceneLoaded)](const Engine::Scene& s) {
        if (hook) {
            hook();
        }
        Write({{"kind", "scene"}, {"index", s.GetBuildIndex()}});
    };
}

// The hooks hold this printer's address and would otherwise call into a dead object. The runtime
// is used here, so it must outlive the printer.
SimPrinter::~SimPrinter() {
    SignalObserver::Set(nullptr);
    BotStateTrace::Set(nullptr);
    _runtime.GetServices().Get<Engine::AnalyticsSdk>().GetLog().SetListener(nullptr);
    _runtime.GetServices().Get<Engine::AttributionSdk>().GetLog().SetListener(nullptr);
    _runtime.onSceneLoaded = nullptr;
    Engine::Log::RemoveSink(_logSink);
}

void SimPrinter::WritePlayed() {
    // The run's haptics and sound player keep a record of what they played; printed before each
    // line, a haptic or sound line stands where it happened among the others.
    const double time = _runtime.GetClock().gameTime;
    const auto frame = _runtime.GetClock().frameCount;
    Engine::Haptics& haptics = _runtime.GetServices().Get<Engine::Haptics>();
    for (const Engine::PlayedHaptic& h : haptics.GetPlayed()) {
        // Straight to _out: Write calls this method first, so using it here would recurse without
        // end.
        _out.Write(time, frame,
                   {{"kind", "haptic"}, {"type", HapticName(h.type)}, {"onDevice", h.onDevice}});
    }
    haptics.ClearPlayed();
    Engine::SoundPlayer& sounds = _runtime.GetServices().Get<Engine::SoundPlayer>();
    for (const Engine::SoundRequest& sound : sounds.GetPlayed()) {
        // app/mixdown/main.cpp reads these keys back, so the two change together. Rounding to
        // thousandths hides float noise: 0.35f would print as 0.3499999940395355 and comes out as
        // 0.35.
        _out.Write(time, frame,
                   {{"kind", "sound"},
                    {"name", sound.name},
                    {"volume", std::round(sound.volume * 1000.0) / 1000.0},
                    {"pitch", std::round(sound.pitch * 1000.0) / 1000.0},
                    {"loop", sound.loop}});
    }
    sounds.ClearPlayed();
}

void SimPrinter::Write(const nlohmann::ordered_json& line) {
    WritePlayed();
    _out.Write(_runtime.GetClock().gameTime, _runtime.GetClock().frameCount, line);
}

void SimPrinter::WriteMemory() {
    const std::optional<std::uint64_t> rss = ReadResidentBytes();
    // The value is null where the size cannot be read, so the line still marks its moment.
    Write({{"kind", "memory"},
           {"rss", rss ? nlohmann::ordered_json(*rss) : nlohmann::ordered_json(nullptr)}});
}

void SimPrinter::WriteSummary(std::uint64_t frames) {
    // The keys come in order and once each: appended as they come, not looked up one by one.
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    // get_ref throws on a value that is no object, hence object() above. An ordered_json finds a
    // key by walking its members, so inserting 1,000 keys by name would take some 500,000
    // comparisons.
    auto& members = prefs.get_ref<nlohmann::ordered_json::object_t&>();
    const auto& all = _runtime.GetServices().Get<Engine::PreferenceStore>().GetAll();
    members.reserve(all.size());
    for (const auto& [key, value] : all) {
        members.emplace_back(key, value);
    }
    Write({{"kind", "summary"},
           {"frames", frames},
           {"scene", _runtime.GetActiveScene().GetBuildIndex()},
           {"prefs", prefs}});
}

}  // namespace Wallsmash
