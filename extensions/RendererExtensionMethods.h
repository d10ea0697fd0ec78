#pragma once

namespace Engine {
class Camera;
class Image;
class MeshRenderer;
}  // namespace Engine

namespace MCorvelUtils::ExtensionMethods {

// Shortcuts on renderers: the tint of a 2D picture, and whether a mesh can be in view.
class RendererExtensionMethods {
public:
    RendererExtensionMethods() = delete;

    // Alpha as given, even outside 0..1; red, green and blue are kept.
    static void SetAlpha(Engine::Image& renderer, float alpha) noexcept;

    // Whether the renderer's world bounding box meets the camera's view volume. A box that only
    // comes near a corner of the volume may count as visible.
    [[nodiscard]] static bool IsVisibleFrom(const Engine::MeshRenderer& renderer,
                                            const Engine::Camera& camera);
};

}  // namespace MCorvelUtils::ExtensionMethods
