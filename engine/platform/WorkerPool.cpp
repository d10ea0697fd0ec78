#include "engine/platform/WorkerPool.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

WorkerPool::~WorkerPool() {
    if (_mode == Mode::MainLoop) {
        RunPending();  // what this hands over goes with the pool
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

void WorkerPool::Run(std::function<void()> work) {
    std::unique_lock lock(_mutex);
    if (_stopping) {
        throw std::logic_error("WorkerPool::Run on a pool that is being destroyed");
    }
    if (_mode == Mode::MainLoop) {
        _queue.push_back(std::move(work));
        return;
    }
    if (_idle > 0) {
        --_idle;
        _queue.push_back(std::move(work));
        lock.unlock();
        _wake.notify_one();
        return;
    }
    // The new thread waits for the lock, then finds the work; if it cannot be made, nothing was
    // queued.
    _threads.emplace_back([this] { WorkerLoop(); });
    _queue.push_back(std::move(work));
}

void WorkerPool::RunPending() {
    if (_mode != Mode::MainLoop) {
        return;
    }
    std::deque<std::function<void()>> due;
    {
        std::lock_guard lock(_mutex);
        due.swap(_queue);
    }
    while (!due.empty()) {
        std::function<void()> work = std::move(due.front());
        due.pop_front();
        RunGuarded(work);
    }
}

void WorkerPool::RunGuarded(std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Log::Error(std::string("Worker thread: work failed: ") + e.what());
    } catch (...) {
        Log::Error("Worker thread: work failed with an unknown exception");
    }
    work = nullptr;  // its captures are released before the next piece of work
}

std::size_t WorkerPool::GetThreadCount() const {
    std::lock_guard lock(_mutex);
    return _threads.size();
}

std::size_t WorkerPool::GetBusyCount() const {
    std::lock_guard lock(_mutex);
    return _busy;
}

void WorkerPool::WorkerLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return !_queue.empty() || _stopping; });
        if (_queue.empty()) {
            return;  // stopping, and nothing left to run
        }
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        ++_busy;
        lock.unlock();
        RunGuarded(work);  // its captures are released outside the lock
        lock.lock();
        --_busy;
        ++_idle;
    }
}

}  // namespace Engine
