#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {
class Object;
}

namespace Template::Scripts::Signal {

// The text that stands for a stack trace when a guarded callback fails: where it ran, for which
// receiver, and what went wrong, on one line.
struct CallbackTrace {
    // A readable, namespace-qualified name for a type.
    [[nodiscard]] static std::string TypeName(const std::type_info& type);
    // "'Bot' (BotController)" for a component, "'Bot'" for a scene object, the type otherwise.
    [[nodiscard]] static std::string ReceiverName(const Engine::Object* receiver);
    [[nodiscard]] static std::string Text(std::string_view site, const Engine::Object* receiver,
                                          std::string_view failure);
};

}  // namespace Template::Scripts::Signal
