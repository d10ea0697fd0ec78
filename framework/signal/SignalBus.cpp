#include "framework/signal/SignalBus.h"

#include <algorithm>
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

void SignalBus::GrowLists(std::size_t index) {
    const std::size_t count = std::max({index + 1, 2 * _listCount, std::size_t{16}});
    auto grown = std::make_unique<std::unique_ptr<ListBase>[]>(count);
    std::move(_lists.get(), _lists.get() + _listCount, grown.get());
    _lists = std::move(grown);
    _listCount = count;
}

void SignalBus::Clear() {
    for (std::size_t i = 0; i < _listCount; ++i) {
        std::unique_ptr<ListBase>& list = _lists[i];
        if (list && list->IsWalked()) {
            // Counted as a change, so that the walks on it notice, finish on it and drop it.
            list->clearedAt = list->walks;
            list->walks += kOneChange;
            list->pending |= ListBase::kCleared;
            _cleared.push_back(std::move(list));
        }
        list.reset();
    }
}

void SignalBus::Dispose() {
    Clear();
}

std::uint64_t SignalBus::AfterChange(ListBase& list, std::uint64_t walking,
                                     const std::type_info& record) {
    // A forgotten list changes no more: the walk finishes on it, unless it had changed before.
    // Only the change counts are compared: walks inside this one may have been under way.
    const auto changes = [](std::uint64_t word) { return word / kOneChange; };
    if ((list.pending & ListBase::kCleared) != 0 && changes(list.clearedAt) == changes(walking) &&
        changes(list.walks) == changes(walking) + 1) {
        return list.walks;
    }
    EndOtherWalk(list);
    throw CollectionModifiedError("the subscriber list of " + CallbackTrace::TypeName(record) +
                                  " was modified while it was being delivered");
}

void SignalBus::EndOtherWalk(ListBase& list) noexcept {
    --list.walks;
    if (static_cast<std::uint32_t>(list.walks) != 0) {
        return;
    }
    list.walks = 0;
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
