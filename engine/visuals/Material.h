#pragma once
// What a surface looks like: a colour, named parameters and keywords that its shader reads, and
// the drawing-order queue it asks for.

#include <map>
#include <memory>
#include <set>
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
    // The drawing-order queue asked for, lower first; -1 leaves it to the shader.
    int renderQueue = -1;

    void SetVector(std::string_view name, glm::vec4 value) { _vectors[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    void SetInt(std::string_view name, int value) { _ints[std::string(name)] = value; }
    // Zero for a parameter that was never set, as shaders read unset parameters.
    [[nodiscard]] glm::vec4 GetVector(std::string_view name) const {
        auto it = _vectors.find(name);
        return it == _vectors.end() ? glm::vec4(0.0f) : it->second;
    }
    [[nodiscard]] float GetFloat(std::string_view name) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? 0.0f : it->second;
    }
    [[nodiscard]] int GetInt(std::string_view name) const {
        auto it = _ints.find(name);
        return it == _ints.end() ? 0 : it->second;
    }
    [[nodiscard]] bool HasProperty(std::string_view name) const {
        return _vectors.contains(name) || _floats.contains(name) || _ints.contains(name);
    }
    [[nodiscard]] const std::map<std::string, glm::vec4, std::less<>>& GetVectors() const noexcept {
        return _vectors;
    }
    [[nodiscard]] const std::map<std::string, float, std::less<>>& GetFloats() const noexcept {
        return _floats;
    }
    [[nodiscard]] const std::map<std::string, int, std::less<>>& GetInts() const noexcept {
        return _ints;
    }

    // Shader keywords switch variants of the shader on; a keyword never enabled is off.
    void EnableKeyword(std::string_view keyword) { _keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) {
        if (auto it = _keywords.find(keyword); it != _keywords.end()) {
            _keywords.erase(it);
        }
    }
    [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const {
        return _keywords.contains(keyword);
    }
    [[nodiscard]] const std::set<std::string, std::less<>>& GetKeywords() const noexcept {
        return _keywords;
    }

private:
    std::string _name;
    std::map<std::string, glm::vec4, std::less<>> _vectors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
    std::set<std::string, std::less<>> _keywords;
};

}  // namespace Engine
