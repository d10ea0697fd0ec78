#include "engine/data/TreeReader.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

#include "engine/core/Layers.h"
#include "engine/data/AssetName.h"
#include "engine/data/ValueReader.h"
#include "engine/registry/ComponentRegistry.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kObjectKeys =
    "id, name, tag, active, layer, position, rotation, scale, components, children";

bool ReadVec3(const Json& json, glm::vec3& out) {
    if (!json.is_array() || json.size() != 3) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (!json[i].is_number() ||
            std::abs(json[i].get<double>()) > std::numeric_limits<float>::max()) {
            return false;
        }
        out[static_cast<glm::length_t>(i)] = json[i].get<float>();
    }
    return true;
}

PendingObject* FindByKey(PendingObject& root, const std::string& key) {
    if (root.key == key) {
        return &root;
    }
    for (PendingObject& child : root.children) {
        if (PendingObject* found = FindByKey(child, key)) {
            return found;
        }
    }
    return nullptr;
}

template <class F>
void ForEachValue(DataValue& value, bool list, F&& call) {
    if (list) {
        for (DataValue& item : value.items) {
            call(item);
        }
    } else {
        call(value);
    }
}

}  // namespace

TreeReader::TreeReader(std::string file, const ComponentRegistry& registry,
                       TemplateCatalog& catalog, std::vector<DataProblem>& problems)
    : _file(std::move(file)),
      _registry(&registry),
      _catalog(&catalog),
      _problems(&problems),
      _scopes{Scope{}} {}

void TreeReader::Problem(const std::string& object, const std::string& field, std::string message) {
    _problems->push_back({_file, object, field, std::move(message), 0, 0});
}

std::vector<PendingObject> TreeReader::ReadScene(const Json& root) {
    std::vector<PendingObject> objects;
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
        Problem("", "objects", "a scene file is {\"objects\": [...]}");
        return objects;
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "objects") {
            Problem("", key, "unknown key; a scene file has only \"objects\"");
        }
    }
    const Json& list = root["objects"];
    objects.reserve(list.size());
    for (const Json& object : list) {
        objects.push_back(ReadObject(object, 0, ""));
    }
    return objects;
}

PendingObject TreeReader::ReadTemplate(const Json& root) {
    return ReadObject(root, 0, "");
}

std::string TreeReader::Claim(const Json& json, std::size_t scope, const std::string& label) {
    const auto found = json.find("id");
    if (found == json.end()) {
        return "#" + std::to_string(++_unnamed);
    }
    const Json& id = *found;
    if (!id.is_string() || id.get_ref<const std::string&>().empty() ||
        id.get_ref<const std::string&>().find_first_of("/#") != std::string::npos) {
        Problem(label, "id", "expected a non-empty string without '/' or '#', found " + Shown(id));
        return "#" + std::to_string(++_unnamed);
    }
    const auto& text = id.get_ref<const std::string&>();
    auto [entry, claimed] = _scopes[scope].keys.try_emplace(text);
    if (!claimed) {
        Problem(label, "id", "the id \"" + text + "\" is used twice in this file");
        return "#" + std::to_string(++_unnamed);
    }
    entry->second = _scopes[scope].prefix + text;
    return entry->second;
}

PendingObject TreeReader::ReadObject(const Json& json, std::size_t scope, const std::string& path) {
    if (!json.is_object()) {
        Problem(path, "", "expected an object, found " + Shown(json));
        return {};
    }
    if (json.contains("template")) {
        return ReadInstance(json, scope, path);
    }
    PendingObject o;
    const auto idJson = json.find("id");
    const std::string_view id = idJson != json.end() && idJson->is_string()
                                    ? std::string_view(idJson->get_ref<const std::string&>())
                                    : std::string_view();
    if (const auto name = json.find("name"); name != json.end() && name->is_string()) {
        o.name = name->get_ref<const std::string&>();
    } else if (!id.empty()) {
        o.name = id;
    }
    o.label = !id.empty() ? _scopes[scope].prefix + std::string(id)
                          : (path.empty() ? "" : path + "/") + o.name;
    o.key = Claim(json, scope, o.label);
    o.scope = o.childScope = scope;
    for (const auto& [key, value] : json.items()) {
        if (const std::string_view k = key; k == "id" || k == "components" || k == "children") {
            continue;
        }
        if (!ReadProperty(o, key, value)) {
            Problem(o.label, key, "unknown key; an object has " + std::string(kObjectKeys));
        }
    }
    if (const auto components = json.find("components"); components != json.end()) {
        ReadComponents(o, *components, scope);
    }
    if (const auto children = json.find("children"); children != json.end()) {
        if (!children->is_array()) {
            Problem(o.label, "children", "expected a list of objects, found " + Shown(*children));
        } else {
            o.children.reserve(children->size());
            for (const Json& child : *children) {
                o.children.push_back(ReadObject(child, scope, o.label));
            }
        }
    }
    return o;
}

