#pragma once

#include "framework/di/InjectedMono.h"

namespace Template::Scripts::Levels {

// The scene's level progression, injected into every InjectedMono; its behaviour is still to come.
class SceneProgression : public DI::InjectedMono {};

}  // namespace Template::Scripts::Levels
