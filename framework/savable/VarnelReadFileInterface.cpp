/*
 * Reads whole files and replaces them in one step through POSIX calls. WriteBytes fills a
 * temporary file, flushes and closes it, renames it over the target and then syncs the folder; an
 * error before the rename succeeds removes the temporary file and leaves the target alone.
 * ReadBytes collects chunks until the end of the file. Failures that reach the caller go through
 * Fail, which puts the errno value and the path into a std::system_error.
 */
#include "framework/savable/VarnelReadFileInterface.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/FileDescriptor.h"

namespace Template::Scripts::Savable {
namespace {

[[noreturn]] void Fail(int error, const std::string& what, const std::string& path) {
    throw std::system_error(error, std::generic_category(), what + " '" + path + "'");
}

// One write may take fewer bytes than asked: if 600 of 1024 are taken, the next call starts at
// byte 600 with 424 left.
void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            // A signal came before anything was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "Cannot write", path);
        }
        done += static_cast<std::size_t>(written);
    }
}

// Makes the rename durable. Best effort: some file systems cannot sync a folder.
void SyncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent part, and its folder is then the current one.
    const char* name = folder.empty() ? "." : folder.c_str();
    int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::string VarnelReadFileInterface::TemporaryPath(const std::string& filePath) {
    return filePath + ".tmp";
}

void VarnelReadFileInterface::WriteBytes(const std::string& filePath,
                                         std::span<const std::uint8_t> bytes) {
    const std::string temporary = TemporaryPath(filePath);
    // A new file of our own, never one that is there already nor one a link leads to.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), kFlags, 0666);
    if (fd < 0 && errno == EEXIST) {
        // Left by a write that died; one store per file means nobody writes it now.
        ::unlink(temporary.c_str());
        fd = ::open(temporary.c_str(), kFlags, 0666);
    }
    Engine::FileDescriptor file(fd);
    if (file.Get() < 0) {
        Fail(errno, "Cannot create", temporary);
    }
    try {
        WriteAll(file.Get(), bytes, temporary);
        // Has to come before the rename; otherwise a power loss could leave the new name on data
        // that never reached the device.
        if (::fsync(file.Get()) != 0) {
            Fail(errno, "Cannot flush", temporary);
        }
        // Closed by hand, since an error on close must still stop the rename.
        if (file.Close() != 0) {
            Fail(errno, "Cannot close", temporary);
        }
        if (::rename(temporary.c_str(), filePath.c_str()) != 0) {
            Fail(errno, "Cannot replace", filePath);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        // The exception already holds its error code, so the unlink above cannot disturb it.
        throw;
    }
    SyncFolderOf(filePath);
}

std::vector<std::uint8_t> VarnelReadFileInterface::ReadBytes(const std::string& filePath) {
    Engine::FileDescriptor file(::open(filePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        // A store not saved yet is no error: the empty result decodes to empty tables.
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        Fail(errno, "Cannot open", filePath);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        Fail(errno, "Cannot inspect", filePath);
    }
    // Opening a folder for reading succeeds, so it is turned away here under its own error.
    if (S_ISDIR(status.st_mode)) {
        Fail(EISDIR, "Cannot read", filePath);
    }
    std::vector<std::uint8_t> bytes;
    // The size only saves reallocations. The loop reads until read returns 0, so a file that has
    // grown or shrunk since is still taken to its end.
    if (S_ISREG(status.st_mode) && status.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "Cannot read", filePath);
        }
        if (got == 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

}  // namespace Template::Scripts::Savable
