/*
 * Words a range's rule from the same bounds the check uses, so both agree.
 */
#include "engine/registry/FieldRange.h"

#include <fmt/format.h>

namespace Engine {

std::string FieldRange::GetRule() const {
    return fmt::format("must be from {} to {}", _min, _max);
}

std::string FieldRange::GetComponentRule() const {
    return "every component " + GetRule();
}

}  // namespace Engine
