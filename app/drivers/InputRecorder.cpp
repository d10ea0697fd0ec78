#include "app/drivers/InputRecorder.h"

#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/KeyCode.h"

namespace Wallsmash {
namespace {

using Kind = Engine::InputEvent::Kind;

// Times are written rounded down, so that a replay delivers each event in the frame it came in:
// a script's event is due in the first frame whose game time has reached its time.
std::string TimeText(double gameTime) {
    const double t = std::floor(gameTime * 10000.0) / 10000.0;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, t);
    return std::string(text, written.ptr);
}

const char* PointerType(Kind kind) {
    switch (kind) {
        case Kind::PointerDown:
            return "down";
        case Kind::PointerMove:
            return "move";
        case Kind::PointerUp:
            return "up";
        default:
            return nullptr;
    }
}

}  // namespace

InputRecorder::InputRecorder(std::unique_ptr<Engine::InputBackend> inner, std::ostream& out)
    : _inner(std::move(inner)), _out(out) {}

void InputRecorder::Collect(const Engine::FrameClock& clock,
                            std::vector<Engine::InputEvent>& events) {
    const std::size_t first = events.size();
    if (_inner) {
        _inner->Collect(clock, events);
    }
    for (std::size_t i = first; i < events.size(); ++i) {
        const Engine::InputEvent& e = events[i];
        nlohmann::ordered_json line;
        if (const char* type = PointerType(e.kind); type != nullptr && e.button == 0) {
            line = {{"type", type}, {"x", e.position.x}, {"y", e.position.y}};
        } else if (e.kind == Kind::Wheel) {
            line = {{"type", "wheel"}, {"delta", e.wheel}};
        } else if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) {
            line = {{"type", "key"},
                    {"key", std::string(Engine::KeyName(e.key))},
                    {e.kind == Kind::KeyDown ? "down" : "up", true}};
        } else {
            // Touches and other buttons have no form in a script.
            continue;
        }
        _out << R"({"t": )" << TimeText(clock.gameTime) << ", " << line.dump().substr(1) << "\n";
    }
    _out.flush();
}

}  // namespace Wallsmash
