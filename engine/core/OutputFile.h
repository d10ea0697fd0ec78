#pragma once

#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "engine/core/FileDescriptor.h"

namespace Engine {

// A file the programs write (event logs, screenshots, recorded scripts). A symbolic link where the
// file should be is refused, not followed, so that nothing in a data folder can make a run write
// somewhere else; anything but a regular file (a folder, a pipe, a device) is refused too.
class OutputFile {
public:
    enum class Mode { Replace, Append };

    // Opens or creates the file; an existing one is emptied first unless appended to (then it is
    // open for reading too).
    OutputFile(const std::filesystem::path& path, Mode mode);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    [[nodiscard]] bool IsOpen() const noexcept { return _file.Get() >= 0; }
    // Why it could not be opened or written: "a symbolic link", "not a regular file (a folder)",
    // the system's words.
    [[nodiscard]] const std::string& GetError() const noexcept { return _error; }
    [[nodiscard]] int GetDescriptor() const noexcept { return _file.Get(); }

    // Writes all of `data`, or says why not.
    [[nodiscard]] bool Write(std::string_view data);
    // Closes now; false (with the error) when the last writes did not reach the file.
    [[nodiscard]] bool Close();
    // A stream onto the file, for writers that take one; it fails once a write fails.
    [[nodiscard]] std::ostream& GetStream() noexcept { return _stream; }

private:
    class Buffer final : public std::streambuf {
    public:
        explicit Buffer(OutputFile& file) noexcept : _owner(&file) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;

    private:
        OutputFile* _owner;
    };

    FileDescriptor _file;
    std::string _error;
    Buffer _buffer{*this};
    std::ostream _stream{&_buffer};
};

}  // namespace Engine
