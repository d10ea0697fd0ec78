/*
 * Keeps two on/off switches in the preference store and shows them on a panel that opens and
 * closes. The store holds the only copy of each switch: a handler writes it first, then UpdateView
 * reads it back to choose which control of each pair is visible. The panel's own state is _isOpen,
 * which OpenView and CloseView change together with the panel object. LateUpdate closes the panel
 * on a pointer release away from the UI.
 */
#include "framework/utils/SettingsHandler.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/utils/SoundHandler.h"
#include "framework/utils/UiHelper.h"

namespace Template::Scripts::Utils::SettingsTemplate {

namespace {

constexpr int kHapticOff = 1;
constexpr int kHapticOn = 0;
constexpr int kSoundOff = 1;
constexpr int kSoundOn = 0;

// A handle without a live object is skipped, so a panel or control that was not assigned does not
// stop the others from updating.
void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

[[nodiscard]] bool StartsWithNoCase(std::string_view text, std::string_view prefix) noexcept {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The address as it may appear in a log line: control characters written as \xNN.
[[nodiscard]] std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A newline (0x0a) comes out as the four characters \x0a, so the address cannot break the
        // log line; bytes from 0x80 up pass unchanged.
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool SettingsHandler::IsHaptic(Engine::RuntimeServices& services) {
    return services.Get<Engine::PreferenceStore>().GetInt(HapticId, kHapticOn) != kHapticOff;
}

void SettingsHandler::SetIsHaptic(Engine::RuntimeServices& services, bool value) {
    services.Get<Engine::PreferenceStore>().SetInt(HapticId, value ? kHapticOn : kHapticOff);
}

bool SettingsHandler::IsSound(Engine::RuntimeServices& services) {
    return services.Get<Engine::PreferenceStore>().GetInt(SoundId, kSoundOn) != kSoundOff;
}

void SettingsHandler::SetIsSound(Engine::RuntimeServices& services, bool value) {
    services.Get<Engine::PreferenceStore>().SetInt(SoundId, value ? kSoundOn : kSoundOff);
}

void SettingsHandler::Awake() {
    // Closing first brings the panel and _isOpen into step, whatever state the scene saved the
    // panel in.
    CloseView();
    UpdateView();
}

void SettingsHandler::OpenView() {
    if (_isOpen) {
        CloseView();
        return;
    }
    SetShown(_view, true);
    _isOpen = true;
}

void SettingsHandler::CloseView() {
    SetShown(_view, false);
    _isOpen = false;
}

void SettingsHandler::UpdateView() {
    const bool haptic = IsHaptic(GetServices());
    SetShown(_hapticOn, !haptic);
    SetShown(_hapticOff, haptic);
    const bool sound = IsSound(GetServices());
    SetShown(_soundOn, !sound);
    SetShown(_soundOff, sound);
}

void SettingsHandler::OnEnableHaptic() {
    SetIsHaptic(GetServices(), true);
    UpdateView();
}

void SettingsHandler::OnDisableHaptic() {
    SetIsHaptic(GetServices(), false);
    UpdateView();
}

void SettingsHandler::OnEnableSound() {
    SetIsSound(GetServices(), true);
    UpdateView();
}

void SettingsHandler::OnDisableSound() {
    SetIsSound(GetServices(), false);
    // The switch is tested only when a sound starts, so what already plays must be stopped here.
    // The store is written before this, so a later start is refused.
    SoundHandler::StopAll(GetServices());
    UpdateView();
}

bool SettingsHandler::IsWebAddress(std::string_view url) noexcept {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    // Blanks and control characters have no place in an address and might confuse the opener.
    for (const char c : url) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

void SettingsHandler::OpenPrivacyPolicy() {
    if (!IsWebAddress(_url)) {
        Engine::Log::Error("SettingsHandler on '" + GetGameObject().GetName() +
                           "': the privacy policy address is not an http or https address: '" +
                           Printable(_url) + "'");
        return;
    }
    Engine::Application::OpenUrl(_url);
}

void SettingsHandler::LateUpdate() {
    if (!_isOpen || !GetServices().Get<Engine::InputState>().GetMouseButtonUp(0)) {
        return;
    }
    // A release on the UI, the panel's own controls included, leaves the panel open; the hit test
    // runs only for an open panel on the frame of a release.
    if (!UiHelper::IsOnUi(GetScene())) {
        CloseView();
    }
    UpdateView();
}

}  // namespace Template::Scripts::Utils::SettingsTemplate
