#include "app/sim/SimOutput.h"

#include <cmath>

namespace Wallsmash {

void SimOutput::Write(double gameTime, std::uint64_t frame, const nlohmann::ordered_json& line) {
    // Microseconds are plenty and keep the text the same from run to run and machine to machine.
    nlohmann::ordered_json out;
    out["t"] = std::round(gameTime * 1e6) / 1e6;
    out["frame"] = frame;
    for (const auto& [key, value] : line.items()) {
        out[key] = value;
    }
    *_out << out.dump() << '\n';
}

}  // namespace Wallsmash
