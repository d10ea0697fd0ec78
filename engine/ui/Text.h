#pragma once
// A UI text: a string drawn at a font size, colour and alignment inside its layout rectangle.

#include <cstddef>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    // The most characters a text may hold in data.
    static constexpr std::size_t kMaxLength = 10000;

    Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    float fontSize = 14.0f;  // canvas units
    Alignment alignment = Alignment::UpperLeft;
};

}  // namespace Engine
