#pragma once
// The framework's typed key-value store: seven tables of values under 16-bit ids, kept
// in memory and written to one file by a background saving thread whenever they changed.
//
// The store is used from one thread (the main thread); its saving thread reads it concurrently
// through ISavableContainer. The tables are guarded by a lock: the saving thread copies them
// under it, so every file holds the tables as they stood between two operations.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/WorkerPool.h"
#include "framework/savable/DataSource.h"
#include "framework/savable/IFileInterface.h"
#include "framework/savable/ISavableContainer.h"
#include "framework/savable/SavableContext.h"
#include "framework/savable/SavableThread.h"

namespace Template::Scripts::Savable {

// How the store runs its saving thread. Tests change the defaults.
struct SavableOptions {
    // Runs the saving thread; required (a run's is `services.Get<Engine::WorkerPool>()`).
    Engine::IWorkerPool* pool = nullptr;
    std::chrono::milliseconds pollInterval = SavableThread::kPollInterval;
};

class SavableAPI final : public ISavableContainer {
public:
    // Loads the file (a missing or short file is no failure; any other file-system error while
    // reading is thrown, std::system_error from VarnelReadFileInterface) and starts the saving
    // thread. `file` and the options' pool must outlive the store; without a pool it throws
    // std::invalid_argument.
    SavableAPI(SavableContext context, IFileInterface& file, SavableOptions options = {});
    // Disposes.
    ~SavableAPI() override;
    SavableAPI(const SavableAPI&) = delete;
    SavableAPI& operator=(const SavableAPI&) = delete;

    // Save: overwrite or append, then SavedTimes + 1. A new id in a table that already holds 65535
    // entries is refused with an error line and changes nothing (SavedTimes unchanged).
    void SaveInt(std::uint16_t id, std::int32_t value);
    void SaveUInt(std::uint16_t id, std::uint32_t value);
    void SaveLong(std::uint16_t id, std::int64_t value);
    void SaveULong(std::uint16_t id, std::uint64_t value);
    void SaveFloat(std::uint16_t id, float value);
    void SaveDouble(std::uint16_t id, double value);
    void SaveString(std::uint16_t id, std::string value);

    // Delete: removes the entry if present; SavedTimes + 1 either way.
    void DeleteInt(std::uint16_t id);
    void DeleteUInt(std::uint16_t id);
    void DeleteLong(std::uint16_t id);
    void DeleteULong(std::uint16_t id);
    void DeleteFloat(std::uint16_t id);
    void DeleteDouble(std::uint16_t id);
    void DeleteString(std::uint16_t id);

    // Get: the stored value; when absent, the default, which is also inserted (without raising
    // SavedTimes, so it reaches the file with the next write that a change triggers).
    [[nodiscard]] std::int32_t GetInt(std::uint16_t id, std::int32_t defaultValue = 0);
    [[nodiscard]] std::uint32_t GetUInt(std::uint16_t id, std::uint32_t defaultValue = 0);
    [[nodiscard]] std::int64_t GetLong(std::uint16_t id, std::int64_t defaultValue = 0);
    [[nodiscard]] std::uint64_t GetULong(std::uint16_t id, std::uint64_t defaultValue = 0);
    // The stored float, widened.
    [[nodiscard]] double GetFloat(std::uint16_t id, float defaultValue = 0.0f);
    [[nodiscard]] double GetDouble(std::uint16_t id, double defaultValue = 0.0);
    [[nodiscard]] std::string GetString(std::uint16_t id, std::string defaultValue = {});

    // The ids of the string table, in table order.
    [[nodiscard]] std::vector<std::uint16_t> GetAllIdsOfString() const;

    // The change counter: 0 at construction, + 1 after every save or delete.
    [[nodiscard]] std::uint64_t SavedTimes() const override;
    // A copy of the seven tables.
    [[nodiscard]] Savable::DataSource DataSource() const override;

    // Stops the saving thread; if the store changed since the last successful write, writes once
    // more (on this thread). Changes made afterwards stay in memory only.
    virtual void Dispose();

private:
    template <typename T>
    void Save(std::uint16_t id, T value);
    template <typename T>
    void Delete(std::uint16_t id);
    template <typename T>
    T Get(std::uint16_t id, T defaultValue);

    mutable std::mutex _mutex;  // guards _data against the saving thread's copy
    std::atomic<std::uint64_t> _savedTimes{0};
    Savable::DataSource _data;
    SavableThread _savable;  // last: stopped before the tables go
};

}  // namespace Template::Scripts::Savable
