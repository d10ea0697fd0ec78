#include "game/general/ReparableObject.h"

#include "game/general/Reparable.h"
#include "game/system/Configs.h"

namespace Project::Scripts::General {

void ReparableObject::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(configs);
}

void ReparableObject::OnSyncStart() {
    _reparable = GetGameObject().GetComponentInParent<Reparable>();
    curH = totalHl;
}

void ReparableObject::AddDamage(float damage) {
    curH -= damage;
}

void ReparableObject::Repair() {
    curH = totalHl;
}

}  // namespace Project::Scripts::General
