#include "engine/core/Object.h"

#include "engine/core/ObjectRegistry.h"

namespace Engine {

Object::Object() : _id(ObjectRegistry::GetCurrent().Acquire()) {}

Object::~Object() {
    // An object that outlives its run has nothing left to give back.
    if (ObjectRegistry* registry = ObjectRegistry::Of(_id)) {
        registry->Release(_id);
    }
}

bool Object::IsAlive() const noexcept {
    return Detail::IsAlive(_id);
}

void Object::Invalidate() noexcept {
    if (ObjectRegistry* registry = ObjectRegistry::Of(_id)) {
        registry->Kill(_id);
    }
}

}  // namespace Engine
