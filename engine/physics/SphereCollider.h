#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere collider around `center`; the largest axis of the object's scale scales its radius.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, glm::vec3 center = glm::vec3(0.0f));

    [[nodiscard]] float GetRadius() const noexcept { return _radius; }
    // Zero or more.
    void SetRadius(float radius);

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
    [[nodiscard]] std::string_view GetTypeName() const noexcept override {
        return "SphereCollider";
    }

private:
    float _radius = 0.5f;
};

}  // namespace Engine
