#pragma once
// Loads the tables of one savable store and runs its saving thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/platform/WorkerPool.h"
#include "framework/savable/DataSource.h"
#include "framework/savable/IFileInterface.h"
#include "framework/savable/ISavableContainer.h"
#include "framework/savable/SavableContext.h"

namespace Template::Scripts::Savable {

class SavableThread {
public:
    static constexpr std::chrono::milliseconds kPollInterval{100};

    // The file interface, the container and the pool must outlive this object. The pool runs the
    // saving loop; the interval between its passes is 100 ms unless a test asks otherwise.
    SavableThread(SavableContext context, IFileInterface& file, ISavableContainer& container,
                  Engine::IWorkerPool& pool,
                  std::chrono::milliseconds pollInterval = kPollInterval);
    // Stops the loop and waits for it to leave; makes no write (Dispose does).
    virtual ~SavableThread();
    SavableThread(const SavableThread&) = delete;
    SavableThread& operator=(const SavableThread&) = delete;

    // Fills the given tables from the file and returns them. A file-system error other than a
    // missing file is not caught (std::system_error from VarnelReadFileInterface).
    [[nodiscard]] DataSource ReadFile(DataSource dataSource);

    // Hands the saving loop to the pool. A second call while it runs writes the warning "Thread is
    // already started" and starts nothing; after Dispose it writes a warning and starts nothing.
    void StartAutoSave();

    // Stops the loop and waits until it has left (at most the write in progress). Then, if the
    // container's counter moved past the last successful write, writes once more on the caller's
    // thread, so the last changes are not lost; a failure of that write is an error line. Later
    // calls do nothing: changes made after Dispose are not written.
    virtual void Dispose();

private:
    // Shared with the queued loop, which may start after this object is gone (then it only looks
    // at isAutoSave and leaves).
    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;  // the loop's sleep, cut short by Dispose
        std::condition_variable left;  // the loop has left
        bool isAutoSave = false;       // saves on its own every poll
        bool inLoop = false;
    };

    void AutoSave();
    // On a pool that runs on the main loop: one pass of the loop when it is due, then hands itself
    // over again for the next frame, so that the same passes run without a thread.
    void QueuePass(std::chrono::steady_clock::time_point due);
    // Writes the file when the container's counter moved past the last write.
    void SavePass();
    void WriteFile();
    void Stop();

    IFileInterface& _file;
    SavableContext _context;
    ISavableContainer& _container;
    Engine::IWorkerPool& _pool;
    std::chrono::milliseconds _pollInterval;
    // The counter value the file is known to hold. Written by the loop; read by Dispose after the
    // loop has left.
    std::uint64_t _currentSaveTime = 0;
    bool _disposed = false;
    std::shared_ptr<Shared> _shared;
};

}  // namespace Template::Scripts::Savable
