/*
 * Writes the three components in brackets, each through the float overload of NumberFormat, so 2.5
 * stays "2.5".
 */
#include "framework/utils/SerializableVector3.h"

#include "framework/utils/NumberFormat.h"

namespace Template::Scripts::Utils {

std::string SerializableVector3::ToString() const {
    return "[" + NumberFormat::General(x) + ", " + NumberFormat::General(y) + ", " +
           NumberFormat::General(z) + "]";
}

}  // namespace Template::Scripts::Utils
