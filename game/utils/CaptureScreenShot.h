#pragma once

#include "engine/core/Behaviour.h"

namespace Project::Utils {

// An editing tool for screenshots; does nothing in the running game.
class CaptureScreenShot : public Engine::Behaviour {};

}  // namespace Project::Utils
