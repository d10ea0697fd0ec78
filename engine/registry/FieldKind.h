#pragma once

#include <string_view>

namespace Engine {

// What a data field holds, as a level designer writes it.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Vec4,
    Colour,
    Enum,
    ObjectRef,     // another object of the same file, by id
    ComponentRef,  // a component of the field's type on another object of the same file, by id
    TemplateRef,   // a template, by name
    ConfigRef,     // a configuration asset, by name
    Action,        // a bindable action of a component on another object of the same file
    Picture,       // a picture file, by its path inside the assets folder
};

// The kind in words, for error messages: "a number", "an object reference".
[[nodiscard]] std::string_view FieldKindDescription(FieldKind kind) noexcept;

// References that can only be resolved once the whole object tree exists.
[[nodiscard]] constexpr bool IsLinkedKind(FieldKind kind) noexcept {
    return kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef ||
           kind == FieldKind::Action;
}

}  // namespace Engine
