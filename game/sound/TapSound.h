#pragma once

#include "engine/core/Component.h"

namespace Project::Scripts::Sound {

// On a button: its action Play, bound first in the button's click list, gives the tap.
class TapSound : public Engine::Component {
public:
    void Play();
};

}  // namespace Project::Scripts::Sound
