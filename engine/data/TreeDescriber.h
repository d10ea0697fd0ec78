#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/data/DataStore.h"
#include "engine/data/PendingObject.h"

namespace Engine {

// A checked value as its setter takes it; references to objects need the build's context.
[[nodiscard]] FieldValue Materialise(const FieldInfo& info, const DataValue& value,
                                     const DataStore* store, const BuildContext* context);

// Turns a checked object into the description that core builds (Scene::Build): its fields set
// as the components are made, its references to other objects linked once the tree exists.
// `file` names the source in the log should a component refuse a value at build time.
[[nodiscard]] ObjectDescription Describe(const PendingObject& object, const std::string& file,
                                         const std::weak_ptr<const DataStore>& store);

}  // namespace Engine
