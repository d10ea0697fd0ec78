/*
 * Compiles a vertex and a fragment source, links them into one program and sets that program's
 * uniforms by name. Both stages are compiled before the link, and the status is read back after
 * each step, because GL reports a failed compile or link only there and in the info log. A failure
 * throws, so a constructed object holds a linked program. The setters write to the program in use,
 * so Use() has to come before them.
 */
#include "engine/gles/ShaderProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/gles/RenderError.h"

namespace Engine {
namespace {

GlShader Compile(const std::string& program, GLenum kind, std::string_view source) {
    GlShader shader(glCreateShader(kind));
    if (!shader) {
        throw RenderError("shader program '" + program + "': glCreateShader failed");
    }
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed along because a string_view need not end in a zero.
    glShaderSource(shader.GetId(), 1, &text, &length);
    glCompileShader(shader.GetId());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.GetId(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint size = 0;
        glGetShaderiv(shader.GetId(), GL_INFO_LOG_LENGTH, &size);
        // GL counts the closing zero in the length and gives 0 when there is no log; one zeroed
        // byte at least keeps log.data() a valid string.
        std::vector<char> log(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        glGetShaderInfoLog(shader.GetId(), static_cast<GLsizei>(log.size()), nullptr, log.data());
        throw RenderError("shader program '" + program + "': the " +
                          (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                          " shader does not compile: " + log.data());
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource,
                             std::string_view fragmentSource)
    : _name(std::move(name)) {
    const GlShader vertex = Compile(_name, GL_VERTEX_SHADER, vertexSource);
    const GlShader fragment = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    _program = GlProgram(glCreateProgram());
    // The link reads the attached shaders; the linked program no longer needs them, so both
    // handles can end with the constructor.
    glAttachShader(_program.GetId(), vertex.GetId());
    glAttachShader(_program.GetId(), fragment.GetId());
    glLinkProgram(_program.GetId());
    GLint ok = GL_FALSE;
    glGetProgramiv(_program.GetId(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint size = 0;
        glGetProgramiv(_program.GetId(), GL_INFO_LOG_LENGTH, &size);
        std::vector<char> log(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        glGetProgramInfoLog(_program.GetId(), static_cast<GLsizei>(log.size()), nullptr,
                            log.data());
        throw RenderError("shader program '" + _name + "' does not link: " + log.data());
    }
}

// A name that is no active uniform has location -1, which GL ignores without an error.
void ShaderProgram::Set(const char* name, const glm::mat4& value) const noexcept {
    glUniformMatrix4fv(GetUniformLocation(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, glm::vec4 value) const noexcept {
    glUniform4fv(GetUniformLocation(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, glm::vec3 value) const noexcept {
    glUniform3fv(GetUniformLocation(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, glm::vec2 value) const noexcept {
    glUniform2fv(GetUniformLocation(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, float value) const noexcept {
    glUniform1f(GetUniformLocation(name), value);
}
// Samplers are set through this overload as well, with the number of their texture unit.
void ShaderProgram::Set(const char* name, int value) const noexcept {
    glUniform1i(GetUniformLocation(name), value);
}

}  // namespace Engine
