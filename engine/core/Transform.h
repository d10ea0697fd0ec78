#pragma once
// Placement of a scene object: local position, rotation and scale under an optional parent, with
// the world values derived. Axes: +X right, +Y up, +Z forward.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) noexcept : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& GetGameObject() const noexcept { return *_owner; }

    [[nodiscard]] glm::vec3 GetLocalPosition() const noexcept { return _localPosition; }
    [[nodiscard]] glm::quat GetLocalRotation() const noexcept { return _localRotation; }
    [[nodiscard]] glm::vec3 GetLocalScale() const noexcept { return _localScale; }
    void SetLocalPosition(glm::vec3 value) noexcept;
    void SetLocalRotation(glm::quat value) noexcept;
    void SetLocalScale(glm::vec3 value) noexcept;

    [[nodiscard]] glm::vec3 GetPosition() const noexcept;
    [[nodiscard]] glm::quat GetRotation() const noexcept;
    [[nodiscard]] glm::vec3 GetLossyScale() const noexcept;
    void SetPosition(glm::vec3 world) noexcept;
    void SetRotation(glm::quat world) noexcept;
    // Euler angles in degrees, each in [0, 360): a turn about Z, then about X, then about Y.
    [[nodiscard]] glm::vec3 GetEulerAngles() const noexcept;
    void SetEulerAngles(glm::vec3 degrees) noexcept;
    [[nodiscard]] glm::vec3 GetLocalEulerAngles() const noexcept;
    void SetLocalEulerAngles(glm::vec3 degrees) noexcept;
    [[nodiscard]] static glm::quat FromEulerAngles(glm::vec3 degrees) noexcept;
    [[nodiscard]] static glm::vec3 ToEulerAngles(glm::quat rotation) noexcept;

    [[nodiscard]] glm::vec3 GetForward() const noexcept;
    [[nodiscard]] glm::vec3 GetRight() const noexcept;
    [[nodiscard]] glm::vec3 GetUp() const noexcept;

    [[nodiscard]] glm::mat4 GetLocalToWorldMatrix() const noexcept;
    [[nodiscard]] glm::mat4 GetWorldToLocalMatrix() const noexcept;
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const noexcept;
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const noexcept;
    [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 local) const noexcept;

    void Translate(glm::vec3 worldOffset) noexcept { SetPosition(GetPosition() + worldOffset); }
    // Turns the object so that its forward axis points at the target.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0}) noexcept;

    [[nodiscard]] Transform* GetParent() const noexcept { return _parent; }
    // Keeps the world placement unless told otherwise; a parent in another scene is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] std::size_t GetChildCount() const noexcept { return _children.size(); }
    [[nodiscard]] Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    [[nodiscard]] const std::vector<Transform*>& GetChildren() const noexcept { return _children; }
    [[nodiscard]] std::size_t GetSiblingIndex() const noexcept;
    void SetSiblingIndex(std::size_t index);
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const noexcept;

    // Changes whenever this transform or an ancestor changes; physics compares it to stay in step.
    [[nodiscard]] std::uint64_t GetVersion() const noexcept;

private:
    friend class GameObject;
    friend class Scene;
    void Touch() noexcept;
    void DetachFromParent() noexcept;

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    std::uint64_t _version = 0;
};

}  // namespace Engine
