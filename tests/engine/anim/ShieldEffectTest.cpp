#include "engine/anim/ShieldEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct ShieldEffectTest : ::testing::Test {
    engine::testing::TestWorld world{0.05f};
    Scene* scene = nullptr;
    ShieldEffectTest() {
        SceneRegistry::Register("Shield", [](Scene&) {});
        scene = world.Scenes().LoadScene("Shield");
    }
    ~ShieldEffectTest() override { SceneRegistry::Unregister("Shield"); }
};

TEST_F(ShieldEffectTest, AnimatedShowGrowsAndFadesInThenRestartsOnTheNextShow) {
    auto& go = scene->CreateObject("shield");
    go.transform().SetLocalScale({2, 2, 2});
    auto& shield = go.AddComponent<ShieldEffect>();
    go.SetActive(false);

    shield.Show(true);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_TRUE(shield.IsAppearing());
    EXPECT_EQ(go.transform().localScale(), Vector3::Zero());
    EXPECT_FLOAT_EQ(shield.CurrentColor().a, 0);
    world.Advance(0.25);
    EXPECT_TRUE(shield.IsAppearing());
    EXPECT_GT(shield.Appearance(), 0.5f);
    world.Advance(0.3);
    EXPECT_FALSE(shield.IsAppearing());
    EXPECT_EQ(go.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(shield.CurrentColor().a, shield.color.a);

    shield.Show(true);
    EXPECT_EQ(go.transform().localScale(), Vector3::Zero()) << "showing again restarts the animation";
    shield.Hide();
    EXPECT_FALSE(go.activeSelf());
    shield.Show(false);
    EXPECT_EQ(go.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(shield.ShowCount(), 3);
}

} // namespace
