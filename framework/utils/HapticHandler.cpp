#include "framework/utils/HapticHandler.h"

#include "engine/platform/Haptics.h"
#include "framework/utils/SettingsHandler.h"

using Template::Scripts::Utils::SettingsTemplate::SettingsHandler;

void HapticHandler::Explosion(Engine::RuntimeServices& services) {
    if (SettingsHandler::IsHaptic(services)) {
        services.Get<Engine::Haptics>().Play(Engine::HapticType::HeavyImpact);
    }
}

void HapticHandler::SmallHaptic(Engine::RuntimeServices& services) {
    // The switch is read as for every haptic, but no light haptic is played.
    [[maybe_unused]] const bool haptic = SettingsHandler::IsHaptic(services);
}
