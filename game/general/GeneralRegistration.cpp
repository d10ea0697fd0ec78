#include "game/general/GeneralRegistration.h"

#include "engine/registry/ComponentRegistry.h"
#include "game/general/Reparable.h"
#include "game/general/ReparableObject.h"

namespace Project::Scripts::General {

void RegisterGeneralComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Reparable>("Reparable").Field("repairPoints", &Reparable::repairPoints);
    registry.Register<ReparableObject>("ReparableObject")
        .Field("totalHl", &ReparableObject::totalHl)
        .Require<float>([](float v) { return v > 0.0f; }, "must be above 0");
}

}  // namespace Project::Scripts::General
