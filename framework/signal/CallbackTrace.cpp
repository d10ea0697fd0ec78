/*
 * Builds the one-line description of a failed callback. Text joins the failure, the site and the
 * receiver, which ReceiverName words by its kind with the help of TypeName.
 */
#include "framework/signal/CallbackTrace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Template::Scripts::Signal {

std::string CallbackTrace::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string CallbackTrace::ReceiverName(const Engine::Object* receiver) {
    if (receiver == nullptr) {
        return "a destroyed receiver";
    }
    if (const auto* component = dynamic_cast<const Engine::Component*>(receiver)) {
        // Dereferencing makes typeid give the object's actual class, not Component.
        return "'" + component->GetGameObject().GetName() + "' (" + TypeName(typeid(*component)) +
               ")";
    }
    if (const auto* object = dynamic_cast<const Engine::GameObject*>(receiver)) {
        return "'" + object->GetName() + "'";
    }
    return TypeName(typeid(*receiver));
}

std::string CallbackTrace::Text(std::string_view site, const Engine::Object* receiver,
                                std::string_view failure) {
    // For example: callback failed: bad index | at SignalBus.Fire<Hit> -> 'Bot' (BotController).
    std::string text = "callback failed: ";
    text += failure;
    text += " | at ";
    text += site;
    text += " -> ";
    text += ReceiverName(receiver);
    return text;
}

}  // namespace Template::Scripts::Signal
