#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Template::Scripts::Utils::SettingsTemplate {

// The settings panel: the haptics and sound switches, kept in the preference store, and the
// privacy policy.
class SettingsHandler : public Engine::Behaviour {
public:
    // Preference key: 1 means haptics off; absent or any other value means on.
    static constexpr std::string_view HapticId = "Haptic";
    // Preference key: 1 means sound off; absent or any other value means on.
    static constexpr std::string_view SoundId = "Sound";

    // The privacy policy's web address.
    void SetUrl(std::string url) { _url = std::move(url); }
    // The panel.
    void SetView(Engine::Handle<Engine::GameObject> view) noexcept { _view = view; }
    // The control that switches haptics on: shown while they are off.
    void SetHapticOn(Engine::Handle<Engine::GameObject> control) noexcept { _hapticOn = control; }
    // The control that switches haptics off: shown while they are on.
    void SetHapticOff(Engine::Handle<Engine::GameObject> control) noexcept { _hapticOff = control; }
    // The control that switches sound on: shown while it is off.
    void SetSoundOn(Engine::Handle<Engine::GameObject> control) noexcept { _soundOn = control; }
    // The control that switches sound off: shown while it is on.
    void SetSoundOff(Engine::Handle<Engine::GameObject> control) noexcept { _soundOff = control; }

    // Read from the store on every call, so it holds across scenes and restarts.
    [[nodiscard]] static bool IsHaptic(Engine::RuntimeServices& services);
    static void SetIsHaptic(Engine::RuntimeServices& services, bool value);
    // Read from the store on every call, as the haptics switch is.
    [[nodiscard]] static bool IsSound(Engine::RuntimeServices& services);
    static void SetIsSound(Engine::RuntimeServices& services, bool value);

    // A toggle, for the settings button.
    void OpenView();
    void CloseView();
    void UpdateView();
    void OnEnableHaptic();
    void OnDisableHaptic();
    void OnEnableSound();
    // Also silences what plays now.
    void OnDisableSound();
    // Hands the address to the system's browser; only http and https addresses are opened.
    void OpenPrivacyPolicy();

    void Awake() override;
    // A release outside every UI element closes the panel.
    void LateUpdate() override;

    // Whether the privacy address may be handed to the browser.
    [[nodiscard]] static bool IsWebAddress(std::string_view url) noexcept;

private:
    std::string _url;
    Engine::Handle<Engine::GameObject> _view;
    Engine::Handle<Engine::GameObject> _hapticOn;
    Engine::Handle<Engine::GameObject> _hapticOff;
    Engine::Handle<Engine::GameObject> _soundOn;
    Engine::Handle<Engine::GameObject> _soundOff;
    bool _isOpen = false;
};

}  // namespace Template::Scripts::Utils::SettingsTemplate
