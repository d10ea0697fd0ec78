// The savable store: SaveInt and GetInt on a table of 1,000 entries, and one whole-file write of
// 10,000 mixed entries (the copy of the tables, the encoding, and the atomic write to disk).
#include "framework/savable/SavableAPI.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/WorkerPool.h"
#include "framework/savable/SaveFileFormat.h"
#include "framework/savable/VarnelReadFileInterface.h"

using namespace Template::Scripts::Savable;

namespace {

// Writes go nowhere: the saving thread runs as usual without touching the disk.
class NullFile final : public IFileInterface {
public:
    void WriteBytes(const std::string&, std::span<const std::uint8_t>) override {}
    std::vector<std::uint8_t> ReadBytes(const std::string&) override { return {}; }
};

struct Fixture {
    NullFile file;
    Engine::WorkerPool pool;
    SavableAPI store{SavableContext{"bench.bin"}, file, SavableOptions{&pool}};
};

void FillInts(SavableAPI& store, int count) {
    for (int i = 0; i < count; ++i) {
        store.SaveInt(static_cast<std::uint16_t>(i), i);
    }
}

void FillMixed(SavableAPI& store, int count) {
    for (int i = 0; i < count; ++i) {
        auto id = static_cast<std::uint16_t>(i / 7);
        switch (i % 7) {
            case 0:
                store.SaveInt(id, i);
                break;
            case 1:
                store.SaveUInt(id, static_cast<std::uint32_t>(i));
                break;
            case 2:
                store.SaveLong(id, i * 1'000'000'007LL);
                break;
            case 3:
                store.SaveULong(id, static_cast<std::uint64_t>(i) << 33);
                break;
            case 4:
                store.SaveFloat(id, static_cast<float>(i) * 0.5f);
                break;
            case 5:
                store.SaveDouble(id, i * 0.25);
                break;
            default: {
                std::string text = "entry ";
                text += std::to_string(i);
                text.append(static_cast<std::size_t>(i % 17), '*');
                store.SaveString(id, std::move(text));
            }
        }
    }
}

// Ids visited in turn over the whole table: on average half of the ids are scanned.
void BM_SaveInt_1000(benchmark::State& state) {
    Fixture f;
    FillInts(f.store, 1000);
    std::uint16_t id = 0;
    for (auto _ : state) {
        f.store.SaveInt(id, 1);
        id = static_cast<std::uint16_t>(id == 999 ? 0 : id + 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveInt_1000);

void BM_GetInt_1000(benchmark::State& state) {
    Fixture f;
    FillInts(f.store, 1000);
    std::uint16_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.store.GetInt(id));
        id = static_cast<std::uint16_t>(id == 999 ? 0 : id + 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt_1000);

// The last id of the table: a full scan.
void BM_GetInt_1000_LastId(benchmark::State& state) {
    Fixture f;
    FillInts(f.store, 1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.store.GetInt(999));
    }
}
BENCHMARK(BM_GetInt_1000_LastId);

// What WriteFile does before the disk: copy the tables under the lock, build the buffer.
void BM_WriteFile_10000Mixed_InMemory(benchmark::State& state) {
    Fixture f;
    FillMixed(f.store, 10'000);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> buffer = SaveFileFormat::Encode(f.store.DataSource());
        bytes = buffer.size();
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_WriteFile_10000Mixed_InMemory)->Unit(benchmark::kMicrosecond);

// The part of a write that holds the store's lock (the main thread waits for it): the copy.
void BM_CopyTables_10000Mixed(benchmark::State& state) {
    Fixture f;
    FillMixed(f.store, 10'000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.store.DataSource());
    }
}
BENCHMARK(BM_CopyTables_10000Mixed)->Unit(benchmark::kMicrosecond);

// The whole write: copy, buffer, temporary file, fsync, rename, fsync of the folder.
void BM_WriteFile_10000Mixed_Disk(benchmark::State& state) {
    Fixture f;
    FillMixed(f.store, 10'000);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("wallsmash-bench-" + std::to_string(::getpid())))
            .string();
    VarnelReadFileInterface disk;
    for (auto _ : state) {
        std::vector<std::uint8_t> buffer = SaveFileFormat::Encode(f.store.DataSource());
        disk.WriteBytes(path, buffer);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteFile_10000Mixed_Disk)->Unit(benchmark::kMicrosecond);

// Loading the same file.
void BM_ReadFile_10000Mixed(benchmark::State& state) {
    Fixture f;
    FillMixed(f.store, 10'000);
    std::vector<std::uint8_t> buffer = SaveFileFormat::Encode(f.store.DataSource());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFileFormat::Decode(buffer));
    }
}
BENCHMARK(BM_ReadFile_10000Mixed)->Unit(benchmark::kMicrosecond);

}  // namespace
