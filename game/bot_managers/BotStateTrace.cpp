/*
 * Holds the single watcher of bot state changes and passes each reported change on to it.
 */
#include "game/bot_managers/BotStateTrace.h"

#include <utility>

namespace Project::Scripts::BotManagers {
namespace {

// A function-local static is built on first use, so Set works even during static initialisation.
BotStateTrace::Callback& Current() {
    static BotStateTrace::Callback callback;
    return callback;
}

}  // namespace

void BotStateTrace::Set(Callback callback) {
    Current() = std::move(callback);
    // Kept in step with the callback, because Entered tests only this flag.
    _active = static_cast<bool>(Current());
}

void BotStateTrace::Deliver(const Engine::GameObject& bot, std::string_view state) {
    if (Current()) {
        Current()(bot, state);
    }
}

}  // namespace Project::Scripts::BotManagers
