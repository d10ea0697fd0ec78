// libFuzzer target: the input is the bytes of a savable store's file. The store loads them, and
// then must stay usable in every table: a new id can be saved and reads back, a deleted id reads
// as absent, and the file written at Dispose loads back as the tables stood.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/WorkerPool.h"
#include "framework/savable/DataSource.h"
#include "framework/savable/IFileInterface.h"
#include "framework/savable/SavableAPI.h"
#include "framework/savable/SavableAPIUtils.h"
#include "framework/savable/SaveFileFormat.h"

namespace {

using namespace Template::Scripts::Savable;

// The same key is used to plant the input, to open the store and to fetch the written bytes, so
// the three must agree.
constexpr const char* kPath = "store.bin";

// Keeps files as byte vectors in a map, so a run touches no disk. The map is public because the
// target plants the input in it and later reads the result from it.
class MemoryFile final : public IFileInterface {
public:
    // Indexing the map inserts an empty entry for an unknown path, so reading a file that was not
    // written gives no bytes rather than an error.
    std::vector<std::uint8_t> ReadBytes(const std::string& path) override { return files[path]; }
    // Replaces the whole content, so a shorter write leaves no tail of the old bytes.
    void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) override {
        files[path].assign(bytes.begin(), bytes.end());
    }
    std::map<std::string, std::vector<std::uint8_t>> files;
};

// The saving loop never runs: Dispose makes the one write, on this thread.
class IdlePool final : public Engine::IWorkerPool {
public:
    void Run(std::function<void()>) override {}
};

// Aborts so that libFuzzer reports the input as a crash and keeps it. Unlike assert, it also works
// in builds that define NDEBUG.
void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "save file property broken: %s\n", what);
        std::abort();
    }
}

// The first id that the table does not hold, if it has room for one.
bool FindNewId(const std::vector<std::uint16_t>& ids, std::uint16_t& id) {
    if (ids.size() >= SavableAPIUtils::kMaxEntries) {
        return false;  // a whole table is full by the file format's own limit
    }
    // One slot for each id from 0 to kMaxEntries. Fewer than kMaxEntries ids are held at this
    // point, so at least one slot stays free, even if ids repeat. For the ids 0, 1 and 3 the
    // search below gives 2.
    std::vector<bool> taken(SavableAPIUtils::kMaxEntries + 1, false);
    for (std::uint16_t held : ids) {
        taken[held] = true;
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i]) {
            id = static_cast<std::uint16_t>(i);
            return true;
        }
    }
    return false;
}

// Saves a new id and deletes an old one in one table, checking what the store then reads.
template <typename T, typename Save, typename Get, typename Delete>
void CheckTable(SavableAPI& store, std::vector<std::uint16_t> DataSource::*idsOf, T value, T absent,
                Save save, Get get, Delete erase) {
    // A copy, because the save and the deletes below change the table. It also makes sure that the
    // id deleted later is one that came from the file, not the one just added.
    const std::vector<std::uint16_t> loaded = store.DataSource().*idsOf;
    std::uint16_t fresh = 0;
    if (FindNewId(loaded, fresh)) {
        // The counter must go up by exactly one, which shows that the store accepted the save
        // rather than ignoring it.
        const std::uint64_t before = store.SavedTimes();
        save(store, fresh, value);
        Require(store.SavedTimes() == before + 1, "a save of a new id was refused");
        // The value and the default differ in every call below, so a lost save, which would read
        // as the default, cannot pass for a stored one.
        Require(get(store, fresh, absent) == value, "a saved id does not read back");
    }
    if (!loaded.empty()) {
        const std::uint16_t old = loaded.front();
        erase(store, old);
        Require(get(store, old, absent) == absent, "a deleted id still reads");
        erase(store, old);  // and the default that the read inserted
    }
}

