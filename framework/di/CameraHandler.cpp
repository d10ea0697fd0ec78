/*
 * Adds the own-object camera to the fields the base class marks.
 */
#include "framework/di/CameraHandler.h"

namespace Template::Scripts::DI {

void CameraHandler::DeclareFields(FieldList& fields) {
    SingleMono::DeclareFields(fields);
    fields.Mark<Get>(Camera);
}

}  // namespace Template::Scripts::DI
