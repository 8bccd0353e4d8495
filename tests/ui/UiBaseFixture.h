#pragma once
// A headless world for the UI bases: the reference 1920x1080 screen, one root canvas at scale 1 (canvas units are
// pixels), 20 ms frames, the UI base prefabs registered, effect sounds recorded and a few terms.
// Singletons, sound sinks and hooks are reset around each test.
#include "core/HelperScreen.h"
#include "ui/DialogConfirm.h"
#include "ui/DialogConfirmOne.h"
#include "support/HeardEffects.h"
#include "ui/UiBasePrefabs.h"

#include "core/BackButtonStack.h"
#include "core/GameController.h"
#include "core/SingletonRegistry.h"
#include "core/TermLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace uibasetest {

struct UiBaseFixture : ::testing::Test {
    std::vector<std::string> log;  // outlives the world
    std::vector<int> sounds;
    engine::testing::TestWorld world{0.02f};
    engine::Scene* scene = nullptr;
    engine::GameObject* canvasObject = nullptr;

    UiBaseFixture() {
        Reset();
        Norvik::RegisterUiBasePrefabs();
        Norvik::TermLookup::SetSource([](std::string_view key) -> std::string {
            if (key == "button_next") return "Next";
            if (key == "info_list_empty") return "Nothing here";
            return std::string(Norvik::TermLookup::kMissing);
        });
        engine::SceneRegistry::Register("UiBaseTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("UiBaseTest");
        testsupport::HearEffects(world, sounds);
        world.Service<engine::Screen>().SetSize(static_cast<int>(Norvik::HelperScreen::WIDTH), static_cast<int>(Norvik::HelperScreen::HEIGHT));
        canvasObject = &scene->CreateUIObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        // The back key is on and clicks are free, as once a scene has shown itself.
        auto& controller = scene->CreateObject("GameController").AddComponent<Norvik::GameController>();
        world.Step();
        controller.EnableBackButton();
        controller.EnableButtonClicksByForce();
    }
    ~UiBaseFixture() override { Reset(); }

    static void Reset() {
        Norvik::SingletonRegistry::ResetAllForTests();
        Norvik::DialogConfirmTileHooks::Current() = {};
        Norvik::TermLookup::SetSource(nullptr);
    }

    // A full-screen UI object under `parent` or the canvas, with an image that takes touches.
    engine::GameObject& Screen(const std::string& name, engine::GameObject* parent = nullptr) {
        auto& go = scene->CreateUIObject(name, parent ? parent : canvasObject);
        auto* rt = go.rectTransform();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        go.AddComponent<engine::Image>();
        return go;
    }

    Norvik::BackButtonStack& Stack() { return *Norvik::BackButtonStack::Instance(); }

    // A completion that records `name` each time it runs.
    std::function<void()> Done(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(log.begin(), log.end(), name)); }
};

} // namespace uibasetest
