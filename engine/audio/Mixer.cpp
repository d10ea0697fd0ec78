#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t kBlock = 1024;
// How fast the limiter lets the mix back up after a loud moment: the peak it holds falls this
// slowly, and the gain follows it up a little behind.
constexpr float kReleaseSeconds = 0.3f;
constexpr float kRiseSeconds = 0.05f;
constexpr float kSampleScale = 1.0f / 32768.0f;
// How far ahead the limiter looks, and so how late the mix is heard.
constexpr float kLookAheadSeconds = 0.004f;
// The gain's glide covers this much of its way down within the look-ahead.
constexpr float kAttackReach = 0.995f;

}  // namespace

Mixer::Mixer(int outputRate, int channels)
    : _rate(std::max(outputRate, 1)),
      _channels(std::max(channels, 1)),
      _scratch(kBlock),
      _delay(std::max<std::size_t>(
          1, static_cast<std::size_t>(kLookAheadSeconds * static_cast<float>(_rate)))),
      _release(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(_rate)))),
      _rise(1.0f - std::exp(-1.0f / (kRiseSeconds * static_cast<float>(_rate)))),
      _attack(1.0f - std::pow(1.0f - kAttackReach, 1.0f / static_cast<float>(_delay.size()))) {}

Mixer::Voice* Mixer::Oldest(const SoundClip* of, bool skipLoops) noexcept {
    Voice* oldest = nullptr;
    for (Voice& v : _voices) {
        if (v.id == 0 || (of != nullptr && v.clip.get() != of) || (skipLoops && v.loop)) {
            continue;
        }
        if (oldest == nullptr || v.order < oldest->order) {
            oldest = &v;
        }
    }
    return oldest;
}

std::uint32_t Mixer::Play(std::shared_ptr<const SoundClip> clip, const VoiceSettings& settings) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) {
        return 0;
    }
    Voice* slot = nullptr;
    if (GetVoiceCount(*clip) >= std::max(settings.limit, 1)) {
        slot = Oldest(clip.get(), false);
    }
    if (slot == nullptr) {
        for (Voice& v : _voices) {
            if (v.id == 0) {
                slot = &v;
                break;
            }
        }
    }
    // Every voice busy: the oldest effect makes way; a loop is kept while there is any other.
    if (slot == nullptr) {
        slot = Oldest(nullptr, true);
    }
    if (slot == nullptr) {
        slot = Oldest(nullptr, false);
    }
    const float pitch = std::clamp(settings.pitch, 0.125f, 8.0f);
    slot->step = static_cast<double>(clip->sampleRate) * pitch / _rate;
    slot->clip = std::move(clip);
    slot->position = 0.0;
    slot->volume = std::max(settings.volume, 0.0f);
    slot->loop = settings.loop;
    slot->order = _nextOrder++;
    slot->id = _nextId++;
    if (_nextId == 0) {
        _nextId = 1;
    }
    return slot->id;
}

void Mixer::Stop(std::uint32_t voice) noexcept {
    for (Voice& v : _voices) {
        if (voice != 0 && v.id == voice) {
            v.id = 0;
            v.clip.reset();
        }
    }
}

void Mixer::StopAll() noexcept {
    for (Voice& v : _voices) {
        v.id = 0;
        v.clip.reset();
    }
}

int Mixer::GetVoiceCount() const noexcept {
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.id != 0; }));
}

int Mixer::GetVoiceCount(const SoundClip& clip) const noexcept {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [&](const Voice& v) {
        return v.id != 0 && v.clip.get() == &clip;
    }));
}

bool Mixer::IsPlaying(std::uint32_t voice) const noexcept {
    return voice != 0 && std::any_of(_voices.begin(), _voices.end(),
                                     [&](const Voice& v) { return v.id == voice; });
}

void Mixer::Mix(float* out, std::size_t frames) noexcept {
    while (frames > 0) {
        const std::size_t block = std::min(frames, kBlock);
        MixBlock(out, block);
        out += block * static_cast<std::size_t>(_channels);
        frames -= block;
    }
}

void Mixer::MixBlock(float* out, std::size_t frames) noexcept {
    float* sum = _scratch.data();
    std::fill(sum, sum + frames, 0.0f);
    for (Voice& v : _voices) {
        if (v.id == 0) {
            continue;
        }
        const std::int16_t* samples = v.clip->samples.data();
        const auto length = static_cast<double>(v.clip->samples.size());
        const float gain = v.volume * kSampleScale;
        double position = v.position;
        std::size_t f = 0;
        for (; f < frames; ++f) {
            if (position >= length) {
                if (!v.loop) {
                    break;
                }
                position = std::fmod(position, length);
            }
            // Linear interpolation between neighbours; a loop's last sample leads to its first.
            const auto i = static_cast<std::size_t>(position);
            const float frac = static_cast<float>(position - static_cast<double>(i));
            std::size_t next = i + 1;
            if (next >= v.clip->samples.size()) {
                next = v.loop ? 0 : i;
            }
            const float a = samples[i];
            const float b = samples[next];
            sum[f] += (a + (b - a) * frac) * gain;
            position += v.step;
        }
        v.position = position;
        if (f < frames) {
            v.id = 0;
            v.clip.reset();
        }
    }
    // A look-ahead limiter: the mix is heard a few milliseconds late, so that the gain can glide
    // down before a loud moment arrives instead of flattening its first waves. The envelope
    // holds each peak until it has passed, then falls slowly, so the mix comes back up smoothly.
    const auto channels = static_cast<std::size_t>(_channels);
    const std::size_t delay = _delay.size();
    for (std::size_t f = 0; f < frames; ++f) {
        const float x = sum[f];
        const float level = std::fabs(x);
        if (level >= _envelope) {
            _envelope = level;
            _hold = delay;
        } else if (_hold > 0) {
            --_hold;
        } else {
            _envelope *= _release;
        }
        const float target = _envelope > kCeiling ? kCeiling / _envelope : 1.0f;
        _gain += (target - _gain) * (target < _gain ? _attack : _rise);
        const float late = _delay[_delayAt];
        _delay[_delayAt] = x;
        _delayAt = _delayAt + 1 == delay ? 0 : _delayAt + 1;
        // The clamp only catches what the glide has not quite reached; the gain does the work.
        const float y = std::clamp(late * _gain, -kCeiling, kCeiling);
        for (std::size_t c = 0; c < channels; ++c) {
            out[f * channels + c] = y;
        }
    }
}

}  // namespace Engine
