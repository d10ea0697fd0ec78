#pragma once
// The signal trace printer: a fired signal's fields as a JSON object, in the record's order, as the
// simulator prints them. Header only, on the framework's signal hook: a program that prints the
// trace links the framework (the drivers' library itself stands on the engine alone).

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "framework/signal/SignalFieldSink.h"
#include "framework/signal/SignalObserver.h"

namespace Wallsmash {

// Vectors print as arrays of their components; pictures and references as their path, or null.
// Floats that are not finite have no JSON number and print as null, as the JSON library does.
class SignalJson final : public Template::Scripts::Signal::SignalFieldSink {
public:
    [[nodiscard]] static nlohmann::ordered_json Fields(
        const Template::Scripts::Signal::FiredSignal& fired) {
        SignalJson sink;
        fired.VisitFields(sink);
        return std::move(sink._fields);
    }

    void Bool(std::string_view name, bool value) override { Set(name, value); }
    void Int(std::string_view name, std::int32_t value) override { Set(name, value); }
    void Float(std::string_view name, float value) override { Set(name, Decimal(value)); }
    void Text(std::string_view name, std::string_view value) override {
        Set(name, std::string(value));
    }
    void Vec2(std::string_view name, const glm::vec2& value) override {
        Set(name, nlohmann::ordered_json::array({Decimal(value.x), Decimal(value.y)}));
    }
    void Vec3(std::string_view name, const glm::vec3& value) override {
        Set(name,
            nlohmann::ordered_json::array({Decimal(value.x), Decimal(value.y), Decimal(value.z)}));
    }
    void Null(std::string_view name) override { Set(name, nullptr); }

private:
    // The shortest decimal that reads back as the float, so that 0.1f prints as 0.1 and not as
    // the double it widens to.
    [[nodiscard]] static double Decimal(float value) {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value);
        double shown = value;
        std::from_chars(text, written.ptr, shown);
        return shown;
    }

    template <class V>
    void Set(std::string_view name, V&& value) {
        _fields[std::string(name)] = std::forward<V>(value);
    }

    nlohmann::ordered_json _fields = nlohmann::ordered_json::object();
};

}  // namespace Wallsmash
