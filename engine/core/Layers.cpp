/*
 * Keeps one table of layer names for the whole process, built on first use and changed in place by
 * SetName. Layer numbers outside 0 to 31 read as an empty name and are ignored when set.
 */
#include "engine/core/Layers.h"

#include <array>

namespace Engine::Layers {
namespace {
std::array<std::string, 32>& GetNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
    const auto& names = GetNames();
    for (int i = 0; i < 32; ++i) {
        // Unnamed layers hold an empty string and are skipped, so an empty name finds no layer. If
        // two layers share a name, the lower number wins.
        if (!names[static_cast<std::size_t>(i)].empty() &&
            names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? GetNames()[static_cast<std::size_t>(layer)] : std::string();
}

void SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) {
        GetNames()[static_cast<std::size_t>(layer)] = std::move(name);
    }
}

}  // namespace Engine::Layers
