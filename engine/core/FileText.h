#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

// The whole text of a small regular file, or why it could not be had. Every file the engine and
// the programs read from outside (data files, input scripts, the preference file) comes through
// here, so that a folder, a pipe, a device or a file larger than its reader's limit is refused
// before anything is read: such a file can neither block the reader nor grow without end.
struct FileText {
    enum class Failure { None, Missing, NotRegular, TooLarge, Unreadable };

    std::string text;
    Failure failure = Failure::None;
    // Empty when read; else what is wrong, to follow the file's name: "no such file", "not a
    // regular file (a folder)", "larger than 4 MB", "cannot be read (Permission denied)".
    std::string error;

    [[nodiscard]] bool IsOk() const noexcept { return failure == Failure::None; }
    [[nodiscard]] bool IsMissing() const noexcept { return failure == Failure::Missing; }

    // Reads the file at `path` when it is a regular file (or a link to one) of at most `maxBytes`.
    // A file that grows past the limit while it is read is refused too.
    [[nodiscard]] static FileText Read(const std::filesystem::path& path, std::size_t maxBytes);
    // What a file of this st_mode is, when it is not a regular one: "a folder", "a named pipe".
    [[nodiscard]] static const char* DescribeKind(unsigned mode) noexcept;
    // "16 MB" for a whole number of mebibytes, else "1000 bytes".
    [[nodiscard]] static std::string DescribeSize(std::size_t bytes);
};

}  // namespace Engine
