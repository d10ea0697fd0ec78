#pragma once
// A scene made in code for the windowed game, the drawing test and the benchmark: a wall of
// coloured pieces before the camera, bots at work, a bar over the wall, dust, and a game UI.

#include <memory>

#include "engine/decoders/Picture.h"

namespace Engine {
class Scene;
}  // namespace Engine

namespace Wallsmash {

struct SampleSceneOptions {
    int columns = 10;
    int rows = 12;
    bool bots = true;
    bool ui = true;
    bool frameRate = true;
};

void BuildSampleScene(Engine::Scene& scene, const SampleSceneOptions& options = {});
// Bots side by side in every animation state, from standing to the second way of shooting.
void BuildBotLineup(Engine::Scene& scene);

// A white rectangle of this size with rounded, smoothed corners, to tint in UI images.
[[nodiscard]] std::shared_ptr<const Engine::Picture> RoundedPicture(int width, int height,
                                                                    float radius);

}  // namespace Wallsmash
