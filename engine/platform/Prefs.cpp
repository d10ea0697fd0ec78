/*
 * Forwards preference calls to the store of the current run and works out the default data folder.
 * The store is looked up anew on each call, so the same function reaches another store once
 * another runtime is current. GetDefaultDataFolder only builds a path; a caller has to pass it to
 * Open.
 */
#include "engine/platform/Prefs.h"

#include <cstdlib>

#include "engine/core/RuntimeServices.h"
#include "engine/platform/PreferenceStore.h"

namespace Engine {

std::filesystem::path GetDefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "wallsmash";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "wallsmash";
    }
    // With neither variable usable, the result depends on the working directory at the time of the
    // call.
    return std::filesystem::current_path() / "wallsmash-data";
}

namespace Prefs {
namespace {
PreferenceStore& GetStore() {
    return RuntimeServices::GetCurrent().Get<PreferenceStore>();
}
}  // namespace

void Open(const std::filesystem::path& folder) {
    GetStore().Open(folder);
}

void Close() {
    GetStore().Close();
}

std::filesystem::path GetFilePath() {
    return GetStore().GetFilePath();
}

int GetInt(std::string_view key, int defaultValue) {
    return GetStore().GetInt(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    GetStore().SetInt(key, value);
}

bool HasKey(std::string_view key) {
    return GetStore().HasKey(key);
}

void DeleteKey(std::string_view key) {
    GetStore().DeleteKey(key);
}

void DeleteAll() {
    GetStore().DeleteAll();
}

// Returns a copy, unlike the store's own GetAll, so later changes do not affect it.
std::map<std::string, int, std::less<>> GetAll() {
    return GetStore().GetAll();
}

}  // namespace Prefs
}  // namespace Engine
