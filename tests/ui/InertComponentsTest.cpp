/*
 * Puts a set of components together on one object, lets two frames pass and checks that their
 * fields still hold the expected starting values. It guards against a component that fails when
 * added or updated without any setup.
 */
#include "ui/InertComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace Norvik;

TEST(InertComponents, EachCanBeAddedToAnObjectAndRunsItsFrames) {
    engine::testing::TestWorld world;
    engine::SceneRegistry::Register("Inert", [](engine::Scene&) {});
    engine::Scene& scene = *world.Scenes().LoadScene("Inert");
    auto& go = scene.CreateUIObject("Host");
    go.AddComponent<UICooltime>();
    auto& scroll = go.AddComponent<UIScrollOffset>();
    go.AddComponent<PEDestoryTimed>();
    auto& ps = go.AddComponent<AutoDestroyPS>();
    auto& view = go.AddComponent<UserLevelUpView>();
    auto& levelUp = go.AddComponent<UserLevelUp>();
    go.AddComponent<WarResultRandomOwn>();
    go.AddComponent<PendantSlotExpend>();
    go.AddComponent<PendantSlotExpendView>();
    go.AddComponent<ToolConvertXmlToJson>();
    // This reference is set by hand before the frames run, so the check below shows that they
    // leave it alone.
    levelUp.m_view = &view;
    world.Step(2);

    EXPECT_EQ(scroll.m_speed.x, 0);
    EXPECT_EQ(scroll.m_image.Get(), nullptr);
    EXPECT_EQ(ps.timeLeft, 0);
    EXPECT_EQ(levelUp.m_view.Get(), &view);
    EXPECT_EQ(levelUp.m_eventData_text_on, nullptr);
    EXPECT_NE(go.GetComponent<ToolConvertXmlToJson>(), nullptr);
    EXPECT_NE(go.GetComponent<UICooltime>(), nullptr);
    // The scene name is given back, so that later tests in the same process do not find it
    // registered.
    engine::SceneRegistry::Unregister("Inert");
}
