/*
 * Collects marked fields, one entry per address.
 */
#include "framework/di/FieldList.h"

namespace Template::Scripts::DI {

void FieldList::Add(const Field& field) {
    for (Field& existing : _fields) {
        if (existing.address == field.address) {
            // Markers compare in declaration order: Get then In leaves In, while In then Get
            // changes nothing.
            if (field.marker < existing.marker) {
                existing = field;
            }
            return;
        }
    }
    _fields.push_back(field);
}

}  // namespace Template::Scripts::DI
