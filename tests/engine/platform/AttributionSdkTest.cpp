/*
 * Checks how the attribution SDK starts, what it records and how its app token is chosen and
 * masked. A token goes from the settings into a configuration and on to Start, which records one
 * call in the event log and, depending on the log level, writes a line to the engine log; neither
 * may show the token in full. The token set by code and the environment variable belong to the
 * process and not to the fixture, so they are cleared before and after a test. An SDK that has
 * started ignores a further Start.
 */
#include "engine/platform/AttributionSdk.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AttributionSdkComponent.h"
#include "engine/platform/AttributionSettings.h"
#include "engine/platform/SdkEventLog.h"

using Engine::AttributionConfig;
using Engine::AttributionEnvironment;
using Engine::AttributionLogLevel;
using Engine::AttributionSdk;
using Engine::AttributionSettings;
using Engine::SdkCall;
using Engine::SdkEventLog;

namespace {

class AttributionSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("wallsmash-attribution-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        SdkEventLog::Open(services, folder);
        ::unsetenv(AttributionSettings::AppTokenVariable);
        // A token set by code in an earlier test would otherwise win over the environment and the
        // default.
        AttributionSettings::ResetAppToken();
        // Some tests provoke errors and warnings on purpose; a capture still sees them with the
        // console off.
        Engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a failed assertion too, so the shared settings and the
        // console are restored either way.
        sdk.Reset();
        AttributionSettings::ResetAppToken();
        ::unsetenv(AttributionSettings::AppTokenVariable);
        SdkEventLog::Close(services);
        std::filesystem::remove_all(folder);
        Engine::Log::SetConsoleEnabled(true);
    }

    // The start-up's configuration: production, log level info, sending in the background.
    static AttributionConfig LaunchConfig(std::string token) {
        // The last argument permits the Suppress log level and appears in the record as
        // allow_suppress_log_level.
        AttributionConfig config(std::move(token), AttributionEnvironment::Production, true);
        config.logLevel = AttributionLogLevel::Info;
        config.sendInBackground = true;
        return config;
    }

    // Returns the raw text, unparsed, so that a search covers whatever was written. A file that
    // cannot be opened gives an empty string.
    [[nodiscard]] std::string GetFileText() const {
        std::ifstream file(folder / "attribution-events.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
    Engine::RuntimeServices services;
    // Must stay below services, which it is built on and which have to outlive it.
    AttributionSdk sdk{services};
};

}  // namespace

TEST_F(AttributionSdkTest, StartsWithItsConfigurationAndNeverLogsTheTokenInTheClear) {
    Engine::LogCapture capture;
    const std::string token = AttributionSettings::GetAppToken();
    ASSERT_EQ(token, "k7tmw2qpzr5n");
    sdk.Start(LaunchConfig(token));

    EXPECT_TRUE(sdk.IsStarted());
    EXPECT_EQ(sdk.GetLog().GetCalls(), (std::vector<SdkCall>{{"start",
                                                              "",
                                                              std::nullopt,
                                                              {{"app_token", "k7…(12)"},
                                                               {"environment", "production"},
                                                               {"log_level", "info"},
                                                               {"allow_suppress_log_level", 1},
                                                               {"send_in_background", 1}}}}));
    const std::string text = GetFileText();
    // Finding the masked token shows that the file was written; the search for the full token that
    // follows would also pass on an empty text.
    EXPECT_NE(text.find("\"app_token\":\"k7…(12)\""), std::string::npos) << text;
    EXPECT_EQ(text.find(token), std::string::npos) << text;
    // The JSON is made afresh from the record in memory, so this covers the record as well as the
    // file.
    EXPECT_EQ(sdk.GetLog().ToJson(sdk.GetLog().GetCalls()[0]).dump().find(token),
              std::string::npos);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "attribution SDK started (production"));
    // The start line found above is among these, so the loop has at least one line to check.
    for (const auto& line : capture.GetLines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    }
}

