/*
 * Maps each path to its bytes behind one mutex, so stores built one after another on the same
 * object find what the earlier one wrote.
 */
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "framework/savable/IFileInterface.h"

namespace TimeServicesTest {

// Files kept in memory, so a store can be built without touching the disk.
class MemoryFile final : public Template::Scripts::Savable::IFileInterface {
public:
    void WriteBytes(const std::string& filePath, std::span<const std::uint8_t> bytes) override {
        const std::lock_guard lock(_mutex);
        // A write replaces the whole content of the path.
        _files[filePath].assign(bytes.begin(), bytes.end());
    }
    [[nodiscard]] std::vector<std::uint8_t> ReadBytes(const std::string& filePath) override {
        const std::lock_guard lock(_mutex);
        const auto found = _files.find(filePath);
        // The copy is made under the lock. An unknown path reads as empty, just like a file with
        // no bytes.
        return found == _files.end() ? std::vector<std::uint8_t>{} : found->second;
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::vector<std::uint8_t>> _files;
};

}  // namespace TimeServicesTest
