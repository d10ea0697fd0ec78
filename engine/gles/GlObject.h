/*
 * Gives each GL object name a single owner, so that it is deleted once, when its owner is
 * destroyed, reset or assigned over. Moving hands the name on and leaves 0 behind, which stands
 * for holding nothing. Creating and deleting both need the GL context to be current, so owners
 * must go before the context does.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace Engine {

// Owns one GL object name and deletes it with `Delete` when it goes.
template <void (*Delete)(GLuint)>
class GlObject {
public:
    GlObject() noexcept = default;
    explicit GlObject(GLuint id) noexcept : _id(id) {}
    ~GlObject() { Reset(); }
    GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // Without this check, moving an object onto itself would delete the name it is meant to
        // keep.
        if (this != &other) {
            Reset();
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    [[nodiscard]] GLuint GetId() const noexcept { return _id; }
    [[nodiscard]] explicit operator bool() const noexcept { return _id != 0; }
    void Reset() noexcept {
        if (_id != 0) {
            Delete(_id);
            _id = 0;
        }
    }

private:
    GLuint _id = 0;
};

namespace GlDelete {
// These wrappers give GL's differing delete calls, some taking a count and an array, the one
// signature the template accepts.
inline void Buffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void VertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void Texture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void Shader(GLuint id) {
    glDeleteShader(id);
}
inline void Program(GLuint id) {
    glDeleteProgram(id);
}
}  // namespace GlDelete

using GlBuffer = GlObject<GlDelete::Buffer>;
using GlVertexArray = GlObject<GlDelete::VertexArray>;
using GlTexture = GlObject<GlDelete::Texture>;
using GlShader = GlObject<GlDelete::Shader>;
using GlProgram = GlObject<GlDelete::Program>;

[[nodiscard]] inline GlBuffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
[[nodiscard]] inline GlVertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}
[[nodiscard]] inline GlTexture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}

}  // namespace Engine
