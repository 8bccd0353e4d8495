#pragma once
// The battle's effect services in a headless scene on a manual clock: the effects pool, the frame timer
// and both controllers with their placeholder templates, as the battle scene makes them.
#include "battle/F2DEffects.h"
#include "battle/F2DSFXController.h"
#include "battle/F2DTime.h"
#include "battle/F2DVFXController.h"
#include "battle/WarBattleEffects.h"
#include "core/SingletonRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace battletest {

using namespace Norvik;
using namespace Norvik::War;

struct EffectsFixture : ::testing::Test {
    engine::testing::TestWorld world{0.02f};
    engine::Scene* scene = nullptr;
    engine::GameObject* effects = nullptr;

    EffectsFixture() {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("EffectsTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("EffectsTest");
        effects = &WarBattleEffects::Build(*scene);
        world.Step();
    }
    ~EffectsFixture() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("EffectsTest");
    }

    engine::SpawnPool& Pool() { return *engine::SpawnPool::Find(F2DPool::NAME); }
    F2DTime& Timer() { return *F2DTime::Instance(); }
    F2DVFXController& Vfx() { return *F2DVFXController::Instance(); }
    F2DSFXController& Sfx() { return *F2DSFXController::Instance(); }
};

} // namespace battletest
