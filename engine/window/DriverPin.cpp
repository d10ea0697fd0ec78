#include "engine/window/DriverPin.h"

#include <cstddef>

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace Engine {

#if defined(__EMSCRIPTEN__)
// WebAssembly is one module: no library is ever unloaded.
void PinLoadedLibraries() {}
#else
namespace {

int Pin(dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) {
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
        // A library opened again with "no delete" stays mapped after its last close.
        if (void* handle = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) {
            dlclose(handle);
        }
    }
    return 0;
}

}  // namespace

void PinLoadedLibraries() {
    dl_iterate_phdr(Pin, nullptr);
}
#endif

}  // namespace Engine
