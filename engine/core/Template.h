#pragma once
// A template object: a description of an object tree that can be built into a scene on request.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class Component;
class GameObject;

// While a tree is built, its objects by description id, so that fields can refer to each other.
struct BuildContext {
    std::unordered_map<std::string, GameObject*> objectsById;
    [[nodiscard]] GameObject* Find(const std::string& id) const {
        auto it = objectsById.find(id);
        return it == objectsById.end() ? nullptr : it->second;
    }
};

struct ComponentDescription {
    std::string type;
    // Adds the component to the object and sets its own fields.
    std::function<Component&(GameObject&)> create;
    // Runs once the whole tree exists, before it wakes: sets fields that refer to other objects.
    std::function<void(Component&, const BuildContext&)> link;
};

struct ObjectDescription {
    std::string id;  // unique within one tree; may be empty
    std::string name = "Object";
    std::string tag = "Untagged";
    bool active = true;
    int layer = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentDescription> components;
    std::vector<ObjectDescription> children;
};

class Template {
public:
    // `source`, when given, is what the description's functions read from (a loader's records of
    // the file); the template keeps it as long as it lives.
    Template(std::string name, ObjectDescription root, std::shared_ptr<const void> source = nullptr)
        : _name(std::move(name)), _root(std::move(root)), _source(std::move(source)) {}
    [[nodiscard]] const std::string& GetName() const noexcept { return _name; }
    [[nodiscard]] const ObjectDescription& GetRoot() const noexcept { return _root; }

private:
    std::string _name;
    ObjectDescription _root;
    std::shared_ptr<const void> _source;
};

}  // namespace Engine
