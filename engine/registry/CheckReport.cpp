/*
 * Adds problems to the caller's list, leaving out one that equals an entry already there in every
 * part, so that a check meeting the same fault twice reports it once.
 */
#include "engine/registry/CheckReport.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

void CheckReport::Problem(std::string field, std::string message) {
    DataProblem p{_file, _object, std::move(field), std::move(message), 0, 0};
    if (std::find(_problems->begin(), _problems->end(), p) == _problems->end()) {
        _problems->push_back(std::move(p));
    }
}

void CheckReport::Problem(const GameObject& object, std::string field, std::string message) {
    DataProblem p{_file, PathOf(object), std::move(field), std::move(message), 0, 0};
    if (std::find(_problems->begin(), _problems->end(), p) == _problems->end()) {
        _problems->push_back(std::move(p));
    }
}

std::string CheckReport::PathOf(const GameObject& object) {
    std::string path = object.GetName();
    // Walks upward, so each parent's name goes in front: "C", then "B/C", then "A/B/C".
    for (const Transform* t = object.GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
        path = t->GetGameObject().GetName() + "/" + path;
    }
    return path;
}

}  // namespace Engine
