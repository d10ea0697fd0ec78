/*
 * Runs the coroutines that components start, from their first step to the release of their frames.
 * Start takes the frame over from the Routine and steps it at once; each co_await then records in
 * the promise when to go on, and ResumeDue compares that with the time and frame it is given. A
 * finished or stopped routine leaves an entry with an empty handle, which Compact removes only
 * while no step is under way, so an index stays good across nested steps.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

// Step sees a failed routine as a finished one: after this returns the coroutine stops at its
// final suspend point, so done() is true and the frame is freed.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a timed routine failed: ") + e.what());
    } catch (...) {
        Log::Error("a timed routine failed with an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

// At game time 10.0 a wait of 1.5 s sets resumeAt to 11.5.
void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Seconds;
    // Measured from the frame's time, also when the wait begins inside a fixed update.
    p.resumeAt = (p.clock ? p.clock->gameTime : 0.0) + static_cast<double>(seconds);
    // Keeps even a wait of zero seconds from resuming in the frame it began in.
    p.waitFrame = p.clock ? p.clock->frameCount : 0;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    p.waitFrame = p.clock ? p.clock->frameCount : 0;
}

// The owner is looked up first, because the scheduler is reached through it.
bool RoutineHandle::IsRunning() const noexcept {
    Component* owner = _owner.Get();
    return owner != nullptr && owner->GetScene().GetRoutines().IsRunning(_id);
}

void RoutineHandle::Stop() const {
    if (Component* owner = _owner.Get()) {
        owner->GetScene().GetRoutines().Stop(_id);
    }
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// The routine runs up to its first wait before this returns, so the handle given back may name one
// that has already ended.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) {
        return {};
    }
    // Deactivation ends an object's routines, so an inactive object cannot start one either.
    if (!owner.IsAlive() || !owner.GetGameObject().IsActiveInHierarchy()) {
        h.destroy();
        Log::Error("a timed routine cannot start on '" + owner.GetGameObject().GetName() +
                   "': the object is inactive");
        return {};
    }
    // Must be set before Step: the first co_await reads the clock.
    h.promise().clock = &owner.GetServices().GetClock();
    std::uint32_t id = _nextId++;
    _entries.push_back({h, &owner, id});
    ++owner._routineCount;
    Step(_entries.size() - 1);
    return RoutineHandle(Handle<Component>(owner), id);
}

void RoutineScheduler::Step(std::size_t index) {
    ++_stepDepth;
    _entries[index].running = true;
    Routine::Handle h = _entries[index].handle;
    h.resume();
    // The vector may have grown during the step; the entry keeps its index.
    Entry& e = _entries[index];
    e.running = false;
    if (h.done() || e.stopRequested) {
        Finish(index);
    }
    --_stepDepth;
}

// Empties the entry but leaves it in place, since callers further up the stack may hold indexes
// into the list. A second call on the same entry does nothing.
void RoutineScheduler::Finish(std::size_t index) {
    Entry& e = _entries[index];
    if (!e.handle) {
        return;
    }
    e.handle.destroy();
    e.handle = {};
    --e.owner->_routineCount;
}

void RoutineScheduler::Stop(std::uint32_t id) {
    // Ids start at 1; 0 belongs to a default-made RoutineHandle.
    if (id == 0) {
        return;
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (e.id == id && e.handle) {
            if (e.running) {
                e.stopRequested = true;  // its frame is on the stack: finish it once it suspends
            } else {
                Finish(i);
            }
            return;
        }
    }
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
    if (owner._routineCount == 0) {
        return;
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].owner == &owner && _entries[i].handle) {
            Stop(_entries[i].id);
        }
    }
}

bool RoutineScheduler::IsRunning(std::uint32_t id) const noexcept {
    return id != 0 && std::any_of(_entries.begin(), _entries.end(),
                                  [id](const Entry& e) { return e.id == id && e.handle; });
}

void RoutineScheduler::ResumeDue(double gameTime, std::uint64_t frame) {
    using Wait = Routine::promise_type::Wait;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Handle h = _entries[i].handle;
        if (!h) {
            continue;
        }
        const auto& p = h.promise();
        // A wait begun in frame 7 is passed over in frame 7 and can end in frame 8 at the
        // earliest.
        if (frame <= p.waitFrame) {
            continue;
        }
        // A little slack so that sixty frames of 1/60 s make one whole second.
        if (p.wait == Wait::Seconds && gameTime + 1e-9 < p.resumeAt) {
            continue;
        }
        Step(i);
    }
    if (_stepDepth == 0) {
        Compact();
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
}

void RoutineScheduler::Clear() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Finish(i);
    }
    _entries.clear();
}

}  // namespace Engine
