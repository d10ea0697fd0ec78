/*
 * Reads a parsed value by its kind, giving a number of whatever kind as a double and finding an
 * object's member by a walk over its members.
 */
#include "engine/data/DataNode.h"

namespace Engine {

double DataNode::GetDouble() const noexcept {
    switch (_kind) {
        // Whole numbers beyond 2^53 may be rounded here.
        case Kind::Integer:
            return static_cast<double>(_integer);
        case Kind::Unsigned:
            return static_cast<double>(_unsigned);
        case Kind::Float:
            return _float;
        default:
            return 0.0;
    }
}

const DataNode* DataNode::Find(std::string_view key) const noexcept {
    if (_kind != Kind::Object) {
        return nullptr;
    }
    for (const DataNode& member : GetChildren()) {
        if (member.GetKey() == key) {
            return &member;
        }
    }
    return nullptr;
}

}  // namespace Engine
