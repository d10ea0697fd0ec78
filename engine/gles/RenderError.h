#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Raised when drawing cannot be set up: no window or GL context, a shader that fails to build, a
// font that cannot be read. The message names what failed.
class RenderError : public std::runtime_error {
public:
    explicit RenderError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Engine
