#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/PendingObject.h"
#include "engine/data/TemplateCatalog.h"
#include "engine/registry/DataProblem.h"

namespace Engine {

class ComponentRegistry;

// Reads the objects of one scene or template file, expanding template instances and their
// overrides, and checks every value and reference; what is wrong goes to `problems`.
class TreeReader {
public:
    TreeReader(std::string file, const ComponentRegistry& registry, TemplateCatalog& catalog,
               std::vector<DataProblem>& problems);

    // A scene file: {"objects": [...]}.
    [[nodiscard]] std::vector<PendingObject> ReadScene(const nlohmann::ordered_json& root);
    // A template file: one object.
    [[nodiscard]] PendingObject ReadTemplate(const nlohmann::ordered_json& root);
    // Checks references between objects once the whole file is read, turning ids into keys.
    void Resolve(std::vector<PendingObject>& roots);

    [[nodiscard]] const std::set<std::string>& GetTemplatesUsed() const noexcept {
        return _templates;
    }
    [[nodiscard]] const std::set<std::string>& GetConfigsUsed() const noexcept { return _configs; }

private:
    using Json = nlohmann::ordered_json;
    // Ids are resolved within a scope: the file, or one template instance inside it.
    struct Scope {
        std::string prefix;
        std::unordered_map<std::string, std::string> keys;
        std::unordered_map<std::string, std::string> paths;  // paths of names, filled by Resolve
    };

    PendingObject ReadObject(const Json& json, std::size_t scope, const std::string& path);
    PendingObject ReadInstance(const Json& json, std::size_t scope, const std::string& path);
    void ReadComponents(PendingObject& object, const Json& json, std::size_t scope);
    void ReadField(PendingObject& object, PendingComponent& component, const std::string& name,
                   const Json& json, std::size_t scope);
    bool ReadProperty(PendingObject& object, const std::string& key, const Json& json);
    void ApplyOverrides(PendingObject& object, const Json& json, std::size_t outer,
                        std::size_t inner, PendingObject& instance, bool allowChildren);
    // Claims an id in a scope and gives the object's key; an empty id gets a fresh key.
    std::string Claim(const Json& json, std::size_t scope, const std::string& label);
    void ResolveField(const PendingObject& object, const PendingComponent& component,
                      PendingField& field,
                      const std::unordered_map<std::string_view, const PendingObject*>& byKey);
    void Problem(const std::string& object, const std::string& field, std::string message);

    std::string _file;
    const ComponentRegistry* _registry;
    TemplateCatalog* _catalog;
    std::vector<DataProblem>* _problems;
    std::vector<Scope> _scopes;
    std::set<std::string> _templates;
    std::set<std::string> _configs;
    int _unnamed = 0;
};

}  // namespace Engine
