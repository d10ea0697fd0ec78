/*
 * Reading turns the parsed nodes of a file into a tree of pending objects, and resolving then
 * links them. ReadObject walks down the tree, hands an object with a "template" key to
 * ReadInstance, and claims a key for what it reads. Resolve must run afterwards on the finished
 * roots, because a field may name an object that comes later in the file. The two passes share the
 * scopes: reading records which id stands for which key, and resolving looks them up. Problems are
 * collected, not thrown, so one run can report several. Scopes and the counter for unnamed objects
 * carry on between calls, so a reader serves one file.
 */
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

using Json = DataNode;

constexpr const char* kObjectKeys =
    "id, name, tag, active, layer, position, rotation, scale, components, children";

// The range is checked on the double, before the cast: converting a double beyond a float's range
// is undefined in C++. The list must have exactly three entries.
bool ReadVec3(const Json& json, glm::vec3& out) {
    if (!json.IsList() || json.GetCount() != 3) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (!json[i].IsNumber() ||
            std::abs(json[i].GetDouble()) > std::numeric_limits<float>::max()) {
            return false;
        }
        out[static_cast<glm::length_t>(i)] = static_cast<float>(json[i].GetDouble());
    }
    return true;
}

// Searches depth first, the root included, and gives null when no object has the key. The pointer
// leads into the children vectors of the tree, so it holds only while no objects are added or
// moved.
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

// Lets one piece of code serve list fields and single ones: a list field keeps its values in
// `items`, a single one is the value itself. For an empty list `call` never runs.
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

// Scope 0 is the file itself, with an empty prefix, so an object outside any template has its
// plain id as its key. Each template instance adds a scope after it. The registry, catalog and
// problem list are kept as pointers and must outlive the reader.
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

void TreeReader::ProblemAt(const Json& json, const std::string& object, const std::string& field,
                           std::string message) {
    // Only nodes of the file's own document have a line in it. While a template is being expanded,
    // `json` belongs to the template's document, so the line of the outermost instance stands in
    // for it.
    const Json& here = _reading == _own || _instance == nullptr ? json : *_instance;
    _problems->push_back({_file, object, field, std::move(message), _own->GetLine(here), 0});
}

std::vector<PendingObject> TreeReader::ReadScene(const DataDocument& document) {
    _own = _reading = &document;
    const Json& root = document.GetRoot();
    std::vector<PendingObject> objects;
    const Json* list = root.Find("objects");
    if (list == nullptr || !list->IsList()) {
        Problem("", "objects", "a scene file is {\"objects\": [...]}");
        return objects;
    }
    // Unknown keys beside "objects" are reported but do not stop the reading; only a missing or
    // malformed "objects" list does.
    for (const Json& member : root.GetChildren()) {
        if (member.GetKey() != "objects") {
            Problem("", std::string(member.GetKey()),
                    "unknown key; a scene file has only \"objects\"");
        }
    }
    objects.reserve(list->GetCount());
    for (const Json& object : list->GetChildren()) {
        objects.push_back(ReadObject(object, 0, "", 1));
    }
    return objects;
}

PendingObject TreeReader::ReadTemplate(const DataDocument& document) {
    _own = _reading = &document;
    return ReadObject(document.GetRoot(), 0, "", 1);
}

// Keys have to differ across the whole file while ids need only differ within a scope, so the
// scope's prefix goes in front: "bulb" inside the instance "lamp" becomes "lamp/bulb".
std::string TreeReader::Claim(const Json& json, std::size_t scope, const std::string& label) {
    const Json* found = json.Find("id");
    if (found == nullptr) {
        // The counter is shared by all scopes, so this key needs no prefix. An id cannot contain
        // '#', so no id can produce the same key.
        return "#" + std::to_string(++_unnamed);
    }
    const Json& id = *found;
    // A '/' in an id would blur the line between prefix and id: a file's own "lamp/bulb" would get
    // the same key as "bulb" inside the instance "lamp".
    if (!id.IsString() || id.GetString().empty() ||
        id.GetString().find_first_of("/#") != std::string_view::npos) {
        Problem(label, "id", "expected a non-empty string without '/' or '#', found " + Shown(id));
        return "#" + std::to_string(++_unnamed);
    }
    const std::string text(id.GetString());
    // The first object with an id keeps it. A later one gets a fresh key, so both stay apart in
    // the tree, and references to the id lead to the first.
    auto [entry, claimed] = _scopes[scope].keys.try_emplace(text);
    if (!claimed) {
        Problem(label, "id", "the id \"" + text + "\" is used twice in this file");
        return "#" + std::to_string(++_unnamed);
    }
    entry->second = _scopes[scope].prefix + text;
    return entry->second;
}

