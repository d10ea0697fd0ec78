/*
 * Builds the one-line text of a problem, adding only the parts that are known.
 */
#include "engine/registry/DataProblem.h"

namespace Engine {

std::string DataProblem::ToString() const {
    std::string out = file;
    if (line > 0) {
        out += ":" + std::to_string(line);
        // A column without a line is dropped, since it would read as a line number.
        if (column > 0) {
            out += ":" + std::to_string(column);
        }
    }
    if (!object.empty()) {
        out += ": object \"" + object + "\"";
    }
    if (!field.empty()) {
        out += (object.empty() ? ": field \"" : ", field \"") + field + "\"";
    }
    return out + ": " + message;
}

}  // namespace Engine
