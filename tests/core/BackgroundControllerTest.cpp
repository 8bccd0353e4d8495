/*
 * Drives the lobby backdrop and the full-screen transition inside a small simulated world, with
 * prefab builders standing in for real art. The fixture loads one scene, counts how often an
 * empire layer is built and offers a host object to which each test adds the component it
 * examines. Calls on that component are then interleaved with world steps, because layers arrive
 * and effects fade only as frames pass. What is checked between the steps is therefore as much the
 * timing of a change as its result.
 */
#include "core/BackgroundController.h"

#include "core/ScreenTransition.h"
#include "core/SingletonRegistry.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

using namespace Norvik;

namespace {

struct PresentationTest : ::testing::Test {
    // Counts builds at both empire addresses together, so a load of either side shows up in the
    // one number.
    int empireBuilds = 0;
    engine::testing::TestWorld world{0.05f};
    // The scene owns this object; the pointer is good only while the scene loaded in SetUp stays.
    engine::GameObject* host = nullptr;

    // The order matters: the builder must be registered before LoadScene can find it by name, and
    // the host needs the active scene that LoadScene leaves behind.
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("Game", [](engine::Scene&) {});
        world.Scenes().LoadScene("Game");
        auto& assets = world.Service<engine::AssetSystem>();
        assets.RegisterPrefab("bg/lobby_far", [](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
            auto& go = s.CreateObject("far", parent);
            go.AddComponent<engine::SpriteRenderer>().sprite = "far";
            return go;
        });
        // The address is captured by value because the builder runs long after the loop has ended;
        // it points to a string literal, so it stays valid.
        for (const char* address : {"bg/lobby_arvon", "bg/lobby_tessal"}) {
            assets.RegisterPrefab(address, [this, address](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
                ++empireBuilds;
                auto& go = s.CreateObject(address, parent);
                go.AddComponent<engine::SpriteRenderer>().sprite = address;
                // The two children give the layer its blur and common pictures; the root carries
                // the plain one. A test can then see which of the three is switched on.
                s.CreateObject("blur", &go).AddComponent<engine::SpriteRenderer>();
                s.CreateObject("common", &go).AddComponent<engine::SpriteRenderer>();
                return go;
            });
        }
        host = &world.Scenes().GetActiveScene()->CreateObject("Presentation");
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        // Scene builders outlive the world, so the name is given back for tests that register
        // their own.
        engine::SceneRegistry::Unregister("Game");
    }
};

TEST_F(PresentationTest, BackdropFollowsTheSceneKindAndTheLateEmpireLayerTakesTheBlur) {
    auto& bg = host->AddComponent<BackgroundController>();
    // The far layer is loaded rather than built with the component, so frames have to pass before
    // its renderer exists.
    world.Step(2);
    ASSERT_NE(bg.FarRenderer(), nullptr);

    // The blur is chosen before the empire layer exists and applied when it arrives.
    bg.ApplyScene(SceneKind::Fleet);
    EXPECT_TRUE(bg.IsBlur());
    bg.SetEmpireKind(EmpireSideKind::Tessal);
    // The request has been made but the layer is not there yet, so the far picture keeps covering
    // the background until the next step.
    EXPECT_TRUE(bg.FarRenderer()->enabled());
    world.Step();
    ASSERT_NE(bg.EmpireRenderer(), nullptr);
    // With the blur on, the arriving layer leaves only its common picture enabled: far, plain and
    // empire blur are all off.
    EXPECT_FALSE(bg.FarRenderer()->enabled());
    EXPECT_FALSE(bg.EmpireRenderer()->enabled());
    EXPECT_FALSE(bg.EmpireBlurRenderer()->enabled());
    EXPECT_TRUE(bg.CommonLobbyRenderer()->enabled());

    bg.ApplyScene(SceneKind::Main);
    EXPECT_FALSE(bg.IsBlur());
    EXPECT_TRUE(bg.EmpireRenderer()->enabled());
    EXPECT_FALSE(bg.CommonLobbyRenderer()->enabled());
    // Island hides the backdrop by its root, not renderer by renderer, and Hero brings the same
    // root back.
    bg.ApplyScene(SceneKind::Island);
    EXPECT_FALSE(bg.LobbyRoot()->activeSelf());
    bg.ApplyScene(SceneKind::Hero);
    EXPECT_TRUE(bg.LobbyRoot()->activeSelf());

    // The current side and NPC load nothing.
    bg.SetEmpireKind(EmpireSideKind::Tessal);
    bg.SetEmpireKind(EmpireSideKind::NPC);
    world.Step();
    // One build in all: the first Tessal request made it, and neither the repeated Tessal nor NPC
    // added another.
    EXPECT_EQ(empireBuilds, 1);
    EXPECT_EQ(BackgroundController::GetLobbyEmpirePath(EmpireSideKind::Arvon), "bg/bg_lobby_01");
    EXPECT_EQ(BackgroundController::GetLobbyEmpirePath(EmpireSideKind::NPC), "");
    EXPECT_EQ(bg.GetAssetRefOfLobbyEmpire(EmpireSideKind::NPC), "");

    // A second controller removes itself.
    engine::Ref<engine::GameObject> other = &world.Scenes().GetActiveScene()->CreateObject("Other");
    other->AddComponent<BackgroundController>();
    world.Step();
    EXPECT_FALSE(other);
    EXPECT_EQ(BackgroundController::Instance(), &bg);
}

