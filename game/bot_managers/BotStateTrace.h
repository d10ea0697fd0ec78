#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Project::Scripts::BotManagers {

// Watches every bot enter a state: the headless simulator prints the changes. Costs one test of a
// flag per change while nobody watches.
class BotStateTrace {
public:
    using Callback = std::function<void(const Engine::GameObject& bot, std::string_view state)>;

    // One watcher at a time; an empty callback stops watching.
    static void Set(Callback callback);

    static void Entered(const Engine::GameObject& bot, std::string_view state) {
        if (_active) {
            Deliver(bot, state);
        }
    }

private:
    static void Deliver(const Engine::GameObject& bot, std::string_view state);
    static inline bool _active = false;
};

}  // namespace Project::Scripts::BotManagers
