#include "engine/platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/RuntimeServices.h"

using namespace std::chrono_literals;

TEST(WorkerPool, RunsWorkOnAnotherThread) {
    Engine::WorkerPool pool;
    std::promise<std::thread::id> ran;
    pool.Run([&] { ran.set_value(std::this_thread::get_id()); });
    auto id = ran.get_future();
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
    EXPECT_EQ(pool.GetThreadCount(), 2u);
    release = true;
}

TEST(WorkerPool, IdleWorkersAreReused) {
    Engine::WorkerPool pool;
    for (int i = 0; i < 20; ++i) {
        std::promise<void> done;
        pool.Run([&] { done.set_value(); });
        done.get_future().wait();
        while (pool.GetBusyCount() != 0) {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(pool.GetThreadCount(), 1u);
}

TEST(WorkerPool, DestructionWaitsForAllWorkHandedOver) {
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
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "boom"));
}

TEST(WorkerPool, ARunHasOnePool) {
    Engine::RuntimeServices services;
    EXPECT_EQ(&services.Get<Engine::WorkerPool>(), &services.Get<Engine::WorkerPool>());
}
