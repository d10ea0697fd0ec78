#pragma once
// Names of the 32 object layers. Layer 0 is "Default"; 5 is "UI"; the rest are named by the game.

#include <string>
#include <string_view>

namespace Engine::Layers {

// The layer's number, or -1 when no layer has that name.
[[nodiscard]] int NameToLayer(std::string_view name);
[[nodiscard]] std::string LayerToName(int layer);
void SetName(int layer, std::string name);

}  // namespace Engine::Layers
