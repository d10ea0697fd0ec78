#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box collider: `size` along the object's local axes around `center`.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f));

    [[nodiscard]] glm::vec3 GetSize() const noexcept { return _size; }
    // Every component zero or more.
    void SetSize(glm::vec3 size);

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
    [[nodiscard]] std::string_view GetTypeName() const noexcept override { return "BoxCollider"; }

private:
    glm::vec3 _size{1.0f};
};

}  // namespace Engine
