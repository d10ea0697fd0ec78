#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/gles/GlObject.h"

namespace Engine {

// A linked vertex and fragment shader pair; building one that fails throws RenderError with the
// program's name and the compiler's log.
class ShaderProgram {
public:
    ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const noexcept { glUseProgram(_program.GetId()); }
    [[nodiscard]] GLint GetUniformLocation(const char* name) const noexcept {
        return glGetUniformLocation(_program.GetId(), name);
    }
    void Set(const char* name, const glm::mat4& value) const noexcept;
    void Set(const char* name, glm::vec4 value) const noexcept;
    void Set(const char* name, glm::vec3 value) const noexcept;
    void Set(const char* name, glm::vec2 value) const noexcept;
    void Set(const char* name, float value) const noexcept;
    void Set(const char* name, int value) const noexcept;

private:
    std::string _name;
    GlProgram _program;
};

}  // namespace Engine
