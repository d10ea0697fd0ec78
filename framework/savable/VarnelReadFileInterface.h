#pragma once
// IFileInterface on the device's file system (POSIX).

#include "framework/savable/IFileInterface.h"

namespace Template::Scripts::Savable {

class VarnelReadFileInterface final : public IFileInterface {
public:
    // Replaces the file atomically: the bytes go to "<filePath>.tmp" in the same folder, made anew
    // (one left by a write that died is removed first; a link there is never followed), which is
    // flushed to the device (fsync) and then renamed over the file; the folder is flushed after.
    // A crash at any moment leaves either the old content or the new one, never a damaged or empty
    // file. The folder must exist. On failure the old file is untouched, the temporary file is
    // removed, and std::system_error is thrown. One store per file at a time.
    void WriteBytes(const std::string& filePath, std::span<const std::uint8_t> bytes) override;

    // The file's content; empty when there is no file at the path (also when a folder of the path
    // is a plain file). Any other failure, a folder at the path included, throws std::system_error.
    [[nodiscard]] std::vector<std::uint8_t> ReadBytes(const std::string& filePath) override;

    [[nodiscard]] static std::string TemporaryPath(const std::string& filePath);
};

}  // namespace Template::Scripts::Savable
