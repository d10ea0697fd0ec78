/*
 * Checks that sound requests are recorded and forwarded, and that the mixer keeps the right voices
 * for them. The player test swaps in a device that writes its calls as text into a list owned by
 * the test, so their order can be compared. The mixer tests give a real mixer three equal clips,
 * count its voices after the commands and pull samples by calling Mix directly. The last one plays
 * and mixes from two threads at once.
 */
#include "engine/audio/SoundPlayer.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/MixerSoundDevice.h"

namespace {

// Writes down what reaches the device.
class RecordingDevice final : public Engine::SoundDevice {
public:
    // Keeps a reference, so the test can still read the list after the player has taken ownership
    // of the device.
    explicit RecordingDevice(std::vector<std::string>& calls) : _calls(calls) {}
    void Play(const Engine::SoundRequest& r) override { _calls.push_back("play " + r.name); }
    void StopLoop() override { _calls.push_back("stop loop"); }
    void StopAll() override { _calls.push_back("stop all"); }

private:
    std::vector<std::string>& _calls;
};

Engine::SoundBank TwoClips() {
    Engine::SoundBank bank;
    Engine::SoundClip clip;
    // A constant positive level, so mixed output stays above zero for as long as a clip sounds.
    clip.samples.assign(22050, 4000);
    bank.Add("Blast", clip);
    bank.Add("Loop", clip);
    bank.Add("OtherLoop", clip);
    return bank;
}

}  // namespace

TEST(SoundPlayer, RecordsEveryRequestAndPassesItToTheDevice) {
    Engine::SoundPlayer player;
    player.Play({.name = "Tap"});
    EXPECT_FALSE(player.HasDevice());
    std::vector<std::string> calls;
    player.SetDevice(std::make_unique<RecordingDevice>(calls));
    player.Play({.name = "Blast", .volume = 0.5f, .pitch = 0.9f});
    player.StopLoop();
    player.StopAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"play Blast", "stop loop", "stop all"}));
    // The request made before a device was set counts too, which puts the blast at index 1; the
    // two stops add no entry.
    ASSERT_EQ(player.GetPlayed().size(), 2u);
    EXPECT_EQ(player.GetPlayed()[1],
              (Engine::SoundRequest{.name = "Blast", .volume = 0.5f, .pitch = 0.9f}));
    player.ClearPlayed();
    EXPECT_TRUE(player.GetPlayed().empty());
}

TEST(MixerSoundDevice, ANewLoopReplacesTheOldAndStoppingItLeavesTheEffects) {
    Engine::MixerSoundDevice device(TwoClips(), 48000, 2);
    device.Play({.name = "Loop", .loop = true});
    device.Play({.name = "OtherLoop", .loop = true});
    device.Play({.name = "Blast"});
    device.Play({.name = "NoSuchSound"});
    EXPECT_EQ(device.GetVoiceCount(), 2) << "one loop and the blast; an unknown name plays nothing";
    device.StopLoop();
    EXPECT_EQ(device.GetVoiceCount(), 1);
    // Mix takes a count of frames, so two channels of 1024 frames need 2048 floats.
    std::vector<float> out(2 * 1024);
    device.Mix(out.data(), 1024);
    EXPECT_GT(out.back(), 0.0f);
    device.StopAll();
    EXPECT_EQ(device.GetVoiceCount(), 0);
}

TEST(MixerSoundDevice, ASoundStartsAtMostFourVoices) {
    Engine::MixerSoundDevice device(TwoClips(), 22050, 1);
    // Nothing is mixed between the plays, so no voice can run out and hide a missing limit.
    for (int i = 0; i < 30; ++i) {
        device.Play({.name = "Blast"});
    }
    EXPECT_EQ(device.GetVoiceCount(), Engine::MixerSoundDevice::kVoicesPerSound);
}

TEST(MixerSoundDevice, TheGameThreadPlaysWhileTheAudioThreadMixes) {
    Engine::MixerSoundDevice device(TwoClips(), 48000, 2);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> out(2 * 512);
        while (!done.load()) {
            device.Mix(out.data(), 512);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        device.Play({.name = i % 50 == 0 ? "Loop" : "Blast", .loop = i % 50 == 0});
        // Multiples of 300 are also multiples of 50, so each stop directly follows the start of a
        // loop.
        if (i % 300 == 0) {
            device.StopLoop();
        }
    }
    device.StopAll();
    done.store(true);
    audio.join();
    EXPECT_EQ(device.GetVoiceCount(), 0);
}
