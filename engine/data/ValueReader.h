#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/DataNode.h"
#include "engine/data/DataValue.h"
#include "engine/registry/FieldInfo.h"

namespace Engine {

class ComponentRegistry;

// Reads a field's JSON value into `out`, checking its shape and plain rules (references are
// checked later, against the whole file). Returns what is wrong, or an empty string.
[[nodiscard]] std::string ReadValue(const FieldInfo& field, const DataNode& node,
                                    const ComponentRegistry& registry, DataValue& out);

// What is wrong with a number, or a list of them, that a 32-bit float cannot hold: "out of range
// for a 32-bit float: 1e+39", "entry 2 is out of range for a 32-bit float: 1e+39". Empty for any
// other value, right or wrong.
[[nodiscard]] std::string FloatRangeProblem(const DataNode& node);

// The JSON value in a few words for messages: "abc", 3, a list, an object. Only as much of the
// value is written out as the words need, however large or deep it is.
[[nodiscard]] std::string Shown(const DataNode& node);
[[nodiscard]] std::string Shown(const nlohmann::ordered_json& json);

}  // namespace Engine
