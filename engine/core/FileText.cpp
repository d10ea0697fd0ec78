/*
 * Reads a whole file into memory under a size limit, or words the reason it could not. Read opens
 * the path, checks the kind and reported size on the open descriptor, then reads until end of
 * file, because the size may change meanwhile. Each refusal returns through Failed, so the text
 * stays empty and no partial content gets out.
 */
#include "engine/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/core/FileDescriptor.h"

namespace Engine {
namespace {

constexpr std::size_t kMebibyte = std::size_t{1} << 20;

}  // namespace

// A regular file's mode also falls through to the last answer, so Read tests S_ISREG before
// asking.
const char* FileText::DescribeKind(unsigned mode) noexcept {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a plain file";
}

namespace {

FileText Failed(FileText::Failure failure, std::string error) {
    FileText result;
    result.failure = failure;
    result.error = std::move(error);
    return result;
}

FileText CannotRead(int error) {
    return Failed(FileText::Failure::Unreadable,
                  std::string("cannot be read (") + std::strerror(error) + ")");
}

}  // namespace

// Only exact multiples are shortened: 4194304 gives "4 MB", while 1572864 stays "1572864 bytes".
std::string FileText::DescribeSize(std::size_t bytes) {
    if (bytes >= kMebibyte && bytes % kMebibyte == 0) {
        return std::to_string(bytes / kMebibyte) + " MB";
    }
    return std::to_string(bytes) + " bytes";
}

FileText FileText::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return Failed(Failure::Missing, "no such file");
        }
        return CannotRead(errno);
    }
    struct stat status {};
    // Asking the descriptor, not the path, describes the very file that will be read, even if the
    // path is replaced meanwhile.
    if (::fstat(file.Get(), &status) != 0) {
        return CannotRead(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return Failed(Failure::NotRegular,
                      std::string("not a regular file (") + DescribeKind(status.st_mode) + ")");
    }
    const std::string tooLarge = "larger than " + DescribeSize(maxBytes);
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        return Failed(Failure::TooLarge, tooLarge);
    }
    FileText result;
    // One byte more than the limit tells a file that grew past it from one that fills it.
    const std::size_t room = maxBytes + 1;
    // A 100-byte file under a limit of 1000 gets 101 bytes, so the read that finds the end needs
    // no growth.
    result.text.resize(std::min(room, static_cast<std::size_t>(status.st_size) + 1));
    std::size_t got = 0;
    for (;;) {
        if (got == result.text.size()) {
            if (got == room) {
                return Failed(Failure::TooLarge, tooLarge);
            }
            // A file that reported size 0 starts with one byte and, once that fills, grows to
            // 4096, or to room if smaller.
            result.text.resize(std::min(room, std::max<std::size_t>(2 * got, 4096)));
        }
        const ssize_t n = ::read(file.Get(), result.text.data() + got, result.text.size() - got);
        if (n < 0) {
            // A signal came before any data was read, so the same read is tried again.
            if (errno == EINTR) {
                continue;
            }
            return CannotRead(errno);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        return Failed(Failure::TooLarge, tooLarge);
    }
    result.text.resize(got);
    return result;
}

}  // namespace Engine