bool TreeReader::ReadProperty(PendingObject& o, const std::string& key, const Json& json) {
    const std::string_view k = key;  // compares lengths first
    if (k == "name" || k == "tag") {
        if (!json.is_string()) {
            Problem(o.label, key, "expected a string, found " + Shown(json));
        } else {
            (k == "name" ? o.name : o.tag) = json.get_ref<const std::string&>();
        }
    } else if (k == "active") {
        if (!json.is_boolean()) {
            Problem(o.label, key, "expected true or false, found " + Shown(json));
        } else {
            o.active = json.get<bool>();
        }
    } else if (k == "layer") {
        if (json.is_number_integer() && json.get<int>() >= 0 && json.get<int>() <= 31) {
            o.layer = json.get<int>();
        } else if (json.is_string() && Layers::NameToLayer(json.get<std::string>()) >= 0) {
            o.layer = Layers::NameToLayer(json.get<std::string>());
        } else if (json.is_string()) {
            Problem(o.label, key, "no layer is named " + Shown(json));
        } else {
            Problem(o.label, key,
                    "expected a layer number 0 to 31 or a layer name, found " + Shown(json));
        }
    } else if (k == "position" || k == "rotation" || k == "scale") {
        glm::vec3& target = k == "position" ? o.position : k == "rotation" ? o.rotation : o.scale;
        if (!ReadVec3(json, target)) {
            Problem(o.label, key, "expected a list of 3 numbers, found " + Shown(json));
        }
    } else {
        return false;
    }
    return true;
}

void TreeReader::ReadComponents(PendingObject& o, const Json& json, std::size_t scope) {
    if (!json.is_array()) {
        Problem(o.label, "components", "expected a list of components, found " + Shown(json));
        return;
    }
    o.components.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string where = "components[" + std::to_string(i) + "]";
        const Json& c = json[i];
        const auto typeJson = c.find("type");  // none in anything but an object
        if (typeJson == c.end() || !typeJson->is_string()) {
            Problem(o.label, where, "expected an object with a \"type\", found " + Shown(c));
            continue;
        }
        const auto& type = typeJson->get_ref<const std::string&>();
        PendingComponent component{_registry->Find(type), {}};
        if (component.info == nullptr) {
            Problem(o.label, where, "unknown component type \"" + type + "\"");
            continue;
        }
        component.fields.reserve(c.size() - 1);  // every key but "type"
        for (const auto& [key, value] : c.items()) {
            if (std::string_view(key) != "type") {
                ReadField(o, component, key, value, scope);
            }
        }
        o.components.push_back(std::move(component));
    }
}

