#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/registry/BoundAction.h"

namespace Engine {

class Component;
class ConfigAsset;
class GameObject;
class Picture;
class Template;

// A field's value as handed to its setter: plain values as written, references resolved to what
// they lead to (none is a null pointer), enums as the index of their name, lists element-wise.
struct FieldValue {
    using List = std::vector<FieldValue>;
    std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3, glm::vec4,
                 GameObject*, Component*, std::shared_ptr<const Template>,
                 std::shared_ptr<const ConfigAsset>, std::shared_ptr<const Picture>, BoundAction,
                 List>
        value;
};

}  // namespace Engine
