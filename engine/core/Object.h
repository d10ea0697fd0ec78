#pragma once
// Identity of every scene object and component: a slot and a generation in the process's table of
// object slots, so that weak handles can tell a live object from a destroyed one without ever
// touching freed memory. Which run an object belongs to is its slot's owner (see ObjectRegistry).

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Engine {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is never used: a zero id is "none"
    std::uint32_t generation = 0;

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Raised when a none handle (absent or destroyed object) is dereferenced.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(const std::string& what) : std::runtime_error(what) {}
};

// Takes its id from the object registry of the current run, or of the process when no runtime is
// running.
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
// One slot of the table: its object is alive at the slot's current generation, and belongs to the
// object registry (the run) whose tag is `owner`.
struct ObjectSlot {
    std::uint32_t generation = 1;
    bool alive = false;
    std::uint16_t owner = 0;
};

// The table's slots as ObjectRegistry.cpp keeps them, read in place so that a liveness test is a
// few loads and compares with no call: hot loops check a handle on every step.
struct ObjectSlots {
    const ObjectSlot* data = nullptr;
    std::size_t size = 0;
};
extern ObjectSlots liveSlots;

// A slot's generation moves on when its object dies and is handed out again only with the next
// object, so a matching generation alone means alive. Slot 0 is never handed out: its generation
// starts at 1 and the zero id's is 0, so a zero id reads as none without a test of its own.
[[nodiscard]] inline bool IsAlive(ObjectId id) noexcept {
    if (id.index >= liveSlots.size) {
        return false;
    }
    return liveSlots.data[id.index].generation == id.generation;
}
}  // namespace Detail

}  // namespace Engine
