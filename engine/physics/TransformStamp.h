#pragma once

#include <cstdint>

#include "engine/core/Transform.h"

namespace Engine {

// What a transform was when the physics world last read it. The parent is kept besides the
// version because the version alone can come out the same after a change of parent.
struct TransformStamp {
    std::uint64_t version = 0;
    const Transform* parent = nullptr;

    [[nodiscard]] static TransformStamp Of(const Transform& t) noexcept {
        return {t.GetVersion(), t.GetParent()};
    }
    friend bool operator==(const TransformStamp&, const TransformStamp&) = default;
};

}  // namespace Engine
