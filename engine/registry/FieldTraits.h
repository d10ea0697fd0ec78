/*
 * Each specialisation gives FieldsBuilder the kind, the list flag, a Describe step that adds type
 * details to the field's info, and From, which takes the setter's typed value out of the
 * FieldValue variant. The first three are used when a field is declared, From each time a value is
 * set or checked. From expects the variant to hold the alternative that belongs to its kind; with
 * another one std::get throws std::bad_variant_access.
 */
#pragma once
// How a C++ field type maps to a data field kind and how a loaded value becomes that type.

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/registry/ConfigAsset.h"
#include "engine/registry/FieldInfo.h"

namespace Engine {

// Forward declarations are enough here, because a shared_ptr to an incomplete type can still be
// copied out of the variant.
class Picture;
class Template;

// Left undefined on purpose: declaring a field of a type without a specialisation fails to
// compile.
template <class V>
struct FieldTraits;

// Base for types the variant stores as themselves. V has to be exactly one of its alternatives, or
// std::get<V> does not compile.
template <class V, FieldKind K>
struct PlainFieldTraits {
    static constexpr FieldKind kind = K;
    static constexpr bool list = false;
    static void Describe(FieldInfo&) {}
    [[nodiscard]] static V From(const FieldValue& v) { return std::get<V>(v.value); }
};

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool, FieldKind::Bool> {};
template <>
struct FieldTraits<int> : PlainFieldTraits<int, FieldKind::Int> {};
template <>
struct FieldTraits<float> : PlainFieldTraits<float, FieldKind::Float> {};
template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string, FieldKind::String> {};
template <>
struct FieldTraits<glm::vec2> : PlainFieldTraits<glm::vec2, FieldKind::Vec2> {};
template <>
struct FieldTraits<glm::vec3> : PlainFieldTraits<glm::vec3, FieldKind::Vec3> {};
template <>
struct FieldTraits<glm::vec4> : PlainFieldTraits<glm::vec4, FieldKind::Vec4> {};

template <>
struct FieldTraits<Handle<GameObject>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static constexpr bool list = false;
    static void Describe(FieldInfo&) {}
    [[nodiscard]] static Handle<GameObject> From(const FieldValue& v) {
        return Handle<GameObject>(std::get<GameObject*>(v.value));
    }
};

template <std::derived_from<Component> C>
struct FieldTraits<Handle<C>> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static constexpr bool list = false;
    // Records C for code that only sees a FieldInfo: refType identifies the component type, and
    // pick finds such a component on an object without naming C.
    static void Describe(FieldInfo& info) {
        info.refType = std::type_index(typeid(C));
        info.pick = [](GameObject& o) -> Component* { return o.GetComponent<C>(); };
    }
    [[nodiscard]] static Handle<C> From(const FieldValue& v) {
        // The variant holds the base pointer, so the type is checked again here. A null pointer,
        // or a component that is not a C, gives a null pointer to the handle.
        return Handle<C>(dynamic_cast<C*>(std::get<Component*>(v.value)));
    }
};

template <>
struct FieldTraits<std::shared_ptr<const Template>> {
    static constexpr FieldKind kind = FieldKind::TemplateRef;
    static constexpr bool list = false;
    static void Describe(FieldInfo&) {}
    [[nodiscard]] static std::shared_ptr<const Template> From(const FieldValue& v) {
        return std::get<std::shared_ptr<const Template>>(v.value);
    }
};

template <std::derived_from<ConfigAsset> C>
struct FieldTraits<std::shared_ptr<const C>> {
    static constexpr FieldKind kind = FieldKind::ConfigRef;
    static constexpr bool list = false;
    static void Describe(FieldInfo& info) { info.refType = std::type_index(typeid(C)); }
    [[nodiscard]] static std::shared_ptr<const C> From(const FieldValue& v) {
        // The result shares ownership with the stored asset; it is empty when the stored pointer
        // is empty or the asset is not a C.
        return std::dynamic_pointer_cast<const C>(
            std::get<std::shared_ptr<const ConfigAsset>>(v.value));
    }
};

template <>
struct FieldTraits<std::shared_ptr<const Picture>> {
    static constexpr FieldKind kind = FieldKind::Picture;
    static constexpr bool list = false;
    static void Describe(FieldInfo&) {}
    [[nodiscard]] static std::shared_ptr<const Picture> From(const FieldValue& v) {
        return std::get<std::shared_ptr<const Picture>>(v.value);
    }
};

// A button's click targets: a list of bound actions, replacing what the list held.
template <>
struct FieldTraits<ActionList> {
    static constexpr FieldKind kind = FieldKind::Action;
    static constexpr bool list = true;
    static void Describe(FieldInfo&) {}
    [[nodiscard]] static ActionList From(const FieldValue& v) {
        // Starts from an empty list, so the result holds just the written actions, in the order
        // written.
        ActionList actions;
        for (const FieldValue& item : std::get<FieldValue::List>(v.value)) {
            const auto& bound = std::get<BoundAction>(item.value);
            actions.Add(bound.name, bound.call);
        }
        return actions;
    }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    // FieldInfo has a single list flag, so a nested list could not be described. This also rules
    // out a vector of ActionList, whose traits are already a list.
    static_assert(!FieldTraits<V>::list, "lists of lists are not data fields");
    static constexpr FieldKind kind = FieldTraits<V>::kind;
    static constexpr bool list = true;
    // The element's details describe the whole field: a vector of component handles gets the same
    // refType and pick as a single handle.
    static void Describe(FieldInfo& info) { FieldTraits<V>::Describe(info); }
    [[nodiscard]] static std::vector<V> From(const FieldValue& v) {
        std::vector<V> out;
        for (const FieldValue& item : std::get<FieldValue::List>(v.value)) {
            // Elements go through their own traits one by one, so a list holding the ints 3 and 5
            // becomes {3, 5}, and an empty list an empty vector.
            out.push_back(FieldTraits<V>::From(item));
        }
        return out;
    }
};

}  // namespace Engine
