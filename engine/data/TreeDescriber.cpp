#include "engine/data/TreeDescriber.h"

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

FieldValue MaterialiseOne(const FieldInfo& info, const DataValue& v, const DataStore* store,
                          const BuildContext* context) {
    switch (info.kind) {
        case FieldKind::TemplateRef: {
            std::shared_ptr<const Template> found;
            if (store != nullptr && !v.ref.empty()) {
                auto it = store->templates.find(v.ref);
                found = it == store->templates.end() ? nullptr : it->second;
            }
            return {found};
        }
        case FieldKind::ConfigRef: {
            std::shared_ptr<const ConfigAsset> found;
            if (store != nullptr && !v.ref.empty()) {
                auto it = store->configs.find(v.ref);
                found = it == store->configs.end() ? nullptr : it->second;
            }
            return {found};
        }
        case FieldKind::Picture: {
            std::shared_ptr<const Picture> found;
            if (store != nullptr && !v.ref.empty()) {
                auto it = store->pictures.find(v.ref);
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
void Set(const PendingField& field, Component& c, const FieldValue& value, const std::string& file,
         const std::string& object, const std::string& type) {
    try {
        field.entry->set(c, value);
    } catch (const std::exception& e) {
        Log::Error(file + ": object \"" + object + "\", field \"" + type + "." + field.entry->name +
                   "\": " + e.what());
    }
}

ComponentDescription DescribeComponent(const PendingComponent& pending, const std::string& file,
                                       const std::string& object,
                                       const std::weak_ptr<const DataStore>& store) {
    std::vector<PendingField> plain;
    std::vector<PendingField> linked;
    for (const PendingField& f : pending.fields) {
        (IsLinkedKind(f.entry->kind) ? linked : plain).push_back(f);
    }
    ComponentDescription d;
    d.type = pending.info->name;
    d.create = [info = pending.info, plain = std::move(plain), file, object,
                store](GameObject& o) -> Component& {
        Component& c = info->create(o);
        auto held = store.lock();
        for (const PendingField& f : plain) {
            Set(f, c, Materialise(*f.entry, f.value, held.get(), nullptr), file, object,
                info->name);
        }
        return c;
    };
    if (!linked.empty()) {
        d.link = [info = pending.info, linked = std::move(linked), file, object](
                     Component& c, const BuildContext& context) {
            for (const PendingField& f : linked) {
                Set(f, c, Materialise(*f.entry, f.value, nullptr, &context), file, object,
                    info->name);
            }
        };
    }
    return d;
}

}  // namespace

FieldValue Materialise(const FieldInfo& info, const DataValue& v, const DataStore* store,
                       const BuildContext* context) {
    if (!info.list) {
        return MaterialiseOne(info, v, store, context);
    }
    FieldValue::List items;
    for (const DataValue& item : v.items) {
        items.push_back(MaterialiseOne(info, item, store, context));
    }
    return {items};
}

ObjectDescription Describe(const PendingObject& p, const std::string& file,
                           const std::weak_ptr<const DataStore>& store) {
    ObjectDescription d;
    d.id = p.key;
    d.name = p.name;
    d.tag = p.tag;
    d.active = p.active;
    d.layer = p.layer;
    d.position = p.position;
    d.rotation = Transform::FromEulerAngles(p.rotation);
    d.scale = p.scale;
    d.components.reserve(p.components.size());
    for (const PendingComponent& c : p.components) {
        d.components.push_back(DescribeComponent(c, file, p.label, store));
    }
    d.children.reserve(p.children.size());
    for (const PendingObject& child : p.children) {
        d.children.push_back(Describe(child, file, store));
    }
    return d;
}

}  // namespace Engine
