#pragma once
// Identity of every scene object and component: an index and a generation in one registry, so that
// weak handles can tell a live object from a destroyed one without ever touching freed memory.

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
[[nodiscard]] bool IsAlive(ObjectId id) noexcept;
}

}  // namespace Engine
