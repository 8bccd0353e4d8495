/*
 * Builds the scene shared by UI tests and offers helpers that fill it. The work is done in the
 * constructor, so a derived fixture can override SetUp and still find scene, canvas and screen
 * size ready. The helpers build on each other: a box gains an Image, and an image box gains a
 * Button whose clicks go to the recorder.
 */
#pragma once
// A headless world with a 1000x2000 screen and one root canvas at scale 1, so canvas units are pixels;
// boxes are placed by their lower-left corner in screen pixels.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine {
// gtest finds PrintTo by argument-dependent lookup, so these overloads must stay in the namespace
// of Rect and Vector2 to show up in failure messages.
inline void PrintTo(const Rect& r, std::ostream* os) { *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}"; }
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
} // namespace engine

namespace uitest {

struct UiFixture : ::testing::Test {
    testsupport::Recorder rec;  // outlives the world
    // Members are destroyed in reverse order, so this must stay below the recorder that the
    // handlers write to.
    engine::testing::TestWorld world;
    engine::Scene* scene = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;

    UiFixture() {
        // Must precede LoadScene, which looks the scene up by this name; the empty callback adds
        // no objects.
        engine::SceneRegistry::Register("UiTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("UiTest");
        world.Service<engine::Screen>().SetSize(1000, 2000);
        canvasObject = &scene->CreateUIObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        world.Step();
    }

    // With both anchors on the parent's lower-left corner, sizeDelta is the full size and the
    // position is an offset from that corner. A null parent means the canvas; under another
    // parent, x and y count from that parent. So {0, 0, 50, 50} inside a box at (0, 100) covers
    // screen y 100 to 150.
    engine::GameObject& Box(const std::string& name, engine::GameObject* parent, engine::Rect r) {
        auto& go = scene->CreateUIObject(name, parent ? parent : canvasObject);
        auto* rt = go.rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {r.width, r.height};
        rt->SetAnchoredPosition({r.x, r.y});
        return go;
    }

    engine::GameObject& ImageBox(const std::string& name, engine::GameObject* parent, engine::Rect r) {
        auto& go = Box(name, parent, r);
        go.AddComponent<engine::Image>();
        return go;
    }

    // A button with an image that records "click <name>".
    engine::Button& MakeButton(const std::string& name, engine::GameObject* parent, engine::Rect r) {
        auto& go = ImageBox(name, parent, r);
        auto& button = go.AddComponent<engine::Button>();
        button.onClick.Subscribe([this, name] { rec.Add("click " + name); }).AddTo(button);
        return button;
    }

    engine::Input& input() { return world.Service<engine::Input>(); }
};

} // namespace uitest
