/*
 * Tests WorkerPool in its two modes: with threads, and on the main loop, where work queues until
 * RunPending is called. In both, a thrown exception becomes an error line and the remaining work
 * still runs, and destroying the pool completes whatever was handed over. Promises and atomics
 * carry results back from the threads. On the main loop plain variables are enough, since
 * everything runs on the calling thread.
 */
#include "engine/platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RuntimeServices.h"

using namespace std::chrono_literals;

TEST(WorkerPool, RunsWorkOnAnotherThread) {
    Engine::WorkerPool pool;
    std::promise<std::thread::id> ran;
    pool.Run([&] { ran.set_value(std::this_thread::get_id()); });
    auto id = ran.get_future();
    // The wait has a limit so that a stuck pool fails the test. The assertion must stop it here,
    // because get() would block for good.
    ASSERT_EQ(id.wait_for(5s), std::future_status::ready);
    EXPECT_NE(id.get(), std::this_thread::get_id());
}

TEST(WorkerPool, LongWorkDoesNotHoldUpOtherWork) {
    Engine::WorkerPool pool;
    std::atomic<bool> release{false};
    pool.Run([&] {
        while (!release) {
            std::this_thread::sleep_for(1ms);
        }
    });
    std::promise<void> second;
    pool.Run([&] { second.set_value(); });
    EXPECT_EQ(second.get_future().wait_for(5s), std::future_status::ready);
    // The first work still holds its thread, so the second could only run on a new one.
    EXPECT_EQ(pool.GetThreadCount(), 2u);
    // Must come before the pool is destroyed: its destructor waits for all work, and the first
    // would otherwise loop forever.
    release = true;
}

TEST(WorkerPool, IdleWorkersAreReused) {
    Engine::WorkerPool pool;
    for (int i = 0; i < 20; ++i) {
        std::promise<void> done;
        pool.Run([&] { done.set_value(); });
        done.get_future().wait();
        // The promise is set inside the work, a moment before the worker becomes idle. Without
        // this wait the next Run could find it busy and start a second thread.
        while (pool.GetBusyCount() != 0) {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(pool.GetThreadCount(), 1u);
}

TEST(WorkerPool, DestructionWaitsForAllWorkHandedOver) {
    // Lives outside the pool's scope, because work still adds to it while the pool is being
    // destroyed.
    std::atomic<int> ran{0};
    {
        Engine::WorkerPool pool;
        for (int i = 0; i < 50; ++i) {
            pool.Run([&] {
                std::this_thread::sleep_for(100us);
                ++ran;
            });
        }
    }
    EXPECT_EQ(ran.load(), 50);
}

TEST(WorkerPool, AFailureInsideWorkIsAnErrorLineAndThePoolGoesOn) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    {
        Engine::WorkerPool pool;
        pool.Run([] { throw std::runtime_error("boom"); });
        std::promise<void> after;
        pool.Run([&] { after.set_value(); });
        after.get_future().wait();
    }
    // Looked for only after the pool is gone. The two works may run on different threads, so the
    // second finishing does not prove that the error has been logged.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "boom"));
}

TEST(WorkerPool, ARunHasOnePool) {
    Engine::RuntimeServices services;
    EXPECT_EQ(&services.Get<Engine::WorkerPool>(), &services.Get<Engine::WorkerPool>());
}

// The pool of builds without threads: work waits for the main loop's turn.
TEST(WorkerPoolOnTheMainLoop, RunsQueuedWorkInOrderOnTheCallingThreadAtItsTurn) {
    Engine::WorkerPool pool(Engine::WorkerPool::Mode::MainLoop);
    EXPECT_TRUE(pool.RunsOnMainLoop());
    std::vector<int> ran;
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 3; ++i) {
        pool.Run([&, i] {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            ran.push_back(i);
        });
    }
    // In this mode Run only queues; nothing may run before the turn.
    EXPECT_TRUE(ran.empty());
    pool.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(pool.GetThreadCount(), 0u);
}

TEST(WorkerPoolOnTheMainLoop, WorkHandedOverDuringATurnWaitsForTheNext) {
    int passes = 0;
    std::function<void()> pass;  // outlives the pool, whose destruction runs the last one
    Engine::WorkerPool pool(Engine::WorkerPool::Mode::MainLoop);
    pass = [&] {
        ++passes;
        // The work queues itself again each time. If RunPending went on until the queue was empty,
        // it would never return; it has to take only what was queued when the turn began.
        pool.Run(pass);
    };
    pool.Run(pass);
    pool.RunPending();
    EXPECT_EQ(passes, 1);
    pool.RunPending();
    EXPECT_EQ(passes, 2);
}

TEST(WorkerPoolOnTheMainLoop, AFailureIsAnErrorLineAndTheRestRuns) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    Engine::WorkerPool pool(Engine::WorkerPool::Mode::MainLoop);
    bool after = false;
    pool.Run([] { throw std::runtime_error("boom"); });
    pool.Run([&] { after = true; });
    pool.RunPending();
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "boom"));
}

TEST(WorkerPoolOnTheMainLoop, DestructionRunsTheQueuedWork) {
    int ran = 0;
    {
        Engine::WorkerPool pool(Engine::WorkerPool::Mode::MainLoop);
        pool.Run([&] { ++ran; });
        pool.Run([&] { ++ran; });
    }
    EXPECT_EQ(ran, 2);
}

TEST(WorkerPoolOnTheMainLoop, AThreadedPoolHasNoTurnToTake) {
    Engine::WorkerPool pool(Engine::WorkerPool::Mode::Threads);
    EXPECT_FALSE(pool.RunsOnMainLoop());
    std::promise<void> ran;
    pool.Run([&] { ran.set_value(); });
    // With threads this call has nothing to do and must do no harm; the work is done by a worker.
    pool.RunPending();
    EXPECT_EQ(ran.get_future().wait_for(5s), std::future_status::ready);
}
