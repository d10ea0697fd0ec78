#include "game/utils/UtilsRegistration.h"

#include "engine/registry/ComponentRegistry.h"
#include "game/utils/CaptureScreenShot.h"

namespace Project::Utils {

void RegisterUtilsComponents(Engine::ComponentRegistry& registry) {
    registry.Register<CaptureScreenShot>("CaptureScreenShot");
}

}  // namespace Project::Utils
