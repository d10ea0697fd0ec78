#pragma once
// A level scene whose system object carries the container, the money system and the progression,
// with one UI text that a label component fills; the store starts empty.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"
#include "framework/monetization/MoneySystem.h"

class LabelScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    LabelScene() { Engine::Prefs::Close(); }
    ~LabelScene() override { Engine::Prefs::Close(); }

    static void Store(std::string_view key, std::optional<int> value) {
        Engine::Prefs::DeleteAll();
        if (value) {
            Engine::Prefs::SetInt(key, *value);
        }
    }

    // Opens a fresh scene with a text labelled by a T, set up by `setUp`, and runs its first
    // frame; returns the text.
    template <class T>
    Engine::Text& OpenWithLabel(const std::function<void(T&)>& setUp = {}) {
        Engine::Scene& scene = runtime.OpenEmptyScene("Level");
        {
            Engine::Scene::BuildScope build(scene);
            Engine::GameObject& system = scene.CreateObject("System");
            system.AddComponent<Template::Scripts::DI::MonoDI>();
            money = &system.AddComponent<Template::Scripts::Monetization::MoneySystem>();
            progression = &system.AddComponent<Template::Scripts::Levels::SceneProgression>();
            Engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            Engine::GameObject& label = scene.CreateObject("Label", &canvas.GetTransform());
            text = &label.AddComponent<Engine::Text>();
            text->text = "New Text";
            T& component = label.AddComponent<T>();
            if (setUp) {
                setUp(component);
            }
        }
        runtime.Step(kFrame);
        return *text;
    }

    Engine::Runtime runtime;
    Engine::LogCapture log;
    Engine::Text* text = nullptr;
    Template::Scripts::Monetization::MoneySystem* money = nullptr;
    Template::Scripts::Levels::SceneProgression* progression = nullptr;
};
