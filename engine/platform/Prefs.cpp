/*
 * Builds the default data folder's path from the environment, without creating the folder.
 */
#include "engine/platform/Prefs.h"

#include <cstdlib>

namespace Engine {

std::filesystem::path GetDefaultDataFolder() {
    // An empty value counts as unset, else the path would be relative.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "wallsmash";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "wallsmash";
    }
    return std::filesystem::current_path() / "wallsmash-data";
}

}  // namespace Engine
