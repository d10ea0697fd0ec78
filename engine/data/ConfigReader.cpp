#include "engine/data/ConfigReader.h"

#include <vector>

#include "engine/data/ValueReader.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"

namespace Engine {

void ReadConfigFile(const std::string& file, const nlohmann::ordered_json& json,
                    const ConfigRegistry& configs, const ComponentRegistry& components,
                    TemplateCatalog& catalog, CheckedFile& c) {
    auto problem = [&](const std::string& field, std::string message) {
        c.problems.push_back({file, "", field, std::move(message), 0, 0});
    };
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        problem("type", "a configuration asset is {\"type\": \"TypeName\", fields...}");
        return;
    }
    const auto type = json["type"].get<std::string>();
    c.configInfo = configs.Find(type);
    if (c.configInfo == nullptr) {
        problem("type", "unknown configuration type \"" + type + "\"");
        return;
    }
    for (const auto& [key, value] : json.items()) {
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
        auto refs = entry->list ? v.items : std::vector<DataValue>{v};
        bool ok = true;
        for (const DataValue& item : refs) {
            if (item.ref.empty()) {
                continue;
            }
            std::string error;
            if (entry->kind == FieldKind::TemplateRef) {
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
        if (ok) {
            c.configFields.emplace_back(entry, std::move(v));
        }
    }
}

}  // namespace Engine
