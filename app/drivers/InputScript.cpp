#include "app/drivers/InputScript.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Wallsmash {
namespace {

using Json = nlohmann::json;

std::optional<InputScriptEntry::Type> TypeFromName(const std::string& name) {
    using T = InputScriptEntry::Type;
    if (name == "down")
        return T::Down;
    if (name == "move")
        return T::Move;
    if (name == "up")
        return T::Up;
    if (name == "wheel")
        return T::Wheel;
    if (name == "key")
        return T::Key;
    return std::nullopt;
}

// The type test must come first: get<double>() throws on a string or an object, and the values
// come straight from the file.
bool IsFiniteNumber(const Json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// One line into one entry, or the reason it is not one.
std::optional<std::string> ReadEntry(const Json& j, InputScriptEntry& e) {
    if (!j.is_object()) {
        return "an event is a JSON object";
    }
    if (!j.contains("t") || !IsFiniteNumber(j["t"]) || j["t"].get<double>() < 0.0) {
        return "\"t\" must be a number of game seconds, 0 or more";
    }
    e.t = j["t"].get<double>();
    if (!j.contains("type") || !j["type"].is_string()) {
        return "\"type\" must be one of down, move, up, wheel, key";
    }
    auto type = TypeFromName(j["type"].get<std::string>());
    if (!type) {
        return "unknown \"type\" \"" + j["type"].get<std::string>() + "\"";
    }
    e.type = *type;
    using T = InputScriptEntry::Type;
    if (e.type == T::Down || e.type == T::Move || e.type == T::Up) {
        // Either coordinate selects the position form, so a lone "x" is an error even beside a
        // good "target". With both coordinates given, a "target" is ignored.
        bool hasXY = j.contains("x") || j.contains("y");
        if (hasXY) {
            if (!j.contains("x") || !j.contains("y") || !IsFiniteNumber(j["x"]) ||
                !IsFiniteNumber(j["y"])) {
                return "\"x\" and \"y\" must both be numbers";
            }
            e.position = glm::vec2(j["x"].get<float>(), j["y"].get<float>());
        } else if (j.contains("target") && j["target"].is_string() &&
                   !j["target"].get<std::string>().empty()) {
            e.target = j["target"].get<std::string>();
        } else {
            return "a pointer event needs \"x\" and \"y\", or a \"target\"";
        }
    } else if (e.type == T::Wheel) {
        if (!j.contains("delta") || !IsFiniteNumber(j["delta"])) {
            return "a wheel event needs a number \"delta\"";
        }
        e.delta = j["delta"].get<float>();
    } else {
        if (!j.contains("key") || !j["key"].is_string()) {
            return "a key event needs a \"key\" name";
        }
        auto key = Engine::KeyFromName(j["key"].get<std::string>());
        if (!key) {
            return "unknown \"key\" \"" + j["key"].get<std::string>() + "\"";
        }
        e.key = *key;
        // Only a literal true counts: "down": false on its own leaves both flags false and is
        // refused, not taken as a release.
        bool down = j.contains("down") && j["down"].is_boolean() && j["down"].get<bool>();
        bool up = j.contains("up") && j["up"].is_boolean() && j["up"].get<bool>();
        if (down == up) {
            return "a key event needs exactly one of \"down\": true or \"up\": true";
        }
        e.keyDown = down;
    }
    return std::nullopt;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Blank lines are counted before they are skipped, so the number in an error matches the
        // line in the file.
        ++lineNo;
        // Text ending in a newline gets one last empty pass, skipped as blank; with no newline
        // left, start passes the size and ends the loop.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        // The false turns exceptions off: broken JSON comes back as a discarded value, so a bad
        // line costs only itself.
        Json j = Json::parse(line, nullptr, false);
        InputScriptEntry entry;
        std::optional<std::string> problem =
            j.is_discarded() ? std::optional<std::string>("not valid JSON") : ReadEntry(j, entry);
        if (problem) {
            script.errors.push_back("line " + std::to_string(lineNo) + ": " + *problem);
            continue;
        }
        script.entries.push_back(std::move(entry));
    }
    // Collect stops at the first entry not yet due, so an entry at 1.0 left behind one at 2.0
    // would come a second late. Stability keeps a press ahead of a release written after it with
    // the same time.
    std::stable_sort(
        script.entries.begin(), script.entries.end(),
        [](const InputScriptEntry& a, const InputScriptEntry& b) { return a.t < b.t; });
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    const Engine::FileText file = Engine::FileText::Read(path, kMaxFileBytes);
    if (!file.IsOk()) {
        InputScript script;
        script.errors.push_back(path + ": " + file.error);
        // Bad lines alone leave this false, so a caller can tell a file that gave no text from one
        // with mistakes in it.
        script.unreadable = true;
        return script;
    }
    InputScript script = Parse(file.text);
    for (std::string& e : script.errors) {
        e = path + ": " + e;
    }
    return script;
}

InputScriptBackend::InputScriptBackend(InputScript script, const Engine::Runtime& runtime)
    : _script(std::move(script)), _runtime(&runtime) {}

void InputScriptBackend::Collect(const Engine::FrameClock& clock,
                                 std::vector<Engine::InputEvent>& events) {
    using T = InputScriptEntry::Type;
    while (_next < _script.entries.size() && _script.entries[_next].t <= clock.gameTime + 1e-9) {
        const InputScriptEntry& e = _script.entries[_next++];
        glm::vec2 position = _lastPosition;
        if (e.position) {
            position = *e.position;
        } else if (!e.target.empty()) {
            Engine::Scene* scene = _runtime->TryGetActiveScene();
            Engine::GameObject* object = scene != nullptr ? scene->FindByPath(e.target) : nullptr;
            Engine::RectTransform* rect =
                object ? object->GetComponent<Engine::RectTransform>() : nullptr;
            if (rect == nullptr) {
                Engine::Log::Warning("input script: no UI object at \"" + e.target +
                                     "\"; the event is skipped");
                continue;
            }
            position = rect->GetScreenRect().GetCenter();
        }
        switch (e.type) {
            case T::Down:
                events.push_back(
                    Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerDown, position));
                _lastPosition = position;
                break;
            case T::Move:
                events.push_back(
                    Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerMove, position));
                _lastPosition = position;
                break;
            case T::Up:
                events.push_back(
                    Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerUp, position));
                _lastPosition = position;
                break;
            case T::Wheel:
                events.push_back(Engine::InputEvent::Scroll(e.delta));
                break;
            case T::Key:
                events.push_back(Engine::InputEvent::Key(
                    e.keyDown ? Engine::InputEvent::Kind::KeyDown : Engine::InputEvent::Kind::KeyUp,
                    e.key));
                break;
        }
    }
}

}  // namespace Wallsmash
