#pragma once
// The preference store of the current run (see PreferenceStore): integers by name, kept in one
// file of the run's data folder and written at once on every change, so that progress survives a
// crash. Outside any runtime, the process's own store.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine::Prefs {

// Opens the store in this folder (created if missing); until then it lives in memory only, unless
// the run was given a data folder.
void Open(const std::filesystem::path& folder);
// Forgets the open file and returns to an empty store in memory.
void Close();
[[nodiscard]] std::filesystem::path GetFilePath();

[[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
[[nodiscard]] bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Every key with its value, in key order.
[[nodiscard]] std::map<std::string, int, std::less<>> GetAll();

}  // namespace Engine::Prefs

namespace Engine {
// The user's data folder for this game: $XDG_DATA_HOME/wallsmash, else ~/.local/share/wallsmash.
[[nodiscard]] std::filesystem::path GetDefaultDataFolder();
}  // namespace Engine