PendingObject TreeReader::ReadObject(const Json& json, std::size_t scope, const std::string& path,
                                     int depth) {
    if (!json.IsObject()) {
        Problem(path, "", "expected an object, found " + Shown(json));
        return {};
    }
    // An instance has its own set of allowed keys, so it is told apart before any other key is
    // looked at.
    if (json.Find("template") != nullptr) {
        return ReadInstance(json, scope, path, depth);
    }
    PendingObject o;
    const Json* idJson = json.Find("id");
    // An id that is not a string counts as absent here; Claim reports it.
    const std::string_view id =
        idJson != nullptr && idJson->IsString() ? idJson->GetString() : std::string_view();
    // The name is needed before the loop over the keys, since the label may be made from it. The
    // id stands in when there is no usable name, and ReadProperty reports a name that is not a
    // string.
    if (const Json* name = json.Find("name"); name != nullptr && name->IsString()) {
        o.name = name->GetString();
    } else if (!id.empty()) {
        o.name = id;
    }
    // The label is what problems call the object: prefix and id when it has an id, such as
    // "lamp/bulb", else the parent's label and its name, such as "room/Light". Unlike the key it
    // may occur twice.
    o.label = !id.empty() ? _scopes[scope].prefix + std::string(id)
                          : (path.empty() ? "" : path + "/") + o.name;
    o.key = Claim(json, scope, o.label);
    o.scope = o.childScope = scope;
    const Json* components = nullptr;
    const Json* children = nullptr;
    // Components and children are only noted here, so that they are read after the properties,
    // components first, in whatever order the file has the keys.
    for (const Json& value : json.GetChildren()) {
        const std::string_view k = value.GetKey();
        if (k == "components") {
            components = &value;
        } else if (k == "children") {
            children = &value;
        } else if (k != "id" && !ReadProperty(o, k, value)) {
            Problem(o.label, std::string(k),
                    "unknown key; an object has " + std::string(kObjectKeys));
        }
    }
    if (components != nullptr) {
        ReadComponents(o, *components, scope);
    }
    if (children != nullptr) {
        if (!children->IsList()) {
            Problem(o.label, "children", "expected a list of objects, found " + Shown(*children));
        } else if (depth >= kMaxDepth && children->GetCount() > 0) {
            // Whatever walks the tree later (checks, building, teardown) need not go deeper.
            ProblemAt(*children, o.label, "children",
                      "objects nested more than " + std::to_string(kMaxDepth) + " deep");
        } else {
            o.children.reserve(children->GetCount());
            for (const Json& child : children->GetChildren()) {
                o.children.push_back(ReadObject(child, scope, o.label, depth + 1));
            }
        }
    }
    return o;
}

// False means only that the key is not a property. A property with a wrong value is reported here
// and still gives true, so that ReadObject and ApplyOverrides do not report it again as an unknown
// key.
bool TreeReader::ReadProperty(PendingObject& o, std::string_view k, const Json& json) {
    const auto key = [k] { return std::string(k); };  // for problems only
    if (k == "name" || k == "tag") {
        if (!json.IsString()) {
            Problem(o.label, key(), "expected a string, found " + Shown(json));
        } else {
            (k == "name" ? o.name : o.tag) = json.GetString();
        }
    } else if (k == "active") {
        if (!json.IsBoolean()) {
            Problem(o.label, key(), "expected true or false, found " + Shown(json));
        } else {
            o.active = json.GetBoolean();
        }
    } else if (k == "layer") {
        // Numbers from 0 to 31 are taken as they are, and a string is only ever looked up as a
        // layer name. A string that names no layer gets its own message, apart from values of
        // another kind or out of range.
        if (json.IsInteger() && json.GetDouble() >= 0 && json.GetDouble() <= 31) {
            o.layer = static_cast<int>(json.GetDouble());
        } else if (json.IsString() && Layers::NameToLayer(json.GetString()) >= 0) {
            o.layer = Layers::NameToLayer(json.GetString());
        } else if (json.IsString()) {
            Problem(o.label, key(), "no layer is named " + Shown(json));
        } else {
            Problem(o.label, key(),
                    "expected a layer number 0 to 31 or a layer name, found " + Shown(json));
        }
    } else if (k == "position" || k == "rotation" || k == "scale") {
        glm::vec3& target = k == "position" ? o.position : k == "rotation" ? o.rotation : o.scale;
        if (!ReadVec3(json, target)) {
            const std::string range = FloatRangeProblem(json);
            Problem(o.label, key(),
                    range.empty() ? "expected a list of 3 numbers, found " + Shown(json) : range);
        }
    } else {
        return false;
    }
    return true;
}

