/*
 * Pairs each field kind with the phrase an error message can use for the value it expects. The
 * phrases are string literals, so the returned views stay valid for the whole run and nothing is
 * allocated.
 */
#include "engine/registry/FieldKind.h"

namespace Engine {

std::string_view FieldKindDescription(FieldKind kind) noexcept {
    switch (kind) {
        case FieldKind::Bool:
            return "true or false";
        case FieldKind::Int:
            return "a whole number";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Vec2:
            return "a list of 2 numbers";
        case FieldKind::Vec3:
            return "a list of 3 numbers";
        case FieldKind::Vec4:
            return "a list of 4 numbers";
        case FieldKind::Colour:
            return "a colour ([r, g, b] or [r, g, b, a], 0 to 1)";
        case FieldKind::Enum:
            return "one of the listed names";
        case FieldKind::ObjectRef:
            return "an object id";
        case FieldKind::ComponentRef:
            return "the id of an object with the component";
        case FieldKind::TemplateRef:
            return "a template name";
        case FieldKind::ConfigRef:
            return "a configuration asset name";
        case FieldKind::Picture:
            return "a picture file's path inside the assets folder";
        case FieldKind::Action:
            return "an action {\"target\", \"component\", \"action\"}";
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a newly added kind. Only a value outside the enumerators, made by a cast, gets here.
    return "a value";
}

}  // namespace Engine
