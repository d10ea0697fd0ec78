#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"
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
    // A new file of our own, never one that is there already nor one a link leads to.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), kFlags, 0644);
    if (fd < 0 && errno == EEXIST) {
        // Left by a writer of this pid that died: nobody writes it now.
        ::unlink(temp.c_str());
        fd = ::open(temp.c_str(), kFlags, 0644);
    }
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

// Reads a store's text as the JSON library reads it, value by value: one object whose members are
// all whole numbers that an int holds. Anything else (another kind of value, a nested one, a
// fraction, a number out of range) makes the text unreadable, before it is built into anything.
class StoreReader {
public:
    using Json = nlohmann::json;

    explicit StoreReader(std::map<std::string, int, std::less<>>& out) : _out(&out) {}

    bool null() { return false; }
    bool boolean(bool) { return false; }
    bool number_integer(Json::number_integer_t value) {
        return value >= std::numeric_limits<int>::min() &&
               value <= std::numeric_limits<int>::max() && Keep(static_cast<int>(value));
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return value <= static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max()) &&
               Keep(static_cast<int>(value));
    }
    bool number_float(Json::number_float_t, const std::string&) { return false; }
    bool string(std::string&) { return false; }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) {
        if (_opened) {
            return false;  // values are never objects
        }
        _opened = true;
        return true;
    }
    bool key(std::string& key) {
        _key = std::move(key);
        return true;
    }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    bool Keep(int value) {
        if (!_opened) {
            return false;  // a number alone is no store
        }
        (*_out)[_key] = value;
        return true;
    }

    std::map<std::string, int, std::less<>>* _out;
    std::string _key;
    bool _opened = false;
};

bool Parse(const std::string& text, std::map<std::string, int, std::less<>>& out) {
    StoreReader reader(out);
    return nlohmann::json::sax_parse(text, &reader);
}

// Temporary files of writers that are gone: "prefs.json.tmp<pid>" whose process no longer runs.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(file.parent_path(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || name.size() == prefix.size() ||
            name.size() > prefix.size() + 9 ||
            name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stol(name.substr(prefix.size())));
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM) {
            continue;  // its writer may still be at work
        }
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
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
    _openError.clear();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    RemoveStaleTemporaries(_file);
    const FileText read = FileText::Read(_file, kMaxFileBytes);
    if (read.IsMissing()) {
        return;
    }
    if (read.failure == FileText::Failure::NotRegular ||
        read.failure == FileText::Failure::TooLarge) {
        // Not a store that went bad: something else stands there. It stays as it is.
        _openError =
            "the preference store " + _file.string() + " cannot be used: it is " + read.error;
        Log::Error(_openError + "; changes stay in memory only");
        _writable = false;
        return;
    }
    std::map<std::string, int, std::less<>> loaded;
    if (read.IsOk() && Parse(read.text, loaded)) {
        _values = std::move(loaded);
        return;
    }
    _writable = KeepAside(_file);
}

void PreferenceStore::Close() noexcept {
    _values.clear();
    _file.clear();
    _writable = false;
    _openError.clear();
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
