/*
 * Holds seven tables of ids and values, one per value type, behind a single mutex. The public
 * calls forward to the Save, Delete and Get templates, which pick the table by type and leave the
 * array work to SavableAPIUtils. The constructor loads and tidies the tables before it starts the
 * automatic saving. From then on the saving thread follows the store through a change counter and
 * whole copies of the tables.
 */
#include "framework/savable/SavableAPI.h"

#include <stdexcept>
#include <utility>

#include "framework/savable/SavableAPIUtils.h"

namespace Template::Scripts::Savable {
namespace {

// A view of one table by reference. Taken from _data, it may be used only while _mutex is held.
template <typename T>
struct Table {
    std::uint16_t& count;
    std::vector<std::uint16_t>& ids;
    std::vector<T>& values;
};

template <typename T>
Table<T> TableOf(DataSource& d) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return {d.CountInts, d.IntIds, d.Ints};
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return {d.CountUInts, d.UIntIds, d.UInts};
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return {d.CountLong, d.LongIds, d.Longs};
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return {d.CountULong, d.ULongIds, d.ULongs};
    } else if constexpr (std::is_same_v<T, float>) {
        return {d.CountFloat, d.FloatIds, d.Floats};
    } else if constexpr (std::is_same_v<T, double>) {
        return {d.CountDouble, d.DoubleIds, d.Doubles};
    } else {
        // A type without a table of its own fails to compile here instead of ending up among the
        // strings.
        static_assert(std::is_same_v<T, std::string>);
        return {d.CountString, d.StringIds, d.Strings};
    }
}

// Applied to loaded data, because a file's content need not keep the rule that an id occurs at
// most once per table.
template <typename T>
void KeepFirstOfEachId(DataSource& d) {
    Table<T> t = TableOf<T>(d);
    SavableAPIUtils::KeepFirstOfEachId(t.count, t.ids, t.values);
}

// Called from the constructor's initialiser list, so a null pool throws before _savable is built
// and before the file is read.
Engine::IWorkerPool& PoolOf(const SavableOptions& options) {
    if (options.pool == nullptr) {
        throw std::invalid_argument("a savable store needs a worker pool for its saving thread");
    }
    return *options.pool;
}

}  // namespace

SavableAPI::SavableAPI(SavableContext context, IFileInterface& file, SavableOptions options)
    : _savable(std::move(context), file, *this, PoolOf(options), options.pollInterval) {
    // Tables start empty; the loaded ones replace them before the saving thread starts.
    Savable::DataSource loaded = _savable.ReadFile(Savable::DataSource{});
    KeepFirstOfEachId<std::int32_t>(loaded);
    KeepFirstOfEachId<std::uint32_t>(loaded);
    KeepFirstOfEachId<std::int64_t>(loaded);
    KeepFirstOfEachId<std::uint64_t>(loaded);
    KeepFirstOfEachId<float>(loaded);
    KeepFirstOfEachId<double>(loaded);
    KeepFirstOfEachId<std::string>(loaded);
    {
        // Loading and tidying work on a local record, so the lock is needed only for the move.
        std::lock_guard lock(_mutex);
        _data = std::move(loaded);
    }
    // Must stay last: from here on the saving thread may call back into this object, and it has to
    // find the loaded tables rather than empty ones.
    _savable.StartAutoSave();
    // Every array exists from the start, so there is nothing to initialise here.
}

SavableAPI::~SavableAPI() {
    // After an explicit Dispose this reaches _savable.Dispose a second time, so that call has to
    // tolerate repetition.
    Dispose();
}

void SavableAPI::Dispose() {
    _savable.Dispose();
}

std::uint64_t SavableAPI::SavedTimes() const {
    // The acquire pairs with the release in Save and Delete. A thread that reads the counter first
    // and copies the tables afterwards gets at least the changes it counted; a change landing in
    // between shows up as a higher counter at the next look.
    return _savedTimes.load(std::memory_order_acquire);
}

Savable::DataSource SavableAPI::DataSource() const {
    // The lock spans the whole copy, so counts and arrays agree; writers wait meanwhile, longer as
    // the tables grow.
    std::lock_guard lock(_mutex);
    return _data;
}

