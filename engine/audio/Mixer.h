#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace Engine {

// How one voice plays its clip.
struct VoiceSettings {
    float volume = 1.0f;
    // Playback speed: 2 is an octave up (and half as long).
    float pitch = 1.0f;
    bool loop = false;
    // Voices of one clip at most; a new one beyond replaces the oldest of them.
    int limit = 4;
};

// Mixes mono 16-bit clips into an interleaved float buffer at the output's rate, resampling each
// voice, under a look-ahead limiter that turns the whole mix down when many sounds meet instead of
// letting the sum clip (the mix is heard 4 ms late for it). Mix allocates nothing, so that it can
// run in an audio callback. Not thread-safe: whoever calls it from another thread holds a lock
// around it and around Play and Stop.
class Mixer {
public:
    static constexpr int kMaxVoices = 32;
    // The limiter keeps every output sample within this (about -1 dB).
    static constexpr float kCeiling = 0.89f;

    explicit Mixer(int outputRate, int channels = 1);

    // Starts a voice; returns its id (never 0), or 0 for an empty clip.
    std::uint32_t Play(std::shared_ptr<const SoundClip> clip, const VoiceSettings& settings);
    void Stop(std::uint32_t voice) noexcept;
    void StopAll() noexcept;
    // Fills `frames` frames of interleaved samples (each channel the same).
    void Mix(float* out, std::size_t frames) noexcept;

    [[nodiscard]] int GetVoiceCount() const noexcept;
    [[nodiscard]] int GetVoiceCount(const SoundClip& clip) const noexcept;
    [[nodiscard]] bool IsPlaying(std::uint32_t voice) const noexcept;
    [[nodiscard]] int GetOutputRate() const noexcept { return _rate; }
    [[nodiscard]] int GetChannels() const noexcept { return _channels; }
    // How many frames late the mix is heard (the limiter's look-ahead).
    [[nodiscard]] std::size_t GetLatencyFrames() const noexcept { return _delay.size(); }

private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        double position = 0.0;  // in the clip's samples
        double step = 1.0;      // clip samples per output frame
        float volume = 1.0f;
        bool loop = false;
        std::uint32_t id = 0;  // 0: free
        std::uint64_t order = 0;
    };

    [[nodiscard]] Voice* Oldest(const SoundClip* of, bool skipLoops) noexcept;
    void MixBlock(float* out, std::size_t frames) noexcept;

    int _rate;
    int _channels;
    std::array<Voice, kMaxVoices> _voices;
    std::vector<float> _scratch;
    std::uint32_t _nextId = 1;
    std::uint64_t _nextOrder = 0;
    // The limiter: the mix waits in _delay while the gain glides to what its peaks need.
    std::vector<float> _delay;
    std::size_t _delayAt = 0;
    std::size_t _hold = 0;
    float _envelope = 0.0f;
    float _gain = 1.0f;
    float _release;
    float _rise;
    float _attack;
};

}  // namespace Engine
