#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace Engine {

// What reading a WAV file gave: the clip, or why there is none (naming the file and the field).
struct WavRead {
    SoundClip clip;
    std::string error;  // empty when the clip was read
};

// Uncompressed PCM WAV files, 16-bit, mono or more channels (mixed down to mono on reading).
namespace WavFile {

// Files larger than this are refused before anything is read: a sound effect is small.
inline constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{16} << 20;

[[nodiscard]] WavRead Read(const std::filesystem::path& path);
// Parses a whole file already in memory; `name` stands for the file in error texts.
[[nodiscard]] WavRead Parse(const std::vector<std::uint8_t>& bytes, const std::string& name);
// Writes interleaved 16-bit samples; returns an error text, empty on success.
[[nodiscard]] std::string Write(const std::filesystem::path& path,
                                const std::vector<std::int16_t>& samples, int sampleRate,
                                int channels);

}  // namespace WavFile
}  // namespace Engine
