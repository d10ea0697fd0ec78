#pragma once
// Timed routines: C++20 coroutines that wait seconds of game time or one frame, owned by a
// component and run by its scene.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class Component;
struct FrameClock;

// The return type of a timed routine: `Routine Blink() { co_await WaitForSeconds{1}; ... }`.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame };
        Wait wait = Wait::None;
        double resumeAt = 0.0;
        const FrameClock* clock = nullptr;  // of the run the routine was started in
        std::uint64_t waitFrame = 0;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    [[nodiscard]] Handle Release() noexcept {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit Routine(Handle h) noexcept : _handle(h) {}
    Handle _handle;
};

// Waits this many seconds of game time: resumes in the first later frame in which they have passed.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits one frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Names a started routine so that it can be stopped; stopping a finished routine does nothing.
class RoutineHandle {
public:
    RoutineHandle() noexcept = default;
    [[nodiscard]] bool IsRunning() const noexcept;
    void Stop() const;

private:
    friend class RoutineScheduler;
    RoutineHandle(Handle<Component> owner, std::uint32_t id) noexcept : _owner(owner), _id(id) {}
    Handle<Component> _owner;
    std::uint32_t _id = 0;
};

// Runs the routines of one scene.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(std::uint32_t id);
    void StopAllOwnedBy(const Component& owner);
    [[nodiscard]] bool IsRunning(std::uint32_t id) const noexcept;
    // Resumes every routine whose wait is over; routines started meanwhile wait for a later frame.
    void ResumeDue(double gameTime, std::uint64_t frame);
    void Clear();
    [[nodiscard]] std::size_t GetCount() const noexcept { return _entries.size(); }

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner;
        std::uint32_t id;
        bool running = false;        // being stepped, possibly below another routine's step
        bool stopRequested = false;  // finished once its step returns
    };
    void Step(std::size_t index);
    void Finish(std::size_t index);
    void Compact();

    std::vector<Entry> _entries;
    std::uint32_t _nextId = 1;
    int _stepDepth = 0;  // entries keep their index while any routine is being stepped
};

}  // namespace Engine
