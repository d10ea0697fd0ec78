#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Template::Scripts::RuntimeUtils {

// Runs a callback later, after seconds of game time or in the next frame. Each pending call is a
// timed routine of this component, so it ends with this component's object and scene.
class WaitSystem : public Engine::Behaviour {
public:
    using CallBack = std::function<void()>;

    // The callback runs in the first later frame in which `seconds` have passed, never inside this
    // call, and only while the receiver is alive. Stopping the handle cancels it.
    Engine::RoutineHandle WaitRoutine(float seconds, Engine::Handle<Engine::Object> receiver,
                                      CallBack callBack);
    // The same, in the next frame.
    Engine::RoutineHandle WaitFrameRoutine(Engine::Handle<Engine::Object> receiver,
                                           CallBack callBack);

private:
    Engine::Routine WaitRoutine_internal(float seconds, Engine::Handle<Engine::Object> receiver,
                                         CallBack callBack);
    Engine::Routine WaitFrameRoutine_internal(Engine::Handle<Engine::Object> receiver,
                                              CallBack callBack);
    Engine::RoutineHandle Schedule(Engine::Routine routine);
    void ValidateAndInvokeCallBack(const Engine::Handle<Engine::Object>& receiver,
                                   const CallBack& callBack) const;
};

}  // namespace Template::Scripts::RuntimeUtils
