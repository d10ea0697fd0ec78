#pragma once
// Prints what happens in a run as JSON lines for as long as it lives: log lines, signals, bot
// states, SDK calls, haptics, sounds and scene loads as they come, and the memory and the summary
// when asked. Whatever way the run ends, nothing is printed after the printer is gone.

#include <cstdint>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/sim/SimOutput.h"

namespace Engine {
class Runtime;
}

namespace Wallsmash {

class SimPrinter {
public:
    // `onSceneLoaded` runs on every scene load, before its line is printed.
    SimPrinter(Engine::Runtime& runtime, std::ostream& out, std::function<void()> onSceneLoaded);
    ~SimPrinter();
    SimPrinter(const SimPrinter&) = delete;
    SimPrinter& operator=(const SimPrinter&) = delete;

    // Prints a line at the run's time, after the haptics and sounds played since the last line.
    void Write(const nlohmann::ordered_json& line);
    // Prints the haptics and sounds played since the last line.
    void WritePlayed();
    void WriteMemory();
    // The last line: frames played, the open scene and every preference.
    void WriteSummary(std::uint64_t frames);

    // The game time of the first FinishSignal, if there was one.
    [[nodiscard]] std::optional<double> GetFinishedAt() const noexcept { return _finishedAt; }

private:
    Engine::Runtime& _runtime;
    SimOutput _out;
    int _logSink = 0;
    std::optional<double> _finishedAt;
};

}  // namespace Wallsmash
