#pragma once

#include "engine/core/Handle.h"
#include "framework/di/InjectedMono.h"
#include "game/general/WallDataR.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Project::Scripts::Utils {

// The wall bar: a picture near the wall that faces the camera and narrows as pieces break.
class HBar : public Template::Scripts::DI::InjectedMono {
public:
    // The bar's width with the whole wall standing.
    static constexpr float kFullWidth = 3.0f;

    // The bar; its width is the value shown.
    Engine::Handle<Engine::SpriteRenderer> barr;

    void AddWallPieces(General::WallDataR wallDataR);
    void SetSliderData();

    [[nodiscard]] float GetShownWidth() const noexcept { return currX; }
    [[nodiscard]] float GetTargetWidth() const noexcept { return targetX; }

    void Update() override;

protected:
    void OnSyncStart() override;

private:
    Engine::Handle<Engine::Camera> camera;
    float currX = 0.0f;
    float targetX = 0.0f;
    float totalPieces = 0.0f;
    float totalDestrPieces = 0.0f;
};

}  // namespace Project::Scripts::Utils
