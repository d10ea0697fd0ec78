#pragma once

namespace Engine {
class Material;
}

namespace MCorvelUtils::ExtensionMethods {

// Shortcuts on materials.
class MaterialExtensionMethods {
public:
    MaterialExtensionMethods() = delete;

    // Alpha below 0 (or NaN) becomes 0; red, green and blue are kept.
    static void SetAlpha(Engine::Material& material, float alpha) noexcept;
};

}  // namespace MCorvelUtils::ExtensionMethods
