/*
 * Turns a checked tree into the descriptions that core builds from, and its stored values into
 * what the setters take. Describe lays out one recipe per component, and each description's
 * callbacks read type, fields and store through a pointer to theirs. A build runs in two steps:
 * create makes the component and sets the fields that need no other object, then link sets the
 * references once the build context can find objects by key. The store is held weakly by the tree
 * and locked only while a component is made.
 */
#include "engine/data/TreeDescriber.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

// What the store keeps under this name, tied to the store's owner when there is one.
template <class T, class Map>
std::shared_ptr<const T> Held(const Map& map, const std::string& name,
                              const std::shared_ptr<const DataStore>& owner) {
    auto it = map.find(name);
    if (it == map.end()) {
        return nullptr;
    }
    if (owner == nullptr) {
        return it->second;
    }
    // The aliasing constructor: the pointer leads to the asset but counts as a share of the owner,
    // so a component that keeps one template keeps the whole store, and with it whatever that
    // template looks up by name later.
    return std::shared_ptr<const T>(owner, it->second.get());
}

// Turns one value, never a list, into a FieldValue. A missing store, a missing context, an empty
// reference or an unknown name gives a null pointer of the field's type and not an error, since
// names were checked when the file was read.
FieldValue MaterialiseOne(const FieldInfo& info, const DataValue& v, const DataStore* store,
                          const BuildContext* context,
                          const std::shared_ptr<const DataStore>& owner) {
    switch (info.kind) {
        case FieldKind::TemplateRef: {
            std::shared_ptr<const Template> found;
            if (store != nullptr && !v.ref.empty()) {
                found = Held<Template>(store->templates, v.ref, owner);
            }
            return {found};
        }
        case FieldKind::ConfigRef: {
            std::shared_ptr<const ConfigAsset> found;
            if (store != nullptr && !v.ref.empty()) {
                found = Held<ConfigAsset>(store->configs, v.ref, owner);
            }
            return {found};
        }
        case FieldKind::Picture: {
            std::shared_ptr<const Picture> found;
            if (store != nullptr && !v.ref.empty()) {
                auto it = store->pictures.find(v.ref);
                // Pictures share their own pointer and are not tied to the owner.
                found = it == store->pictures.end() ? nullptr : it->second;
            }
            return {found};
        }
        case FieldKind::ObjectRef:
            return {context != nullptr ? context->Find(v.ref) : nullptr};
        case FieldKind::ComponentRef: {
            GameObject* object = context != nullptr ? context->Find(v.ref) : nullptr;
            return {object != nullptr ? info.pick(*object) : static_cast<Component*>(nullptr)};
        }
        case FieldKind::Action: {
            GameObject* object = context != nullptr ? context->Find(v.ref) : nullptr;
            Component* target = object != nullptr ? v.target->find(*object) : nullptr;
            const auto* action = v.target->FindAction(v.action);
            // The target is held through a handle that is asked again at each call, so the action
            // does nothing once the handle gives null. The action itself is copied into the
            // closure, which then needs neither this value nor the tree.
            Handle<Component> handle(target);
            std::function<void(Component&)> call = action != nullptr ? *action : nullptr;
            return {BoundAction{v.target->name + "." + v.action, [handle, call] {
                                    if (Component* c = handle.Get(); c != nullptr && call) {
                                        call(*c);
                                    }
                                }}};
        }
        default:
            return v.plain;
    }
}

// A component may still refuse a value that its rules did not foresee; the build goes on.
void Set(const PendingField& field, Component& c, const FieldValue& value,
         const DescribedTree::Recipe& recipe) {
    try {
        field.entry->set(c, value);
    } catch (const std::exception& e) {
        Log::Error(recipe.tree->file + ": object \"" + *recipe.object + "\", field \"" +
                   recipe.component->info->name + "." + field.entry->name + "\": " + e.what());
    }
}

// The kinds whose value is complete in DataValue::plain and needs neither store nor context.
bool IsPlainKind(FieldKind kind) {
    return kind != FieldKind::TemplateRef && kind != FieldKind::ConfigRef &&
           kind != FieldKind::Picture && !IsLinkedKind(kind);
}

