#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/signal/CollectionModifiedError.h"
#include "framework/signal/SignalObserver.h"

namespace Template::Scripts::Signal {

namespace Detail {
// A dense number per record type, from 1, drawn on first use, so that finding a type's list is one
// array access. 0 stands for "not drawn yet": no list is ever kept at 0, so the lookup's own test
// for a missing list covers it, with no test of its own.
template <class T>
inline std::atomic<std::size_t> recordTypeIndex{0};

[[nodiscard]] std::size_t DrawRecordTypeIndex(std::atomic<std::size_t>& slot) noexcept;

template <class T>
[[nodiscard]] std::size_t RecordTypeIndex() noexcept {
    const std::size_t index = recordTypeIndex<T>.load(std::memory_order_relaxed);
    return index != 0 ? index : DrawRecordTypeIndex(recordTypeIndex<T>);
}

// A std::function, which unlike a lambda may be empty.
template <class F>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};
}  // namespace Detail

// The scene-wide typed publish/subscribe channel: each record type is a channel, and every
// callback is bound to a receiver object whose destruction silences it.
class SignalBus : public Engine::Object {
public:
    SignalBus() = default;
    ~SignalBus() override;

    // Appends a callback taking its own copy of a T; no check for duplicates.
    template <class T, class F>
    SignalBus& Sub(Engine::Handle<Engine::Object> receiver, F&& callBack);
    // Appends a method of the receiver: bus.Sub(*this, &Wall::OnFinishLevel).
    template <class R, class Arg>
    SignalBus& Sub(R& receiver, void (R::*method)(Arg));
    // Removes the first entry made by Sub with the same receiver and method.
    template <class R, class Arg>
    SignalBus& UnSub(R& receiver, void (R::*method)(Arg));

    // Calls every live callback of T in subscription order, each with its own copy of the record.
    // A failing callback is logged and delivery goes on; a change to T's list during the walk
    // stops it with CollectionModifiedError.
    template <class T>
    SignalBus& Fire(const T& data);

    // Whether a Fire of T now would reach anyone: a live receiver subscribed to T.
    template <class T>
    [[nodiscard]] bool HasReceivers() const noexcept;

    // Forgets every list of every type; a delivery under way finishes on the list it walks.
    void Clear();
    virtual void Dispose();

private:
    // A member function pointer, or a small callable, kept inside the entry.
    using Storage = std::array<unsigned char, 2 * sizeof(void*)>;

    // Holds a callable that cannot live inside its entry, at an address that never moves.
    struct BoxBase {
        virtual ~BoxBase() = default;
    };
    template <class C>
    struct Box final : BoxBase {
        explicit Box(C c) : callable(std::move(c)) {}
        C callable;
    };

    // How an entry is called. Methods of engine objects that take the record by value or by
    // const reference are called in place, through their member pointer seen from Object: one
    // indirect call, as a delegate makes. Everything else goes through a thunk.
    enum class Kind : std::uint8_t { Thunk, MethodByValue, MethodByRef, Removed };

    template <class T>
    using MethodByValue = void (Engine::Object::*)(T);
    template <class T>
    using MethodByRef = void (Engine::Object::*)(const T&);

    // One subscription, in one cache line. What a delivery reads comes first; what a failure or
    // UnSub needs after.
    template <class T>
    struct Entry {
        using Call = void (*)(const Entry& entry, const T& data);

        Engine::ObjectId receiverId;  // zeroed when taken out, so that walks skip the entry
        Kind kind = Kind::Thunk;
        Engine::Object* receiver = nullptr;
        alignas(void*) Storage storage{};  // the member pointer, or a small callable
        Call call = nullptr;
        void* target = nullptr;  // the receiver as its own class, or the boxed callable
        std::unique_ptr<BoxBase> box;
    };

    // What a walk needs to know of its list is one word: the walks under way on it in the low
    // half, and in the high half the changes made to it while it was walked. Outside walks the
    // word is 0, so the outermost walk puts back a constant rather than the value it read, and
    // back-to-back deliveries do not wait on each other's store.
    static constexpr std::uint64_t kOneChange = std::uint64_t{1} << 32;

    // What the list of every record type has: its walk word and what the end of a walk tidies.
    struct ListBase {
        virtual ~ListBase() = default;
        virtual void EraseRemoved() noexcept = 0;
        [[nodiscard]] bool IsWalked() const noexcept { return walks != 0; }

