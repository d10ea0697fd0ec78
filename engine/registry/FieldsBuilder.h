#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/registry/FieldInfo.h"
#include "engine/registry/FieldTraits.h"

namespace Engine {

// Declares the data fields of type T (a Target) in a registration, one call per field.
template <class Derived, class Target, class T>
class FieldsBuilder {
public:
    explicit FieldsBuilder(std::vector<FieldEntry<Target>>& fields) : _fields(&fields) {}

    // A field stored in a member; its kind follows from the member's type.
    template <class V, class C>
    requires std::is_base_of_v<C, T> Derived& Field(std::string name, V C::*member) {
        return Property<V>(std::move(name), [member](T& t, V v) { t.*member = std::move(v); });
    }

    // A field set through a function, for values that need checking or a side effect.
    template <class V, class F>
    Derived& Property(std::string name, F set) {
        FieldEntry<Target> field;
        field.name = std::move(name);
        field.kind = FieldTraits<V>::kind;
        field.list = FieldTraits<V>::list;
        FieldTraits<V>::Describe(field);
        field.set = [set = std::move(set)](Target& target, const FieldValue& value) {
            set(static_cast<T&>(target), FieldTraits<V>::From(value));
        };
        return Add(std::move(field));
    }

    // A colour written as [r, g, b] or [r, g, b, a].
    template <class C>
    requires std::is_base_of_v<C, T> Derived& Colour(std::string name, glm::vec4 C::*member) {
        FieldEntry<Target> field;
        field.name = std::move(name);
        field.kind = FieldKind::Colour;
        field.set = [member](Target& target, const FieldValue& value) {
            static_cast<T&>(target).*member = std::get<glm::vec4>(value.value);
        };
        return Add(std::move(field));
    }

    template <class F>
    Derived& ColourProperty(std::string name, F set) {
        FieldEntry<Target> field;
        field.name = std::move(name);
        field.kind = FieldKind::Colour;
        field.set = [set = std::move(set)](Target& target, const FieldValue& value) {
            set(static_cast<T&>(target), std::get<glm::vec4>(value.value));
        };
        return Add(std::move(field));
    }

    // An enumeration written by name; `names` lists the names in the order of their values.
    template <class E, class C>
    requires std::is_enum_v<E> && std::is_base_of_v<C, T> Derived& Enum(
        std::string name, E C::*member, std::vector<std::string> names) {
        return EnumProperty<E>(std::move(name), std::move(names),
                               [member](T& t, E v) { t.*member = v; });
    }

    template <class E, class F>
    requires std::is_enum_v<E> Derived& EnumProperty(std::string name,
                                                     std::vector<std::string> names, F set) {
        FieldEntry<Target> field;
        field.name = std::move(name);
        field.kind = FieldKind::Enum;
        field.enumNames = std::move(names);
        field.set = [set = std::move(set)](Target& target, const FieldValue& value) {
            set(static_cast<T&>(target), static_cast<E>(std::get<int>(value.value)));
        };
        return Add(std::move(field));
    }

    // A list of names from `names`; the setter gets their indices in the order written.
    template <class F>
    Derived& EnumListProperty(std::string name, std::vector<std::string> names, F set) {
        FieldEntry<Target> field;
        field.name = std::move(name);
        field.kind = FieldKind::Enum;
        field.list = true;
        field.enumNames = std::move(names);
        field.set = [set = std::move(set)](Target& target, const FieldValue& value) {
            std::vector<int> indices;
            for (const FieldValue& item : std::get<FieldValue::List>(value.value)) {
                indices.push_back(std::get<int>(item.value));
            }
            set(static_cast<T&>(target), std::move(indices));
        };
        return Add(std::move(field));
    }

    // A rule on the value of the field declared last (a single plain value, not a list), checked
    // when data is loaded; `rule` says what is wanted, e.g. "must be above 0".
    template <class V, class F>
    Derived& Require(F ok, std::string rule) {
        _fields->back().check = [ok = std::move(ok),
                                 rule = std::move(rule)](const FieldValue& value) -> std::string {
            return ok(FieldTraits<V>::From(value)) ? std::string() : rule;
        };
        return static_cast<Derived&>(*this);
    }

private:
    Derived& Add(FieldEntry<Target> field) {
        std::erase_if(*_fields, [&](const auto& f) { return f.name == field.name; });
        _fields->push_back(std::move(field));
        return static_cast<Derived&>(*this);
    }

    std::vector<FieldEntry<Target>>* _fields;
};

}  // namespace Engine
