#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Template::Scripts::Utils::SettingsTemplate {

// The settings panel: the haptics switch, kept in the preference store, and the privacy policy.
class SettingsHandler : public Engine::Behaviour {
public:
    // Preference key: 1 means haptics off; absent or any other value means on.
    static constexpr std::string_view HapticId = "Haptic";

    // Set in the scene.
    std::string _url;
    Engine::Handle<Engine::GameObject> _view;
    // Shown while haptics are off.
    Engine::Handle<Engine::GameObject> _hapticOn;
    // Shown while haptics are on.
    Engine::Handle<Engine::GameObject> _hapticOff;

    // Read from the store on every call, so it holds across scenes and restarts.
    [[nodiscard]] static bool IsHaptic();
    static void SetIsHaptic(bool value);

    // A toggle, for the settings button.
    void OpenView();
    void CloseView();
    void UpdateView();
    void OnEnableHaptic();
    void OnDisableHaptic();
    // Hands the address to the system's browser; only http and https addresses are opened.
    void OpenPrivacyPolicy();

    void Awake() override;
    // A release outside every UI element closes the panel.
    void LateUpdate() override;

    // Whether the privacy address may be handed to the browser.
    [[nodiscard]] static bool IsWebAddress(std::string_view url) noexcept;

private:
    bool _isOpen = false;
};

}  // namespace Template::Scripts::Utils::SettingsTemplate
