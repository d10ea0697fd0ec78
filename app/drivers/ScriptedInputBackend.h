#pragma once
// Input from a script, for tests and the headless simulator: events queued ahead, each delivered
// at the start of the frame it is due in. Events due in the same frame arrive in the order they
// were queued.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputBackend.h"

namespace Wallsmash {

class ScriptedInputBackend final : public Engine::InputBackend {
public:
    // When an event is due: at a frame number (the first frame is 1) or at a game time (the first
    // frame whose game time has reached it). A time already past means the next frame.
    struct When {
        enum class Kind { Frame, GameTime };
        Kind kind = Kind::Frame;
        std::uint64_t frame = 0;
        double gameTime = 0.0;

        [[nodiscard]] static When Frame(std::uint64_t frame) noexcept {
            return {Kind::Frame, frame, 0.0};
        }
        [[nodiscard]] static When Time(double gameTime) noexcept {
            return {Kind::GameTime, 0, gameTime};
        }
        [[nodiscard]] static When Next() noexcept { return Frame(0); }
    };

    void Queue(const Engine::InputEvent& event, When when = When::Next());

    // The pointer: a mouse on a desktop, finger 0 on a phone.
    void PointerDown(glm::vec2 position, When when = When::Next(), int button = 0);
    void PointerMove(glm::vec2 position, When when = When::Next());
    void PointerUp(glm::vec2 position, When when = When::Next(), int button = 0);
    // Down in `frame`, up at the same place in the next frame.
    void Tap(glm::vec2 position, std::uint64_t frame);
    // Down at `from` in `firstFrame`, moving in even steps to reach `to` after `frames` frames,
    // then up there in the frame after.
    void Drag(glm::vec2 from, glm::vec2 to, std::uint64_t firstFrame, std::uint64_t frames);

    void Wheel(float notches, When when = When::Next());
    void KeyDown(Engine::KeyCode key, When when = When::Next());
    void KeyUp(Engine::KeyCode key, When when = When::Next());

    // Explicit fingers, on any platform.
    void TouchDown(int fingerId, glm::vec2 position, When when = When::Next());
    void TouchMove(int fingerId, glm::vec2 position, When when = When::Next());
    void TouchUp(int fingerId, glm::vec2 position, When when = When::Next());
    void TouchCancel(int fingerId, glm::vec2 position, When when = When::Next());
    // Two fingers (ids 0 and 1) on a horizontal line through `center`, `startDistance` apart in
    // `firstFrame`, moving in even steps to `endDistance` apart after `frames` frames, then lifted
    // in the frame after.
    void Pinch(glm::vec2 center, float startDistance, float endDistance, std::uint64_t firstFrame,
               std::uint64_t frames);

    [[nodiscard]] std::size_t GetPendingCount() const noexcept { return _queue.size(); }
    void Clear() noexcept { _queue.clear(); }

    void Collect(const Engine::FrameClock& clock, std::vector<Engine::InputEvent>& events) override;

private:
    struct Scheduled {
        Engine::InputEvent event;
        When when;
    };
    std::vector<Scheduled> _queue;
};

}  // namespace Wallsmash
