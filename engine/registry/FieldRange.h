#pragma once

#include <string>

#include <glm/glm.hpp>

namespace Engine {

// A closed range of numbers for the rule of a data field (FieldsBuilder::Require), and the words
// a value outside it is reported in: `.Require<int>(kCount, kCount.GetRule())`. A vector is in
// range when every component is; a value that is not a number is in none.
class FieldRange {
public:
    constexpr FieldRange(double min, double max) noexcept : _min(min), _max(max) {}

    [[nodiscard]] constexpr bool operator()(double v) const noexcept {
        return v >= _min && v <= _max;
    }
    [[nodiscard]] constexpr bool operator()(glm::vec2 v) const noexcept {
        return (*this)(v.x) && (*this)(v.y);
    }
    [[nodiscard]] constexpr bool operator()(glm::vec3 v) const noexcept {
        return (*this)(v.x) && (*this)(v.y) && (*this)(v.z);
    }

    // "must be from 0 to 10000"; for a vector, "every component must be from 0 to 10000".
    [[nodiscard]] std::string GetRule() const;
    [[nodiscard]] std::string GetComponentRule() const;

private:
    double _min;
    double _max;
};

}  // namespace Engine