        static constexpr std::uint8_t kRemoved = 1;  // entries taken out during a walk
        static constexpr std::uint8_t kCleared = 2;  // forgotten by Clear during a walk

        std::uint64_t walks = 0;
        std::uint64_t clearedAt = 0;  // the word when Clear forgot the list
        std::uint8_t pending = 0;     // what the end of the outermost walk tidies up
    };

    // Entries sit side by side; appending during a walk may move them, so a callback never runs
    // from its entry's memory: a method's receiver and member pointer and a small callable are
    // copied out before the call, larger callables live in a box of their own.
    template <class T>
    struct List final : ListBase {  // the subscriptions to T, in order
        std::vector<Entry<T>> entries;
        void EraseRemoved() noexcept override {
            std::erase_if(entries, [](const Entry<T>& e) { return e.kind == Kind::Removed; });
            pending &= static_cast<std::uint8_t>(~kRemoved);
        }
    };

    // A callable that can be copied out of its entry for each call, as a method pointer is.
    template <class C, class T>
    [[nodiscard]] static constexpr bool FitsInEntry() noexcept {
        const bool small = sizeof(C) <= sizeof(Storage) && alignof(C) <= alignof(void*);
        return small && std::is_trivially_copyable_v<C> && std::is_invocable_v<const C&, T>;
    }

    // A member pointer of R seen from Object, when Object is a plain base of R.
    template <class Method, class R, class Arg>
    static constexpr bool kSeenFromObject = requires(void (R::*method)(Arg)) {
        static_cast<Method>(method);
    };

    template <class Method, class T>
    [[nodiscard]] static Method MethodOf(const Entry<T>& entry) noexcept {
        Method method = nullptr;
        std::memcpy(&method, entry.storage.data(), sizeof(Method));
        return method;
    }

    template <class T, class R, class Method>
    static void CallMethod(const Entry<T>& entry, const T& data) {
        (static_cast<R*>(entry.target)->*MethodOf<Method>(entry))(T(data));
    }
    template <class T, class C>
    static void CallInEntry(const Entry<T>& entry, const T& data) {
        const C callable = *std::launder(reinterpret_cast<const C*>(entry.storage.data()));
        callable(T(data));
    }
    template <class T, class C>
    static void CallBoxed(const Entry<T>& entry, const T& data) {
        (*static_cast<C*>(entry.target))(T(data));
    }
    template <class T>
    static void CallNothing(const Entry<T>&, const T&) {}

    template <class T>
    [[nodiscard]] List<T>& GetList();
    template <class T>
    [[nodiscard, gnu::noinline, gnu::cold]] List<T>& MakeList();
    template <class T>
    [[nodiscard]] static Entry<T> EntryFor(Engine::Object* receiver) noexcept;
    // The entry that Sub makes for a method, and that UnSub looks for.
    template <class R, class Arg>
    [[nodiscard]] static Entry<std::remove_cvref_t<Arg>> MethodEntry(
        R& receiver, void (R::*method)(Arg)) noexcept;
    template <class T>
    void Append(Entry<T> entry);

    // The list changed during a callback of a walk that expected its word to read `walking`.
    // Returns the word to walk on with when Clear was all that happened; otherwise ends the walk
    // and raises CollectionModifiedError.
    [[gnu::cold]] std::uint64_t AfterChange(ListBase& list, std::uint64_t walking,
                                            const std::type_info& record);
    // Ends a walk whose list changed or that runs inside another: the change count stays for the
    // outer walks to see; the outermost tidies up. The list may be gone after this.
    [[gnu::cold]] void EndOtherWalk(ListBase& list) noexcept;

    // Where an entry stood when the walk began, worked out from addresses alone: the walk's
    // pointers may refer to entries that have since moved.
    template <class T>
    [[nodiscard]] static std::size_t PlaceOf(const Entry<T>* entry,
                                             const Entry<T>* first) noexcept {
        return (reinterpret_cast<std::uintptr_t>(entry) - reinterpret_cast<std::uintptr_t>(first)) /
               sizeof(Entry<T>);
    }
    template <class T>
    static void ReportFailure(const std::type_info& record, const Entry<T>& entry,
                              const char* failure) noexcept {
        ReportFailure(record, Engine::Detail::IsAlive(entry.receiverId) ? entry.receiver : nullptr,
                      failure);
    }
    // Never raises, so that a failure to log cannot break a walk.
    [[gnu::cold]] static void ReportFailure(const std::type_info& record,
                                            const Engine::Object* receiver,
                                            const char* failure) noexcept;

