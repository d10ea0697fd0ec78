#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace GradientSkybox {

// A colour that changes along 0..1: colour keys and alpha keys, each at a time, blended between.
class Gradient {
public:
    enum class Mode { Blend, Fixed };

    struct ColorKey {
        glm::vec3 color{1.0f};
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    // White and opaque from end to end.
    Gradient();

    // Keys are kept in time order, times limited to 0..1; an empty list keeps the present keys.
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    [[nodiscard]] const std::vector<ColorKey>& GetColorKeys() const noexcept { return _colorKeys; }
    [[nodiscard]] const std::vector<AlphaKey>& GetAlphaKeys() const noexcept { return _alphaKeys; }

    Mode mode = Mode::Blend;

    // Time is limited to 0..1. Before the first key its value holds, after the last the last's.
    // Between two keys Blend mixes them linearly; Fixed takes the later key's value.
    [[nodiscard]] glm::vec4 Evaluate(float time) const noexcept;

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
};

}  // namespace GradientSkybox
