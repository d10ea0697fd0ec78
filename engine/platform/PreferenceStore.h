#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class RuntimeServices;

// The preference store of one run: integers by name, kept in the file prefs.json of the run's
// data folder and written at once on every change, through a temporary file renamed over the old
// one, so that progress survives a crash and no file is ever left half written. Each runtime has
// its own: `services.Get<PreferenceStore>()`.
class PreferenceStore {
public:
    // The file is read whole at open: at most this large.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    PreferenceStore() = default;
    // Opens the store in the run's data folder, if it has one; else it lives in memory only.
    explicit PreferenceStore(RuntimeServices& services);

    // Opens the store in this folder (created if missing), first removing the temporary files
    // that writers which died left behind. A file that cannot be read as a store (not JSON, not
    // an object of 32-bit integers) is kept aside under another name, with an error line, and the
    // store starts empty. A prefs.json that is not a regular file, or is larger than
    // kMaxFileBytes, is left as it is, with an error line: the store then keeps its changes in
    // memory only, and GetOpenError says why.
    void Open(const std::filesystem::path& folder);
    // Forgets the open file and returns to an empty store in memory.
    void Close() noexcept;
    [[nodiscard]] const std::filesystem::path& GetFilePath() const noexcept { return _file; }
    // Why the open file cannot be used at all; empty when it can (or none is open).
    [[nodiscard]] const std::string& GetOpenError() const noexcept { return _openError; }

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every key with its value, in key order.
    [[nodiscard]] const std::map<std::string, int, std::less<>>& GetAll() const noexcept {
        return _values;
    }

private:
    void Save() const;

    std::map<std::string, int, std::less<>> _values;
    std::filesystem::path _file;  // empty: memory only
    bool _writable = false;
    std::string _openError;
};

}  // namespace Engine
