#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Template::Scripts::DI {

class InjectedMono;

// Fills the marked fields of one component from the scene's injection list and its own object.
class GeneralInstaller {
public:
    void Inject(InjectedMono& to,
                const std::vector<Engine::Handle<Engine::Object>>& injection) const;
};

}  // namespace Template::Scripts::DI
