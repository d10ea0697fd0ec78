#pragma once

#include "engine/core/Behaviour.h"

namespace Project::Scripts::Editor {

// An editing tool for texture formats; does nothing in the running game.
class ChangeAllTexdtuireToDTX5 : public Engine::Behaviour {};

}  // namespace Project::Scripts::Editor
