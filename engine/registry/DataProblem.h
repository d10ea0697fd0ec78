#pragma once

#include <string>

namespace Engine {

// One thing wrong with a data file: where (file; line and column when known; object; field) and
// what.
struct DataProblem {
    std::string file;    // relative to the assets folder, e.g. "scenes/Level1.json"
    std::string object;  // the object's id, or its path of names when it has none
    std::string field;   // e.g. "Camera.fieldOfView", "position", "components[2]"
    std::string message;
    int line = 0;  // 1-based; 0 when not known
    int column = 0;
    // The file itself could not be read: it is not a regular file, is too large, or reading it
    // failed. The programs exit 2 on such a problem, as on a bad argument.
    bool unreadable = false;

    // One line: scenes/Level1.json: object "cam", field "Camera.fieldOfView": expected a number
    [[nodiscard]] std::string ToString() const;
    friend bool operator==(const DataProblem&, const DataProblem&) = default;
};

}  // namespace Engine
