/*
 * Holds a surface's colour, shader name and two separate tables of named parameters, one of
 * vectors and one of floats. Setting a name again overwrites its value in that table only. Reading
 * never adds an entry, so HasProperty can tell an unset parameter from one set to zero.
 */
#pragma once
// What a surface looks like: a colour and named parameters that its shader reads.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Engine {

class Material {
public:
    explicit Material(std::string name = "Material") : _name(std::move(name)) {}

    [[nodiscard]] const std::string& GetName() const noexcept { return _name; }
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string shader = "Standard";

    void SetVector(std::string_view name, glm::vec4 value) { _vectors[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    // Zero for a parameter that was never set, as shaders read unset parameters.
    [[nodiscard]] glm::vec4 GetVector(std::string_view name) const {
        auto it = _vectors.find(name);
        return it == _vectors.end() ? glm::vec4(0.0f) : it->second;
    }
    [[nodiscard]] float GetFloat(std::string_view name) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? 0.0f : it->second;
    }
    // True if either table has the name; `color` and `shader` are plain members and are not found
    // here.
    [[nodiscard]] bool HasProperty(std::string_view name) const {
        return _vectors.contains(name) || _floats.contains(name);
    }
    [[nodiscard]] const std::map<std::string, glm::vec4, std::less<>>& GetVectors() const noexcept {
        return _vectors;
    }
    [[nodiscard]] const std::map<std::string, float, std::less<>>& GetFloats() const noexcept {
        return _floats;
    }

private:
    std::string _name;
    // The transparent comparator std::less<> lets find and contains take a string_view without
    // building a std::string; with the default comparator those lookups would not compile.
    std::map<std::string, glm::vec4, std::less<>> _vectors;
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace Engine
