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

    [[nodiscard]] GameObject& gameObject() const noexcept { return *_owner; }

    [[nodiscard]] glm::vec3 localPosition() const noexcept { return _localPosition; }
    [[nodiscard]] glm::quat localRotation() const noexcept { return _localRotation; }
    [[nodiscard]] glm::vec3 localScale() const noexcept { return _localScale; }
    void SetLocalPosition(glm::vec3 value) noexcept;
    void SetLocalRotation(glm::quat value) noexcept;
    void SetLocalScale(glm::vec3 value) noexcept;

    [[nodiscard]] glm::vec3 position() const noexcept;
    [[nodiscard]] glm::quat rotation() const noexcept;
    [[nodiscard]] glm::vec3 lossyScale() const noexcept;
    void SetPosition(glm::vec3 world) noexcept;
    void SetRotation(glm::quat world) noexcept;
    // Euler angles in degrees, each in [0, 360): a turn about Z, then about X, then about Y.
    [[nodiscard]] glm::vec3 eulerAngles() const noexcept;
    void SetEulerAngles(glm::vec3 degrees) noexcept;
    [[nodiscard]] glm::vec3 localEulerAngles() const noexcept;
    void SetLocalEulerAngles(glm::vec3 degrees) noexcept;
    [[nodiscard]] static glm::quat FromEulerAngles(glm::vec3 degrees) noexcept;
    [[nodiscard]] static glm::vec3 ToEulerAngles(glm::quat rotation) noexcept;

    [[nodiscard]] glm::vec3 forward() const noexcept;
    [[nodiscard]] glm::vec3 right() const noexcept;
    [[nodiscard]] glm::vec3 up() const noexcept;

    [[nodiscard]] glm::mat4 localToWorldMatrix() const noexcept;
    [[nodiscard]] glm::mat4 worldToLocalMatrix() const noexcept;
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const noexcept;
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const noexcept;
    [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 local) const noexcept;

    void Translate(glm::vec3 worldOffset) noexcept { SetPosition(position() + worldOffset); }
    // Turns the object so that its forward axis points at the target.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0}) noexcept;

    [[nodiscard]] Transform* parent() const noexcept { return _parent; }
    // Keeps the world placement unless told otherwise; a parent in another scene is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] std::size_t childCount() const noexcept { return _children.size(); }
    [[nodiscard]] Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    [[nodiscard]] const std::vector<Transform*>& children() const noexcept { return _children; }
    [[nodiscard]] std::size_t GetSiblingIndex() const noexcept;
    void SetSiblingIndex(std::size_t index);
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const noexcept;

    // Changes whenever this transform or an ancestor changes; physics compares it to stay in step.
    [[nodiscard]] std::uint64_t version() const noexcept;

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
