/*
 * Keeps two independent key lists, one for colour and one for alpha, and samples both at the same
 * time with the same mode. SetKeys limits and sorts a list before storing it, and sampling relies
 * on that order and on neither list being empty.
 */
#include "framework/utils/Gradient.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace GradientSkybox {
namespace {
// NaN becomes 0 first, since clamp would let it through and it would break the ordering the sort
// needs.
float Unit(float t) noexcept {
    return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
}

template <class Key>
void Normalise(std::vector<Key>& keys) {
    for (Key& key : keys) {
        key.time = Unit(key.time);
    }
    // Stable, so keys sharing a time keep their given order: in Blend mode two at 0.5 make a hard
    // step, the first holding at 0.5 and the second taking over just after.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Value of sorted keys at t; read(key) gives a key's value.
template <class Key, class Read>
auto Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Read read) noexcept {
    if (t <= keys.front().time) {
        return read(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        if (t <= next.time) {
            const Key& previous = keys[i - 1];
            if (mode == Gradient::Mode::Fixed) {
                return read(next);
            }
            const float span = next.time - previous.time;
            // Keys at 0.2 and 0.6 with t at 0.3 give f = 0.25.
            const float f = span > 0.0f ? (t - previous.time) / span : 1.0f;
            return read(previous) + (read(next) - read(previous)) * f;
        }
    }
    return read(keys.back());
}
}  // namespace

Gradient::Gradient()
    : _colorKeys{{glm::vec3(1.0f), 0.0f}, {glm::vec3(1.0f), 1.0f}},
      _alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    if (!colorKeys.empty()) {
        Normalise(colorKeys);
        _colorKeys = std::move(colorKeys);
    }
    if (!alphaKeys.empty()) {
        Normalise(alphaKeys);
        _alphaKeys = std::move(alphaKeys);
    }
}

glm::vec4 Gradient::Evaluate(float time) const noexcept {
    const float t = Unit(time);
    const glm::vec3 rgb = Sample(_colorKeys, t, mode, [](const ColorKey& k) { return k.color; });
    const float a = Sample(_alphaKeys, t, mode, [](const AlphaKey& k) { return k.alpha; });
    return {rgb, a};
}

}  // namespace GradientSkybox
