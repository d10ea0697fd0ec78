/*
 * Delays callbacks by means of coroutines. Both public methods build a routine and pass it to
 * Schedule, which starts it only on an active object; when the wait is over, the routine hands
 * receiver and callback to ValidateAndInvokeCallBack.
 */
#include "framework/runtime_utils/WaitSystem.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/signal/CallbackTrace.h"

namespace Template::Scripts::RuntimeUtils {

Engine::RoutineHandle WaitSystem::WaitRoutine(float seconds,
                                              Engine::Handle<Engine::Object> receiver,
                                              CallBack callBack) {
    return Schedule(WaitRoutine_internal(seconds, std::move(receiver), std::move(callBack)));
}

Engine::RoutineHandle WaitSystem::WaitFrameRoutine(Engine::Handle<Engine::Object> receiver,
                                                   CallBack callBack) {
    return Schedule(WaitFrameRoutine_internal(std::move(receiver), std::move(callBack)));
}

Engine::RoutineHandle WaitSystem::Schedule(Engine::Routine routine) {
    // A deactivated owner would stop the call anyway; an inactive one must not start it.
    if (!IsAlive() || !GetGameObject().IsActiveInHierarchy()) {
        Engine::Log::Error("WaitSystem on '" + GetGameObject().GetName() +
                           "' is inactive: the call is not scheduled");
        // The caller gets an empty handle, not an exception, and the routine is dropped together
        // with its callback.
        return {};
    }
    return StartRoutine(std::move(routine));
}

// Receiver and callback are taken by value because the coroutine frame then keeps its own copies;
// references could dangle once WaitRoutine has returned.
Engine::Routine WaitSystem::WaitRoutine_internal(float seconds,
                                                 Engine::Handle<Engine::Object> receiver,
                                                 CallBack callBack) {
    co_await Engine::WaitForSeconds{seconds};
    ValidateAndInvokeCallBack(receiver, callBack);
}

Engine::Routine WaitSystem::WaitFrameRoutine_internal(Engine::Handle<Engine::Object> receiver,
                                                      CallBack callBack) {
    co_await Engine::NextFrame{};
    ValidateAndInvokeCallBack(receiver, callBack);
}

void WaitSystem::ValidateAndInvokeCallBack(const Engine::Handle<Engine::Object>& receiver,
                                           const CallBack& callBack) const {
    // Tested before the receiver, so an empty callback throws even when the receiver is gone, and
    // only when the wait ends, not when the call is scheduled.
    if (!callBack) {
        throw Engine::MissingObjectError("WaitSystem: the scheduled callback is absent");
    }
    // Tested after the wait, since the receiver may go away in the meantime; the callback is then
    // dropped without a log line.
    if (receiver.IsNone()) {
        return;
    }
    // What the callback throws ends here as an error line and does not leave the routine. Both
    // kinds of wait log under the same "WaitSystem.WaitRoutine" label.
    try {
        callBack();
    } catch (const std::exception& failure) {
        Engine::Log::Error(
            Signal::CallbackTrace::Text("WaitSystem.WaitRoutine", receiver.Get(), failure.what()));
    } catch (...) {
        Engine::Log::Error(
            Signal::CallbackTrace::Text("WaitSystem.WaitRoutine", receiver.Get(), "unknown error"));
    }
}

}  // namespace Template::Scripts::RuntimeUtils
