/*
 * Registers the utility components under their data names, with the bar's sprite as a field of
 * HBar and SetComponents as a named action of ReparableUtils, wrapped in a lambda that calls it.
 */
#include "game/utils/UtilsRegistration.h"

#include "engine/visuals/SpriteRenderer.h"
#include "engine/registry/ComponentRegistry.h"
#include "game/utils/CaptureScreenShot.h"
#include "game/utils/HBar.h"
#include "game/utils/ReparableUtils.h"

namespace Project::Utils {

void RegisterUtilsComponents(Engine::ComponentRegistry& registry) {
    registry.Register<CaptureScreenShot>("CaptureScreenShot");
    registry.Register<Scripts::Utils::HBar>("HBar").Field("barr", &Scripts::Utils::HBar::barr);
    registry.Register<Scripts::Utils::ReparableUtils>("ReparableUtils")
        .Action("SetComponents", [](Scripts::Utils::ReparableUtils& u) { u.SetComponents(); });
}

}  // namespace Project::Utils
