/*
 * Keeps a store's file in step with its tables by comparing the container's change counter with
 * the counter value last written. A pass runs either in a loop on a pool thread or, on a main-loop
 * pool, as a task that queues itself again. Both check a flag in a shared block that outlives this
 * object, so a task that starts late can leave without touching it. Dispose stops the passes
 * first, then writes what is still unsaved.
 */
#include "framework/savable/SavableThread.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/savable/SaveFileFormat.h"

namespace Template::Scripts::Savable {

SavableThread::SavableThread(SavableContext context, IFileInterface& file,
                             ISavableContainer& container, Engine::IWorkerPool& pool,
                             std::chrono::milliseconds pollInterval)
    : _file(file),
      _context(std::move(context)),
      _container(container),
      _pool(pool),
      _pollInterval(pollInterval),
      _shared(std::make_shared<Shared>()) {}

SavableThread::~SavableThread() {
    Stop();
}

// Leaves _currentSaveTime at 0, so loaded tables count as already written until the container's
// counter rises.
DataSource SavableThread::ReadFile(DataSource dataSource) {
    std::vector<std::uint8_t> bytes = _file.ReadBytes(_context.SourceFilePath);
    return SaveFileFormat::Decode(bytes, std::move(dataSource));
}

void SavableThread::StartAutoSave() {
    const char* refusal = nullptr;
    {
        std::lock_guard lock(_shared->mutex);
        if (_disposed) {
            refusal = "Thread is disposed and cannot start";
        } else if (_shared->isAutoSave) {
            refusal = "Thread is already started";
        } else {
            _shared->isAutoSave = true;
        }
    }
    // Logged only after the lock is released.
    if (refusal != nullptr) {
        Engine::Log::Warning(refusal);
        return;
    }
    if (_pool.RunsOnMainLoop()) {
        try {
            QueuePass(std::chrono::steady_clock::now());
        } catch (...) {
            // The hand-over failed, so the flag is lowered again and a later call can start the
            // loop.
            std::lock_guard lock(_shared->mutex);
            _shared->isAutoSave = false;
            throw;
        }
        return;
    }
    try {
        _pool.Run([shared = _shared, this] {
            {
                std::lock_guard lock(shared->mutex);
                if (!shared->isAutoSave) {
                    return;  // disposed before the loop began; `this` may be gone
                }
                // Set under the same lock as the check above, so Stop either prevents the loop or
                // waits for it.
                shared->inLoop = true;
            }
            AutoSave();
            {
                std::lock_guard lock(shared->mutex);
                shared->inLoop = false;
            }
            shared->left.notify_all();
        });
    } catch (...) {
        std::lock_guard lock(_shared->mutex);
        _shared->isAutoSave = false;
        throw;
    }
}

void SavableThread::AutoSave() {
    Shared& shared = *_shared;
    std::unique_lock lock(shared.mutex);
    while (shared.isAutoSave) {
        lock.unlock();
        SavePass();
        lock.lock();
        // The predicate keeps a spurious wake-up from starting a pass early, while Stop ends the
        // sleep at once.
        shared.wake.wait_for(lock, _pollInterval, [&shared] { return !shared.isAutoSave; });
    }
}

void SavableThread::QueuePass(std::chrono::steady_clock::time_point due) {
    _pool.Run([shared = _shared, this, due] {
        {
            std::lock_guard lock(shared->mutex);
            if (!shared->isAutoSave) {
                return;  // stopped; `this` may be gone
            }
        }
        auto next = due;
        const auto now = std::chrono::steady_clock::now();
        if (now >= due) {
            SavePass();
            // Counted from this pass, not from the due time: with a 100 ms interval, a pass due at
            // 100 that runs at 112 is followed by one due at 212.
            next = now + _pollInterval;
        }
        QueuePass(next);
    });
}

void SavableThread::SavePass() {
    // The counter first, then the copy of the tables (in WriteFile): a change that lands during
    // the write is counted above s and caught by the next pass.
    std::uint64_t s = _container.SavedTimes();
    // With the counter at 5 and 3 written, this writes and remembers 5; after a failure it
    // remembers 0, so 5 > 0 writes again without a new change.
    if (s > _currentSaveTime) {
        try {
            WriteFile();
        } catch (...) {
            s = 0;  // written again on the next pass; nothing is logged
        }
        _currentSaveTime = s;
    }
}

void SavableThread::WriteFile() {
    std::vector<std::uint8_t> buffer = SaveFileFormat::Encode(_container.DataSource());
    _file.WriteBytes(_context.SourceFilePath, buffer);
}

// Harmless to repeat. On a main-loop pool inLoop is never set, so this returns without waiting.
void SavableThread::Stop() {
    std::unique_lock lock(_shared->mutex);
    _shared->isAutoSave = false;
    _shared->wake.notify_all();
    _shared->left.wait(lock, [this] { return !_shared->inLoop; });
}

void SavableThread::Dispose() {
    {
        std::lock_guard lock(_shared->mutex);
        if (_disposed) {
            return;
        }
        _disposed = true;
    }
    // Must come before the comparison below, because the loop updates _currentSaveTime without a
    // lock.
    Stop();
    std::uint64_t s = _container.SavedTimes();
    if (s > _currentSaveTime) {
        try {
            WriteFile();
            _currentSaveTime = s;
        } catch (const std::exception& e) {
            Engine::Log::Error("Savable store: the last write of '" + _context.SourceFilePath +
                               "' failed, its latest changes are lost: " + e.what());
        } catch (...) {
            Engine::Log::Error("Savable store: the last write of '" + _context.SourceFilePath +
                               "' failed, its latest changes are lost");
        }
    }
}

}  // namespace Template::Scripts::Savable
