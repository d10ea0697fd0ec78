/*
 * Builds the full list of sound names and derives variant, volume and pitch from a weapon's tier,
 * passing the blast on to SoundHandler.
 */
#include "game/sound/GameSounds.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/SoundHandler.h"

namespace Project::Scripts::Sound::GameSounds {
namespace {

// The last places of the chain that take the light and the medium blast.
constexpr int kLightUpTo = 3;
constexpr int kMediumUpTo = 7;

}  // namespace

const std::vector<std::string>& GetAllNames() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const std::string_view name :
             {Start, PickUp, DropBack, Merge, Launch, Hammer, Rebuild, Win, Fail, Tap}) {
            all.emplace_back(name);
        }
        for (int i = 1; i <= BlastVariants; ++i) {
            all.push_back(std::string(BlastPrefix) + std::to_string(i));
        }
        for (int i = 1; i <= BreakVariants; ++i) {
            all.push_back(std::string(BreakPrefix) + std::to_string(i));
        }
        return all;
    }();
    return names;
}

float MergePitch(int tier) noexcept {
    // Twelve places make an octave: tier 1 gives 1, tier 13 gives 2. Tiers outside 1 to 24 are
    // clamped.
    return std::pow(2.0f, static_cast<float>(std::clamp(tier, 1, 24) - 1) / 12.0f);
}

void PlayBlast(Engine::RuntimeServices& services, int tier) {
    tier = std::max(tier, 1);
    // Tier 5 plays Blast2 at volume 0.85 and pitch 0.96. The volume reaches its cap at tier 10 and
    // the pitch its floor at tier 13.
    const int variant = tier <= kLightUpTo ? 1 : (tier <= kMediumUpTo ? 2 : 3);
    const float volume = std::min(0.7f + 0.03f * static_cast<float>(tier), 1.0f);
    const float pitch = std::max(1.06f - 0.02f * static_cast<float>(tier), 0.8f);
    SoundHandler::Play(services, std::string(BlastPrefix) + std::to_string(variant), volume, pitch);
}

}  // namespace Project::Scripts::Sound::GameSounds
