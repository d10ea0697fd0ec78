/*
 * Feeds made-up clips to a mixer and checks the samples it renders, with no audio device involved.
 * Play starts a voice and returns its id, and each Mix call carries on where the one before ended.
 * The mix comes out a fixed number of frames late, so tests add GetLatencyFrames before they
 * compare a sample with its clip. The cases cover resampling, voice limits, the limiter that keeps
 * loud mixes under the ceiling, loops and stereo.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kClipRate = 22050;

// A level that never changes, so that any change in the output comes from the mixer.
std::shared_ptr<const Engine::SoundClip> Constant(std::int16_t value, std::size_t samples,
                                                  int rate = kClipRate) {
    auto clip = std::make_shared<Engine::SoundClip>();
    clip->sampleRate = rate;
    clip->samples.assign(samples, value);
    return clip;
}

// A full-scale square wave: the loudest thing a clip can hold.
std::shared_ptr<const Engine::SoundClip> Square(std::size_t samples, int period) {
    auto clip = std::make_shared<Engine::SoundClip>();
    clip->sampleRate = kClipRate;
    for (std::size_t i = 0; i < samples; ++i) {
        // The period is the length of one half of the wave: with 25, samples 0 to 24 are high and
        // 25 to 49 low.
        clip->samples.push_back((i / static_cast<std::size_t>(period)) % 2 == 0 ? 32767 : -32767);
    }
    return clip;
}

std::shared_ptr<const Engine::SoundClip> Sine(std::size_t samples, float hertz) {
    auto clip = std::make_shared<Engine::SoundClip>();
    clip->sampleRate = kClipRate;
    for (std::size_t i = 0; i < samples; ++i) {
        clip->samples.push_back(static_cast<std::int16_t>(
            32767.0 * std::sin(2.0 * M_PI * hertz * static_cast<double>(i) / kClipRate)));
    }
    return clip;
}

std::vector<float> Render(Engine::Mixer& mixer, std::size_t frames) {
    // Filled with -9, a value far outside the mix, so that a sample the mixer fails to write
    // counts as sound instead of passing for silence.
    std::vector<float> out(frames * static_cast<std::size_t>(mixer.GetChannels()), -9.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

// How many samples are not silent.
std::size_t Sounding(const std::vector<float>& out) {
    // Compares with exact zero, so the silent frames before the delayed mix are not counted. In
    // stereo it would count both channels.
    return static_cast<std::size_t>(
        std::count_if(out.begin(), out.end(), [](float s) { return s != 0.0f; }));
}

}  // namespace

TEST(Mixer, AClipLastsAsLongInTimeAtAnyOutputRateAndPitchShortensIt) {
    struct Case {
        int outputRate;
        float pitch;
        std::size_t frames;  // of a 1000-sample clip at 22,050 Hz
    };
    // The length is 1000 samples times the output rate, divided by 22050 and by the pitch. At
    // 48000 that gives 2176.9, hence 2177, and the check allows one frame for rounding.
    const Case cases[] = {
        {22050, 1.0f, 1000}, {44100, 1.0f, 2000}, {48000, 1.0f, 2177},
        {11025, 1.0f, 500},  {44100, 2.0f, 1000}, {22050, 0.5f, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outputRate << " Hz, pitch " << c.pitch);
        Engine::Mixer mixer(c.outputRate);
        ASSERT_NE(mixer.Play(Constant(8000, 1000), {.pitch = c.pitch}), 0u);
        const std::vector<float> out = Render(mixer, 5000);
        EXPECT_NEAR(static_cast<double>(Sounding(out)), static_cast<double>(c.frames), 1.0);
        EXPECT_NEAR(out[mixer.GetLatencyFrames() + 10], 8000.0f / 32768.0f, 1e-4)
            << "a quiet voice passes untouched";
        EXPECT_EQ(mixer.GetVoiceCount(), 0) << "a finished voice frees its slot";
    }
}

TEST(Mixer, ResamplingInterpolatesBetweenSamples) {
    auto clip = std::make_shared<Engine::SoundClip>();
    clip->samples = {0, 8000, 0, 0};
    // Twice the clip's rate, so output frames fall on clip positions 0, 0.5, 1 and 1.5 and should
    // read 0, 4000, 8000 and 4000. The clip sets no rate of its own and relies on the default
    // being 22050.
    Engine::Mixer mixer(kClipRate * 2);
    mixer.Play(clip, {});
    const std::size_t late = mixer.GetLatencyFrames();
    const std::vector<float> out = Render(mixer, late + 4);
    EXPECT_NEAR(out[late + 1] * 32768.0f, 4000.0f, 1.0f);
    EXPECT_NEAR(out[late + 2] * 32768.0f, 8000.0f, 1.0f);
    EXPECT_NEAR(out[late + 3] * 32768.0f, 4000.0f, 1.0f);
}

TEST(Mixer, ASoundPastItsVoiceLimitReplacesItsOldestVoice) {
    Engine::Mixer mixer(kClipRate);
    auto blast = Constant(1000, 10000);
    // The same samples in a second clip: the limit counts by clip object, not by content.
    auto other = Constant(1000, 10000);
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 10; ++i) {
        ids.push_back(mixer.Play(blast, {.limit = 4}));
    }
    mixer.Play(other, {.limit = 4});
    EXPECT_EQ(mixer.GetVoiceCount(*blast), 4);
    EXPECT_EQ(mixer.GetVoiceCount(*other), 1) << "another sound keeps its own voices";
    for (int i = 0; i < 10; ++i) {
        // Ten starts with room for four leave the last four, numbers 6 to 9.
        EXPECT_EQ(mixer.IsPlaying(ids[static_cast<std::size_t>(i)]), i >= 6) << "voice " << i;
    }
}

TEST(Mixer, WithEveryVoiceBusyTheOldestEffectMakesWayAndTheLoopStays) {
    Engine::Mixer mixer(kClipRate);
    // Started first, the loop is the oldest voice of all, so choosing by age alone would drop it.
    const std::uint32_t loop = mixer.Play(Constant(500, 100), {.loop = true});
    std::vector<std::uint32_t> ids;
    // With the loop this makes six voices more than fit. Each effect has a clip of its own, so the
    // limit per sound plays no part.
    for (int i = 0; i < Engine::Mixer::kMaxVoices + 5; ++i) {
        ids.push_back(mixer.Play(Constant(500, 10000), {}));
    }
    EXPECT_EQ(mixer.GetVoiceCount(), Engine::Mixer::kMaxVoices);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    EXPECT_FALSE(mixer.IsPlaying(ids.front()));
    EXPECT_TRUE(mixer.IsPlaying(ids.back()));
}

TEST(Mixer, ManyLoudVoicesAtOnceNeverClipAndStayLoud) {
    for (const int voices : {1, 2, 8, Engine::Mixer::kMaxVoices}) {
        SCOPED_TRACE(voices);
        Engine::Mixer mixer(48000, 2);
        for (int i = 0; i < voices; ++i) {
            // Distinct clips, so that no voice limit thins them out.
            mixer.Play(Sine(22050, 110.0f * static_cast<float>(i + 1)), {.volume = 1.0f});
        }
        const std::vector<float> out = Render(mixer, 48000);
        float peak = 0.0f;
        for (const float s : out) {
            // Checked on its own because std::max would keep the old peak when it meets a NaN, and
            // the mix would pass.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, Engine::Mixer::kCeiling);
        EXPECT_GT(peak, 0.8f) << "the limiter turns the mix down, not off";
    }
}

TEST(Mixer, ALoudSoundComesOutQuieterInTheSameShapeNotFlattened) {
    // Two sines together reach about 1.5: a clipper would cut their tops flat at the ceiling.
    Engine::Mixer mixer(kClipRate);
    auto low = Sine(22050, 220.0f);
    auto high = Sine(22050, 330.0f);
    mixer.Play(low, {.volume = 0.8f});
    mixer.Play(high, {.volume = 0.8f});
    const std::size_t late = mixer.GetLatencyFrames();
    const std::vector<float> out = Render(mixer, late + 22050);
    // Past the first glide down, every sample is the sum scaled by one steady gain.
    const std::size_t settled = 2205;
    // The gain is measured at a single sample, which must lie well away from a zero of the sum.
    // The loop below then holds the other samples to that same gain.
    const double gain =
        out[late + settled + 37] /
        (0.8 * (low->samples[settled + 37] + high->samples[settled + 37]) / 32768.0);
    double top = 0.0;
    for (std::size_t i = 0; i < 22050; ++i) {
        top = std::max(top, std::fabs(0.8 * (low->samples[i] + high->samples[i]) / 32768.0));
    }
    EXPECT_NEAR(gain, Engine::Mixer::kCeiling / top, 0.005) << "the peak meets the ceiling";
    // Ends 2050 samples before the clips do, so their end has no part in the comparison.
    for (std::size_t i = settled; i < 20000; ++i) {
        const double in = 0.8 * (low->samples[i] + high->samples[i]) / 32768.0;
        ASSERT_NEAR(out[late + i], in * gain, 0.004) << "sample " << i;
    }
}

TEST(Mixer, TheLimiterComesBackUpSmoothlyAfterALoudMoment) {
    Engine::Mixer mixer(kClipRate);
    for (int i = 0; i < 8; ++i) {
        // The half waves run from 25 to 32 samples, so the eight voices start together and then
        // drift apart.
        mixer.Play(Square(2205, 25 + i), {});  // 0.1 s of everything at once
    }
    mixer.Play(Constant(8000, 22050), {});  // a quiet voice that goes on after
    const std::vector<float> out = Render(mixer, 22050);
    const float quiet = 8000.0f / 32768.0f;
    // The loud clips last 2205 frames at this rate; five more step just past their end. From there
    // only the steady voice sounds, so its level shows the limiter's gain directly.
    const std::size_t after = 2210 + mixer.GetLatencyFrames();
    EXPECT_LT(out[after], quiet * 0.9f) << "just after the loud moment the mix is still ducked";
    for (std::size_t i = after; i + 1 < 22050; ++i) {
        ASSERT_GE(out[i + 1], out[i] - 1e-6f) << "the gain only rises once the loud part ends";
    }
    EXPECT_NEAR(out[22049], quiet, quiet * 0.05f) << "and is back to full within a second";
}

TEST(Mixer, ALoopPlaysOnUntilStoppedAndClosesWithoutAGap) {
    auto clip = std::make_shared<Engine::SoundClip>();
    clip->samples = {1000, 2000, 3000, 4000};
    Engine::Mixer mixer(kClipRate);
    const std::uint32_t loop = mixer.Play(clip, {.loop = true});
    const std::size_t late = mixer.GetLatencyFrames();
    const std::vector<float> out = Render(mixer, late + 4000);
    for (std::size_t i = 0; i < 4000; ++i) {
        // Sample 4 must be 1000 again, straight after 4000. A silent frame at the seam would shift
        // all that follow.
        ASSERT_NEAR(out[late + i] * 32768.0f, 1000.0f * static_cast<float>(i % 4 + 1), 0.5f) << i;
    }
    EXPECT_TRUE(mixer.IsPlaying(loop));
    mixer.Stop(loop);
    // Stopping ends the voice, but the delayed frames still come out; they are rendered and
    // dropped before silence is demanded.
    Render(mixer, late);  // what was already on its way out
    EXPECT_EQ(Sounding(Render(mixer, 100)), 0u);
}

TEST(Mixer, StereoOutputCarriesTheMixOnBothChannels) {
    Engine::Mixer mixer(44100, 2);
    mixer.Play(Square(1000, 7), {.volume = 0.3f});
    const std::vector<float> out = Render(mixer, 1500);
    for (std::size_t f = 0; f < 1500; ++f) {
        // Channels alternate, left at 2f and right at 2f + 1, and must match exactly.
        ASSERT_EQ(out[2 * f], out[2 * f + 1]);
    }
    // Two silent channels would also be equal. The wave starts high, so the first frame after the
    // delay must sound.
    EXPECT_NE(out[2 * mixer.GetLatencyFrames()], 0.0f);
}

TEST(Mixer, AnEmptyClipStartsNoVoice) {
    Engine::Mixer mixer(kClipRate);
    // Zero is the id that means no voice was started.
    EXPECT_EQ(mixer.Play(std::make_shared<Engine::SoundClip>(), {}), 0u);
    EXPECT_EQ(mixer.Play(nullptr, {}), 0u);
    EXPECT_EQ(mixer.GetVoiceCount(), 0);
}
