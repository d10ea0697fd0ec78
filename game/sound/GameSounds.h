#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class RuntimeServices;
}

namespace Project::Scripts::Sound {

// The names of the game's sounds (the files of assets/sounds without ".wav"), and how a weapon's
// place in the chain colours them.
namespace GameSounds {

inline constexpr std::string_view Start = "Start";
inline constexpr std::string_view PickUp = "PickUp";
inline constexpr std::string_view DropBack = "DropBack";
inline constexpr std::string_view Merge = "Merge";
inline constexpr std::string_view Launch = "Launch";
inline constexpr std::string_view Hammer = "Hammer";
inline constexpr std::string_view Rebuild = "Rebuild";
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view Fail = "Fail";
inline constexpr std::string_view Tap = "Tap";
// Blast1 to Blast3, from light to heavy.
inline constexpr std::string_view BlastPrefix = "Blast";
inline constexpr int BlastVariants = 3;
// Break1 to Break3, never the same twice in a row.
inline constexpr std::string_view BreakPrefix = "Break";
inline constexpr int BreakVariants = 3;

// Every name above, the numbered ones with their numbers: what assets/sounds must hold.
[[nodiscard]] const std::vector<std::string>& GetAllNames();

// A merge rises a semitone with each place of the chain.
[[nodiscard]] float MergePitch(int tier) noexcept;
// The blast of a weapon: heavier (a heavier file, lower and louder) further along the chain.
void PlayBlast(Engine::RuntimeServices& services, int tier);

}  // namespace GameSounds
}  // namespace Project::Scripts::Sound
