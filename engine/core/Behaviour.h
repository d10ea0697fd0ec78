#pragma once

#include "engine/core/Component.h"

namespace Engine {

// A component with its own enabled flag; scripted, unless a built-in type says otherwise.
class Behaviour : public Component {
public:
    [[nodiscard]] bool IsScripted() const noexcept override { return true; }
    [[nodiscard]] bool IsEnabledSelf() const noexcept override { return _enabled; }
    [[nodiscard]] bool IsEnabled() const noexcept { return _enabled; }
    void SetEnabled(bool enabled);

private:
    bool _enabled = true;
};

}  // namespace Engine
