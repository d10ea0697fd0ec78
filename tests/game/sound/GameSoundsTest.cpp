/*
 * Checks the game's sounds from two sides: the clips on disk, and the pitch, volume and file
 * chosen as a weapon moves along the chain. The clip names come from the code's own list joined
 * with the loops found in the scene and template data, so a name used in either place without a
 * valid file fails. The merge test calls a plain function, while the blast test plays through a
 * SoundPlayer and reads back its requests.
 */
#include "game/sound/GameSounds.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/audio/WavFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(WALLSMASH_SOURCE_DIR) / "assets";
// What a phone downloads for sound.
constexpr std::uintmax_t kSoundBudgetBytes = 1u << 20;

// The loops the scenes and the system template name.
std::set<std::string> LoopsNamedByTheData() {
    std::set<std::string> loops;
    // The value must be a quoted run of letters and digits: "loop": "LoopDay" yields LoopDay
    // through group 1, while "loop": true does not match.
    const std::regex loop(R"re("loop"\s*:\s*"([A-Za-z0-9]+)")re");
    for (const fs::path& folder : {kAssets / "scenes", kAssets / "templates"}) {
        // The files are searched as plain text, not parsed, and subfolders are not entered.
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The text needs a name of its own because the regex iterators point into it while
            // they run.
            const std::string s = text.str();
            for (auto it = std::sregex_iterator(s.begin(), s.end(), loop);
                 it != std::sregex_iterator(); ++it) {
                loops.insert((*it)[1]);
            }
        }
    }
    return loops;
}

}  // namespace

TEST(GameSounds, EverySoundTheGameNamesIsAShortMonoClipInTheAssets) {
    // The two ends of the range come from two calls, so GetAllNames must refer to the same lasting
    // container each time.
    std::set<std::string> names(Project::Scripts::Sound::GameSounds::GetAllNames().begin(),
                                Project::Scripts::Sound::GameSounds::GetAllNames().end());
    const std::set<std::string> loops = LoopsNamedByTheData();
    // An exact match, so a new loop in the data has to be added here as well.
    EXPECT_EQ(loops, (std::set<std::string>{"LoopDay", "LoopDusk", "LoopNight"}));
    names.insert(loops.begin(), loops.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Engine::WavRead read = Engine::WavFile::Read(kAssets / "sounds" / (name + ".wav"));
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.clip.sampleRate, 22050);
        EXPECT_GT(read.clip.samples.size(), 0u);
        // Three seconds at 22050 samples a second are 66150 samples.
        EXPECT_LE(read.clip.samples.size(), 22050u * 3) << "at most three seconds";
    }
    std::uintmax_t total = 0;
    // Adds up the whole folder, so a clip that nothing names still counts against the budget.
    for (const auto& entry : fs::directory_iterator(kAssets / "sounds")) {
        total += entry.file_size();
    }
    EXPECT_LE(total, kSoundBudgetBytes);
}

TEST(GameSounds, AMergeRisesWithTheWeaponsPlaceInTheChain) {
    using Project::Scripts::Sound::GameSounds::MergePitch;
    EXPECT_FLOAT_EQ(MergePitch(1), 1.0f);
    // Place 1 has pitch 1 and place 13 has pitch 2, which fits a rise of one semitone, a factor of
    // 2^(1/12), for each place.
    EXPECT_NEAR(MergePitch(13), 2.0f, 1e-5) << "an octave up twelve places on";
    for (int tier = 1; tier < 11; ++tier) {
        EXPECT_LT(MergePitch(tier), MergePitch(tier + 1));
    }
}

TEST(GameSounds, ABlastSoundsHeavierFurtherAlongTheChain) {
    StandaloneRun run;
    Engine::SoundPlayer& player = run.services.Get<Engine::SoundPlayer>();
    for (int tier = 1; tier <= 11; ++tier) {
        Project::Scripts::Sound::GameSounds::PlayBlast(run.services, tier);
    }
    const std::vector<Engine::SoundRequest> played = player.GetPlayed();
    ASSERT_EQ(played.size(), 11u);
    EXPECT_EQ(played.front().name, "Blast1");
    EXPECT_EQ(played.back().name, "Blast3");
    for (std::size_t i = 1; i < played.size(); ++i) {
        // Entry 0 is tier 1, so entry i belongs to tier i + 1.
        SCOPED_TRACE(i + 1);
        // Names are compared as text, which orders them rightly while the number at the end is a
        // single digit. Equal neighbours pass, since several tiers may share a file.
        EXPECT_GE(played[i].name, played[i - 1].name) << "a heavier file, never a lighter one";
        EXPECT_GE(played[i].volume, played[i - 1].volume);
        EXPECT_LE(played[i].pitch, played[i - 1].pitch);
        EXPECT_FALSE(played[i].loop);
    }
}
