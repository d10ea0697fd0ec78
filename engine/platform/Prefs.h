#pragma once
// Where a player's data lives by default. A run's preferences are its PreferenceStore:
// `services.Get<PreferenceStore>()`.

#include <filesystem>

namespace Engine {
// The user's data folder for this game: $XDG_DATA_HOME/wallsmash, else ~/.local/share/wallsmash.
[[nodiscard]] std::filesystem::path GetDefaultDataFolder();
}  // namespace Engine
