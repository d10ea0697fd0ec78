#include "game/general/ReparableObject.h"

#include "engine/core/Scene.h"
#include "game/general/Reparable.h"
#include "game/system/Configs.h"

namespace Project::Scripts::General {
namespace {

constexpr float kDestroyParticlesLifetime = 5.0f;

}  // namespace

void ReparableObject::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(configs);
}

void ReparableObject::OnSyncStart() {
    _reparable = GetGameObject().GetComponentInParent<Reparable>();
    curH = totalHl;
}

void ReparableObject::AddDamage(float damage) {
    const bool standing = curH > 0.0f;
    curH -= damage;
    // Only the hit that uses the health up breaks the piece: a second collider of the same object
    // in the same blast still takes its damage, but the piece is not reported twice.
    Reparable* wall = _reparable.Get();
    if (!standing || curH > 0.0f || wall == nullptr) {
        return;
    }
    wall->AddDestroyed(Engine::Handle<ReparableObject>(this));
    const System::Configs* c = configs.Get();
    if (c != nullptr && c->GConfigs && c->GConfigs->DestroyParticles) {
        Engine::Scene& scene = this->GetScene();
        Engine::GameObject& particles =
            scene.Instantiate(*c->GConfigs->DestroyParticles, GetTransform().GetPosition(),
                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        scene.Destroy(particles, kDestroyParticlesLifetime);
    }
    GetGameObject().SetActive(false);
}

void ReparableObject::Repair() {
    curH = totalHl;
}

}  // namespace Project::Scripts::General
