/*
 * Looks weapons up in one ordered list, where an entry merges into the next and its place is its
 * level. Searches run from the front, so the first match wins, and null entries are skipped.
 */
#include "game/system/Configs.h"

namespace Project::Scripts::System {

std::string Configs::GetMergeData(std::string_view name) const {
    if (configList) {
        const auto& list = configList->weaponsList;
        // Stopping at i + 1 < size() leaves the last entry without a successor and also copes with
        // an empty list, where size() - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            if (list[i] && list[i]->GetName() == name) {
                return list[i + 1] ? list[i + 1]->GetName() : std::string(name);
            }
        }
    }
    return std::string(name);
}

std::shared_ptr<const Data::WeaponCreate> Configs::GetWeaponInfo(
    std::string_view weaponName) const {
    if (configList) {
        for (const auto& weapon : configList->weaponsList) {
            if (weapon && weapon->Name == weaponName) {
                return weapon;
            }
        }
    }
    return nullptr;
}

int Configs::GetWeaponLevel(std::string_view weaponName) const {
    if (configList) {
        const auto& list = configList->weaponsList;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] && list[i]->Name == weaponName) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return 1;
}

}  // namespace Project::Scripts::System
