// wallsmash-mixdown: mixes the sound lines of a simulator run offline into a WAV file, through the
// game's own mixer and clips, to hear (and measure) what a run would have sounded like.
//
//   wallsmash-sim --autoplay --seconds 10 | wallsmash-mixdown assets/sounds run.wav

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/MixerSoundDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/WavFile.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// What is left after the last sound starts, so that it is heard to its end.
constexpr double kTailSeconds = 2.0;
constexpr double kMaxSeconds = 3600.0;

int Fail(const std::string& message) {
    std::cerr << "wallsmash-mixdown: " << message << "\n";
    return 2;
}

struct Start {
    double t = 0.0;
    Engine::SoundRequest request;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return Fail("usage: wallsmash-mixdown SOUNDS_FOLDER OUT.wav < simulator lines");
    }
    Engine::SoundBank bank;
    bank.LoadFolder(argv[1]);
    if (!bank.GetErrors().empty()) {
        return Fail(bank.GetErrors().front());
    }
    std::vector<Start> starts;
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            return Fail("line " + std::to_string(number) + " is not a JSON object");
        }
        if (j.value("kind", "") != "sound") {
            continue;
        }
        const double t = j.value("t", -1.0);
        if (!(t >= 0.0 && t <= kMaxSeconds)) {
            return Fail("line " + std::to_string(number) + ": t is not a time from 0 to 3600");
        }
        starts.push_back({t,
                          {.name = j.value("name", ""),
                           .volume = j.value("volume", 1.0f),
                           .pitch = j.value("pitch", 1.0f),
                           .loop = j.value("loop", false)}});
    }
    const double end = (starts.empty() ? 0.0 : starts.back().t) + kTailSeconds;
    const auto frames = static_cast<std::size_t>(end * kRate);
    Engine::MixerSoundDevice device(std::move(bank), kRate, kChannels);
    std::vector<float> mixed(frames * kChannels, 0.0f);
    std::size_t at = 0;
    std::size_t next = 0;
    while (at < frames) {
        // Up to the next start, so that each sound starts on its own frame.
        std::size_t until = frames;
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
        samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(mixed[i], -1.0f, 1.0f) * 32767.0f));
    }
    const std::string error = Engine::WavFile::Write(argv[2], samples, kRate, kChannels);
    if (!error.empty()) {
        return Fail(error);
    }
    std::cout << "mixed " << starts.size() << " sounds into " << end << " s: " << argv[2] << "\n";
    return 0;
}