TEST_F(AttributionSdkTest, TakesTheTokenSetByStartUpCodeThenTheEnvironmentsThenTheDefault) {
    EXPECT_EQ(AttributionSettings::GetAppToken(), AttributionSettings::DefaultAppToken);
    ::setenv(AttributionSettings::AppTokenVariable, "", 1);
    EXPECT_EQ(AttributionSettings::GetAppToken(), "k7tmw2qpzr5n");
    ::setenv(AttributionSettings::AppTokenVariable, "fromenvironment", 1);
    EXPECT_EQ(AttributionSettings::GetAppToken(), "fromenvironment");
    AttributionSettings::SetAppToken("frombuild");
    // The variable is still set at this point, so this shows that a token set by code comes before
    // the environment.
    EXPECT_EQ(AttributionSettings::GetAppToken(), "frombuild");
}

TEST_F(AttributionSdkTest, MasksTokensToTwoCharactersAndTheirLength) {
    struct Case {
        std::string token;
        std::string masked;
    };
    // The limit lies between four and five characters: from five on the first two are shown, below
    // that only the length. The accented letter takes two bytes, so five of them count as 5 and
    // not 10, and three of them, though 6 bytes long, still count as too short to show.
    const Case cases[] = {{"k7tmw2qpzr5n", "k7…(12)"},
                          {"abcde", "ab…(5)"},
                          {"abcd", "…(4)"},
                          {"", "…(0)"},
                          // Whole characters only, however many bytes they take.
                          {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9…(5)"},
                          {"\xC3\xA9\xC3\xA9\xC3\xA9", "…(3)"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AttributionSettings::Mask(c.token), c.masked) << c.token;
    }
}

TEST_F(AttributionSdkTest, IgnoresASecondStartAndRefusesAnEmptyToken) {
    Engine::LogCapture capture;
    sdk.Start(LaunchConfig(""));
    EXPECT_FALSE(sdk.IsStarted());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "without an app token"));

    // A refused start leaves the SDK free to start later and adds no record, so the log holds one
    // call after three starts.
    sdk.Start(LaunchConfig("first-token"));
    sdk.Start(LaunchConfig("second-token"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "already started"));
    ASSERT_EQ(sdk.GetLog().GetCalls().size(), 1u);
    // The second token would read se…(12), so this value shows that the first start was kept.
    EXPECT_EQ(std::get<std::string>(sdk.GetLog().GetCalls()[0].parameters.at("app_token")),
              "fi…(11)");
}

TEST_F(AttributionSdkTest, WritesItsStartLineOnlyAtLogLevelInfoOrBelow) {
    struct Case {
        AttributionLogLevel level;
        bool allowSuppress;
        bool infoLine;
    };
    // Warn ranks above Info and drops the line. Suppress drops it only where the configuration
    // permits suppressing; without that, the last case still writes it.
    const Case cases[] = {{AttributionLogLevel::Verbose, false, true},
                          {AttributionLogLevel::Info, false, true},
                          {AttributionLogLevel::Warn, false, false},
                          {AttributionLogLevel::Suppress, true, false},
                          {AttributionLogLevel::Suppress, false, true}};
    for (const Case& c : cases) {
        // An SDK starts only once, so each case needs its own. The capture is new as well, so that
        // a line from one case cannot count for the next.
        AttributionSdk fresh(services);
        Engine::LogCapture capture;
        AttributionConfig config("k7tmw2qpzr5n", AttributionEnvironment::Sandbox, c.allowSuppress);
        config.logLevel = c.level;
        fresh.Start(config);
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Info, "attribution SDK started (sandbox"),
                  c.infoLine)
            << AttributionSdk::Name(c.level) << " " << c.allowSuppress;
    }
}

TEST_F(AttributionSdkTest, HearsOfItsSceneComponentAndTellsTheListener) {
    // Declared before the runtime, so the listener's reference stays valid while the runtime is
    // destroyed.
    std::vector<SdkCall> heard;
    Engine::Runtime runtime;  // its SDK is the one its components tell
    // Set before the component is added, because adding it makes the call. The fixture's own SDK
    // hangs on other services and takes no part here.
    runtime.GetServices().Get<Engine::AttributionSdk>().SetListener(
        [&](const SdkCall& call) { heard.push_back(call); });
    runtime.OpenEmptyScene()
        .CreateObject("Attribution")
        .AddComponent<Engine::AttributionSdkComponent>();
    EXPECT_EQ(
        heard,
        (std::vector<SdkCall>{{"component_added", "", std::nullopt, {{"object", "Attribution"}}}}));
    // The runtime's log holds the same single call, so the listener and the record agree.
    EXPECT_EQ(heard, runtime.GetServices().Get<Engine::AttributionSdk>().GetLog().GetCalls());
}
