#pragma once
// What the player is doing with the pointer, fingers and keys during one frame. Each run has one,
// which its Input subsystem fills and game code reads: `services.Get<InputState>()`; without an
// Input subsystem nothing is pressed.
//
// On the phone platform pointer events from a backend become touches of finger 0, and the
// mouse state mirrors the primary touch (the first finger down while no other was primary).
// A touch that begins and ends within one frame reports Began in that frame and Ended in the
// next, so every touch is seen beginning.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

class InputState {
public:
    static constexpr int kMouseButtons = 3;
    // "Mouse X" and "Mouse Y" are pointer movement in pixels times this, as with a mouse axis of
    // sensitivity 0.1: a 10-pixel move reads 1.
    static constexpr float kMouseAxisPerPixel = 0.1f;
    // "Mouse ScrollWheel" is wheel notches times this.
    static constexpr float kScrollAxisPerNotch = 0.1f;

    [[nodiscard]] bool GetMouseButton(int button) const noexcept;
    [[nodiscard]] bool GetMouseButtonDown(int button) const noexcept;
    [[nodiscard]] bool GetMouseButtonUp(int button) const noexcept;
    [[nodiscard]] glm::vec2 GetMousePosition() const noexcept { return _mousePosition; }
    [[nodiscard]] glm::vec2 GetMouseDelta() const noexcept { return _mouseDelta; }
    [[nodiscard]] float GetScrollDelta() const noexcept { return _scroll; }
    [[nodiscard]] glm::vec2 GetMouseScrollDelta() const noexcept { return {0.0f, _scroll}; }

    [[nodiscard]] const std::vector<Touch>& GetTouches() const noexcept { return _touches; }
    [[nodiscard]] int GetTouchCount() const noexcept { return static_cast<int>(_touches.size()); }
    // Throws std::out_of_range outside 0..GetTouchCount()-1.
    [[nodiscard]] Touch GetTouch(int index) const;

    [[nodiscard]] bool GetKey(KeyCode key) const noexcept { return _keys.test(Index(key)); }
    [[nodiscard]] bool GetKeyDown(KeyCode key) const noexcept { return _keysDown.test(Index(key)); }
    [[nodiscard]] bool GetKeyUp(KeyCode key) const noexcept { return _keysUp.test(Index(key)); }
    // By name ("space", "left shift"); an unknown name throws std::invalid_argument.
    [[nodiscard]] bool GetKey(std::string_view name) const;
    [[nodiscard]] bool GetKeyDown(std::string_view name) const;
    [[nodiscard]] bool GetKeyUp(std::string_view name) const;
    // Mouse buttons count as keys here.
    [[nodiscard]] bool IsAnyKeyHeld() const noexcept {
        return _keys.any() || IsAnyMouseButtonHeld();
    }
    [[nodiscard]] bool IsAnyKeyDown() const noexcept;

    // "Mouse X", "Mouse Y", "Mouse ScrollWheel"; nullopt for any other name.
    [[nodiscard]] std::optional<float> FindAxis(std::string_view name) const noexcept;
    // As FindAxis; an unknown name throws std::invalid_argument.
    [[nodiscard]] float GetAxis(std::string_view name) const;

    // The frame this state describes.
    [[nodiscard]] std::uint64_t GetFrame() const noexcept { return _frame; }

    // Frame steps, driven by the Input subsystem: begin, apply each event in order, end.
    void BeginFrame(std::uint64_t frame, bool phone);
    void Apply(const InputEvent& event);
    void EndFrame();

private:
    struct Finger {
        Touch touch;
        glm::vec2 frameStart{0.0f};
        std::optional<TouchPhase> endNextFrame;
    };

    [[nodiscard]] static std::size_t Index(KeyCode key) noexcept {
        return static_cast<std::size_t>(key) < kKeyCodeCount ? static_cast<std::size_t>(key) : 0;
    }
    [[nodiscard]] bool IsAnyMouseButtonHeld() const noexcept;
    void ApplyPointer(const InputEvent& event);
    void ApplyFinger(InputEvent::Kind kind, int fingerId, glm::vec2 position);
    [[nodiscard]] Finger* FindLive(int fingerId) noexcept;
    void MirrorPrimaryTouch();

    std::uint64_t _frame = 0;
    bool _phone = false;
    std::array<bool, kMouseButtons> _held{};
    std::array<bool, kMouseButtons> _down{};
    std::array<bool, kMouseButtons> _up{};
    glm::vec2 _mousePosition{0.0f};
    glm::vec2 _mouseFrameStart{0.0f};
    glm::vec2 _mouseDelta{0.0f};
    float _scroll = 0.0f;
    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;
    std::optional<int> _primaryFinger;
    std::bitset<kKeyCodeCount> _keys;
    std::bitset<kKeyCodeCount> _keysDown;
    std::bitset<kKeyCodeCount> _keysUp;
};

}  // namespace Engine
