/*
 * Asks a component for its marked fields, then fills each through the functions stored with it. In
 * fields are looked up in the injection list, the others on the component's own object.
 */
#include "framework/di/GeneralInstaller.h"

#include <typeinfo>

#include "framework/di/FieldList.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::DI {

void GeneralInstaller::Inject(InjectedMono& to,
                              const std::vector<Engine::Handle<Engine::Object>>& injection) const {
    FieldList fields;
    to.DeclareFields(fields);
    for (const FieldList::Field& field : fields.GetFields()) {
        if (field.marker == FieldList::Marker::In) {
            // Exact class only: a subclass of the field's type is not a match.
            for (const Engine::Handle<Engine::Object>& entry : injection) {
                Engine::Object* candidate = entry.Get();
                // An emptied handle is skipped, and without a match the field keeps its previous
                // value.
                if (candidate != nullptr && typeid(*candidate) == *field.type) {
                    field.assign(field.address, candidate);
                    break;
                }
            }
        } else if (to.IsAlive()) {
            // A null from find empties the field.
            field.assign(field.address, field.find(to.GetGameObject()));
        }
    }
}

}  // namespace Template::Scripts::DI
