#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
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
[[nodiscard]] std::size_t NextRecordTypeIndex() noexcept;

// A dense number per record type, drawn once, so that finding a type's list is one array access.
template <class T>
[[nodiscard]] std::size_t RecordTypeIndex() noexcept {
    static const std::size_t index = NextRecordTypeIndex();
    return index;
}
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

    // Forgets every list of every type; a delivery under way finishes on the list it walks.
    void Clear();
    virtual void Dispose();

private:
    // Identifies a subscribed method so that UnSub can find it again.
    struct MethodKey {
        const std::type_info* owner = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};

        [[nodiscard]] bool operator==(const MethodKey& other) const noexcept {
            return owner != nullptr && other.owner != nullptr && *owner == *other.owner &&
                   bytes == other.bytes;
        }
    };

    template <class T>
    struct Entry {
        Engine::Handle<Engine::Object> receiver;
        std::function<void(T)> call;
        MethodKey key;
        bool removed = false;  // taken out during a walk; erased once no walk is on the list
    };

    struct ListBase {
        virtual ~ListBase() = default;
        virtual void EraseRemoved() noexcept = 0;
        std::uint64_t version = 0;
        int walkers = 0;
        bool hasRemoved = false;
    };

    // Entries sit behind pointers so that appending during a walk never moves the running one.
    template <class T>
    struct List final : ListBase {
        std::vector<std::unique_ptr<Entry<T>>> entries;
        void EraseRemoved() noexcept override {
            std::erase_if(entries, [](const auto& e) { return e->removed; });
            hasRemoved = false;
        }
    };

    // Marks a list and the bus as being walked; tidies up once the outermost walk ends.
    class WalkScope {
    public:
        WalkScope(SignalBus& bus, ListBase& list) noexcept : _bus(bus), _list(list) {
            ++_list.walkers;
            ++_bus._walks;
        }
        ~WalkScope();
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        SignalBus& _bus;
        ListBase& _list;
    };

    template <class T>
    [[nodiscard]] List<T>& GetList();
    template <class T>
    void Append(Engine::Handle<Engine::Object> receiver, std::function<void(T)> call,
                MethodKey key);
    template <class R, class Arg>
    [[nodiscard]] static MethodKey KeyOf(void (R::*method)(Arg)) noexcept;

    [[noreturn]] static void RaiseModified(const std::type_info& record);
    static void ReportFailure(const std::type_info& record, const Engine::Object* receiver,
                              const char* failure);

    std::vector<std::unique_ptr<ListBase>> _lists;    // by record type number
    std::vector<std::unique_ptr<ListBase>> _cleared;  // lists forgotten during a walk
    int _walks = 0;
};

template <class T>
SignalBus::List<T>& SignalBus::GetList() {
    const std::size_t index = Detail::RecordTypeIndex<T>();
    if (index >= _lists.size()) {
        _lists.resize(index + 1);
    }
    std::unique_ptr<ListBase>& slot = _lists[index];
    if (!slot) {
        slot = std::make_unique<List<T>>();
    }
    return static_cast<List<T>&>(*slot);
}

template <class T>
void SignalBus::Append(Engine::Handle<Engine::Object> receiver, std::function<void(T)> call,
                       MethodKey key) {
    auto entry = std::make_unique<Entry<T>>();
    entry->receiver = receiver;
    entry->call = std::move(call);
    entry->key = key;
    List<T>& list = GetList<T>();
    list.entries.push_back(std::move(entry));
    ++list.version;
}

template <class T, class F>
SignalBus& SignalBus::Sub(Engine::Handle<Engine::Object> receiver, F&& callBack) {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "subscribe to the plain record type");
    Append<T>(receiver, std::function<void(T)>(std::forward<F>(callBack)), MethodKey{});
    return *this;
}

template <class R, class Arg>
SignalBus::MethodKey SignalBus::KeyOf(void (R::*method)(Arg)) noexcept {
    MethodKey key;
    static_assert(sizeof(method) <= sizeof(key.bytes));
    key.owner = &typeid(R);
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
}

template <class R, class Arg>
SignalBus& SignalBus::Sub(R& receiver, void (R::*method)(Arg)) {
    static_assert(std::is_base_of_v<Engine::Object, R>, "a receiver is an engine object");
    using T = std::remove_cvref_t<Arg>;
    // The call only runs while the receiver is alive, so the plain pointer cannot dangle.
    Append<T>(
        Engine::Handle<Engine::Object>(&receiver),
        [target = &receiver, method](T data) { (target->*method)(std::move(data)); },
        KeyOf(method));
    return *this;
}

template <class R, class Arg>
SignalBus& SignalBus::UnSub(R& receiver, void (R::*method)(Arg)) {
    using T = std::remove_cvref_t<Arg>;
    const MethodKey key = KeyOf(method);
    const Engine::Handle<Engine::Object> target(&receiver);
    List<T>& list = GetList<T>();
    for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
        Entry<T>& e = **it;
        if (e.removed || !(e.key == key) || !(e.receiver == target)) {
            continue;
        }
        // A walk may be running this very entry, so it stays until no walk is on the list.
        if (list.walkers > 0) {
            e.removed = true;
            list.hasRemoved = true;
        } else {
            list.entries.erase(it);
        }
        ++list.version;
        break;
    }
    return *this;
}

template <class T>
SignalBus& SignalBus::Fire(const T& data) {
    if (SignalObserver::IsActive()) {
        SignalObserver::Notify(data);
    }
    List<T>& list = GetList<T>();
    WalkScope scope(*this, list);
    const std::uint64_t version = list.version;
    for (std::size_t i = 0;; ++i) {
        if (list.version != version) {
            RaiseModified(typeid(T));
        }
        if (i >= list.entries.size()) {
            break;
        }
        Entry<T>& e = *list.entries[i];
        if (e.removed || !e.call || e.receiver.IsNone()) {
            continue;
        }
        try {
            e.call(data);
        } catch (const std::exception& failure) {
            ReportFailure(typeid(T), e.receiver.Get(), failure.what());
        } catch (...) {
            ReportFailure(typeid(T), e.receiver.Get(), "unknown error");
        }
    }
    return *this;
}

}  // namespace Template::Scripts::Signal
