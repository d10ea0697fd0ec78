/*
 * Measures and edits Transforms for the static shortcuts. The per-axis methods pass a small lambda
 * to one of four Edit helpers, which read the whole vector, change one component and write it
 * back. The methods that move children or set their layers walk GetChildren and leave the given
 * transform itself alone. ResetPos, ResetRot and ResetScale return their argument so that Reset
 * and ResetPosRot can nest them.
 */
#include "extensions/ExtensionMethods.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"

namespace MCorvelUtils::ExtensionMethods {

using Engine::Transform;

float ExtensionMethods::GetDistanceTo(const Transform& transform,
                                      const Transform& toTransform) noexcept {
    return glm::distance(transform.GetPosition(), toTransform.GetPosition());
}

glm::vec3 ExtensionMethods::GetDirectionTo(const Transform& transform, glm::vec3 target) noexcept {
    const glm::vec3 offset = target - transform.GetPosition();
    const float length = glm::length(offset);
    // Dividing by a zero length would give NaN, hence the test. An offset of (3, 0, 4) has length
    // 5 and gives (0.6, 0, 0.8).
    return length > 0.0f ? offset / length : glm::vec3(0.0f);
}

glm::vec3 ExtensionMethods::GetDirectionTo(const Transform& transform,
                                           const Transform& toTransform) noexcept {
    return GetDirectionTo(transform, toTransform.GetPosition());
}

void ExtensionMethods::AddChildren(Transform& transform,
                                   std::span<Engine::GameObject* const> children) {
    for (Engine::GameObject* child : children) {
        if (child != nullptr) {
            child->GetTransform().SetParent(&transform, true);
        }
    }
}

void ExtensionMethods::AddChildren(Transform& transform,
                                   std::span<Engine::Component* const> children) {
    for (Engine::Component* child : children) {
        if (child != nullptr) {
            child->GetTransform().SetParent(&transform, true);
        }
    }
}

void ExtensionMethods::ResetChildPositions(Transform& transform, bool recursive) {
    for (Transform* child : transform.GetChildren()) {
        // This is the world position, not the local one, so the child goes to the world origin
        // wherever its parent stands.
        child->SetPosition(glm::vec3(0.0f));
        // The child is placed before its own children are visited, so the walk goes from the top
        // down.
        if (recursive) {
            ResetChildPositions(*child, true);
        }
    }
}

void ExtensionMethods::SetChildLayers(Transform& transform, std::string_view layerName,
                                      bool recursive) {
    // The name is looked up once here and the recursion passes the number on. A negative number
    // means the name is unknown.
    const int layer = Engine::Layers::NameToLayer(layerName);
    if (layer < 0) {
        return;
    }
    SetChildLayersHelper(transform, layer, recursive);
}

// Sets the layer on each direct child and, when recursive, on their descendants at every depth; a
// transform without children ends the recursion.
void ExtensionMethods::SetChildLayersHelper(Transform& transform, int layer, bool recursive) {
    for (Transform* child : transform.GetChildren()) {
        child->GetGameObject().SetLayer(layer);
        if (recursive) {
            SetChildLayersHelper(*child, layer, true);
        }
    }
}

namespace {
// Works on the world position, so AddX moves along the world's x axis and not the object's own:
// (1, 2, 3) with x 2 becomes (3, 2, 3).
template <class Edit>
void EditPosition(Transform& transform, Edit edit) noexcept {
    glm::vec3 p = transform.GetPosition();
    edit(p);
    transform.SetPosition(p);
}
// The same read, edit and write relative to the parent; it must pair the local getter with the
// local setter, or a parent's placement would be mixed in.
template <class Edit>
void EditLocalPosition(Transform& transform, Edit edit) noexcept {
    glm::vec3 p = transform.GetLocalPosition();
    edit(p);
    transform.SetLocalPosition(p);
}
// Scale is read and written in local terms only.
template <class Edit>
void EditScale(Transform& transform, Edit edit) noexcept {
    glm::vec3 s = transform.GetLocalScale();
    edit(s);
    transform.SetLocalScale(s);
}
// The two angles not edited are written back just as GetEulerAngles gave them, so the whole
// rotation is set anew each time.
template <class Edit>
void EditEulerAngles(Transform& transform, Edit edit) noexcept {
    glm::vec3 e = transform.GetEulerAngles();
    edit(e);
    transform.SetEulerAngles(e);
}
}  // namespace

void ExtensionMethods::AddX(Transform& transform, float x) noexcept {
    EditPosition(transform, [x](glm::vec3& p) { p.x += x; });
}
void ExtensionMethods::AddY(Transform& transform, float y) noexcept {
    EditPosition(transform, [y](glm::vec3& p) { p.y += y; });
}
void ExtensionMethods::AddZ(Transform& transform, float z) noexcept {
    EditPosition(transform, [z](glm::vec3& p) { p.z += z; });
}

void ExtensionMethods::SetPositionX(Transform& transform, float x) noexcept {
    EditPosition(transform, [x](glm::vec3& p) { p.x = x; });
}
void ExtensionMethods::SetPositionY(Transform& transform, float y) noexcept {
    EditPosition(transform, [y](glm::vec3& p) { p.y = y; });
}
void ExtensionMethods::SetPositionZ(Transform& transform, float z) noexcept {
    EditPosition(transform, [z](glm::vec3& p) { p.z = z; });
}

void ExtensionMethods::SetScaleX(Transform& transform, float x) noexcept {
    EditScale(transform, [x](glm::vec3& s) { s.x = x; });
}
void ExtensionMethods::SetScaleY(Transform& transform, float y) noexcept {
    EditScale(transform, [y](glm::vec3& s) { s.y = y; });
}
void ExtensionMethods::SetScaleZ(Transform& transform, float z) noexcept {
    EditScale(transform, [z](glm::vec3& s) { s.z = z; });
}

void ExtensionMethods::SetLocalPositionX(Transform& transform, float x) noexcept {
    EditLocalPosition(transform, [x](glm::vec3& p) { p.x = x; });
}
void ExtensionMethods::SetLocalPositionY(Transform& transform, float y) noexcept {
    EditLocalPosition(transform, [y](glm::vec3& p) { p.y = y; });
}
void ExtensionMethods::SetLocalPositionZ(Transform& transform, float z) noexcept {
    EditLocalPosition(transform, [z](glm::vec3& p) { p.z = z; });
}

void ExtensionMethods::SetEulerAnglesX(Transform& transform, float x) noexcept {
    EditEulerAngles(transform, [x](glm::vec3& e) { e.x = x; });
}
void ExtensionMethods::SetEulerAnglesY(Transform& transform, float y) noexcept {
    EditEulerAngles(transform, [y](glm::vec3& e) { e.y = y; });
}
void ExtensionMethods::SetEulerAnglesZ(Transform& transform, float z) noexcept {
    EditEulerAngles(transform, [z](glm::vec3& e) { e.z = z; });
}

Transform& ExtensionMethods::ResetPos(Transform& transform) noexcept {
    transform.SetPosition(glm::vec3(0.0f));
    return transform;
}

Transform& ExtensionMethods::ResetRot(Transform& transform) noexcept {
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return transform;
}

Transform& ExtensionMethods::ResetScale(Transform& transform) noexcept {
    transform.SetLocalScale(glm::vec3(1.0f));
    return transform;
}

// The innermost call runs first: position, rotation, then scale. Position is reset in world space
// and scale in local space, so a child of a parent at (5, 0, 0) ends at the world origin, not on
// its parent.
void ExtensionMethods::Reset(Transform& transform) noexcept {
    ResetScale(ResetRot(ResetPos(transform)));
}

// Leaves the scale as it is, unlike Reset.
void ExtensionMethods::ResetPosRot(Transform& transform) noexcept {
    ResetRot(ResetPos(transform));
}

}  // namespace MCorvelUtils::ExtensionMethods
