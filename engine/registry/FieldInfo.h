#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/registry/FieldKind.h"
#include "engine/registry/FieldValue.h"

namespace Engine {

class Component;
class GameObject;

// What the loader knows of one data field: its name, what it holds and how to check a value.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Float;
    bool list = false;
    std::vector<std::string> enumNames;  // for Enum: the names, in the order of their values
    // For component and configuration references: the type referred to.
    std::optional<std::type_index> refType;
    // For component references: the first component of the referred type on an object.
    std::function<Component*(GameObject&)> pick;
    // Further rules on a plain value: an empty string when it is acceptable, else the rule.
    std::function<std::string(const FieldValue&)> check;
};

// A field of a component or configuration record of base type Target, with its setter.
template <class Target>
struct FieldEntry : FieldInfo {
    std::function<void(Target&, const FieldValue&)> set;
};

}  // namespace Engine
