#pragma once

#include <cstdint>
#include <string_view>

#include <glm/fwd.hpp>

namespace Template::Scripts::Signal {

// Where the fields of a fired record go, one call per field in the record's declaration order. A
// tracer (a printer, a test) implements it; references arrive as their path, or as Null when
// they refer to nothing.
class SignalFieldSink {
public:
    virtual ~SignalFieldSink() = default;

    virtual void Bool(std::string_view name, bool value) = 0;
    virtual void Int(std::string_view name, std::int32_t value) = 0;
    virtual void Float(std::string_view name, float value) = 0;
    virtual void Text(std::string_view name, std::string_view value) = 0;
    virtual void Vec2(std::string_view name, const glm::vec2& value) = 0;
    virtual void Vec3(std::string_view name, const glm::vec3& value) = 0;
    virtual void Null(std::string_view name) = 0;

protected:
    SignalFieldSink() = default;
    SignalFieldSink(const SignalFieldSink&) = default;
    SignalFieldSink& operator=(const SignalFieldSink&) = default;
};

}  // namespace Template::Scripts::Signal
