#pragma once
// A scene in the headless runtime with helpers that build canvases and UI elements.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

class UiFixture : public ::testing::Test {
protected:
    UiFixture() { runtime.GetServices().GetScreen().SetSize(1080, 1920); }

    Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Engine::GameObject& object = scene.CreateObject(name);
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // An element of type T whose screen rectangle (at scale 1) is `place`.
    template <class T>
    T& MakeElement(const std::string& name, Engine::Component& parent, Engine::Rect place,
                   const std::string& tag = "Untagged") {
        Engine::GameObject& object = scene.CreateObject(name, &parent.GetTransform());
        object.SetTag(tag);
        auto& layout = object.AddComponent<Engine::RectTransform>();
        layout.pivot = {0.0f, 0.0f};
        layout.SetAnchoredRect({0.0f, 0.0f}, place.GetMin(), place.GetSize());
        return object.AddComponent<T>();
    }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene("Ui");

private:
};
