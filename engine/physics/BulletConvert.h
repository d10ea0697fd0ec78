/*
 * Copies vectors, rotations and poses between glm and Bullet, component by component.
 */
#pragma once
// Conversions between our maths types and Bullet's; for the physics sources only.

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::BulletConvert {

[[nodiscard]] inline btVector3 ToBt(glm::vec3 v) noexcept {
    return {v.x, v.y, v.z};
}
[[nodiscard]] inline glm::vec3 ToGlm(const btVector3& v) noexcept {
    return {v.x(), v.y(), v.z()};
}
[[nodiscard]] inline btQuaternion ToBt(glm::quat q) noexcept {
    return {q.x, q.y, q.z, q.w};
}
// The glm constructor takes w first while Bullet's takes it last, so the order differs from ToBt.
[[nodiscard]] inline glm::quat ToGlm(const btQuaternion& q) noexcept {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
// Normalised because Bullet expects unit rotations and scaling or rounding may have upset the
// length.
[[nodiscard]] inline btTransform ToBt(glm::vec3 position, glm::quat rotation) noexcept {
    return btTransform(ToBt(glm::normalize(rotation)), ToBt(position));
}

}  // namespace Engine::BulletConvert
