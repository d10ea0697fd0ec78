/*
 * Keeps the one hook that Set replaces and Notify calls, and derives short type names from RTTI.
 */
#include "framework/signal/SignalObserver.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Template::Scripts::Signal {
namespace {
SignalObserver::Hook& GetHook() {
    // Built on first use, so static initializers elsewhere can already call Set.
    static SignalObserver::Hook hook;
    return hook;
}
}  // namespace

std::string FiredSignal::Type() const {
    return SignalObserver::ShortName(*_type);
}

void SignalObserver::Set(Hook hook) {
    GetHook() = std::move(hook);
    _active = static_cast<bool>(GetHook());
}

void SignalObserver::Notify(const FiredSignal& fired) {
    // Calling an empty std::function would throw.
    if (GetHook()) {
        GetHook()(fired);
    }
}

std::string SignalObserver::ShortName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so free must release the buffer.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::size_t colon = name.rfind("::");
    // In "Outer::Quiet" the last "::" is at 5, so substr(7) leaves "Quiet".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Template::Scripts::Signal