void TreeReader::ReadField(PendingObject& o, PendingComponent& component, const std::string& name,
                           const Json& json, std::size_t scope) {
    const std::string& type = component.info->name;
    const auto where = [&] { return type + "." + name; };  // for problems only
    const FieldEntry<Component>* entry = component.info->FindField(name);
    if (entry == nullptr) {
        Problem(o.label, where(), type + " has no field \"" + name + "\"");
        return;
    }
    PendingField field{entry, {}, scope};
    if (std::string error = ReadValue(*entry, json, *_registry, field.value); !error.empty()) {
        Problem(o.label, where(), std::move(error));
        return;
    }
    bool ok = true;
    ForEachValue(field.value, entry->list, [&](DataValue& v) {
        if (v.ref.empty()) {
            return;
        }
        std::string error;
        if (entry->kind == FieldKind::TemplateRef) {
            error = _catalog->CheckTemplate(v.ref);
            _templates.insert(v.ref);
        } else if (entry->kind == FieldKind::ConfigRef) {
            error = _catalog->CheckConfig(v.ref, entry->refType);
            _configs.insert(v.ref);
        } else if (entry->kind == FieldKind::Picture) {
            error = _catalog->CheckPicture(v.ref);
        }
        if (!error.empty()) {
            Problem(o.label, where(), std::move(error));
            ok = false;
        }
    });
    if (!ok) {
        return;
    }
    for (PendingField& existing : component.fields) {
        if (existing.entry == entry) {
            existing = std::move(field);
            return;
        }
    }
    component.fields.push_back(std::move(field));
}

PendingObject TreeReader::ReadInstance(const Json& json, std::size_t scope,
                                       const std::string& path) {
    const Json& nameJson = json["template"];
    const std::string name = nameJson.is_string() ? nameJson.get<std::string>() : std::string();
    PendingObject o;
    const bool hasId = json.contains("id") && json["id"].is_string();
    o.label = hasId ? _scopes[scope].prefix + json["id"].get<std::string>()
                    : (path.empty() ? "" : path + "/") + (name.empty() ? "Object" : name);
    o.key = Claim(json, scope, o.label);
    o.scope = o.childScope = scope;
    for (const auto& [key, value] : json.items()) {
        if (key != "id" && key != "template" && key != "overrides") {
            Problem(o.label, key,
                    "unknown key; a template instance has id, template and overrides");
        }
    }
    if (!IsPlainAssetName(name)) {
        Problem(o.label, "template",
                nameJson.is_string()
                    ? "\"" + name + "\" is not a plain asset name (no folders, no \"..\")"
                    : "expected a template name, found " + Shown(nameJson));
        return o;
    }
    _templates.insert(name);
    std::string failure;
    const Json* source = _catalog->Include(name, failure);
    if (source == nullptr) {
        Problem(o.label, "template", std::move(failure));
        return o;
    }
    const std::string key = o.key;
    const std::string label = o.label;
    _scopes.push_back(Scope{key + "/", {}, {}});
    const std::size_t inner = _scopes.size() - 1;
    o = ReadObject(*source, inner, "");
    // The instance's root answers to the id it has in this file and to its id in the template.
    for (auto& [id, k] : _scopes[inner].keys) {
        if (k == o.key) {
            k = key;
        }
    }
    o.key = key;
    o.label = label;
    o.scope = scope;
    o.childScope = inner;
    o.templateName = o.name;
    if (json.contains("overrides")) {
        ApplyOverrides(o, json["overrides"], scope, inner, o, true);
    }
    return o;
}

void TreeReader::ApplyOverrides(PendingObject& target, const Json& json, std::size_t outer,
                                std::size_t inner, PendingObject& instance, bool allowChildren) {
    if (!json.is_object()) {
        Problem(target.label, "overrides", "expected an object, found " + Shown(json));
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (key == "components") {
            if (!value.is_object()) {
                Problem(target.label, key,
                        "expected {\"ComponentType\": {fields}}, found " + Shown(value));
                continue;
            }
            for (const auto& [type, fields] : value.items()) {
                PendingComponent* component = nullptr;
                for (PendingComponent& c : target.components) {
                    if (c.info->name == type) {
                        component = &c;
                        break;
                    }
                }
                if (component == nullptr) {
                    Problem(target.label, type,
                            "the template has no " + type + " here to override");
                } else if (!fields.is_object()) {
                    Problem(target.label, type,
                            "expected an object of fields, found " + Shown(fields));
                } else {
                    for (const auto& [field, fieldValue] : fields.items()) {
                        ReadField(target, *component, field, fieldValue, outer);
                    }
                }
            }
        } else if (key == "children" && allowChildren) {
            if (!value.is_object()) {
                Problem(target.label, key, "expected {\"id\": {overrides}}, found " + Shown(value));
                continue;
            }
            for (const auto& [id, overrides] : value.items()) {
                auto it = _scopes[inner].keys.find(id);
                PendingObject* child =
                    it == _scopes[inner].keys.end() ? nullptr : FindByKey(instance, it->second);
                if (child == nullptr) {
                    Problem(target.label, "children." + id,
                            "the template has no object with the id \"" + id + "\"");
                } else {
                    ApplyOverrides(*child, overrides, outer, inner, instance, false);
                }
            }
        } else if (!ReadProperty(target, key, value)) {
            Problem(target.label, key,
                    "unknown key; overrides may set name, tag, active, layer, position, "
                    "rotation, scale, components" +
                        std::string(allowChildren ? " and children" : ""));
        }
    }
}

