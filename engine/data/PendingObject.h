#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/DataValue.h"
#include "engine/registry/ComponentInfo.h"

namespace Engine {

// A component field as read, with the scope its references are resolved in.
struct PendingField {
    const FieldEntry<Component>* entry = nullptr;
    DataValue value;
    std::size_t scope = 0;
};

struct PendingComponent {
    std::shared_ptr<const ComponentInfo> info;
    std::vector<PendingField> fields;  // in the order written; overrides replace in place
};

// An object of a file as read and checked, before anything is built from it. Template instances
// are expanded: their objects are here, with keys unique within the whole file.
struct PendingObject {
    std::string key;    // unique within the file; references resolve to it
    std::string label;  // how problems name it
    // The scope its id and path belong to; a template instance's objects are in a scope of
    // their own, where its root goes by the template's own name.
    std::size_t scope = 0;
    std::size_t childScope = 0;
    std::string templateName;
    std::string name = "Object";
    std::string tag = "Untagged";
    bool active = true;
    int layer = 0;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler angles, degrees
    glm::vec3 scale{1.0f};
    std::vector<PendingComponent> components;
    std::vector<PendingObject> children;
};

}  // namespace Engine
