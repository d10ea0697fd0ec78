/*
 * Stores only local position, rotation and scale, and works out world values on each call by
 * walking up the parent chain. World setters convert into the parent's space and pass the result
 * to the local setters, which call Touch to stamp a new version. GetVersion takes the highest
 * stamp along the chain, so descendants need no notice when a parent moves. SetParent moves a
 * transform between the child lists and the scene's root list.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {
// One counter for every transform: a change always stamps a value no transform has seen, so a
// new parent can never make a moved object's version read as before.
std::uint64_t g_stamp = 0;

// A divisor near zero leaves x as it is instead of giving infinity: 6 / 2 is 3, but 6 / 0 stays 6.
glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b) noexcept {
    auto div = [](float x, float y) { return std::abs(y) < 1e-12f ? x : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

void Transform::Touch() noexcept {
    _version = ++g_stamp;
}

void Transform::SetLocalPosition(glm::vec3 value) noexcept {
    _localPosition = value;
    Touch();
}

void Transform::SetLocalRotation(glm::quat value) noexcept {
    _localRotation = glm::normalize(value);
    Touch();
}

void Transform::SetLocalScale(glm::vec3 value) noexcept {
    _localScale = value;
    Touch();
}

// Scale acts first, then rotation, then translation, then the parent. A local x of 1 under an
// unrotated parent at x 5 with scale 2 ends at world x 7.
glm::mat4 Transform::GetLocalToWorldMatrix() const noexcept {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) *
                      glm::mat4_cast(_localRotation) * glm::scale(glm::mat4(1.0f), _localScale);
    return _parent ? _parent->GetLocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::GetWorldToLocalMatrix() const noexcept {
    return glm::inverse(GetLocalToWorldMatrix());
}

glm::vec3 Transform::GetPosition() const noexcept {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

glm::quat Transform::GetRotation() const noexcept {
    return _parent ? _parent->GetRotation() * _localRotation : _localRotation;
}

// Multiplies axis by axis and ignores rotations between levels, so a rotated child of an unevenly
// scaled parent gets only an approximation.
glm::vec3 Transform::GetLossyScale() const noexcept {
    return _parent ? _parent->GetLossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(glm::vec3 world) noexcept {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(glm::quat world) noexcept {
    SetLocalRotation(_parent ? glm::inverse(_parent->GetRotation()) * world : world);
}

glm::quat Transform::FromEulerAngles(glm::vec3 degrees) noexcept {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEulerAngles(glm::quat q) noexcept {
    // Turns about Z, then X, then Y; each angle in [0, 360).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };
    // In a Y * X * Z rotation this entry is -sin(x); the clamp keeps rounding past 1 from making
    // asin return NaN.
    float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Within about a quarter degree of x = 90 or 270, Y and Z turn about the same axis and cannot
    // be told apart, so y takes the whole turn: (90, 50, 20) reads back as (90, 30, 0).
    if (std::abs(sinX) > 0.99999f) {
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    } else {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    }
    // -90 becomes 270. A result just under a full turn, such as 359.9999 from -0.0001, becomes 0.
    auto wrap = [](float radians) {
        float d = std::fmod(glm::degrees(radians), 360.0f);
        d = d < 0.0f ? d + 360.0f : d;
        return d >= 359.9995f ? 0.0f : d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

glm::vec3 Transform::GetEulerAngles() const noexcept {
    return ToEulerAngles(GetRotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) noexcept {
    SetRotation(FromEulerAngles(degrees));
}

glm::vec3 Transform::GetLocalEulerAngles() const noexcept {
    return ToEulerAngles(_localRotation);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) noexcept {
    SetLocalRotation(FromEulerAngles(degrees));
}

glm::vec3 Transform::GetForward() const noexcept {
    return GetRotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::GetRight() const noexcept {
    return GetRotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::GetUp() const noexcept {
    return GetRotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const noexcept {
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const noexcept {
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const noexcept {
    return GetRotation() * local;
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) noexcept {
    glm::vec3 dir = target - GetPosition();
    if (glm::length(dir) < 1e-6f) {
        return;
    }
    dir = glm::normalize(dir);
    // Looking straight up or down with the default up leaves no sideways axis to derive, so within
    // about 0.8 degrees of that +Z serves as up.
    glm::vec3 upAxis =
        std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f ? glm::vec3(0, 0, 1) : worldUp;
    // quatLookAtLH makes +Z the forward axis, which is ours.
    SetRotation(glm::quatLookAtLH(dir, upAxis));
}

// Only cuts the link: adding the object to the scene's roots and stamping a version are left to
// the caller, as in SetParent.
void Transform::DetachFromParent() noexcept {
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        _parent = nullptr;
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    // The walk begins at this transform, so it counts as its own child; SetParent relies on that
    // to refuse a transform as its own parent.
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw std::invalid_argument("a transform cannot become a child of its own descendant");
    }
    if (parent != nullptr && &parent->GetGameObject().GetScene() != &GetGameObject().GetScene()) {
        throw std::invalid_argument("a transform cannot be parented to an object of another scene");
    }
    // Read while the old parent is still linked, since the world values depend on the chain above.
    glm::vec3 worldPos = GetPosition();
    glm::quat worldRot = GetRotation();
    glm::vec3 worldScale = GetLossyScale();
    bool wasActive = GetGameObject().IsActiveInHierarchy();

    Scene& scene = GetGameObject().GetScene();
    if (_parent == nullptr) {
        scene.RemoveRoot(GetGameObject());
    }
    DetachFromParent();
    if (parent == nullptr) {
        scene.AddRoot(GetGameObject());
    } else {
        _parent = parent;
        parent->_children.push_back(this);
    }
    // The new parent is already linked, so world values are converted into its space: world scale
    // 6 under a parent of scale 2 is stored as 3. Writing the fields directly leaves one Touch for
    // the whole move.
    if (worldPositionStays) {
        _localPosition = _parent ? _parent->InverseTransformPoint(worldPos) : worldPos;
        _localRotation = _parent ? glm::inverse(_parent->GetRotation()) * worldRot : worldRot;
        _localScale = _parent ? SafeDivide(worldScale, _parent->GetLossyScale()) : worldScale;
    }
    // Needed even when the local values are kept, because the new chain may hold lower stamps than
    // the old one.
    Touch();
    GetGameObject().OnHierarchyActiveChanged(wasActive);
}

std::size_t Transform::GetSiblingIndex() const noexcept {
    const auto& list =
        _parent ? _parent->_children : GetGameObject().GetScene().GetRootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<std::size_t>(it - list.begin());
}

// The index is the place after the move, as the transform is taken out first: in A, B, C moving A
// to 2 gives B, C, A. A larger index puts it last.
void Transform::SetSiblingIndex(std::size_t index) {
    auto& list =
        _parent ? _parent->_children : GetGameObject().GetScene().GetMutableRootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) {
        return;
    }
    list.erase(it);
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

std::uint64_t Transform::GetVersion() const noexcept {
    return _parent ? std::max(_version, _parent->GetVersion()) : _version;
}

}  // namespace Engine
