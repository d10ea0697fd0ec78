#include "game/ui/UiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ui/Tutorial.h"

namespace Project::Scripts::UI {

void RegisterUiComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Tutorial>("Tutorial");
}

}  // namespace Project::Scripts::UI
