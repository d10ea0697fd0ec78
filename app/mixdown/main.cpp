// wallsmash-mixdown: mixes the sound lines of a simulator run offline into a WAV file, through the
// game's own mixer and clips, to hear (and measure) what a run would have sounded like.
//
//   wallsmash-sim --autoplay --seconds 10 | wallsmash-mixdown --out run.wav

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/common/CommandLine.h"
#include "app/common/ErrorLines.h"
#include "app/common/ExitCode.h"
#include "engine/audio/MixerSoundDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/WavFile.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// What is left after the last sound starts, so that it is heard to its end.
constexpr double kTailSeconds = 2.0;
// Bounds the memory one line can ask for: a start at 3600 s plus the tail makes 3602 * 44100
// frames of two floats, about 1.27 GB. The message in Mix that refuses a later time spells out
// 3600 as text.
constexpr double kMaxSeconds = 3600.0;

using Wallsmash::ExitCode;

// The rate and the layout are written out here as text, so a change of kRate or kChannels must be
// made here too.
constexpr const char* kAbout =
    "Mixes the sound lines of a simulator run, read from standard input, into a WAV file\n"
    "(44,100 Hz, stereo) through the game's mixer.";

constexpr const char* kFooter =
    "  wallsmash-sim --autoplay --seconds 10 | wallsmash-mixdown --out run.wav\n";

const Wallsmash::ExitMeanings kExits = {"the WAV file could not be written",
                                        "an option, a sound file or an input line"};

const Wallsmash::ErrorLines kErrors("wallsmash-mixdown", std::cerr);

struct Start {
    double t = 0.0;
    Engine::SoundRequest request;
};

// Reads the whole input before mixing, because the length of the buffer comes from the last start.
// Returns the process's exit status.
int Mix(const std::string& folder, const std::string& out) {
    Engine::SoundBank bank;
    bank.LoadFolder(folder);
    if (!bank.GetErrors().empty()) {
        return kErrors.Fail(ExitCode::BadInput, bank.GetErrors());
    }
    std::vector<Start> starts;
    std::string line;
    // Counts lines of other kinds too, so the number in a message is the line's place in the
    // input. A blank line is no JSON object and ends the run.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        // The false turns a parse error into a discarded value, so a bad line gets a message with
        // its number instead of an exception.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            return kErrors.Fail(ExitCode::BadInput,
                                "line " + std::to_string(number) + " is not a JSON object");
        }
        if (j.value("kind", "") != "sound") {
            continue;
        }
        // A missing t reads as -1, which the range test below refuses.
        const double t = j.value("t", -1.0);
        if (!(t >= 0.0 && t <= kMaxSeconds)) {
            return kErrors.Fail(ExitCode::BadInput, "line " + std::to_string(number) +
                                                        ": t is not a time from 0 to 3600");
        }
        starts.push_back({t,
                          {.name = j.value("name", ""),
                           .volume = j.value("volume", 1.0f),
                           .pitch = j.value("pitch", 1.0f),
                           .loop = j.value("loop", false)}});
    }
    // Takes the last line as the latest start, which holds for input in order of time. A last
    // start at 8.5 s gives 10.5 s, or 463,050 frames; with no sounds, the 2 s tail alone is
    // written.
    const double end = (starts.empty() ? 0.0 : starts.back().t) + kTailSeconds;
    const auto frames = static_cast<std::size_t>(end * kRate);
    Engine::MixerSoundDevice device(std::move(bank), kRate, kChannels);
    std::vector<float> mixed(frames * kChannels, 0.0f);
    std::size_t at = 0;
    std::size_t next = 0;
    while (at < frames) {
        // Up to the next start, so that each sound starts on its own frame.
        std::size_t until = frames;
        // Starts what is due by this frame, in input order. With one sound at 0.5 s, the first
        // pass plays nothing and mixes frames 0 to 22,049; the second finds at = 22,050 and starts
        // it.
        while (next < starts.size() && static_cast<std::size_t>(starts[next].t * kRate) <= at) {
            device.Play(starts[next].request);
            ++next;
        }
        if (next < starts.size()) {
            until = std::min(frames, static_cast<std::size_t>(starts[next].t * kRate));
        }
        until = std::max(until, at + 1);
        device.Mix(mixed.data() + at * kChannels, until - at);
        at = until;
    }
    std::vector<std::int16_t> samples(mixed.size());
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        // Clamped before scaling, since a sum of loud sounds can pass 1.0 and would not fit 16
        // bits: 1.4 becomes 32767, 0.5 becomes 16384 and -1.0 becomes -32767.
        samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(mixed[i], -1.0f, 1.0f) * 32767.0f));
    }
    const std::string error = Engine::WavFile::Write(out, samples, kRate, kChannels);
    if (!error.empty()) {
        return kErrors.Fail(ExitCode::Failed, error);
    }
    std::cout << "mixed " << starts.size() << " sounds into " << end << " s: " << out << "\n";
    return ToStatus(ExitCode::Done);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::path(WALLSMASH_DEFAULT_ASSETS) / "sounds").string();
    std::string out;
    Wallsmash::CommandLine line("wallsmash-mixdown", kAbout, kFooter, kExits);
    line.Text("--sounds", "DIR", "the sound files (default: the project's assets/sounds)", folder);
    line.Text("--out", "FILE", "the WAV file to write (required)", out);
    if (const auto exit = line.Parse(argc, argv, std::cout, std::cerr)) {
        return *exit;
    }
    // Checked before Mix, which would otherwise read the whole input first.
    if (out.empty()) {
        return kErrors.Fail(ExitCode::BadInput, "--out FILE is required");
    }
    try {
        return Mix(folder, out);
    } catch (const std::exception& e) {
        return kErrors.Fail(ExitCode::Failed, e.what());
    }
}
