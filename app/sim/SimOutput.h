#pragma once
// The simulator's output: one JSON line per event as it happens, on standard output.

#include <cstdint>
#include <ostream>

#include <nlohmann/json.hpp>

namespace Wallsmash {

class SimOutput {
public:
    explicit SimOutput(std::ostream& out) : _out(&out) {}
    // Writes {"t", "frame", ...the line's own members} and ends the line.
    void Write(double gameTime, std::uint64_t frame, const nlohmann::ordered_json& line);

private:
    std::ostream* _out;
};

}  // namespace Wallsmash
