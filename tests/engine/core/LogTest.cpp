/*
 * Checks that a LogCapture keeps lines in order with their level and text while the console is
 * off, and that Contains accepts part of a line.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using Engine::LogCapture;
using Engine::LogLevel;

TEST(Log, CaptureSeesEveryLevelInOrder) {
    Engine::Log::SetConsoleEnabled(false);
    LogCapture capture;
    Engine::Log::Info("one");
    Engine::Log::Warning("two");
    Engine::Log::Error("three");
    auto lines = capture.GetLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].text, "two");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "thr"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}
