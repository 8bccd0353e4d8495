/*
 * Plays one gremlin on a bare canvas, without a server, and checks which animation and voice run
 * as it idles, is touched, stopped and despawned. `SetUp` builds the scene, pool, skeleton, touch
 * area and voice clips by hand; the tests then read the result through `Body` and `Voice`.
 * Singletons are reset on both sides of a test, since the pool and the voice manager are shared.
 */
#include "gremlin/GremlinSingle.h"

#include "core/GameController.h"
#include "core/SingletonRegistry.h"
#include "core/SoundPlayers.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

namespace {

using namespace Norvik;
using Norvik::Gremlin::GremlinSingle;

// Gremlin 2034 with an idle loop and one emotion of 0.5 s, its head a touch area, on a canvas.
struct GremlinSingleTest : ::testing::Test {
    engine::testing::TestWorld world;
    GremlinSingle* gremlin = nullptr;
    engine::SkeletonGraphic* graphic = nullptr;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::InitState(5);
        engine::SceneRegistry::Register("GremlinTest", [](engine::Scene&) {});
        auto* scene = world.Scenes().LoadScene("GremlinTest");
        world.Service<engine::Screen>().SetSize(1920, 1080);
        auto& canvas = scene->CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& controller = scene->CreateObject("GameController").AddComponent<GameController>();

        // The pool has to exist before the last test despawns the gremlin into it.
        SinglePoolManager::CreatePool(SinglePoolKind::Gremlin, SinglePoolManager::kGremlinCapacity);
        auto& go = scene->CreateUIObject("gremlin_2034", &canvas);
        go.rectTransform()->sizeDelta = {400, 400};
        graphic = &go.AddComponent<engine::SkeletonGraphic>(engine::SkeletonData::FromJson(
            R"({"animations": {"idle": {"duration": 1}, "joy": {"duration": 0.5}}})"));
        gremlin = &go.AddComponent<GremlinSingle>();
        gremlin->SetKind(SinglePoolKind::Gremlin);
        // The id comes from the object's name: gremlin_2034 gives 2034, so the name has to be set
        // before this call.
        gremlin->ApplyNameAndId();
        go.AddComponent<SingleDespawn>();
        auto& head = scene->CreateUIObject("Head", &go);
        head.rectTransform()->sizeDelta = {200, 100};
        // The image is fully transparent and only gives the button an area to touch.
        head.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
        head.AddComponent<engine::Button>();
        gremlin->SetSkeletonGraphic(graphic);
        gremlin->SetAnimations("idle", {"joy"});
        gremlin->SetHead(&head);
        // The clips carry 203 for gremlin 2034, its id without the last digit, so gremlins that
        // differ only in that digit share their voices.
        VoiceManager::Instance()->Setup({}, {}, {}, {engine::AudioClip::Create("gremlin_203_emotion1", 1), engine::AudioClip::Create("gremlin_203_joy", 1)});
        world.Step();
        controller.EnableButtonClicksByForce();
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("GremlinTest");
    }

    // Reads track 0, and gives an empty string when nothing plays on it.
    std::string Body() const {
        auto* entry = graphic->AnimationState().GetCurrent(0);
        return entry ? entry->Animation().Name : std::string();
    }
    // A clip counts only while it is playing, so a stopped voice reads as an empty string.
    static std::string Voice() {
        auto* source = VoiceManager::Instance()->Source();
        return source && source->isPlaying() && source->clip() ? source->clip()->name() : std::string();
    }
};

TEST_F(GremlinSingleTest, IdleLoopsWithTheFirstEmotionVoiceOfItsKind) {
    EXPECT_EQ(gremlin->GetId(), 2034);
    gremlin->Play(GremlinSingle::SituationKind::Idle);
    EXPECT_EQ(Body(), "idle");
    EXPECT_TRUE(graphic->AnimationState().GetCurrent(0)->Loop);
    EXPECT_EQ(Voice(), "gremlin_203_emotion1");
}

TEST_F(GremlinSingleTest, ASecondTouchDuringAnEmotionDoesNothingUntilTheEmotionEnds) {
    gremlin->SetInteractable(true);
    ASSERT_TRUE(engine::testing::Tap(world, *gremlin->Head()));
    EXPECT_EQ(Body(), "joy");
    EXPECT_EQ(Voice(), "gremlin_203_joy");
    EXPECT_FALSE(gremlin->Interactable());
    // The entry is kept by address: starting "joy" again would have the same name, but be another
    // entry.
    auto* first = graphic->AnimationState().GetCurrent(0);

    // Silenced first, so any voice heard after the second touch must come from that touch.
    VoiceManager::Stop();
    ASSERT_TRUE(engine::testing::Tap(world, *gremlin->Head()));
    EXPECT_EQ(graphic->AnimationState().GetCurrent(0), first) << "the emotion was not started again";
    EXPECT_EQ(Voice(), "");

    // The emotion lasts 0.5 s, so 0.6 s carries it past its end and back into the idle loop.
    world.Advance(0.6);
    EXPECT_TRUE(gremlin->Interactable());
    EXPECT_EQ(Body(), "idle");
    EXPECT_TRUE(graphic->AnimationState().GetCurrent(0)->Loop);

    // Stopped (and so disabled) it takes no touch; despawned it waits in the gremlin pool.
    gremlin->Stop();
    EXPECT_FALSE(gremlin->Interactable());
    // The tap still lands on the head; it is the gremlin that ignores it.
    ASSERT_TRUE(engine::testing::Tap(world, *gremlin->Head()));
    EXPECT_EQ(Body(), "idle");
    // Turned on again first, so that the false below is the work of `Despawn` and not left over
    // from `Stop`.
    gremlin->SetInteractable(true);
    gremlin->Despawn();
    EXPECT_FALSE(gremlin->Interactable());
    EXPECT_TRUE(SinglePoolManager::GetPool(SinglePoolKind::Gremlin)->ExitsId(2034));
}

} // namespace
