#pragma once

#include <unistd.h>

namespace Engine {

// An open POSIX file descriptor, closed when it goes out of scope however the work ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) noexcept : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int Get() const noexcept { return _fd; }
    // Closes now and returns close()'s result, which matters for a file just written.
    int Close() noexcept {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd);
    }

private:
    int _fd;
};

}  // namespace Engine
