#pragma once

#include <string>
#include <vector>

#include "engine/registry/DataProblem.h"

namespace Engine {

class GameObject;

// Where a type's own check writes what is wrong with a loaded thing: rules that span fields or
// objects, which a single field's rule cannot see. Problems name the file and, where given, the
// object (by its path of names in the scene) and the field.
class CheckReport {
public:
    CheckReport(std::string file, std::string object, std::vector<DataProblem>& problems)
        : _file(std::move(file)), _object(std::move(object)), _problems(&problems) {}

    // A problem of the thing being checked.
    void Problem(std::string field, std::string message);
    // A problem of another object of the same scene, e.g. a child that breaks its parent's rule.
    void Problem(const GameObject& object, std::string field, std::string message);

    // "Wall/Piece 3": the names from the object's root down to it.
    [[nodiscard]] static std::string PathOf(const GameObject& object);

private:
    std::string _file;
    std::string _object;
    std::vector<DataProblem>* _problems;
};

}  // namespace Engine
