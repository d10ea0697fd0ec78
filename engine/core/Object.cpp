/*
 * Ties an object's life to a registry slot: construction takes it, Invalidate ends liveness early,
 * destruction returns it.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectRegistry.h"

namespace Engine {

Object::Object() : _id(ObjectRegistry::AcquireInScope()) {}

Object::~Object() {
    ObjectRegistry::Release(_id);
}

bool Object::IsAlive() const noexcept {
    return Detail::IsAlive(_id);
}

void Object::Invalidate() noexcept {
    ObjectRegistry::Kill(_id);
}

}  // namespace Engine
