#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/data/DataStore.h"
#include "engine/data/PendingObject.h"

namespace Engine {

// A checked value as its setter takes it; references to objects need the build's context.
[[nodiscard]] FieldValue Materialise(const FieldInfo& info, const DataValue& value,
                                     const DataStore* store, const BuildContext* context);

// Turns checked objects into what the engine builds: template descriptions and scene builders.
// `file` names the source in the log should a component refuse a value at build time.
[[nodiscard]] ObjectDescription Describe(const PendingObject& object, const std::string& file,
                                         const std::weak_ptr<const DataStore>& store);
// A template's tree: like Describe, and objects without components get their layer too.
[[nodiscard]] ObjectDescription DescribeTemplate(const PendingObject& root, const std::string& file,
                                                 const std::weak_ptr<const DataStore>& store);
// Builds the roots (described from `objects`, tree for tree) into the scene, in order, with
// references across the whole scene, and wakes them together.
void BuildScene(Scene& scene, const std::vector<PendingObject>& objects,
                const std::vector<ObjectDescription>& roots);

}  // namespace Engine
