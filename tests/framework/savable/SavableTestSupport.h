/*
 * Lets the savable tests run without a real disk or a free-running background loop, and supplies a
 * scratch folder to those that do need the disk. The file double keeps its contents and a copy of
 * each successful write under one mutex, so a test can queue failures, wait for writes and inspect
 * results while a worker thread writes. The pool double holds work back until the test releases
 * it, which makes a late start, or none at all, repeatable. The folder helper ties a directory to
 * the lifetime of its object.
 */
#pragma once
// Test doubles and helpers shared by the savable tests.

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/platform/WorkerPool.h"
#include "framework/savable/DataSource.h"
#include "framework/savable/IFileInterface.h"

namespace SavableTest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes HexBytes(std::initializer_list<int> values) {
    Bytes bytes;
    for (int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return bytes;
}

// Files in memory; records every write; can be told to fail.
class MemoryFile final : public Template::Scripts::Savable::IFileInterface {
public:
    void WriteBytes(const std::string& filePath, std::span<const std::uint8_t> bytes) override {
        std::lock_guard lock(_mutex);
        // Counted before the failure check, so a refused write raises the attempts but not the
        // list of writes: with one failure queued, two calls give 2 attempts and 1 write.
        ++_writeAttempts;
        if (_failingWrites > 0) {
            --_failingWrites;
            throw std::system_error(std::make_error_code(std::errc::io_error), "disk says no");
        }
        // Reached only past the throw, so a failed write leaves the previous content readable.
        _files[filePath].assign(bytes.begin(), bytes.end());
        _writes.emplace_back(bytes.begin(), bytes.end());
        _written.notify_all();
    }

    std::vector<std::uint8_t> ReadBytes(const std::string& filePath) override {
        std::lock_guard lock(_mutex);
        if (_readError) {
            throw std::system_error(std::make_error_code(std::errc::permission_denied),
                                    "cannot read " + filePath);
        }
        auto found = _files.find(filePath);
        // An unknown path gives empty bytes, not an exception, so a missing file and an empty one
        // look the same here; Has tells them apart.
        return found == _files.end() ? Bytes{} : found->second;
    }

    // Seeds a file without touching the write log or the attempt count, so the counts a test
    // expects stay unaffected.
    void Put(const std::string& path, Bytes bytes) {
        std::lock_guard lock(_mutex);
        _files[path] = std::move(bytes);
    }
    [[nodiscard]] bool Has(const std::string& path) const {
        std::lock_guard lock(_mutex);
        return _files.contains(path);
    }
    [[nodiscard]] Bytes Get(const std::string& path) const {
        std::lock_guard lock(_mutex);
        auto found = _files.find(path);
        return found == _files.end() ? Bytes{} : found->second;
    }
    [[nodiscard]] std::vector<Bytes> GetWrites() const {
        std::lock_guard lock(_mutex);
        return _writes;
    }
    [[nodiscard]] std::size_t WriteCount() const {
        std::lock_guard lock(_mutex);
        return _writes.size();
    }
    [[nodiscard]] std::size_t WriteAttempts() const {
        std::lock_guard lock(_mutex);
        return _writeAttempts;
    }
    void FailNextWrites(int count) {
        std::lock_guard lock(_mutex);
        _failingWrites = count;
    }
    void FailReads(bool fail) {
        std::lock_guard lock(_mutex);
        _readError = fail;
    }
    // Waits until at least `count` writes succeeded; false on timeout.
    bool WaitForWrites(std::size_t count, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_mutex);
        // The predicate looks at all successes since construction, so the wait returns at once if
        // they have already happened, and a spurious wakeup does no harm.
        return _written.wait_for(lock, timeout, [&] { return _writes.size() >= count; });
    }

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _written;
    std::map<std::string, Bytes> _files;
    std::vector<Bytes> _writes;
    std::size_t _writeAttempts = 0;
    int _failingWrites = 0;
    bool _readError = false;
};

// A pool that only records the work handed to it; the test decides whether and when it runs
// (RunOnThreads starts each recorded piece on a thread of its own, joined at destruction).
class ManualPool final : public Engine::IWorkerPool {
public:
    ~ManualPool() override {
        // Destroying a thread that is still joinable would end the program. Whatever the recorded
        // work uses must therefore live until this join returns.
        for (std::thread& thread : _threads) {
            thread.join();
        }
    }
    void Run(std::function<void()> work) override {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(work));
        ++_runCalls;
    }
    [[nodiscard]] int GetRunCalls() const {
        std::lock_guard lock(_mutex);
        return _runCalls;
    }
    void RunOnThreads() {
        std::lock_guard lock(_mutex);
        for (auto& work : _pending) {
            _threads.emplace_back(std::move(work));
        }
        // The entries have been moved from, so they must go before a second call could start them
        // again.
        _pending.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::vector<std::thread> _threads;
    int _runCalls = 0;
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir() {
        // The process id separates test processes that run in parallel, and the shared counter
        // separates folders within one process: the first name ends in -0, the next in -1.
        static std::atomic<int> next{0};
        _path = std::filesystem::temp_directory_path() /
                ("wallsmash-savable-" + std::to_string(::getpid()) + "-" +
                 std::to_string(next.fetch_add(1)));
        // Process ids are reused, so an earlier run may have left a folder of this name.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] std::string File(const std::string& name) const {
        return (_path / name).string();
    }
    [[nodiscard]] const std::filesystem::path& GetPath() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace SavableTest
