#pragma once

namespace Engine {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,           // newtons, spread over the next fixed update; mass matters
    Acceleration,    // metres per second squared over the next step; mass ignored
    Impulse,         // newton-seconds at once; mass matters
    VelocityChange,  // metres per second at once; mass ignored
};

}  // namespace Engine
