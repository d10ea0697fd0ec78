#pragma once
// A level scene whose system object carries the container, the money system and the progression,
// with one UI text that a label component fills; the store starts empty.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"
#include "framework/monetization/MoneySystem.h"

class LabelScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Store(std::string_view key, std::optional<int> value) {
        runtime.GetServices().Get<Engine::PreferenceStore>().DeleteAll();
        if (value) {
            runtime.GetServices().Get<Engine::PreferenceStore>().SetInt(key, *value);
        }
    }

    // What the next scene leaves out, to show how a label takes a missing reference.
    struct Missing {
        bool text = false;
        bool services = false;  // the money system and the progression
    };

    // Opens a fresh scene with a text labelled by a T, set up by `setUp`, and runs its first
    // frame; returns the text.
    template <class T>
    Engine::Text& OpenWithLabel(const std::function<void(T&)>& setUp = {}) {
        return *Open<T>(setUp, {});
    }
    // The same scene without what `missing` names; the text, or none when it is missing.
    template <class T>
    Engine::Text* OpenWithLabelMissing(Missing missing) {
        return Open<T>({}, missing);
    }

    Engine::Runtime runtime;
    Engine::LogCapture log;
    Engine::Text* text = nullptr;
    Template::Scripts::Monetization::MoneySystem* money = nullptr;
    Template::Scripts::Levels::SceneProgression* progression = nullptr;

private:
    template <class T>
    Engine::Text* Open(const std::function<void(T&)>& setUp, Missing missing) {
        Engine::Scene& scene = runtime.OpenEmptyScene("Level");
        {
            Engine::Scene::BuildScope build(scene);
            Engine::GameObject& system = scene.CreateObject("System");
            system.AddComponent<Template::Scripts::DI::MonoDI>();
            money = nullptr;
            progression = nullptr;
            if (!missing.services) {
                money = &system.AddComponent<Template::Scripts::Monetization::MoneySystem>();
                progression = &system.AddComponent<Template::Scripts::Levels::SceneProgression>();
            }
            Engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            Engine::GameObject& label = scene.CreateObject("Label", &canvas.GetTransform());
            text = nullptr;
            if (!missing.text) {
                text = &label.AddComponent<Engine::Text>();
                text->text = "New Text";
            }
            T& component = label.AddComponent<T>();
            if (setUp) {
                setUp(component);
            }
        }
        runtime.Step(kFrame);
        return text;
    }
};
