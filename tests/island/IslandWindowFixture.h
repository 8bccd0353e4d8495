/*
 * Builds a world with an empty scene and a canvas in the constructor, so a test can create windows
 * under the canvas at once, and offers a helper for island records.
 */
#pragma once
// A bare headless world with one canvas, for the island windows that need no server.
#include "player/PlayerIsland.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace islandtest {

struct IslandWindowsTest : ::testing::Test {
    engine::testing::TestWorld world;
    engine::Scene* scene = nullptr;
    engine::GameObject* canvas = nullptr;

    IslandWindowsTest() {
        // The scene name has to be registered before it can be loaded; the empty callback adds
        // nothing to it.
        engine::SceneRegistry::Register("IslandWindowsTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("IslandWindowsTest");
        canvas = &scene->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // The record is only returned, not put in the player store, and its uid keeps the default
    // value.
    static std::shared_ptr<Norvik::Player::PlayerIslandInfo> Island(int env, int maxSize) {
        auto info = std::make_shared<Norvik::Player::PlayerIslandInfo>();
        info->status = "F";
        info->env = env;
        info->max_size = maxSize;
        info->degree = 2;
        return info;
    }
};

} // namespace islandtest