// Each description holds only a pointer to its recipe, small enough for std::function to keep
// without an allocation of its own.
ComponentDescription DescribeComponent(const DescribedTree::Recipe& recipe) {
    const PendingComponent& pending = *recipe.component;
    ComponentDescription d;
    d.type = pending.info->name;
    // Captures the recipe's address alone, so the recipe must stay in place for as long as the
    // description may build.
    d.create = [r = &recipe](GameObject& o) -> Component& {
        Component& c = r->component->info->create(o);
        std::shared_ptr<const DataStore> store;
        bool locked = false;
        for (const PendingField& f : r->component->fields) {
            // The objects these refer to may not be built yet; link sets them.
            if (IsLinkedKind(f.entry->kind)) {
                continue;
            }
            // The common case goes straight to the setter, without a copy of the value and without
            // touching the store.
            if (IsPlainKind(f.entry->kind) && !f.entry->list) {
                Set(f, c, f.value.plain, *r);
                continue;
            }
            // Locked at the first field that needs it and held until the component is done. The
            // flag is kept apart from the pointer because an expired store also gives null, and
            // would otherwise be locked again for each field.
            if (!locked) {
                store = r->tree->store.lock();
                locked = true;
            }
            Set(f, c, Materialise(*f.entry, f.value, store.get(), nullptr, store), *r);
        }
        return c;
    };
    const bool linked =
        std::any_of(pending.fields.begin(), pending.fields.end(),
                    [](const PendingField& f) { return IsLinkedKind(f.entry->kind); });
    if (linked) {
        d.link = [r = &recipe](Component& c, const BuildContext& context) {
            for (const PendingField& f : r->component->fields) {
                if (IsLinkedKind(f.entry->kind)) {
                    // No store is passed: references to objects and actions are found through the
                    // context alone.
                    Set(f, c, Materialise(*f.entry, f.value, nullptr, &context), *r);
                }
            }
        };
    }
    return d;
}

// Counts the components of the object and of its whole subtree. It has to agree with the number of
// recipes DescribeObject adds, as Describe reserves exactly this many.
std::size_t CountComponents(const PendingObject& o) {
    std::size_t count = o.components.size();
    for (const PendingObject& child : o.children) {
        count += CountComponents(child);
    }
    return count;
}

// Describes the object, then its children, adding a recipe for each component on the way. The
// recipes point into `p`, so the pending objects may not be moved or changed afterwards.
ObjectDescription DescribeObject(const PendingObject& p, DescribedTree& tree) {
    ObjectDescription d;
    // Only objects that something refers to need their id when the tree is built.
    if (tree.referenced.contains(p.key)) {
        d.id = p.key;
    }
    d.name = p.name;
    d.tag = p.tag;
    d.active = p.active;
    d.layer = p.layer;
    d.position = p.position;
    d.rotation = Transform::FromEulerAngles(p.rotation);
    d.scale = p.scale;
    d.components.reserve(p.components.size());
    for (const PendingComponent& c : p.components) {
        // Stays within the reserved capacity; a reallocation here would leave the callbacks made
        // so far with dangling pointers.
        tree.recipes.push_back({&c, &p.label, &tree});
        d.components.push_back(DescribeComponent(tree.recipes.back()));
    }
    d.children.reserve(p.children.size());
    for (const PendingObject& child : p.children) {
        d.children.push_back(DescribeObject(child, tree));
    }
    return d;
}

}  // namespace

// A list is turned item by item with the same field info, and an empty one gives an empty list,
// not a null value.
FieldValue Materialise(const FieldInfo& info, const DataValue& v, const DataStore* store,
                       const BuildContext* context, const std::shared_ptr<const DataStore>& owner) {
    if (!info.list) {
        return MaterialiseOne(info, v, store, context, owner);
    }
    FieldValue::List items;
    items.reserve(v.items.size());
    for (const DataValue& item : v.items) {
        items.push_back(MaterialiseOne(info, item, store, context, owner));
    }
    return {items};
}

// Starts the recipes afresh, so descriptions made by an earlier call on the same tree must no
// longer be used to build.
std::vector<ObjectDescription> Describe(DescribedTree& tree) {
    std::size_t components = 0;
    for (const PendingObject& root : tree.roots) {
        components += CountComponents(root);
    }
    // The recipes never move once the descriptions point at them.
    tree.recipes.clear();
    tree.recipes.reserve(components);
    std::vector<ObjectDescription> roots;
    roots.reserve(tree.roots.size());
    for (const PendingObject& root : tree.roots) {
        roots.push_back(DescribeObject(root, tree));
    }
    return roots;
}

}  // namespace Engine
