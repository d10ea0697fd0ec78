#pragma once

#include "engine/core/Behaviour.h"

namespace Template::Scripts::Utils {

// An editing tool for clearing the preference store; does nothing in the running game.
class ClearPrefs : public Engine::Behaviour {};

}  // namespace Template::Scripts::Utils
