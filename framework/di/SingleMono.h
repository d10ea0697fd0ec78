#pragma once

#include "framework/di/InjectedMono.h"

namespace Template::Scripts::DI {

// An injected component that is also offered for injection from wherever it sits in the scene,
// as long as that is not under the system object.
class SingleMono : public InjectedMono {};

}  // namespace Template::Scripts::DI
