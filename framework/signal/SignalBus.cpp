#include "framework/signal/SignalBus.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"
#include "framework/signal/CallbackTrace.h"

namespace Template::Scripts::Signal {

namespace Detail {
std::size_t NextRecordTypeIndex() noexcept {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace Detail

SignalBus::~SignalBus() = default;

SignalBus::WalkScope::~WalkScope() {
    if (--_list.walkers == 0 && _list.hasRemoved) {
        _list.EraseRemoved();
    }
    // The list may live in _cleared, so it is not touched after this.
    if (--_bus._walks == 0) {
        _bus._cleared.clear();
    }
}

void SignalBus::Clear() {
    if (_walks > 0) {
        for (auto& list : _lists) {
            if (list) {
                _cleared.push_back(std::move(list));
            }
        }
    }
    _lists.clear();
}

void SignalBus::Dispose() {
    Clear();
}

void SignalBus::RaiseModified(const std::type_info& record) {
    throw CollectionModifiedError("the subscriber list of " + CallbackTrace::TypeName(record) +
                                  " was modified while it was being delivered");
}

void SignalBus::ReportFailure(const std::type_info& record, const Engine::Object* receiver,
                              const char* failure) {
    Engine::Log::Error(CallbackTrace::Text(
        "SignalBus.Fire<" + CallbackTrace::TypeName(record) + ">", receiver, failure));
}

}  // namespace Template::Scripts::Signal