void TreeReader::ReadComponents(PendingObject& o, const Json& json, std::size_t scope) {
    if (!json.IsList()) {
        Problem(o.label, "components", "expected a list of components, found " + Shown(json));
        return;
    }
    o.components.reserve(json.GetCount());
    // A component that cannot be read is skipped and the next one still read. Problems count by
    // position in the file's list, which may then differ from the position in `o.components`.
    for (std::size_t i = 0; i < json.GetCount(); ++i) {
        const auto where = [i] { return "components[" + std::to_string(i) + "]"; };
        const Json& c = json[i];
        const Json* typeJson = c.Find("type");  // none in anything but an object
        if (typeJson == nullptr || !typeJson->IsString()) {
            Problem(o.label, where(), "expected an object with a \"type\", found " + Shown(c));
            continue;
        }
        const std::string type(typeJson->GetString());
        PendingComponent component{_registry->Find(type), {}};
        if (component.info == nullptr) {
            Problem(o.label, where(), "unknown component type \"" + type + "\"");
            continue;
        }
        component.fields.reserve(c.GetCount() - 1);  // every key but "type"
        for (const Json& value : c.GetChildren()) {
            if (value.GetKey() != "type") {
                ReadField(o, component, value.GetKey(), value, scope);
            }
        }
        o.components.push_back(std::move(component));
    }
}