TEST_F(PresentationTest, TransitionShowsItsEffectThenTheBarAndHidesWithTheSameEffect) {
    auto& barGo = world.Scenes().GetActiveScene()->CreateObject("Bar");
    auto& bar = barGo.AddComponent<SceneProgressBar>();
    // The bar starts closed, so that seeing it active later proves the transition opened it.
    bar.Close();
    auto& transition = host->AddComponent<ScreenTransition>();
    transition.m_progressBar = &bar;
    engine::Sprite fleetPicture;
    fleetPicture.name = "trans_fleet";
    transition.m_bgSpriteDefault.name = "trans_default";
    transition.m_bgSpriteList = {{ScreenTransition::TransitioonImage::Fleet, fleetPicture}};
    transition.m_effectTextureList = {{ScreenTransition::EffectTexture::Glow, "glow"}};

    // Hiding while idle only calls back and leaves the bar alone.
    int hidden = 0;
    ScreenTransition::Hide([&] { ++hidden; });
    // The callback has run before Hide returns; no frame was stepped.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(barGo.activeSelf());

    // Mode and picture are picked before Show, which applies them to the effect it starts.
    ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Dissolve);
    ScreenTransition::SetTransitionImage(ScreenTransition::TransitioonImage::Fleet);
    bool shown = false;
    ScreenTransition::Show([&] { shown = true; });
    EXPECT_TRUE(ScreenTransition::IsRunning());
    ScreenTransitionEffect* effect = transition.GetEffect(ScreenTransition::EffectMode::Dissolve);
    EXPECT_TRUE(effect->gameObject().activeSelf());
    // The effect stretches over its host, which covers the screen.
    ASSERT_NE(effect->gameObject().rectTransform(), nullptr);
    // With the anchors in opposite corners, sizeDelta is what is added to the host's size, so zero
    // means an exact fit.
    EXPECT_EQ(effect->gameObject().rectTransform()->anchorMin, (engine::Vector2{0, 0}));
    EXPECT_EQ(effect->gameObject().rectTransform()->anchorMax, (engine::Vector2{1, 1}));
    EXPECT_EQ(effect->gameObject().rectTransform()->sizeDelta, (engine::Vector2{0, 0}));
    EXPECT_EQ(effect->GetImage()->sprite()->name, "trans_fleet");
    EXPECT_EQ(effect->Texture(), "");
    // Halfway check: after 0.3 seconds the factor lies between 0.1 and 0.9 and the callback has
    // not run, though IsShow is already true. Another 0.3 seconds completes the cover.
    world.Advance(0.3);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(ScreenTransition::IsShow());
    // The picture fades in with the factor, so a renderer shows the cover as far as it has come.
    EXPECT_GT(effect->Factor(), 0.1f);
    EXPECT_LT(effect->Factor(), 0.9f);
    EXPECT_FLOAT_EQ(effect->GetComponent<engine::CanvasGroup>()->alpha(), effect->Factor());
    world.Advance(0.3);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(effect->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    // The bar comes up only once the cover is complete, so it never appears over a half-hidden
    // scene.
    EXPECT_TRUE(barGo.activeSelf());

    // A mode chosen after the show does not change the effect being hidden.
    ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Color);
    // Unlike the mode, a texture chosen now does reach the effect being hidden, as the "glow"
    // check after Hide shows.
    ScreenTransition::SetEffectImage(ScreenTransition::EffectTexture::Glow);
    ScreenTransition::Hide([&] { ++hidden; });
    // The bar goes at once, while the effect still needs its fade; the second callback waits for
    // that fade to end.
    EXPECT_FALSE(barGo.activeSelf());
    EXPECT_EQ(effect->Texture(), "glow");
    world.Advance(0.6);
    EXPECT_EQ(hidden, 2);
    EXPECT_FLOAT_EQ(effect->GetComponent<engine::CanvasGroup>()->alpha(), 0);
    EXPECT_FALSE(ScreenTransition::IsRunning());
    EXPECT_FALSE(effect->gameObject().activeSelf());

    // The Color mode carries no background picture.
    ScreenTransition::Show({});
    EXPECT_EQ(transition.GetEffect(ScreenTransition::EffectMode::Color)->GetImage()->sprite(), nullptr);

    // Unknown picture kinds fall back to the default sprite.
    ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Fade);
    // Gremlin has no entry in m_bgSpriteList, which holds Fleet alone, so the lookup has to fall
    // back.
    ScreenTransition::SetTransitionImage(ScreenTransition::TransitioonImage::Gremlin);
    ScreenTransition::Show({});
    EXPECT_EQ(transition.GetEffect(ScreenTransition::EffectMode::Fade)->GetImage()->sprite()->name, "trans_default");
}

} // namespace
