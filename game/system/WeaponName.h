#pragma once

namespace Project::Scripts {

// The weapons of the chain, by name; no logic consults it. "None" is also the name an empty grid
// cell bears.
enum class WeaponName : int {
    None = 0,
    CannonBall = 1,
    Grenade = 2,
    StreetProp1 = 3,
    RocketCruise = 4,
    Axe = 5,
    Pizza = 6,
    Bear = 7,
    BowlingProp1 = 8,
    BowlingProp2 = 9,
    Umbrella = 10,
    DoughNut = 11,
};

// The text of an empty cell's name.
inline constexpr const char* kNoWeapon = "None";

}  // namespace Project::Scripts
