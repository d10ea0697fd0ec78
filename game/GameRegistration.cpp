/*
 * Fills a component registry and a config registry in one fixed sequence: the framework first,
 * then the camera, then the game's modules one by one. The overload taking a run's services looks
 * up both registries there and forwards them, so either entry point registers the same set. Only
 * the camera's fields are described here; the modules bring their own registration functions.
 */
#include "game/GameRegistration.h"

#include "engine/core/RuntimeServices.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "framework/FrameworkRegistration.h"
#include "game/bot_managers/BotManagersRegistration.h"
#include "game/camera/CameraMovement.h"
#include "game/editor/EditorRegistration.h"
#include "game/general/GeneralRegistration.h"
#include "game/sound/SoundRegistration.h"
#include "game/system/SystemRegistration.h"
#include "game/ui/UiRegistration.h"
#include "game/utils/UtilsRegistration.h"
#include "game/weapon/WeaponRegistration.h"

namespace Project::Scripts {
namespace {

void RegisterCamera(Engine::ComponentRegistry& registry) {
    // Each key is a literal independent of the member pointer beside it, so renaming a member in
    // C++ does not change the name it is registered under.
    registry.Register<CameraMovement>("CameraMovement")
        .Field("mainMode", &CameraMovement::mainMode)
        .Field("targetZoom", &CameraMovement::targetZoom)
        .Field("zoom", &CameraMovement::zoom)
        .Field("maxZoom", &CameraMovement::maxZoom)
        .Field("activateZoom", &CameraMovement::activateZoom)
        .Field("cam", &CameraMovement::cam)
        .Field("controlActivated", &CameraMovement::controlActivated);
}

}  // namespace

void RegisterGame(Engine::RuntimeServices& services) {
    // Two arguments select the other overload, so this does not call itself.
    RegisterGame(services.Get<Engine::ComponentRegistry>(), services.Get<Engine::ConfigRegistry>());
}

void RegisterGame(Engine::ComponentRegistry& components, Engine::ConfigRegistry& configs) {
    Template::Scripts::RegisterFramework(components, configs);
    RegisterCamera(components);
    // Of the game's own modules, only this one and BotManagers fill the config registry as well.
    System::RegisterSystemComponents(components);
    System::RegisterSystemConfigs(configs);
    UI::RegisterUiComponents(components);
    Weapon::RegisterWeaponComponents(components);
    General::RegisterGeneralComponents(components);
    BotManagers::RegisterBotManagersComponents(components);
    BotManagers::RegisterBotManagersConfigs(configs);
    Project::Utils::RegisterUtilsComponents(components);
    Project::Scripts::Editor::RegisterEditorComponents(components);
    Sound::RegisterSoundComponents(components);
}

}  // namespace Project::Scripts