    // Makes room in the table for the record type numbered `index`.
    void GrowLists(std::size_t index);

    // The lists by record type number, as a bare array and its length: the lookup reads the
    // length and the slot and nothing else.
    std::unique_ptr<std::unique_ptr<ListBase>[]> _lists;
    std::size_t _listCount = 0;
    std::vector<std::unique_ptr<ListBase>> _cleared;  // forgotten lists that are still walked
};

template <class T>
SignalBus::List<T>& SignalBus::GetList() {
    const std::size_t index = Detail::recordTypeIndex<T>.load(std::memory_order_relaxed);
    if (index < _listCount) [[likely]] {
        if (ListBase* list = _lists[index].get()) [[likely]] {
            return static_cast<List<T>&>(*list);
        }
    }
    return MakeList<T>();
}

template <class T>
SignalBus::List<T>& SignalBus::MakeList() {
    const std::size_t index = Detail::RecordTypeIndex<T>();
    if (index >= _listCount) {
        GrowLists(index);
    }
    std::unique_ptr<ListBase>& slot = _lists[index];
    if (!slot) {
        slot = std::make_unique<List<T>>();
    }
    return static_cast<List<T>&>(*slot);
}

template <class T>
SignalBus::Entry<T> SignalBus::EntryFor(Engine::Object* receiver) noexcept {
    Entry<T> entry;
    entry.receiver = receiver;
    if (receiver != nullptr) {
        entry.receiverId = receiver->GetId();
    }
    return entry;
}

template <class T>
void SignalBus::Append(Entry<T> entry) {
    List<T>& list = GetList<T>();
    list.entries.push_back(std::move(entry));
    if (list.IsWalked()) {
        list.walks += kOneChange;
    }
}

template <class T, class F>
SignalBus& SignalBus::Sub(Engine::Handle<Engine::Object> receiver, F&& callBack) {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "subscribe to the plain record type");
    using C = std::decay_t<F>;
    static_assert(std::is_invocable_v<C&, T>, "a callback takes one record of its type");
    Entry<T> entry = EntryFor<T>(receiver.Get());
    if constexpr (Detail::IsStdFunction<C>::value || std::is_pointer_v<C>) {
        // An empty function still takes its place in the list, and is never called.
        if (!callBack) {
            entry.call = &CallNothing<T>;
            Append<T>(std::move(entry));
            return *this;
        }
    }
    if constexpr (FitsInEntry<C, T>()) {
        ::new (static_cast<void*>(entry.storage.data())) C(std::forward<F>(callBack));
        entry.call = &CallInEntry<T, C>;
    } else {
        auto box = std::make_unique<Box<C>>(C(std::forward<F>(callBack)));
        entry.target = &box->callable;
        entry.box = std::move(box);
        entry.call = &CallBoxed<T, C>;
    }
    Append<T>(std::move(entry));
    return *this;
}

template <class R, class Arg>
SignalBus::Entry<std::remove_cvref_t<Arg>> SignalBus::MethodEntry(R& receiver,
                                                                  void (R::*method)(Arg)) noexcept {
    using T = std::remove_cvref_t<Arg>;
    Entry<T> entry = EntryFor<T>(&receiver);
    const auto keep = [&entry](auto stored) {
        static_assert(sizeof(stored) <= sizeof(Storage));
        std::memcpy(entry.storage.data(), &stored, sizeof(stored));
    };
    // Seen from Object only where Object starts the receiver, as it does for every component:
    // then the call needs no adjustment of the object's address, which the undefined-behaviour
    // checker would take for a call on an object of the wrong type.
    const bool objectFirst =
        static_cast<const void*>(entry.receiver) == static_cast<const void*>(&receiver);
    if constexpr (std::is_same_v<Arg, T> && kSeenFromObject<MethodByValue<T>, R, Arg>) {
        if (objectFirst) {
            keep(static_cast<MethodByValue<T>>(method));
            entry.kind = Kind::MethodByValue;
            return entry;
        }
    } else if constexpr (std::is_same_v<Arg, const T&> && kSeenFromObject<MethodByRef<T>, R, Arg>) {
        if (objectFirst) {
            keep(static_cast<MethodByRef<T>>(method));
            entry.kind = Kind::MethodByRef;
            return entry;
        }
    }
    // The call only runs while the receiver is alive, so the plain pointer cannot dangle.
    entry.target = &receiver;
    keep(method);
    entry.call = &CallMethod<T, R, void (R::*)(Arg)>;
    return entry;
}

