#pragma once

#include "engine/tween/Ease.h"

namespace Engine {

// What a tween moves: reads its start when the tween begins, then writes the eased value.
class TweenTarget {
public:
    virtual ~TweenTarget() = default;
    virtual void Begin(Ease ease) = 0;
    virtual void Apply(float progress) = 0;
};

}  // namespace Engine
