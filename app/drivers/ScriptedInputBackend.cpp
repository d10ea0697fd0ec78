/*
 * Turns scripted gestures into single input events and hands them over frame by frame. The
 * helpers, from a key press to a pinch, only append entries with a due moment to one list. Nothing
 * leaves that list until Collect is called with a frame clock, which copies out the due entries
 * and then removes them. Gestures are pinned to absolute frame numbers, so two that are queued for
 * overlapping frames run at the same time.
 */
#include "app/drivers/ScriptedInputBackend.h"

#include <algorithm>

namespace Wallsmash {
namespace {

using Kind = Engine::InputEvent::Kind;

// At or after, not equal: an entry whose frame has already passed still goes out at the next
// Collect. Next relies on this, being simply frame 0.
bool IsDue(const ScriptedInputBackend::When& when, const Engine::FrameClock& clock) noexcept {
    if (when.kind == ScriptedInputBackend::When::Kind::Frame) {
        return clock.frameCount >= when.frame;
    }
    // The tolerance absorbs rounding: 0.1 added ten times in doubles gives 0.9999999999999999,
    // which still counts as having reached 1.0.
    return clock.gameTime + 1e-9 >= when.gameTime;
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, std::uint64_t step, std::uint64_t steps) {
    // Zero steps means the end point at once instead of a division by zero. Step 1 of 4 gives
    // 0.25, and the last step gives 1.
    const float t = steps == 0 ? 1.0f : static_cast<float>(step) / static_cast<float>(steps);
    return a + (b - a) * t;
}

}  // namespace

void ScriptedInputBackend::Queue(const Engine::InputEvent& event, When when) {
    _queue.push_back({event, when});
}

void ScriptedInputBackend::PointerDown(glm::vec2 position, When when, int button) {
    Queue(Engine::InputEvent::Pointer(Kind::PointerDown, position, button), when);
}

void ScriptedInputBackend::PointerMove(glm::vec2 position, When when) {
    Queue(Engine::InputEvent::Pointer(Kind::PointerMove, position), when);
}

void ScriptedInputBackend::PointerUp(glm::vec2 position, When when, int button) {
    Queue(Engine::InputEvent::Pointer(Kind::PointerUp, position, button), when);
}

void ScriptedInputBackend::Tap(glm::vec2 position, std::uint64_t frame) {
    PointerDown(position, When::Frame(frame));
    PointerUp(position, When::Frame(frame + 1));
}

void ScriptedInputBackend::Drag(glm::vec2 from, glm::vec2 to, std::uint64_t firstFrame,
                                std::uint64_t frames) {
    PointerDown(from, When::Frame(firstFrame));
    // Starts at 1 because the press already stands at the start point. With firstFrame 10 and
    // frames 3, the press is in frame 10, the moves are in 11 to 13 and the release is in 14. With
    // zero frames there are no moves and the release follows in frame 11.
    for (std::uint64_t step = 1; step <= frames; ++step) {
        PointerMove(Lerp(from, to, step, frames), When::Frame(firstFrame + step));
    }
    PointerUp(to, When::Frame(firstFrame + frames + 1));
}

void ScriptedInputBackend::Wheel(float notches, When when) {
    Queue(Engine::InputEvent::Scroll(notches), when);
}

void ScriptedInputBackend::KeyDown(Engine::KeyCode key, When when) {
    Queue(Engine::InputEvent::Key(Kind::KeyDown, key), when);
}

void ScriptedInputBackend::KeyUp(Engine::KeyCode key, When when) {
    Queue(Engine::InputEvent::Key(Kind::KeyUp, key), when);
}

void ScriptedInputBackend::TouchDown(int fingerId, glm::vec2 position, When when) {
    Queue(Engine::InputEvent::Finger(Kind::TouchDown, fingerId, position), when);
}

void ScriptedInputBackend::TouchMove(int fingerId, glm::vec2 position, When when) {
    Queue(Engine::InputEvent::Finger(Kind::TouchMove, fingerId, position), when);
}

void ScriptedInputBackend::TouchUp(int fingerId, glm::vec2 position, When when) {
    Queue(Engine::InputEvent::Finger(Kind::TouchUp, fingerId, position), when);
}

void ScriptedInputBackend::TouchCancel(int fingerId, glm::vec2 position, When when) {
    Queue(Engine::InputEvent::Finger(Kind::TouchCancel, fingerId, position), when);
}

void ScriptedInputBackend::Pinch(glm::vec2 center, float startDistance, float endDistance,
                                 std::uint64_t firstFrame, std::uint64_t frames) {
    // Each finger takes half the distance, so the middle stays at center: going from 100 to 200
    // apart, the offsets run from 50 to 100.
    const glm::vec2 startOffset{startDistance * 0.5f, 0.0f};
    const glm::vec2 endOffset{endDistance * 0.5f, 0.0f};
    TouchDown(0, center - startOffset, When::Frame(firstFrame));
    TouchDown(1, center + startOffset, When::Frame(firstFrame));
    for (std::uint64_t step = 1; step <= frames; ++step) {
        const glm::vec2 offset = Lerp(startOffset, endOffset, step, frames);
        TouchMove(0, center - offset, When::Frame(firstFrame + step));
        TouchMove(1, center + offset, When::Frame(firstFrame + step));
    }
    TouchUp(0, center - endOffset, When::Frame(firstFrame + frames + 1));
    TouchUp(1, center + endOffset, When::Frame(firstFrame + frames + 1));
}

void ScriptedInputBackend::Collect(const Engine::FrameClock& clock,
                                   std::vector<Engine::InputEvent>& events) {
    for (const Scheduled& s : _queue) {
        if (IsDue(s.when, clock)) {
            events.push_back(s.event);
        }
    }
    // The same test with the same clock picks exactly the entries copied above. The rest keep
    // their order, on which delivery within a frame depends.
    std::erase_if(_queue, [&clock](const Scheduled& s) { return IsDue(s.when, clock); });
}

}  // namespace Wallsmash
