#pragma once
// Worker threads of the platform: work handed to the pool runs on one of its threads, soon.
//
// The pool grows on demand: work that finds no idle worker gets a new thread, so long-running work
// (a saving thread's polling loop, for instance) never holds up other work. Finished workers stay
// and wait for the next piece of work.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// What users of worker threads see, so that tests can put a pool of their own in its place.
class IWorkerPool {
public:
    virtual ~IWorkerPool() = default;

    // Runs work on a worker thread. A failure that escapes the work is written as an error line.
    virtual void Run(std::function<void()> work) = 0;
};

class WorkerPool final : public IWorkerPool {
public:
    WorkerPool() = default;
    // Waits for all work handed over so far, running work and queued work alike, then joins the
    // threads. Must not be called from one of the pool's own threads.
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Throws std::logic_error once the pool is being destroyed, std::system_error when no thread
    // can be made (the work is then not taken).
    void Run(std::function<void()> work) override;

    [[nodiscard]] std::size_t GetThreadCount() const;
    // Workers running a piece of work right now.
    [[nodiscard]] std::size_t GetBusyCount() const;

private:
    void WorkerLoop();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;  // waiting workers that no queued work has been promised to
    std::size_t _busy = 0;
    bool _stopping = false;
};

}  // namespace Engine
