#pragma once

namespace Engine {

// The transient haptics a phone can play: impacts of three strengths and a few feedback patterns.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

}  // namespace Engine
