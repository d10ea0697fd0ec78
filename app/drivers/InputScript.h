#pragma once
// An input script: JSON lines of pointer, wheel and key events at game times, as the headless
// simulator and the windowed game replay them. A pointer event may name a UI object instead of a
// position; it then means the centre of that object's rectangle when the event is due.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"

namespace Engine {
class Runtime;
}

namespace Wallsmash {

struct InputScriptEntry {
    enum class Type { Down, Move, Up, Wheel, Key };
    double t = 0.0;
    Type type = Type::Down;
    std::optional<glm::vec2> position;  // pixels, origin at the lower left
    std::string target;                 // path of a UI object, used when there is no position
    float delta = 0.0f;                 // wheel notches
    Engine::KeyCode key = Engine::KeyCode::None;
    bool keyDown = true;
};

struct InputScript {
    // A script is read whole: at most this large.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    std::vector<InputScriptEntry>
        entries;                      // in the order of their times; equal times keep file order
    std::vector<std::string> errors;  // "line N: what is wrong"
    // The file itself could not be read (errors says why): it is missing, is not a regular file,
    // or is larger than kMaxFileBytes.
    bool unreadable = false;

    // Reads every line; a bad line is reported and skipped, the rest is kept.
    [[nodiscard]] static InputScript Parse(std::string_view text);
    // The script in the file at `path`; its errors name the file.
    [[nodiscard]] static InputScript Load(const std::string& path);
};

// Replays a script: each entry is delivered at the start of the first frame whose game time has
// reached its time. Targets are looked up in the runtime's open scene when their entry is due; the
// runtime must outlive the backend.
class InputScriptBackend final : public Engine::InputBackend {
public:
    InputScriptBackend(InputScript script, const Engine::Runtime& runtime);
    void Collect(const Engine::FrameClock& clock, std::vector<Engine::InputEvent>& events) override;
    [[nodiscard]] bool IsFinished() const noexcept { return _next >= _script.entries.size(); }

private:
    InputScript _script;
    const Engine::Runtime* _runtime;
    std::size_t _next = 0;
    glm::vec2 _lastPosition{0.0f};
};

}  // namespace Wallsmash
