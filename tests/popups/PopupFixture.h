#pragma once
// A headless world for the shared popups: the reference 1920x1080 screen, one root canvas at scale 1, 20 ms frames,
// effect sounds recorded and a few terms. Singletons, sort states and sinks are reset around each test.
#include "core/HelperScreen.h"
#include "core/SingletonRegistry.h"
#include "core/TermLookup.h"
#include "data/InfoTermTable.h"
#include "player/PlayerSortData.h"
#include "support/HeardEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace popuptest {

struct PopupFixture : ::testing::Test {
    std::vector<std::string> log;  // outlives the world
    std::vector<int> sounds;
    engine::testing::TestWorld world{0.02f};
    engine::Scene* scene = nullptr;
    engine::GameObject* canvasObject = nullptr;

    explicit PopupFixture(std::map<std::string, std::string, std::less<>> terms = {}) {
        Reset();
        Norvik::InfoTermTable::SetTerms(terms);
        engine::SceneRegistry::Register("PopupTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("PopupTest");
        testsupport::HearEffects(world, sounds);
        world.Service<engine::Screen>().SetSize(static_cast<int>(Norvik::HelperScreen::WIDTH), static_cast<int>(Norvik::HelperScreen::HEIGHT));
        canvasObject = &scene->CreateUIObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        world.Step();
    }
    ~PopupFixture() override { Reset(); }

    static void Reset() {
        Norvik::SingletonRegistry::ResetAllForTests();
        // Named here too: the sort states' own reset registers itself only once its file is linked in.
        Norvik::Player::ResetPlayerSortDataForTests();
        Norvik::TermLookup::SetSource(nullptr);
    }

    bool Tap(const engine::GameObject& object) { return engine::testing::Tap(world, object); }
};

} // namespace popuptest
