#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/data/DataStore.h"
#include "engine/data/PendingObject.h"

namespace Engine {

// A checked value as its setter takes it; references to objects need the build's context.
// Templates and configuration assets come as they are kept in `store`; `owner`, when given, is
// the store's owner, and each comes tied to it, so that whoever holds one keeps the store alive.
[[nodiscard]] FieldValue Materialise(const FieldInfo& info, const DataValue& value,
                                     const DataStore* store, const BuildContext* context,
                                     const std::shared_ptr<const DataStore>& owner = nullptr);

// The objects of one file as read and checked, kept for as long as anything may be built from
// them: the descriptions that Describe makes read their values from here when they build.
struct DescribedTree {
    // One component of the tree as its description makes it.
    struct Recipe {
        const PendingComponent* component;
        const std::string* object;  // how problems at build time name it
        const DescribedTree* tree;
    };

    std::string file;  // names the source in the log should a component refuse a value
    std::weak_ptr<const DataStore> store;
    std::vector<PendingObject> roots;
    std::set<std::string> referenced;  // the keys that fields refer to
    std::vector<Recipe> recipes;
};

// Turns the tree's objects into the descriptions that core builds (Scene::Build): their fields set
// as the components are made, their references to other objects linked once the tree exists. The
// descriptions hold on to `tree`, which must stay where it is while they live.
[[nodiscard]] std::vector<ObjectDescription> Describe(DescribedTree& tree);

}  // namespace Engine
