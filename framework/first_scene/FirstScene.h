#pragma once

#include "engine/core/Routine.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::FirstScene {

// Drives the first scene of the build list: starts the SDKs, sets the frame rate and hands over to
// the level the player is due to play.
class FirstScene : public DI::InjectedMono {
public:
    static constexpr int TargetFrameRate = 60;

    void Start() override;

    // Starts the analytics SDK (or tells it the app was activated) and the attribution SDK.
    void VantorV2();

private:
    Engine::Routine HandOver();
};

}  // namespace Template::Scripts::FirstScene
