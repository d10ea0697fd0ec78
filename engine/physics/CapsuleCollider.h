#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule collider: a cylinder with round ends, `height` long from end to end along one local
// axis, around `center`. The axis's scale stretches the height, the larger of the two other scales
// the radius; the height never drops below the diameter.
class CapsuleCollider : public Collider {
public:
    enum class Direction : std::uint8_t { X, Y, Z };

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, glm::vec3 center = glm::vec3(0.0f),
                    Direction direction = Direction::Y);

    [[nodiscard]] float GetRadius() const noexcept { return _radius; }
    void SetRadius(float radius);
    [[nodiscard]] float GetHeight() const noexcept { return _height; }
    void SetHeight(float height);
    [[nodiscard]] Direction GetDirection() const noexcept { return _direction; }
    void SetDirection(Direction direction);

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
    [[nodiscard]] std::string_view GetTypeName() const noexcept override {
        return "CapsuleCollider";
    }

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    Direction _direction = Direction::Y;
};

}  // namespace Engine
