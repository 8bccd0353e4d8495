#pragma once
// A headless world with a 1920x1080 screen and one root canvas at scale 1 (canvas units are pixels),
// stepping 20 ms frames. Singletons are reset around each test.
#include "core/SingletonRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace widgettest {

struct WidgetFixture : ::testing::Test {
    std::vector<std::string> log;  // outlives the world
    engine::testing::TestWorld world{0.02f};
    engine::Scene* scene = nullptr;
    engine::GameObject* canvasObject = nullptr;

    WidgetFixture() {
        Norvik::SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("WidgetTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("WidgetTest");
        world.Service<engine::Screen>().SetSize(1920, 1080);
        canvasObject = &scene->CreateUIObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        world.Step();
    }
    ~WidgetFixture() override { Norvik::SingletonRegistry::ResetAllForTests(); }

    // A UI object of `size` placed by its centre at `center` (screen pixels) under `parent` or the canvas.
    engine::GameObject& Panel(const std::string& name, engine::Vector2 center = {960, 540}, engine::Vector2 size = {400, 300},
                              engine::GameObject* parent = nullptr) {
        auto& go = scene->CreateUIObject(name, parent ? parent : canvasObject);
        auto* rt = go.rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(center);
        return go;
    }

    // A completion that records `name` each time it runs.
    std::function<void()> Done(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(log.begin(), log.end(), name)); }
};

} // namespace widgettest
