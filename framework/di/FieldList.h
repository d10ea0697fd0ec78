#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Template::Scripts::DI {

// Field markers. In: the first object of exactly the field's class in the scene's injection list.
struct In {};
// The first component of the field's type, or a derived one, on the component's own object.
struct Get {};
// The same on the component's own object or any descendant, inactive ones included.
struct GetChild {};

// The marked fields of one component, as its class and each of its base classes declare them.
class FieldList {
public:
    // In order of precedence: a field marked twice keeps the first of these.
    enum class Marker { In, Get, GetChild };

    struct Field {
        Marker marker;
        void* address;
        const std::type_info* type;
        // Sets the field to the object, or empties it when the object is not one of its type.
        void (*assign)(void* address, Engine::Object* object);
        // For Get and GetChild: the component to take from the object (and its descendants).
        Engine::Object* (*find)(const Engine::GameObject& object);
    };

    template <class Tag, class T>
    void Mark(Engine::Handle<T>& field) {
        static_assert(std::is_base_of_v<Engine::Object, T>, "marked fields hold engine objects");
        Field f{MarkerOf<Tag>(), &field, &typeid(T), &Assign<T>, nullptr};
        if constexpr (!std::is_same_v<Tag, In>) {
            static_assert(std::is_base_of_v<Engine::Component, T>,
                          "Get and GetChild fields hold components");
            f.find = &Find<T, std::is_same_v<Tag, GetChild>>;
        }
        Add(f);
    }

    [[nodiscard]] const std::vector<Field>& GetFields() const noexcept { return _fields; }

private:
    template <class Tag>
    static constexpr Marker MarkerOf() noexcept {
        static_assert(
            std::is_same_v<Tag, In> || std::is_same_v<Tag, Get> || std::is_same_v<Tag, GetChild>,
            "mark fields with In, Get or GetChild");
        if constexpr (std::is_same_v<Tag, In>) {
            return Marker::In;
        } else if constexpr (std::is_same_v<Tag, Get>) {
            return Marker::Get;
        } else {
            return Marker::GetChild;
        }
    }

    template <class T>
    static void Assign(void* address, Engine::Object* object) {
        *static_cast<Engine::Handle<T>*>(address) = Engine::Handle<T>(dynamic_cast<T*>(object));
    }

    template <class T, bool WithChildren>
    static Engine::Object* Find(const Engine::GameObject& object) {
        if constexpr (WithChildren) {
            return object.GetComponentInChildren<T>(true);
        } else {
            return object.GetComponent<T>();
        }
    }

    void Add(const Field& field);

    std::vector<Field> _fields;
};

}  // namespace Template::Scripts::DI