std::vector<std::uint16_t> SavableAPI::GetAllIdsOfString() const {
    std::lock_guard lock(_mutex);
    return _data.StringIds;
}

template <typename T>
void SavableAPI::Save(std::uint16_t id, T value) {
    bool stored = false;
    {
        std::lock_guard lock(_mutex);
        Table<T> t = TableOf<T>(_data);
        stored = SavableAPIUtils::Update(t.count, t.ids, t.values, id, std::move(value));
    }
    // When Update reports that nothing was stored, the counter stays put and the saving thread
    // sees no change.
    if (stored) {
        _savedTimes.fetch_add(1, std::memory_order_release);  // after the change is complete
    }
}

template <typename T>
void SavableAPI::Delete(std::uint16_t id) {
    {
        std::lock_guard lock(_mutex);
        Table<T> t = TableOf<T>(_data);
        SavableAPIUtils::Delete(t.ids, t.values, t.count, id);
    }
    // Unlike in Save, the counter rises on every call, whatever the table helper did with the id.
    _savedTimes.fetch_add(1, std::memory_order_release);
}

template <typename T>
T SavableAPI::Get(std::uint16_t id, T defaultValue) {
    // The result is built before the lock is released, so a string cannot change halfway through
    // being copied.
    std::lock_guard lock(_mutex);
    Table<T> t = TableOf<T>(_data);
    return SavableAPIUtils::GetValue(t.count, t.ids, t.values, id, std::move(defaultValue));
}

void SavableAPI::SaveInt(std::uint16_t id, std::int32_t value) {
    // The argument's type selects the table, so id 7 can hold an int and a string at once without
    // either replacing the other.
    Save(id, value);
}
void SavableAPI::SaveUInt(std::uint16_t id, std::uint32_t value) {
    Save(id, value);
}
void SavableAPI::SaveLong(std::uint16_t id, std::int64_t value) {
    Save(id, value);
}
void SavableAPI::SaveULong(std::uint16_t id, std::uint64_t value) {
    Save(id, value);
}
void SavableAPI::SaveFloat(std::uint16_t id, float value) {
    Save(id, value);
}
void SavableAPI::SaveDouble(std::uint16_t id, double value) {
    Save(id, value);
}
void SavableAPI::SaveString(std::uint16_t id, std::string value) {
    Save(id, std::move(value));
}

void SavableAPI::DeleteInt(std::uint16_t id) {
    // With no value to deduce the type from, each delete has to name its table's type.
    Delete<std::int32_t>(id);
}
void SavableAPI::DeleteUInt(std::uint16_t id) {
    Delete<std::uint32_t>(id);
}
void SavableAPI::DeleteLong(std::uint16_t id) {
    Delete<std::int64_t>(id);
}
void SavableAPI::DeleteULong(std::uint16_t id) {
    Delete<std::uint64_t>(id);
}
void SavableAPI::DeleteFloat(std::uint16_t id) {
    Delete<float>(id);
}
void SavableAPI::DeleteDouble(std::uint16_t id) {
    Delete<double>(id);
}
void SavableAPI::DeleteString(std::uint16_t id) {
    Delete<std::string>(id);
}

std::int32_t SavableAPI::GetInt(std::uint16_t id, std::int32_t defaultValue) {
    return Get(id, defaultValue);
}
std::uint32_t SavableAPI::GetUInt(std::uint16_t id, std::uint32_t defaultValue) {
    return Get(id, defaultValue);
}
std::int64_t SavableAPI::GetLong(std::uint16_t id, std::int64_t defaultValue) {
    return Get(id, defaultValue);
}
std::uint64_t SavableAPI::GetULong(std::uint16_t id, std::uint64_t defaultValue) {
    return Get(id, defaultValue);
}
double SavableAPI::GetFloat(std::uint16_t id, float defaultValue) {
    // Widening keeps the float's rounding: a stored 0.1f comes back as about 0.100000001, which
    // does not equal the double 0.1.
    return static_cast<double>(Get(id, defaultValue));
}
double SavableAPI::GetDouble(std::uint16_t id, double defaultValue) {
    return Get(id, defaultValue);
}
std::string SavableAPI::GetString(std::uint16_t id, std::string defaultValue) {
    return Get(id, std::move(defaultValue));
}

}  // namespace Template::Scripts::Savable
