/*
 * Declares static helpers that act on a Transform passed by reference and keep no state of their
 * own. Measuring methods take it const; the others change it, or its children, in place. Plain
 * position methods work in world space and those with Local in the name relative to the parent,
 * while scale is always the local one.
 */
#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace Engine {
// Forward declarations suffice because these types appear here only by reference or pointer.
class Component;
class GameObject;
class Transform;
}  // namespace Engine

namespace MCorvelUtils::ExtensionMethods {

// Shortcuts on a scene object's placement: distances, children, one component at a time, resets.
class ExtensionMethods {
public:
    // Deleted because the class only groups static functions.
    ExtensionMethods() = delete;

    // Straight-line distance between the two world positions.
    [[nodiscard]] static float GetDistanceTo(const Engine::Transform& transform,
                                             const Engine::Transform& toTransform) noexcept;
    // The unit vector towards the target; (0, 0, 0) when the target is the position itself.
    [[nodiscard]] static glm::vec3 GetDirectionTo(const Engine::Transform& transform,
                                                  glm::vec3 target) noexcept;
    // Uses the other transform's world position as the target, with the same zero result when both
    // coincide.
    [[nodiscard]] static glm::vec3 GetDirectionTo(const Engine::Transform& transform,
                                                  const Engine::Transform& toTransform) noexcept;

    // Each one becomes a child, keeping its world placement; null entries are skipped.
    static void AddChildren(Engine::Transform& transform,
                            std::span<Engine::GameObject* const> children);
    // Takes components instead and moves the whole object each belongs to, not the component
    // alone.
    static void AddChildren(Engine::Transform& transform,
                            std::span<Engine::Component* const> children);

    // Puts children at the world origin; without recursive, only direct children are set.
    static void ResetChildPositions(Engine::Transform& transform, bool recursive = false);
    // An unknown layer name changes nothing.
    static void SetChildLayers(Engine::Transform& transform, std::string_view layerName,
                               bool recursive = false);
    // Expects a layer number already looked up and does not check it; SetChildLayers is the entry
    // that filters out unknown names.
    static void SetChildLayersHelper(Engine::Transform& transform, int layer, bool recursive);

    // The Add methods shift by an amount, while the Set methods below replace the component.
    static void AddX(Engine::Transform& transform, float x) noexcept;
    static void AddY(Engine::Transform& transform, float y) noexcept;
    static void AddZ(Engine::Transform& transform, float z) noexcept;
    static void SetPositionX(Engine::Transform& transform, float x) noexcept;
    static void SetPositionY(Engine::Transform& transform, float y) noexcept;
    static void SetPositionZ(Engine::Transform& transform, float z) noexcept;
    static void SetScaleX(Engine::Transform& transform, float x) noexcept;
    static void SetScaleY(Engine::Transform& transform, float y) noexcept;
    static void SetScaleZ(Engine::Transform& transform, float z) noexcept;
    static void SetLocalPositionX(Engine::Transform& transform, float x) noexcept;
    static void SetLocalPositionY(Engine::Transform& transform, float y) noexcept;
    static void SetLocalPositionZ(Engine::Transform& transform, float z) noexcept;
    static void SetEulerAnglesX(Engine::Transform& transform, float x) noexcept;
    static void SetEulerAnglesY(Engine::Transform& transform, float y) noexcept;
    static void SetEulerAnglesZ(Engine::Transform& transform, float z) noexcept;

    // These three return the transform they were given, so calls can be nested.
    static Engine::Transform& ResetPos(Engine::Transform& transform) noexcept;
    static Engine::Transform& ResetRot(Engine::Transform& transform) noexcept;
    static Engine::Transform& ResetScale(Engine::Transform& transform) noexcept;
    static void Reset(Engine::Transform& transform) noexcept;
    static void ResetPosRot(Engine::Transform& transform) noexcept;
};

}  // namespace MCorvelUtils::ExtensionMethods
