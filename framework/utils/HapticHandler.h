#pragma once

// The single entry for haptic feedback; plays nothing while the settings switch is off.
class HapticHandler {
public:
    HapticHandler() = delete;

    // One heavy impact, when haptics are on.
    static void Explosion();
    // A light touch that is never played, whatever the switch says.
    static void SmallHaptic();
};
