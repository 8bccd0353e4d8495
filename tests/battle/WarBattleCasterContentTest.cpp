/*
 * Loads the cut-ins from the sample content through the real asset system and checks that they are
 * complete, ordered and of the right length. Each test gets its own world, scene, canvas and cache
 * folder, and the skill table must be filled before a cut-in is prepared, as the shown names come
 * from it. Loading answers through a callback, so the world is stepped until the result arrives
 * and the skeletons have had some frames. After that a cut-in goes through prepare, play and the
 * wait for its end.
 */
#include "battle/WarBattleCasterBuilder.h"
#include "battle/WarBattleCasterLargeTrackEvent.h"
#include "core/SingletonRegistry.h"
#include "core/SoundPlayers.h"
#include "data/HeroSkillTables.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace Norvik;
using namespace Norvik::War;

// The cut-ins as the sample content pack configures them.
struct WarBattleCasterContentTest : ::testing::Test {
    engine::testing::TestWorld world{0.02f};
    engine::Scene* scene = nullptr;
    engine::GameObject* canvas = nullptr;
    fs::path cache;

    void SetUp() override {
        // Singletons outlive a test, so they are reset before the set-up as well as after it;
        // otherwise the tables and sounds of an earlier test could answer here.
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("CasterContentTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("CasterContentTest");
        canvas = &scene->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        std::random_device rd;
        // The random suffix keeps test processes that run at the same time from sharing, and
        // deleting, each other's cache.
        cache = fs::temp_directory_path() / ("norvik_caster_cache_" + std::to_string(rd()));
        engine::AssetSettings settings;
        settings.contentFolder = ::testsupport::SourceDir() / "content";
        settings.cacheFolder = cache;
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure(settings));
        // The English skill table, for the names the cut-ins show.
        JsonDocumentResult doc;
        auto text = engine::fs::ReadAll(::testsupport::SourceDir() / "content/Table/en/hero_skill.json");
        ASSERT_TRUE(text);
        auto parsed = engine::json::Parse(*text);
        ASSERT_TRUE(parsed);
        doc.value = std::move(*parsed);
        ASSERT_TRUE(HeroSkillTable::Instance().ApplyDocument(doc));
        SfxManager::Instance()->Setup({engine::AudioClip::Create("skill_small", 5), engine::AudioClip::Create("skill_large_01", 5)}, 4);
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("CasterContentTest");
        // With an error code the removal reports a failure instead of throwing, so a file still in
        // use does not fail the test.
        std::error_code ec;
        fs::remove_all(cache, ec);
    }

    WarBattleCasters LoadCasters() {
        std::optional<WarBattleCasters> out;
        // The callback writes into a local, which is why the wait for it is in this function. On a
        // timeout an empty set is returned and the caller's null checks fail; a fatal assertion
        // cannot be used in a function that returns a value.
        WarBattleCasterBuilder::Load(*scene, *canvas, [&](WarBattleCasters c) { out = std::move(c); });
        EXPECT_TRUE(world.RunUntil([&] { return out.has_value(); }, 100));
        world.Step(5);   // the layers' skeletons
        return out.value_or(WarBattleCasters{});
    }
};

TEST_F(WarBattleCasterContentTest, TheSamplePackGivesBothSmallCutInsAndTheOrderedLargeOnes) {
    WarBattleCasters casters = LoadCasters();
    ASSERT_NE(casters.mySmall.Get(), nullptr);
    ASSERT_NE(casters.enemySmall.Get(), nullptr);
    ASSERT_EQ(casters.larges.size(), 3u);
    // Takes the first cut-in in list order that lists the skill, so the order of `larges` decides
    // when several do: 144 is in two lists and gives 1. The result 0 means none.
    auto first = [&](int skillId) {
        for (auto& large : casters.larges)
            if (large->ExitsSkillIds(skillId)) return large->Id();
        return 0;
    };
    EXPECT_EQ(first(44), 1);
    EXPECT_EQ(first(144), 1) << "listed by two: the first";
    EXPECT_EQ(first(244), 2);
    EXPECT_EQ(first(71), 0) << "the small cut-in's";
    for (int i = 0; i < 3; ++i) {
        auto& large = *casters.larges[static_cast<size_t>(i)];
        SCOPED_TRACE(large.Id());
        EXPECT_FALSE(large.gameObject().activeSelf());
        ASSERT_NE(large.Parts().trackEvent.Get(), nullptr);
        // The three large cut-ins use consecutive sounds, 73, 74 and 75 for indexes 0, 1 and 2.
        EXPECT_EQ(static_cast<int>(large.Parts().trackEvent->GetSfxKind()), 73 + i);
        EXPECT_TRUE(large.Parts().sgAniEvent->IsValid());
        EXPECT_TRUE(large.Parts().sgAniNone->IsValid());
    }
    auto& small = *casters.mySmall;
    EXPECT_FALSE(small.gameObject().activeSelf());
    for (auto* layer : {small.Parts().sgLight.Get(), small.Parts().sgUpper.Get(), small.Parts().sgLower.Get()}) EXPECT_TRUE(layer->IsValid());

    // The own small cut-in plays its 2 s banner with the content's events.
    small.Prepare(true, 1011, 71, 1);
    EXPECT_EQ(small.Parts().skillName->text(), "Shield wall");
    EXPECT_TRUE(small.Parts().skillRarity->activeSelf());
    const double smallStart = world.Time().time;
    small.Play();
    world.Advance(0.5);
    EXPECT_TRUE(small.Parts().heroRoot->activeSelf());
    EXPECT_TRUE(small.Parts().skillIconRoot->activeSelf());
    // 200 frames of 0.02 s are 4 s, twice the expected length, so a cut-in that never ends fails
    // here instead of hanging the test.
    ASSERT_TRUE(world.RunUntil([&] { return !small.IsPlaying(); }, 200));
    EXPECT_NEAR(world.Time().time - smallStart, 2.0, 0.1);

    // The first large cut-in, without a figure (no pool in this world): its sound and one 3 s pass.
    auto& large = *casters.larges[0];
    large.Prepare(false, 1011, 44, 1);
    EXPECT_EQ(large.Parts().skillName->text(), "Piercing salvo");
    EXPECT_FALSE(large.Parts().skillRarity->activeSelf());
    // Preparing a large cut-in may take some frames, so it is played only once it reports ready,
    // even when no figure can come.
    ASSERT_TRUE(world.RunUntil([&] { return large.IsPrepared(); }, 30));
    const double start = world.Time().time;
    large.Play();
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::skill_large_01));
    world.Advance(0.5);
    EXPECT_TRUE(large.Parts().heroRoot->activeSelf());
    ASSERT_TRUE(world.RunUntil([&] { return !large.IsPlaying(); }, 300));
    EXPECT_NEAR(world.Time().time - start, 3.0, 0.1);
}

} // namespace
