#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/registry/ComponentInfo.h"
#include "engine/registry/FieldValue.h"

namespace Engine {

// A field value as read from a file, before references are turned into what they lead to.
struct DataValue {
    FieldValue plain;  // plain kinds
    // References: the id or name written (an object key once resolved); empty for none.
    std::string ref;
    // Actions: the component type on the target and the action's name.
    std::shared_ptr<const ComponentInfo> target;
    std::string action;
    std::vector<DataValue> items;  // lists
};

}  // namespace Engine
