// libFuzzer target: the input is the bytes of a preference file (prefs.json). A store opens it
// from a folder of this process's own and must read it as the JSON library reads the same text:
// an object whose values are all whole numbers that a 32-bit int holds loads as those numbers (a
// key written twice keeps its last value); anything else is kept aside byte for byte and the store
// starts empty. Either way the store stays usable: a change is written, no temporary file stays
// behind, and a store opened afterwards reads what the first one held.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, int, std::less<>>;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "preference file property broken: %s\n", what);
        std::abort();
    }
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Whether a parsed value is a whole number that a 32-bit int holds.
bool FitsAnInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}

// What the store should load from `text`, or nothing when the text is not a store.
std::optional<Values> Expected(const std::string& text) {
    // Every value counts, an earlier one of a key written twice too: the object alone keeps only
    // the last.
    bool eachValueFits = true;
    const auto eachValue = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::value && !FitsAnInt(parsed)) {
            eachValueFits = false;
        }
        return true;
    };
    const nlohmann::json doc = nlohmann::json::parse(text, eachValue, false);
    if (doc.is_discarded() || !doc.is_object() || !eachValueFits) {
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return std::nullopt;
            }
            values[key] = static_cast<int>(n);
        } else if (value.is_number_integer()) {
            const auto n = value.get<std::int64_t>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                return std::nullopt;
            }
            values[key] = static_cast<int>(n);
        } else {
            return std::nullopt;
        }
    }
    return values;
}

// Every file in the folder but prefs.json and the file kept aside is a temporary left behind.
bool HoldsOnlyTheStore(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "prefs.json" && name != "prefs.json.unreadable") {
            return false;
        }
    }
    return true;
}

// This process's data folder, emptied before each input.
class DataFolder {
public:
    DataFolder()
        : _path(fs::temp_directory_path() /
                ("wallsmash-fuzz-prefs-" + std::to_string(static_cast<long>(::getpid())))) {
        Empty();
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    void Empty() const {
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    [[nodiscard]] const fs::path& GetPath() const noexcept { return _path; }

private:
    fs::path _path;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DataFolder folder;
    folder.Empty();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fs::path file = folder.GetPath() / "prefs.json";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    const std::optional<Values> expected = Expected(bytes);
    Engine::PreferenceStore store;
    store.Open(folder.GetPath());
    Require(store.GetOpenError().empty(), "a plain small file was refused outright");
    const fs::path aside = folder.GetPath() / "prefs.json.unreadable";
    if (expected) {
        Require(store.GetAll() == *expected, "the store read other values than the file holds");
        Require(ReadWhole(file) == bytes, "opening changed the file");
        Require(!fs::exists(aside), "a readable file was kept aside");
    } else {
        Require(store.GetAll().empty(), "the store kept values of a file it could not read");
        Require(!fs::exists(file), "an unreadable file was left in the store's place");
        Require(ReadWhole(aside) == bytes, "the file kept aside is not the file as it was");
    }

    // A change to a key the file lacks, and the removal of one it has, are written at once.
    Values after = store.GetAll();
    std::string fresh = "fuzz.fresh";
    while (store.HasKey(fresh)) {
        fresh += '+';
    }
    store.SetInt(fresh, -7);
    after[fresh] = -7;
    if (after.size() > 1) {
        const std::string old =
            after.begin()->first == fresh ? std::next(after.begin())->first : after.begin()->first;
        store.DeleteKey(old);
        after.erase(old);
    }
    Require(store.GetAll() == after, "the store does not hold what was set");
    Require(HoldsOnlyTheStore(folder.GetPath()), "a temporary file was left behind");

    Engine::PreferenceStore reopened;
    reopened.Open(folder.GetPath());
    Require(reopened.GetOpenError().empty(), "the store's own file was refused");
    Require(reopened.GetAll() == after, "the written file does not read back as the store stood");
    return 0;
}
