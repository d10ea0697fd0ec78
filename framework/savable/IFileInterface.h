#pragma once
// File access of a savable store, so that the store can be given another file system.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Template::Scripts::Savable {

// Failures are thrown (std::system_error for the device's file system).
class IFileInterface {
public:
    virtual ~IFileInterface() = default;

    // Stores exactly these bytes as the whole content of the file.
    virtual void WriteBytes(const std::string& filePath, std::span<const std::uint8_t> bytes) = 0;
    // The whole content of the file; empty when the file does not exist.
    [[nodiscard]] virtual std::vector<std::uint8_t> ReadBytes(const std::string& filePath) = 0;
};

}  // namespace Template::Scripts::Savable
