/*
 * Checks that the analytics SDK records its calls in a log that keeps them in memory, writes them
 * as JSON lines while a data folder is open and passes them to a listener. The fixture opens the
 * event log in a temporary folder on the same services the SDK was built with, which is how the
 * two meet. No frame is run here, so a written line carries frame 0.
 */
#include "engine/platform/AnalyticsSdk.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/RuntimeServices.h"
#include "engine/platform/SdkEventLog.h"

using Engine::AnalyticsSdk;
using Engine::SdkCall;
using Engine::SdkEventLog;
using nlohmann::json;

namespace {

class AnalyticsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep the folder apart from other tests and from test
        // processes running at the same time.
        folder = std::filesystem::temp_directory_path() /
                 ("wallsmash-analytics-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, since the tests
        // count the lines in the file.
        std::filesystem::remove_all(folder);
        SdkEventLog::Open(services, folder);
    }
    void TearDown() override {
        SdkEventLog::Close(services);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    Engine::RuntimeServices services;
    // Declared after services, which it is built on, so it is constructed after them and destroyed
    // before them.
    AnalyticsSdk sdk{services};
};

}  // namespace

TEST_F(AnalyticsSdkTest, InitialisesOnceAskedAndCompletesAtOnce) {
    EXPECT_FALSE(sdk.IsInitialized());
    int completions = 0;
    // The callback runs inside Init, so its count can be checked without running a frame.
    sdk.Init([&] { ++completions; }, {});
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(completions, 1);
    sdk.ActivateApp();
    // The init record holds 1 or 0 for whether a callback was given, not the callback itself.
    EXPECT_EQ(
        sdk.GetLog().GetCalls(),
        (std::vector<SdkCall>{
            {"init", "", std::nullopt, {{"on_init_complete", 1}, {"on_visibility_change", 0}}},
            {"activate_app", "", std::nullopt, {}}}));
}

TEST_F(AnalyticsSdkTest, KeepsAppEventsInMemoryAndAsJsonLinesInTheDataFolder) {
    sdk.Init({}, {});
    sdk.LogAppEvent("level_start", 3.0f, {{"level", 3}});
    sdk.LogAppEvent("spent_credits", 1.5f, {{"param", "hint"}, {"ratio", 0.5f}});
    sdk.LogAppEvent("no_value", std::nullopt, {});

    EXPECT_EQ(sdk.GetLog().GetFilePath(), folder / "analytics-events.jsonl");
    const std::vector<json> lines = sdk.GetLog().ReadFile();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["call"], "init");
    EXPECT_EQ(lines[1], json::parse(R"({"sdk":"analytics","frame":0,"call":"app_event",
        "name":"level_start","value":3.0,"parameters":{"level":3}})"));
    // The JSON library treats 3 and 3.0 as equal, so the comparison above cannot tell whether the
    // level was written as an integer.
    EXPECT_TRUE(lines[1]["parameters"]["level"].is_number_integer());
    EXPECT_EQ(lines[2]["parameters"], json::parse(R"({"param":"hint","ratio":0.5})"));
    EXPECT_TRUE(lines[2]["parameters"]["ratio"].is_number_float());
    // An event without a value leaves the key out of its line.
    EXPECT_FALSE(lines[3].contains("value"));

    ASSERT_EQ(sdk.GetLog().GetCalls().size(), 4u);
    EXPECT_EQ(sdk.GetLog().GetCalls()[1],
              (SdkCall{"app_event", "level_start", 3.0f, {{"level", 3}}}));
}

TEST_F(AnalyticsSdkTest, KeepsCallsInMemoryOnlyWhileNoFolderIsOpen) {
    // The SDK was built before the folder was opened and is used after it is closed, so it must
    // not keep a folder of its own.
    SdkEventLog::Close(services);
    sdk.LogAppEvent("level_start", 1.0f, {{"level", 1}});
    EXPECT_EQ(sdk.GetLog().GetCalls().size(), 1u);
    EXPECT_TRUE(sdk.GetLog().GetFilePath().empty());
    EXPECT_TRUE(sdk.GetLog().ReadFile().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics-events.jsonl"));
}

TEST_F(AnalyticsSdkTest, TellsItsListenerOfEveryCall) {
    std::vector<SdkCall> heard;
    // Set before the first call, so that the heard calls can match the log entry for entry.
    sdk.SetListener([&](const SdkCall& call) { heard.push_back(call); });
    sdk.Init({}, {});
    sdk.ActivateApp();
    sdk.LogAppEvent("level_fail", 2.0f, {{"level", 2}});
    EXPECT_EQ(heard, sdk.GetLog().GetCalls());
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].name, "level_fail");
}

TEST_F(AnalyticsSdkTest, ResetForgetsInitialisationCallsAndListener) {
    int heard = 0;
    sdk.SetListener([&](const SdkCall&) { ++heard; });
    sdk.Init({}, {});
    sdk.Reset();
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.GetLog().GetCalls().empty());
    sdk.ActivateApp();
    // Only init was heard, because Reset dropped the listener before ActivateApp.
    EXPECT_EQ(heard, 1);
    // The file keeps what was written before.
    EXPECT_EQ(sdk.GetLog().ReadFile().size(), 2u);
}

TEST_F(AnalyticsSdkTest, WritesTextsThatAreNotUtf8WithTheirBadBytesReplaced) {
    sdk.LogAppEvent("custom", 1.0f, {{"param", std::string("bad\xff")}});
    const std::vector<json> lines = sdk.GetLog().ReadFile();
    ASSERT_EQ(lines.size(), 1u);
    // The byte 0xff cannot occur in UTF-8, and the JSON library by default throws when it writes
    // such text. The three bytes expected here encode U+FFFD, the replacement character.
    EXPECT_EQ(lines[0]["parameters"]["param"], "bad\xEF\xBF\xBD");
}
