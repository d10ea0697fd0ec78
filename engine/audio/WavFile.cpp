/*
 * Reads and writes 16-bit PCM WAV data. Read loads a file of limited size into memory and passes
 * it to Parse, which walks the chunks, checks the format and mixes the channels down to mono.
 * Failures come back as text in the result, built by Fail, and not as exceptions of this code.
 * Write builds the whole file in memory with the Put helpers, which mirror the Read helpers'
 * little-endian byte order.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace Engine::WavFile {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 192000;
constexpr int kMaxChannels = 8;

// Assembles the value byte by byte, so neither the host's byte order nor the alignment of p
// matters. Each byte is widened to unsigned before its shift, which keeps a top byte of 0x80 or
// more out of a sign bit. The bytes 44 AC 00 00 (hex) give 44100. The caller must have checked
// that four bytes are there.
std::uint32_t Read32(const std::uint8_t* p) noexcept {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}
std::uint16_t Read16(const std::uint8_t* p) noexcept {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

WavRead Fail(const std::string& name, const std::string& field, const std::string& why) {
    return {{}, name + ": " + field + ": " + why};
}

}  // namespace

WavRead Parse(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return Fail(name, "header", "not a RIFF WAVE file");
    }
    bool haveFormat = false;
    int channels = 0;
    int rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataBytes = 0;
    std::size_t at = 12;
    // Chunks are walked with sizes checked against what is left, so a lying size reads nothing.
    while (bytes.size() - at >= 8) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = Read32(chunk + 4);
        // Cannot wrap: the loop runs only while at least 8 bytes remain.
        const std::size_t left = bytes.size() - at - 8;
        if (size > left) {
            return Fail(name, std::string(reinterpret_cast<const char*>(chunk), 4) + " chunk",
                        "its size runs past the end of the file");
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The last field read below ends at chunk + 24, which is the 8-byte chunk header plus
            // these 16 bytes.
            if (size < 16) {
                return Fail(name, "fmt chunk", "shorter than 16 bytes");
            }
            const std::uint16_t format = Read16(chunk + 8);
            channels = Read16(chunk + 10);
            // A stored rate of 2^31 or more turns negative here and is refused by the minimum
            // check.
            rate = static_cast<int>(Read32(chunk + 12));
            const std::uint16_t bits = Read16(chunk + 22);
            if (format != kPcm && format != kExtensible) {
                return Fail(name, "fmt format", "only uncompressed PCM is read");
            }
            if (bits != 16) {
                return Fail(name, "fmt bits per sample",
                            "only 16-bit samples are read, found " + std::to_string(bits));
            }
            if (channels < 1 || channels > kMaxChannels) {
                return Fail(name, "fmt channels", std::to_string(channels) + " is out of range");
            }
            if (rate < kMinRate || rate > kMaxRate) {
                return Fail(name, "fmt sample rate", std::to_string(rate) + " is out of range");
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Only remembered here and decoded after the walk, since the channel count may come
            // from a later chunk. If there are several data chunks, the last one counts.
            data = chunk + 8;
            dataBytes = size;
        }
        // Chunks are padded to an even length, and the size leaves the pad byte out: a size of 5
        // advances by 14.
        at += 8 + size + (size & 1);
        // A final odd chunk without its pad byte puts the position one past the end, where the
        // subtraction in the loop condition would wrap to a huge value.
        if (at > bytes.size()) {
            break;
        }
    }
    if (!haveFormat) {
        return Fail(name, "fmt chunk", "missing");
    }
    if (data == nullptr) {
        return Fail(name, "data chunk", "missing");
    }
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * 2;
    // Whole frames only: 10 bytes of stereo give 2 frames, and the last 2 bytes are dropped.
    const std::size_t frames = dataBytes / frameBytes;
    WavRead read;
    read.clip.sampleRate = rate;
    read.clip.samples.resize(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) {
            sum += static_cast<std::int16_t>(Read16(data + f * frameBytes + c * 2));
        }
        // The average of 16-bit values fits 16 bits again, so nothing needs clamping. Division
        // truncates toward zero: 1000 and -401 give 299.
        read.clip.samples[f] = static_cast<std::int16_t>(sum / channels);
    }
    return read;
}

WavRead Read(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        return Fail(name, "file", "cannot be read: " + ec.message());
    }
    if (size > kMaxFileBytes) {
        return Fail(name, "file", "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Fail(name, "file", "cannot be opened");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // Catches a file that shrank after its size was taken. An empty file passes here and fails
    // Parse's header check.
    if (in.gcount() != static_cast<std::streamsize>(size)) {
        return Fail(name, "file", "ended early while being read");
    }
    return Parse(bytes, name);
}

std::string Write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                  int sampleRate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its own field: the 44 header bytes less the first 8,
    // plus the samples.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, kPcm);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (const std::int16_t s : samples) {
        Put16(out, static_cast<std::uint16_t>(s));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A failed open leaves the stream in a failed state and the write then does nothing, so
    // opening needs no check of its own.
    if (!file) {
        return path.string() + ": cannot be written";
    }
    return {};
}

}  // namespace Engine::WavFile
