#include "framework/signal/SignalFieldWriter.h"

#include <vector>

#include "engine/decoders/Picture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Template::Scripts::Signal {
namespace {

const Engine::GameObject* SceneObjectOf(const Engine::Object* object) {
    if (const auto* component = dynamic_cast<const Engine::Component*>(object)) {
        return &component->GetGameObject();
    }
    return dynamic_cast<const Engine::GameObject*>(object);
}

// The names from the scene's root down to the object, as Scene::FindByPath reads them.
std::string ScenePath(const Engine::GameObject& object) {
    std::vector<const std::string*> names;
    for (const Engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent()) {
        names.push_back(&t->GetGameObject().GetName());
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += **it;
    }
    return path;
}

}  // namespace

void SignalFieldWriter::ShowPicture(std::string_view name, const Engine::Picture* picture) const {
    if (picture == nullptr) {
        _sink->Null(name);
    } else {
        _sink->Text(name, picture->GetPath());
    }
}

// An object outside any scene has no path to show, and shows as none.
void SignalFieldWriter::ShowObject(std::string_view name, const Engine::Object* object) const {
    const Engine::GameObject* sceneObject = SceneObjectOf(object);
    if (sceneObject == nullptr) {
        _sink->Null(name);
    } else {
        _sink->Text(name, ScenePath(*sceneObject));
    }
}

}  // namespace Template::Scripts::Signal
