/*
 * Turns one parsed configuration document into a CheckedFile: the type name picks the table of
 * fields, then each other key is looked up, read as a value and checked for what it refers to. A
 * missing or unknown type ends the reading, since no field can be judged without it. A fault in
 * one field is noted and the next field is still read, so one pass gathers the problems of the
 * whole file.
 */
#include "engine/data/ConfigReader.h"

#include <span>
#include <vector>

#include "engine/data/ValueReader.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"

namespace Engine {

void ReadConfigFile(const std::string& file, const DataDocument& document,
                    const ConfigRegistry& configs, const ComponentRegistry& components,
                    TemplateCatalog& catalog, CheckedFile& c) {
    auto problem = [&](const std::string& field, std::string message) {
        c.problems.push_back({file, "", field, std::move(message), 0, 0});
    };
    const DataNode& root = document.GetRoot();
    const DataNode* typeNode = root.Find("type");
    if (typeNode == nullptr || !typeNode->IsString()) {
        problem("type", "a configuration asset is {\"type\": \"TypeName\", fields...}");
        return;
    }
    const std::string type(typeNode->GetString());
    c.configInfo = configs.Find(type);
    if (c.configInfo == nullptr) {
        problem("type", "unknown configuration type \"" + type + "\"");
        return;
    }
    for (const DataNode& value : root.GetChildren()) {
        const std::string key(value.GetKey());
        if (key == "type") {
            continue;
        }
        const FieldEntry<ConfigAsset>* entry = c.configInfo->FindField(key);
        if (entry == nullptr) {
            problem(key, type + " has no field \"" + key + "\"");
            continue;
        }
        if (IsLinkedKind(entry->kind)) {
            problem(key, "a configuration asset cannot refer to objects");
            continue;
        }
        DataValue v;
        if (std::string error = ReadValue(*entry, value, components, v); !error.empty()) {
            problem(key, std::move(error));
            continue;
        }
        // A single value is viewed as a list of one, so both shapes share the loop below.
        const std::span<const DataValue> refs =
            entry->list ? std::span<const DataValue>(v.items) : std::span<const DataValue>(&v, 1);
        bool ok = true;
        for (const DataValue& item : refs) {
            if (item.ref.empty()) {
                continue;
            }
            std::string error;
            if (entry->kind == FieldKind::TemplateRef) {
                // Recorded before the check, so the use is listed even when the template turns out
                // to have a problem.
                c.templates.insert(item.ref);
                error = catalog.CheckTemplate(item.ref);
            } else if (entry->kind == FieldKind::ConfigRef) {
                c.configs.insert(item.ref);
                error = catalog.CheckConfig(item.ref, entry->refType);
            } else if (entry->kind == FieldKind::Picture) {
                error = catalog.CheckPicture(item.ref);
            }
            if (!error.empty()) {
                problem(key, std::move(error));
                ok = false;
            }
        }
        // One bad item drops the whole field: if the second of two templates fails, both names are
        // recorded but no value is stored. The move waits until here because refs looks into v.
        if (ok) {
            c.configFields.emplace_back(entry, std::move(v));
        }
    }
}

}  // namespace Engine
