#include "engine/platform/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Store {
    std::map<std::string, int, std::less<>> values;
    std::filesystem::path file;  // empty: memory only
    bool writable = false;
};

Store& GetStore() {
    static Store store;
    return store;
}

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
void Save(const Store& s) {
    if (s.file.empty() || !s.writable) {
        return;
    }
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        doc[key] = value;
    }
    std::string text = doc.dump(2) + "\n";
    std::filesystem::path temp = s.file;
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
    if (!ok || std::rename(temp.c_str(), s.file.c_str()) != 0) {
        if (ok) {
            err = errno;
        }
        Log::Error("cannot write the preference store " + s.file.string() + ": " +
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

std::filesystem::path GetDefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "wallsmash";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "wallsmash";
    }
    return std::filesystem::current_path() / "wallsmash-data";
}

namespace Prefs {

void Open(const std::filesystem::path& folder) {
    Store& s = GetStore();
    s.values.clear();
    s.file = folder / "prefs.json";
    s.writable = true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::exists(s.file, ec)) {
        return;
    }
    std::ifstream in(s.file, std::ios::binary);
    std::stringstream buffer;
    bool readOk = false;
    if (in) {
        buffer << in.rdbuf();
        readOk = !in.bad();
    }
    std::map<std::string, int, std::less<>> loaded;
    if (readOk && Parse(buffer.str(), loaded)) {
        s.values = std::move(loaded);
        return;
    }
    s.writable = KeepAside(s.file);
}

void Close() {
    Store& s = GetStore();
    s.values.clear();
    s.file.clear();
    s.writable = false;
}

std::filesystem::path GetFilePath() {
    return GetStore().file;
}

int GetInt(std::string_view key, int defaultValue) {
    const Store& s = GetStore();
    auto it = s.values.find(key);
    return it == s.values.end() ? defaultValue : it->second;
}

void SetInt(std::string_view key, int value) {
    Store& s = GetStore();
    auto it = s.values.find(key);
    if (it != s.values.end() && it->second == value) {
        return;
    }
    s.values[std::string(key)] = value;
    Save(s);
}

bool HasKey(std::string_view key) {
    return GetStore().values.contains(key);
}

void DeleteKey(std::string_view key) {
    Store& s = GetStore();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        s.values.erase(it);
        Save(s);
    }
}

void DeleteAll() {
    Store& s = GetStore();
    s.values.clear();
    Save(s);
}

std::map<std::string, int, std::less<>> GetAll() {
    return GetStore().values;
}

}  // namespace Prefs
}  // namespace Engine