template <class R, class Arg>
SignalBus& SignalBus::Sub(R& receiver, void (R::*method)(Arg)) {
    static_assert(std::is_base_of_v<Engine::Object, R>, "a receiver is an engine object");
    Append(MethodEntry(receiver, method));
    return *this;
}

template <class R, class Arg>
SignalBus& SignalBus::UnSub(R& receiver, void (R::*method)(Arg)) {
    using T = std::remove_cvref_t<Arg>;
    const Entry<T> wanted = MethodEntry(receiver, method);
    List<T>& list = GetList<T>();
    for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
        Entry<T>& e = *it;
        if (e.kind != wanted.kind || e.receiver != wanted.receiver ||
            e.receiverId != wanted.receiverId || e.storage != wanted.storage ||
            e.call != wanted.call) {
            continue;
        }
        // A walk may be running this very entry, so it stays until no walk is on the list.
        if (list.IsWalked()) {
            e.kind = Kind::Removed;
            e.receiverId = {};
            list.pending |= ListBase::kRemoved;
            list.walks += kOneChange;
        } else {
            list.entries.erase(it);
        }
        break;
    }
    return *this;
}

template <class T>
bool SignalBus::HasReceivers() const noexcept {
    const std::size_t index = Detail::recordTypeIndex<T>.load(std::memory_order_relaxed);
    if (index == 0 || index >= _listCount || !_lists[index]) {
        return false;
    }
    const auto& entries = static_cast<const List<T>&>(*_lists[index]).entries;
    return std::any_of(entries.begin(), entries.end(), [](const Entry<T>& e) {
        return e.kind != Kind::Removed && Engine::Detail::IsAlive(e.receiverId);
    });
}

// Inlined where it is fired: for a few subscribers a call frame costs as much as the walk itself.
template <class T>
[[gnu::always_inline]] inline SignalBus& SignalBus::Fire(const T& data) {
    if (SignalObserver::IsActive()) [[unlikely]] {
        SignalObserver::Notify(FiredSignal::Of(data));
    }
    List<T>& list = GetList<T>();
    const Entry<T>* const first = list.entries.data();
    const Entry<T>* const end = first + list.entries.size();
    const Entry<T>* e = first;
    if (e == end) {
        return *this;
    }
    // Nothing in the walk raises but the change check, which ends the walk first.
    const std::uint64_t outer = list.walks;
    std::uint64_t walking = outer + 1;
    list.walks = walking;
    // Only a callback can change the list, and a change ends the walk, so while the word holds
    // the entries stay where they are. A failure is reported from the entry looked up afresh, by
    // its place: the callback may have moved the entries.
    do {
        if (Engine::Detail::IsAlive(e->receiverId)) [[likely]] {
            try {
                if (e->kind == Kind::MethodByValue) [[likely]] {
                    (e->receiver->*MethodOf<MethodByValue<T>>(*e))(T(data));
                } else if (e->kind == Kind::Thunk) {
                    e->call(*e, data);
                } else {
                    (e->receiver->*MethodOf<MethodByRef<T>>(*e))(T(data));
                }
            } catch (const std::exception& failure) {
                ReportFailure(typeid(T), list.entries[PlaceOf(e, first)], failure.what());
            } catch (...) {
                ReportFailure(typeid(T), list.entries[PlaceOf(e, first)], "unknown error");
            }
            if (list.walks != walking) [[unlikely]] {
                walking = AfterChange(list, walking, typeid(T));
            }
        }
    } while (++e != end);
    if (walking == 1) [[likely]] {
        list.walks = 0;
    } else {
        EndOtherWalk(list);
    }
    return *this;
}

}  // namespace Template::Scripts::Signal
