#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/RuntimeServices.h"

namespace Engine {
namespace {

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes a temporary file next to the store, flushes it to disk and renames it over the old one,
// so that a crash leaves either the old file or the new one, never a half-written file.
void WriteStore(const std::filesystem::path& file,
                const std::map<std::string, int, std::less<>>& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        doc[key] = value;
    }
    std::string text = doc.dump(2) + "\n";
    std::filesystem::path temp = file;
    temp += ".tmp" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write the preference store " + temp.string() + ": " +
                   std::strerror(errno));
        return;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
        if (ok) {
            err = errno;
        }
        Log::Error("cannot write the preference store " + file.string() + ": " +
                   std::strerror(err));
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
    }
}

// Moves an unreadable file out of the way under a name that is not taken yet.
bool KeepAside(const std::filesystem::path& file) {
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path aside = file;
        aside += n == 0 ? ".unreadable" : ".unreadable" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) {
            continue;
        }
        std::filesystem::rename(file, aside, ec);
        if (!ec) {
            Log::Error("the preference store " + file.string() +
                       " could not be read; it was kept as " + aside.string() +
                       " and the store starts empty");
            return true;
        }
        break;
    }
    Log::Error("the preference store " + file.string() +
               " could not be read nor kept aside; changes stay in memory only");
    return false;
}

bool Parse(const std::string& text, std::map<std::string, int, std::less<>>& out) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_number_integer()) {
            return false;
        }
        auto v = value.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) {
            return false;
        }
        out[key] = static_cast<int>(v);
    }
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore(RuntimeServices& services) {
    if (!services.GetDataFolder().empty()) {
        Open(services.GetDataFolder());
    }
}

void PreferenceStore::Open(const std::filesystem::path& folder) {
    _values.clear();
    _file = folder / "prefs.json";
    _writable = true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::exists(_file, ec)) {
        return;
    }
    std::ifstream in(_file, std::ios::binary);
    std::stringstream buffer;
    bool readOk = false;
    if (in) {
        buffer << in.rdbuf();
        readOk = !in.bad();
    }
    std::map<std::string, int, std::less<>> loaded;
    if (readOk && Parse(buffer.str(), loaded)) {
        _values = std::move(loaded);
        return;
    }
    _writable = KeepAside(_file);
}

void PreferenceStore::Close() noexcept {
    _values.clear();
    _file.clear();
    _writable = false;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value) {
        return;
    }
    _values[std::string(key)] = value;
    Save();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        _values.erase(it);
        Save();
    }
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    Save();
}

void PreferenceStore::Save() const {
    if (!_file.empty() && _writable) {
        WriteStore(_file, _values);
    }
}

}  // namespace Engine