// Used for a component's own fields and for overrides alike. A refused value returns before
// `component.fields` is touched, so an override that fails leaves the template's value in place.
void TreeReader::ReadField(PendingObject& o, PendingComponent& component, std::string_view name,
                           const Json& json, std::size_t scope) {
    const std::string& type = component.info->name;
    const auto where = [&] { return type + "." + std::string(name); };  // for problems only
    const FieldEntry<Component>* entry = component.info->FindField(name);
    if (entry == nullptr) {
        Problem(o.label, where(), type + " has no field \"" + std::string(name) + "\"");
        return;
    }
    // The scope goes with the value because references to objects are looked up much later, in
    // Resolve, where nothing else tells whether the field was written in the file or in a
    // template.
    PendingField field{entry, {}, scope};
    if (std::string error = ReadValue(*entry, json, *_registry, field.value); !error.empty()) {
        Problem(o.label, where(), std::move(error));
        return;
    }
    bool ok = true;
    // Each item is checked even after one has failed, so that all bad names in a list are reported
    // together; a single bad one refuses the whole field.
    ForEachValue(field.value, entry->list, [&](DataValue& v) {
        // An empty `ref` is a null reference or a value of a kind that refers to nothing, so there
        // is nothing to look up.
        if (v.ref.empty()) {
            return;
        }
        std::string error;
        if (entry->kind == FieldKind::TemplateRef) {
            error = _catalog->CheckTemplate(v.ref);
            // The name is recorded even when the check fails, so the used templates and configs
            // include those that were asked for but refused.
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
    // A field set again replaces the earlier value in its place, scope included. If the template
    // sets a field to 2 and an override to 5, the component ends with one entry holding 5.
    for (PendingField& existing : component.fields) {
        if (existing.entry == entry) {
            existing = std::move(field);
            return;
        }
    }
    component.fields.push_back(std::move(field));
}

// Reads the template's root as if it stood where the instance stands, then gives it the instance's
// identity and lays the overrides on top. When the template cannot be used, what comes back is an
// object with just a label, a key and its scope, so the id still resolves.
PendingObject TreeReader::ReadInstance(const Json& json, std::size_t scope, const std::string& path,
                                       int depth) {
    const Json& nameJson = *json.Find("template");
    const std::string name(nameJson.GetString());
    PendingObject o;
    const Json* idJson = json.Find("id");
    const bool hasId = idJson != nullptr && idJson->IsString();
    o.label = hasId ? _scopes[scope].prefix + std::string(idJson->GetString())
                    : (path.empty() ? "" : path + "/") + (name.empty() ? "Object" : name);
    o.key = Claim(json, scope, o.label);
    o.scope = o.childScope = scope;
    const Json* overrides = nullptr;
    for (const Json& value : json.GetChildren()) {
        const std::string_view key = value.GetKey();
        if (key == "overrides") {
            overrides = &value;
        } else if (key != "id" && key != "template") {
            Problem(o.label, std::string(key),
                    "unknown key; a template instance has id, template and overrides");
        }
    }
    // The name is tested before the catalog sees it, so only plain asset names are ever included
    // or recorded as used.
    if (!IsPlainAssetName(name)) {
        Problem(o.label, "template",
                nameJson.IsString()
                    ? "\"" + name + "\" is not a plain asset name (no folders, no \"..\")"
                    : "expected a template name, found " + Shown(nameJson));
        return o;
    }
    _templates.insert(name);
    std::string failure;
    const DataDocument* source = _catalog->Include(name, failure);
    if (source == nullptr) {
        Problem(o.label, "template", std::move(failure));
        return o;
    }
    // Copies, because `o` is replaced as a whole by the template's root below.
    const std::string key = o.key;
    const std::string label = o.label;
    _scopes.push_back(Scope{key + "/", {}, {}});
    // An index and not a reference: a template that contains instances itself adds further scopes,
    // and the vector may then move its elements.
    const std::size_t inner = _scopes.size() - 1;
    const DataDocument* const reading = _reading;
    const Json* const instance = _instance;
    // Set only when leaving the file's own document. An instance nested in a template keeps the
    // outer one, which is the one that has a line in this file.
    if (_reading == _own) {
        _instance = &json;
    }
    _reading = source;
    // The depth is passed on unchanged because the template's root takes the instance's place and
    // is not a level below it. The depth limit therefore counts template objects along with the
    // file's.
    o = ReadObject(source->GetRoot(), inner, "", depth);
    _reading = reading;
    _instance = instance;
    // The instance's root answers to the id it has in this file and to its id in the template.
    for (auto& [id, k] : _scopes[inner].keys) {
        // Say the instance "lamp" expands a template with root "base" and child "bulb". Reading
        // gave "base" the key "lamp/base"; it now leads to "lamp", the key the root takes below,
        // while "bulb" stays at "lamp/bulb".
        if (k == o.key) {
            k = key;
        }
    }
    o.key = key;
    o.label = label;
    // The root belongs to two scopes: seen from outside it is an object of the surrounding scope,
    // while its children and the template's own references live in the inner one. IndexPaths tells
    // an instance by this difference.
    o.scope = scope;
    o.childScope = inner;
    // Taken before the overrides, which may rename the object: paths written inside the template
    // begin with the name the root has there.
    o.templateName = o.name;
    if (overrides != nullptr) {
        ApplyOverrides(o, *overrides, scope, inner, o, true);
    }
    return o;
}

// `outer` is the scope the overrides are written in, `inner` the one of the template they change.
// `instance` is the root that child ids are searched under, which stays the same when the target
// is one of the children.
void TreeReader::ApplyOverrides(PendingObject& target, const Json& json, std::size_t outer,
                                std::size_t inner, PendingObject& instance, bool allowChildren) {
    if (!json.IsObject()) {
        Problem(target.label, "overrides", "expected an object, found " + Shown(json));
        return;
    }
    for (const Json& value : json.GetChildren()) {
        const std::string key(value.GetKey());
        if (key == "components") {
            if (!value.IsObject()) {
                Problem(target.label, key,
                        "expected {\"ComponentType\": {fields}}, found " + Shown(value));
                continue;
            }
            for (const Json& fields : value.GetChildren()) {
                const std::string_view type = fields.GetKey();
                PendingComponent* component = nullptr;
                // Overrides can change a component but not add one. If the object has several of
                // the type, the first takes them.
                for (PendingComponent& c : target.components) {
                    if (c.info->name == type) {
                        component = &c;
                        break;
                    }
                }
                if (component == nullptr) {
                    Problem(target.label, std::string(type),
                            "the template has no " + std::string(type) + " here to override");
                } else if (!fields.IsObject()) {
                    Problem(target.label, std::string(type),
                            "expected an object of fields, found " + Shown(fields));
                } else {
                    for (const Json& fieldValue : fields.GetChildren()) {
                        // The value is written outside the template, so its references name
                        // objects of the outer scope, not the template's.
                        ReadField(target, *component, fieldValue.GetKey(), fieldValue, outer);
                    }
                }
            }
        } else if (key == "children" && allowChildren) {
            if (!value.IsObject()) {
                Problem(target.label, key, "expected {\"id\": {overrides}}, found " + Shown(value));
                continue;
            }
            for (const Json& overrides : value.GetChildren()) {
                const std::string id(overrides.GetKey());
                // Ids of one scope form a flat map, so an object at any depth of the template is
                // named directly. That is why the call for a child passes false and a further
                // "children" inside it is an unknown key.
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

// Collects the components that have fields of a linked kind first, so that a file without any
// skips the indexing. The pointers lead into the vectors of `roots`; resolving changes values
// inside them but adds and removes no objects or components.
void TreeReader::Resolve(std::vector<PendingObject>& roots) {
    std::vector<std::pair<PendingObject*, PendingComponent*>> linking;
    std::function<void(PendingObject&)> find = [&](PendingObject& o) {
        for (PendingComponent& component : o.components) {
            for (const PendingField& field : component.fields) {
                if (IsLinkedKind(field.entry->kind)) {
                    linking.emplace_back(&o, &component);
                    break;
                }
            }
        }
        for (PendingObject& child : o.children) {
            find(child);
        }
    };
    for (PendingObject& root : roots) {
        find(root);
    }
    if (linking.empty()) {
        return;
    }
    ObjectsByKey byKey;  // the objects stay put
    std::function<void(const PendingObject&)> index = [&](const PendingObject& o) {
        // The map's keys are views of the objects' own key strings, so neither these strings nor
        // the objects may change while it is in use.
        byKey[o.key] = &o;
        for (const PendingObject& child : o.children) {
            index(child);
        }
    };
    for (const PendingObject& root : roots) {
        index(root);
    }
    for (auto [object, component] : linking) {
        for (PendingField& field : component->fields) {
            if (IsLinkedKind(field.entry->kind)) {
                ResolveField(*object, *component, field, byKey, roots);
            }
        }
    }
}

void TreeReader::IndexPaths(const std::vector<PendingObject>& roots) {
    _pathsIndexed = true;
    // The first of a path wins.
    using Places = std::vector<std::pair<std::size_t, std::string>>;
    // `parents` holds each scope that sees the parent, with the parent's path there. Take an
    // object "Room" whose child is an instance of a template with root "Lamp" and child "Bulb",
    // renamed "Desk". The file sees "Room/Desk/Bulb", the template's scope "Lamp/Bulb".
    std::function<void(const PendingObject&, const Places&)> index = [&](const PendingObject& o,
                                                                         const Places& parents) {
        Places mine;
        for (const auto& [scope, parentPath] : parents) {
            std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
            _scopes[scope].paths.try_emplace(path, o.key);
            if (!o.children.empty()) {
                mine.emplace_back(scope, std::move(path));
            }
        }
        // An instance's root starts a new path in its own scope, under the name it has in the
        // template. The children then inherit the outer places as well as this one.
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
}

void TreeReader::ResolveField(const PendingObject& o, const PendingComponent& component,
                              PendingField& field, const ObjectsByKey& byKey,
                              const std::vector<PendingObject>& roots) {
    const std::string where = component.info->name + "." + field.entry->name;
    ForEachValue(field.value, field.entry->list, [&](DataValue& v) {
        if (v.ref.empty()) {
            return;
        }
        const Scope& scope = _scopes[field.scope];
        std::string key;
        // An id wins over a path of the same text. Paths are indexed only when some reference is
        // not an id, and that fills the scopes' maps without moving the scopes, so `scope` stays
        // valid.
        if (auto id = scope.keys.find(v.ref); id != scope.keys.end()) {
            key = id->second;
        } else {
            if (!_pathsIndexed) {
                IndexPaths(roots);
            }
            if (auto path = scope.paths.find(v.ref); path != scope.paths.end()) {
                key = path->second;
            }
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
            // `v.target` is the component type that ReadAction found, and a value is stored only
            // if it was found, so it is set here. That the type has the action was checked then;
            // what remains is whether this object has such a component.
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
        // Only references that passed the checks are recorded and rewritten. From here on `ref`
        // holds a key and no longer an id, so "bulb" has become "lamp/bulb"; a second pass would
        // look that up as an id or path.
        _referenced.insert(key);
        v.ref = key;
    });
}

}  // namespace Engine
