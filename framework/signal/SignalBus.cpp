#include "framework/signal/SignalBus.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"
#include "framework/signal/CallbackTrace.h"

namespace Template::Scripts::Signal {

namespace Detail {
std::size_t DrawRecordTypeIndex(std::atomic<std::size_t>& slot) noexcept {
    static std::atomic<std::size_t> next{1};
    const std::size_t drawn = next.fetch_add(1, std::memory_order_relaxed);
    std::size_t expected = 0;
    // Should two threads draw for one type at once, the first number stored stands.
    return slot.compare_exchange_strong(expected, drawn, std::memory_order_relaxed) ? drawn
                                                                                    : expected;
}
}  // namespace Detail

SignalBus::~SignalBus() = default;

void SignalBus::Clear() {
    for (auto& list : _lists) {
        if (list && list->walkers > 0) {
            // Counted as a change, so that the walks on it notice and keep it until they end.
            list->clearedAt = list->version++;
            list->pending |= ListBase::kCleared;
            _cleared.push_back(std::move(list));
        }
    }
    _lists.clear();
}

void SignalBus::Dispose() {
    Clear();
}

std::uint64_t SignalBus::AfterChange(ListBase& list, std::uint64_t version,
                                     std::uint32_t outerWalks, const std::type_info& record) {
    // A forgotten list changes no more: the walk finishes on it, unless it had changed before.
    if ((list.pending & ListBase::kCleared) != 0 && list.clearedAt == version &&
        list.version == version + 1) {
        return list.version;
    }
    EndWalk(list, outerWalks);
    throw CollectionModifiedError("the subscriber list of " + CallbackTrace::TypeName(record) +
                                  " was modified while it was being delivered");
}

void SignalBus::Tidy(ListBase& list) noexcept {
    if ((list.pending & ListBase::kRemoved) != 0) {
        list.EraseRemoved();
    }
    if ((list.pending & ListBase::kCleared) != 0) {
        std::erase_if(_cleared, [&](const auto& held) { return held.get() == &list; });
    }
}

void SignalBus::ReportFailure(const std::type_info& record, const Engine::Object* receiver,
                              const char* failure) noexcept {
    try {
        Engine::Log::Error(CallbackTrace::Text(
            "SignalBus.Fire<" + CallbackTrace::TypeName(record) + ">", receiver, failure));
    } catch (...) {
        // No memory left for the line itself: delivery goes on all the same.
    }
}

}  // namespace Template::Scripts::Signal
