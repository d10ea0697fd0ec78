#pragma once
// Identity of every scene object and component: a slot and a generation in the object registry of
// its run, so that weak handles can tell a live object from a destroyed one without ever touching
// freed memory.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Engine {

// The registry's number in the top bits of `index`, the slot in that registry below; index 0 of
// registry 0 is never used, so a zero id is "none".
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Raised when a none handle (absent or destroyed object) is dereferenced.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(const std::string& what) : std::runtime_error(what) {}
};

// Takes its id from the object registry of the current run (see ObjectRegistry), or of the
// process when no runtime is running.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId GetId() const noexcept { return _id; }
    // False once the object is destroyed, even while its memory waits for the end of the frame.
    [[nodiscard]] bool IsAlive() const noexcept;

protected:
    // Every handle to this object reads as none from now on.
    void Invalidate() noexcept;

private:
    ObjectId _id;
};

namespace Detail {
// One slot of an object registry: its object is alive at the slot's current generation.
struct ObjectSlot {
    std::uint32_t generation = 1;
    bool alive = false;
};

// Each live registry's slots, by registry number, as its registry keeps them; read in place so
// that a liveness test is a few loads and compares with no call: hot loops check a handle on
// every step. A registry that is gone has no slots.
struct ObjectSlots {
    const ObjectSlot* data = nullptr;
    std::size_t size = 0;
};
inline constexpr unsigned kObjectSlotBits = 24;
inline constexpr std::uint32_t kObjectSlotMask = (1u << kObjectSlotBits) - 1u;
inline constexpr std::size_t kMaxObjectRegistries = std::size_t{1} << (32 - kObjectSlotBits);
extern ObjectSlots liveSlots[kMaxObjectRegistries];

// A slot's generation moves on when its object dies and is handed out again only with the next
// object, and a registry that takes over a number starts above every generation handed out under
// it before, so a matching generation alone means alive.
[[nodiscard]] inline bool IsAlive(ObjectId id) noexcept {
    const ObjectSlots& slots = liveSlots[id.index >> kObjectSlotBits];
    const std::uint32_t slot = id.index & kObjectSlotMask;
    return slot < slots.size && slots.data[slot].generation == id.generation;
}
}  // namespace Detail

}  // namespace Engine
