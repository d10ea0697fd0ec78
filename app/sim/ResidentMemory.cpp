#include "app/sim/ResidentMemory.h"

#include <fstream>

#include <unistd.h>

namespace Wallsmash {

std::optional<std::uint64_t> ReadResidentBytes() {
    // statm: total program size, then the resident pages, both counted in pages.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t total = 0;
    std::uint64_t resident = 0;
    if (!(statm >> total >> resident)) {
        return std::nullopt;
    }
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) {
        return std::nullopt;
    }
    return resident * static_cast<std::uint64_t>(pageSize);
}

}  // namespace Wallsmash
