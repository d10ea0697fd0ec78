#pragma once
// Worker threads of the platform: work handed to the pool runs on one of its threads, soon.
//
// The pool grows on demand: work that finds no idle worker gets a new thread, so long-running work
// (a saving thread's polling loop, for instance) never holds up other work. Finished workers stay
// and wait for the next piece of work.
//
// Where there are no threads (WebAssembly without shared memory), the pool runs its work on the
// main loop instead: work waits in a queue until RunPending, which the frame calls at its end.
// Such work must return soon; users of the pool ask RunsOnMainLoop to know.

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

    // True when work runs on the main loop between frames rather than on threads: it must not
    // wait, and long-running work is a pass that hands itself over again.
    [[nodiscard]] virtual bool RunsOnMainLoop() const noexcept { return false; }
};

// Whether this build can make threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

class WorkerPool final : public IWorkerPool {
public:
    enum class Mode {
        Threads,   // work runs on the pool's threads
        MainLoop,  // work waits for RunPending on the main loop
    };
    static constexpr Mode kDefaultMode = kThreadsAvailable ? Mode::Threads : Mode::MainLoop;

    explicit WorkerPool(Mode mode = kDefaultMode) : _mode(mode) {}
    // Waits for all work handed over so far, running work and queued work alike, then joins the
    // threads; on the main loop, runs the queued work. Must not be called from one of the pool's
    // own threads.
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Throws std::logic_error once the pool is being destroyed, std::system_error when no thread
    // can be made (the work is then not taken).
    void Run(std::function<void()> work) override;

    [[nodiscard]] bool RunsOnMainLoop() const noexcept override { return _mode == Mode::MainLoop; }

    // On the main loop: runs the work queued before this call, in the order it came (work that it
    // hands over waits for the next call). With threads, does nothing.
    void RunPending();

    [[nodiscard]] std::size_t GetThreadCount() const;
    // Workers running a piece of work right now.
    [[nodiscard]] std::size_t GetBusyCount() const;

private:
    void WorkerLoop();
    static void RunGuarded(std::function<void()>& work);

    const Mode _mode;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;  // waiting workers that no queued work has been promised to
    std::size_t _busy = 0;
    bool _stopping = false;
};

}  // namespace Engine
