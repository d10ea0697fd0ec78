#include "game/weapon/AKWeapon.h"

namespace Project::Scripts {

void AKWeapon::Fire() {}

}  // namespace Project::Scripts
