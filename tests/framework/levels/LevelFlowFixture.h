#pragma once
// A headless runtime with a build list of the first scene and a few level scenes, each with its
// system object; a fresh preference store and fresh SDK layers for every test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/Application.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/AttributionSettings.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/analytics/AnalyticsHandler.h"
#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"

class LevelFlowFixture : public ::testing::Test {
protected:
    using SceneProgression = Template::Scripts::Levels::SceneProgression;
    using Builder = std::function<void(Engine::Scene&)>;
    static constexpr float kFrame = 1.0f / 60.0f;

    LevelFlowFixture() {
        ResetPlatform();
        rt.onSceneLoaded = [this](const Engine::Scene& scene) {
            loads.push_back(scene.GetBuildIndex());
        };
    }
    ~LevelFlowFixture() override { ResetPlatform(); }

    // The system object every scene of the game carries: the container, analytics, progression.
    static Engine::GameObject& MakeSystem(Engine::Scene& scene, bool withAnalytics = true) {
        Engine::GameObject& system = scene.CreateObject("System");
        system.AddComponent<Template::Scripts::DI::MonoDI>();
        if (withAnalytics) {
            system.AddComponent<Template::Scripts::Analytics::AnalyticsHandler>();
        }
        system.AddComponent<SceneProgression>();
        return system;
    }

    // Index 0 is built by `first`, indices 1 to levels are plain level scenes.
    void UseBuildList(
        int levels, Builder first = [](Engine::Scene& s) { MakeSystem(s); }) {
        std::vector<Engine::SceneEntry> entries{{"First", std::move(first)}};
        for (int i = 1; i <= levels; ++i) {
            entries.push_back(
                {"Level" + std::to_string(i), [](Engine::Scene& s) { MakeSystem(s); }});
        }
        rt.SetBuildList(std::move(entries));
    }

    [[nodiscard]] SceneProgression& GetProgression() const {
        SceneProgression* progression = rt.GetActiveScene().FindObjectOfType<SceneProgression>();
        EXPECT_NE(progression, nullptr);
        return *progression;
    }
    [[nodiscard]] int GetActiveIndex() const { return rt.GetActiveScene().GetBuildIndex(); }

    // App events the analytics SDK layer received, as "name level" with the value checked to
    // match the "level" parameter.
    [[nodiscard]] std::vector<std::string> GetLevelEvents() const {
        std::vector<std::string> events;
        for (const Engine::SdkCall& call :
             rt.GetServices().Get<Engine::AnalyticsSdk>().GetLog().GetCalls()) {
            if (call.call != "app_event") {
                continue;
            }
            const auto level = call.parameters.find("level");
            if (level == call.parameters.end()) {
                events.push_back(call.name + " without level");
                continue;
            }
            const int value = std::get<int>(level->second);
            const bool valueMatches = call.value == static_cast<float>(value);
            events.push_back(call.name + " " + std::to_string(value) +
                             (valueMatches ? "" : " (value differs)"));
        }
        return events;
    }
    Engine::Runtime rt;
    Engine::LogCapture log;
    std::vector<int> loads;  // build indices of the scenes opened, in order

private:
    // What stays in the process between runs.
    static void ResetPlatform() {
        Engine::AttributionSettings::ResetAppToken();
        Engine::Application::SetTargetFrameRate(-1);
    }
};
