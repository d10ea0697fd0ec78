#pragma once

#include "engine/core/Behaviour.h"

// Marks a bot's hammer object, so that the bot's state machine can find it among its children.
class Hammer : public Engine::Behaviour {};