void TreeReader::Resolve(std::vector<PendingObject>& roots) {
    std::unordered_map<std::string_view, const PendingObject*> byKey;  // the objects stay put
    // Each object's path of names in every scope that can see it; the first of a path wins.
    using Places = std::vector<std::pair<std::size_t, std::string>>;
    std::function<void(const PendingObject&, const Places&)> index = [&](const PendingObject& o,
                                                                         const Places& parents) {
        byKey[o.key] = &o;
        Places mine;
        for (const auto& [scope, parentPath] : parents) {
            std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
            _scopes[scope].paths.try_emplace(path, o.key);
            if (!o.children.empty()) {
                mine.emplace_back(scope, std::move(path));
            }
        }
        if (o.childScope != o.scope) {
            _scopes[o.childScope].paths.try_emplace(o.templateName, o.key);
            mine.emplace_back(o.childScope, o.templateName);
        }
        for (const PendingObject& child : o.children) {
            index(child, mine);
        }
    };
    for (const PendingObject& root : roots) {
        index(root, Places{{0, std::string()}});
    }
    std::function<void(PendingObject&)> walk = [&](PendingObject& o) {
        for (PendingComponent& component : o.components) {
            for (PendingField& field : component.fields) {
                if (IsLinkedKind(field.entry->kind)) {
                    ResolveField(o, component, field, byKey);
                }
            }
        }
        for (PendingObject& child : o.children) {
            walk(child);
        }
    };
    for (PendingObject& root : roots) {
        walk(root);
    }
}

void TreeReader::ResolveField(
    const PendingObject& o, const PendingComponent& component, PendingField& field,
    const std::unordered_map<std::string_view, const PendingObject*>& byKey) {
    const std::string where = component.info->name + "." + field.entry->name;
    const Scope& scope = _scopes[field.scope];
    ForEachValue(field.value, field.entry->list, [&](DataValue& v) {
        if (v.ref.empty()) {
            return;
        }
        std::string key;
        if (auto id = scope.keys.find(v.ref); id != scope.keys.end()) {
            key = id->second;
        } else if (auto path = scope.paths.find(v.ref); path != scope.paths.end()) {
            key = path->second;
        }
        if (key.empty()) {
            Problem(o.label, where, "no object with the id or path \"" + v.ref + "\" in this file");
            return;
        }
        auto found = byKey.find(key);
        if (found == byKey.end()) {
            return;
        }
        const PendingObject& target = *found->second;
        if (field.entry->kind == FieldKind::ComponentRef) {
            bool found = false;
            for (const PendingComponent& c : target.components) {
                found = found || c.info->Is(*field.entry->refType);
            }
            if (!found) {
                auto wanted = _registry->FindByType(*field.entry->refType);
                Problem(o.label, where,
                        "the object \"" + v.ref + "\" has no " +
                            (wanted ? wanted->name : std::string("matching")) + " component");
                return;
            }
        } else if (field.entry->kind == FieldKind::Action) {
            bool found = false;
            for (const PendingComponent& c : target.components) {
                found = found || c.info->name == v.target->name;
            }
            if (!found) {
                Problem(o.label, where,
                        "the object \"" + v.ref + "\" has no " + v.target->name + " component");
                return;
            }
        }
        v.ref = key;
    });
}

}  // namespace Engine
