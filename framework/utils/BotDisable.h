#pragma once

#include "engine/core/Behaviour.h"

// Carried by some bot objects in the scenes; does nothing.
class BotDisable : public Engine::Behaviour {};
