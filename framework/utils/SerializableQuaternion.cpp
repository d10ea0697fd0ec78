/*
 * Writes the four components in x, y, z, w order, each as the shortest text that reads back as the
 * same float.
 */
#include "framework/utils/SerializableQuaternion.h"

#include "framework/utils/NumberFormat.h"

namespace Template::Scripts::Utils {

std::string SerializableQuaternion::ToString() const {
    return "[" + NumberFormat::General(x) + ", " + NumberFormat::General(y) + ", " +
           NumberFormat::General(z) + ", " + NumberFormat::General(w) + "]";
}

}  // namespace Template::Scripts::Utils
