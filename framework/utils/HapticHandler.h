#pragma once

namespace Engine {
class RuntimeServices;
}

// The single entry for haptic feedback; plays nothing while the settings switch is off.
class HapticHandler {
public:
    HapticHandler() = delete;

    // One heavy impact on the run's haptics, when haptics are on.
    static void Explosion(Engine::RuntimeServices& services);
    // A light touch that is never played, whatever the switch says.
    static void SmallHaptic(Engine::RuntimeServices& services);
};
