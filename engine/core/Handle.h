#pragma once
// A weak reference to a scene object or component: reads as none once its target is destroyed.

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Handle {
public:
    Handle() noexcept = default;
    Handle(std::nullptr_t) noexcept {}
    Handle(T* target) noexcept : _ptr(target) {
        if (target != nullptr) {
            _id = static_cast<const Object*>(target)->GetId();
        }
    }
    Handle(T& target) noexcept : Handle(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
    noexcept : Handle(other.Get()) {}

    // The target, or nullptr when it is absent or destroyed.
    [[nodiscard]] T* Get() const noexcept {
        return (_ptr && Detail::IsAlive(_id)) ? _ptr : nullptr;
    }
    [[nodiscard]] bool IsNone() const noexcept { return Get() == nullptr; }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    // Dereferencing a none handle raises MissingObjectError.
    T& operator*() const { return Require(); }
    T* operator->() const { return &Require(); }
    T& Require() const {
        T* p = Get();
        if (p == nullptr) {
            throw MissingObjectError(std::string("missing object: the ") + typeid(T).name() +
                                     " referred to is absent or destroyed");
        }
        return *p;
    }

    // A handle of a more derived type, or none when the target is not one.
    template <class U>
    [[nodiscard]] Handle<U> As() const noexcept {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() noexcept { *this = Handle(); }

    // Two none handles are equal, whatever they once pointed to.
    template <class U>
    bool operator==(const Handle<U>& other) const noexcept {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }

private:
    template <class U>
    friend class Handle;
    T* _ptr = nullptr;
    ObjectId _id;
};

}  // namespace Engine