// Compares bit patterns because the input can put a NaN in a table, and a NaN is unequal to itself
// under ==, even when it was written back faithfully. The empty case is split off since data() may
// then be null, which memcmp does not allow even for zero bytes.
template <typename T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// libFuzzer calls this once before the first input; the log setting then holds for all the runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // File, pool and store are made anew for each input, so nothing carries over between runs. The
    // store comes last and is therefore destroyed first, while the file and the pool it was given
    // still exist.
    MemoryFile file;
    file.files[kPath].assign(data, data + size);
    IdlePool pool;
    SavableAPI store(SavableContext{kPath}, file, SavableOptions{&pool});

    // The type is spelled out because the literals alone would not always give the table's type:
    // 41 is an int, also for the 64-bit table. The lambdas bring the differently named methods of
    // each table to one shape.
    CheckTable<std::int32_t>(
        store, &DataSource::IntIds, 41, -1,
        [](SavableAPI& s, std::uint16_t id, std::int32_t v) { s.SaveInt(id, v); },
        [](SavableAPI& s, std::uint16_t id, std::int32_t d) { return s.GetInt(id, d); },
        [](SavableAPI& s, std::uint16_t id) { s.DeleteInt(id); });
    CheckTable<std::uint32_t>(
        store, &DataSource::UIntIds, 41u, 7u,
        [](SavableAPI& s, std::uint16_t id, std::uint32_t v) { s.SaveUInt(id, v); },
        [](SavableAPI& s, std::uint16_t id, std::uint32_t d) { return s.GetUInt(id, d); },
        [](SavableAPI& s, std::uint16_t id) { s.DeleteUInt(id); });
    CheckTable<std::int64_t>(
        store, &DataSource::LongIds, 41, -1,
        [](SavableAPI& s, std::uint16_t id, std::int64_t v) { s.SaveLong(id, v); },
        [](SavableAPI& s, std::uint16_t id, std::int64_t d) { return s.GetLong(id, d); },
        [](SavableAPI& s, std::uint16_t id) { s.DeleteLong(id); });
    CheckTable<std::uint64_t>(
        store, &DataSource::ULongIds, 41u, 7u,
        [](SavableAPI& s, std::uint16_t id, std::uint64_t v) { s.SaveULong(id, v); },
        [](SavableAPI& s, std::uint16_t id, std::uint64_t d) { return s.GetULong(id, d); },
        [](SavableAPI& s, std::uint16_t id) { s.DeleteULong(id); });
    // Values pass through float and are compared as double, so they must be exact in single
    // precision. 0.5 and -1.0 are; 0.1 would come back as about 0.1000000015 and fail the check.
    CheckTable<double>(
        store, &DataSource::FloatIds, 0.5, -1.0,
        [](SavableAPI& s, std::uint16_t id, double v) { s.SaveFloat(id, static_cast<float>(v)); },
        [](SavableAPI& s, std::uint16_t id, double d) {
            return s.GetFloat(id, static_cast<float>(d));
        },
        [](SavableAPI& s, std::uint16_t id) { s.DeleteFloat(id); });
    CheckTable<double>(
        store, &DataSource::DoubleIds, 0.25, -1.0,
        [](SavableAPI& s, std::uint16_t id, double v) { s.SaveDouble(id, v); },
        [](SavableAPI& s, std::uint16_t id, double d) { return s.GetDouble(id, d); },
        [](SavableAPI& s, std::uint16_t id) { s.DeleteDouble(id); });
    CheckTable<std::string>(
        store, &DataSource::StringIds, std::string("saved"), std::string("absent"),
        [](SavableAPI& s, std::uint16_t id, std::string v) { s.SaveString(id, std::move(v)); },
        [](SavableAPI& s, std::uint16_t id, std::string d) {
            return s.GetString(id, std::move(d));
        },
        [](SavableAPI& s, std::uint16_t id) { s.DeleteString(id); });

    // Copied before Dispose, so that the comparison does not depend on what the store holds
    // afterwards.
    const DataSource kept = store.DataSource();
    store.Dispose();
    // Decoded straight from the bytes, without a second store in between, so the tables are
    // compared just as the file holds them.
    const DataSource written = SaveFileFormat::Decode(file.files[kPath]);
    // Ids and values are compared as whole vectors, so their order must survive the write as well.
    // The two floating-point tables go through SameBits, the rest through ==.
    Require(written.IntIds == kept.IntIds && written.Ints == kept.Ints &&
                written.UIntIds == kept.UIntIds && written.UInts == kept.UInts &&
                written.LongIds == kept.LongIds && written.Longs == kept.Longs &&
                written.ULongIds == kept.ULongIds && written.ULongs == kept.ULongs &&
                written.FloatIds == kept.FloatIds && SameBits(written.Floats, kept.Floats) &&
                written.DoubleIds == kept.DoubleIds && SameBits(written.Doubles, kept.Doubles) &&
                written.StringIds == kept.StringIds && written.Strings == kept.Strings,
            "the written file does not load back as the tables stood");
    return 0;
}
