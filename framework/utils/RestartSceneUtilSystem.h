#pragma once

#include "engine/core/Behaviour.h"

namespace Template::Scripts::Utils {

// Carried by some scene objects; does nothing in the running game.
class RestartSceneUtilSystem : public Engine::Behaviour {};

}  // namespace Template::Scripts::Utils
