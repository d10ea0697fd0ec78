#include "engine/core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/FileText.h"

namespace Engine {
namespace {

int OpenFlags(OutputFile::Mode mode) {
    // Never truncated on open: what stands there is looked at first. O_NONBLOCK keeps a named
    // pipe from holding the open until a reader comes.
    const int flags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // An appender may read back what it appends to (the end of the last line).
    return mode == OutputFile::Mode::Append ? flags | O_RDWR | O_APPEND : flags | O_WRONLY;
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& path, Mode mode)
    : _file(::open(path.c_str(), OpenFlags(mode), 0644)) {
    if (_file.Get() < 0) {
        // What stands there says more than the system's words for it ("Too many levels of
        // symbolic links", "No such device or address").
        const int error = errno;
        struct stat there {};
        if (::lstat(path.c_str(), &there) != 0 || S_ISREG(there.st_mode)) {
            _error = std::strerror(error);
        } else if (S_ISLNK(there.st_mode)) {
            _error = "a symbolic link";
        } else {
            _error =
                std::string("not a regular file (") + FileText::DescribeKind(there.st_mode) + ")";
        }
        return;
    }
    struct stat status {};
    if (::fstat(_file.Get(), &status) != 0) {
        _error = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        _error = std::string("not a regular file (") + FileText::DescribeKind(status.st_mode) + ")";
    } else if (mode == Mode::Replace && ::ftruncate(_file.Get(), 0) != 0) {
        _error = std::strerror(errno);
    } else {
        // Writes wait for room as an ordinary file's do.
        ::fcntl(_file.Get(), F_SETFL, ::fcntl(_file.Get(), F_GETFL) & ~O_NONBLOCK);
        return;
    }
    _file.Close();
}

bool OutputFile::Write(std::string_view data) {
    if (!IsOpen()) {
        return false;
    }
    while (!data.empty()) {
        const ssize_t n = ::write(_file.Get(), data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            _error = std::strerror(errno);
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool OutputFile::Close() {
    if (!IsOpen()) {
        return false;
    }
    if (_file.Close() != 0) {
        _error = std::strerror(errno);
        return false;
    }
    return true;
}

OutputFile::Buffer::int_type OutputFile::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char ch = traits_type::to_char_type(c);
    return _owner->Write(std::string_view(&ch, 1)) ? c : traits_type::eof();
}

std::streamsize OutputFile::Buffer::xsputn(const char* s, std::streamsize n) {
    return _owner->Write(std::string_view(s, static_cast<std::size_t>(n))) ? n : 0;
}

}  // namespace Engine
