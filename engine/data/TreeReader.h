#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/DataDocument.h"
#include "engine/data/PendingObject.h"
#include "engine/data/TemplateCatalog.h"
#include "engine/registry/DataProblem.h"

namespace Engine {

class ComponentRegistry;

// Reads the objects of one scene or template file, expanding template instances and their
// overrides, and checks every value and reference; what is wrong goes to `problems`. Objects nest
// at most kMaxDepth deep, template instances' objects included.
class TreeReader {
public:
    static constexpr int kMaxDepth = 100;

    TreeReader(std::string file, const ComponentRegistry& registry, TemplateCatalog& catalog,
               std::vector<DataProblem>& problems);

    // A scene file: {"objects": [...]}.
    [[nodiscard]] std::vector<PendingObject> ReadScene(const DataDocument& document);
    // A template file: one object.
    [[nodiscard]] PendingObject ReadTemplate(const DataDocument& document);
    // Checks references between objects once the whole file is read, turning ids into keys.
    void Resolve(std::vector<PendingObject>& roots);

    [[nodiscard]] const std::set<std::string>& GetTemplatesUsed() const noexcept {
        return _templates;
    }
    [[nodiscard]] const std::set<std::string>& GetConfigsUsed() const noexcept { return _configs; }
    // The keys of the objects that fields refer to, once resolved.
    [[nodiscard]] const std::set<std::string>& GetReferencedKeys() const noexcept {
        return _referenced;
    }

private:
    using Json = DataNode;
    // Ids are resolved within a scope: the file, or one template instance inside it.
    struct Scope {
        std::string prefix;
        std::unordered_map<std::string, std::string> keys;
        std::unordered_map<std::string, std::string> paths;  // paths of names, filled by Resolve
    };

    PendingObject ReadObject(const Json& json, std::size_t scope, const std::string& path,
                             int depth);
    PendingObject ReadInstance(const Json& json, std::size_t scope, const std::string& path,
                               int depth);
    void ReadComponents(PendingObject& object, const Json& json, std::size_t scope);
    void ReadField(PendingObject& object, PendingComponent& component, std::string_view name,
                   const Json& json, std::size_t scope);
    bool ReadProperty(PendingObject& object, std::string_view key, const Json& json);
    void ApplyOverrides(PendingObject& object, const Json& json, std::size_t outer,
                        std::size_t inner, PendingObject& instance, bool allowChildren);
    // Claims an id in a scope and gives the object's key; an empty id gets a fresh key.
    std::string Claim(const Json& json, std::size_t scope, const std::string& label);
    using ObjectsByKey = std::unordered_map<std::string_view, const PendingObject*>;
    void ResolveField(const PendingObject& object, const PendingComponent& component,
                      PendingField& field, const ObjectsByKey& byKey,
                      const std::vector<PendingObject>& roots);
    // Each object's path of names in every scope that can see it; made the first time a
    // reference is not an id.
    void IndexPaths(const std::vector<PendingObject>& roots);
    void Problem(const std::string& object, const std::string& field, std::string message);
    // A problem with the line of `json` in this file; inside a template instance, the line of the
    // instance.
    void ProblemAt(const Json& json, const std::string& object, const std::string& field,
                   std::string message);

    std::string _file;
    const ComponentRegistry* _registry;
    TemplateCatalog* _catalog;
    std::vector<DataProblem>* _problems;
    const DataDocument* _own = nullptr;      // the file's
    const DataDocument* _reading = nullptr;  // the file's, or a template's being expanded
    const Json* _instance = nullptr;         // the outermost instance being expanded
    std::vector<Scope> _scopes;
    std::set<std::string> _templates;
    std::set<std::string> _configs;
    std::set<std::string> _referenced;
    bool _pathsIndexed = false;
    int _unnamed = 0;
};

}  // namespace Engine
