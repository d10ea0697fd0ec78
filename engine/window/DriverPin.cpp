#include "engine/window/DriverPin.h"

#include <cstddef>

#include <dlfcn.h>
#include <link.h>

namespace Engine {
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

}  // namespace Engine
