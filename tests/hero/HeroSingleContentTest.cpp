/*
 * Boots a sample content folder in a test world and checks that its hero figures can be found,
 * loaded and animated. Before each test the fixture sets up the asset system, then loads the aide
 * words and the hero pool, which both tests rely on. One test walks the ids of the hero table plus
 * two aides down to their single animations. The other loads one aide onto a stage and touches it
 * repeatedly.
 */
#include "hero/HeroSingle.h"

#include "core/SinglePool.h"
#include "core/SingletonRegistry.h"
#include "data/ResourceText.h"
#include "data/TableDocumentSource.h"
#include "data/WordsTables.h"
#include "hero/AideSingle.h"
#include "start/PlayScenes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace Norvik;
using Norvik::Hero::AideSingle;
using Norvik::Hero::HeroSingle;

// The sample content pack as the client boots it: its catalogue, its skeletons and its words.
struct HeroSingleContentTest : ::testing::Test {
    engine::testing::TestWorld world;
    fs::path cache;
    fs::path content = ::testsupport::SourceDir() / "content";

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        engine::Random::InitState(3);
        // The scene is built empty; it only has to be active, since the aide test creates its
        // stage object in it.
        engine::SceneRegistry::Register("HeroContentTest", [](engine::Scene&) {});
        world.Scenes().LoadScene("HeroContentTest");
        std::random_device rd;
        // The name draws on the system's random source, not the engine's generator, whose fixed
        // seed would give every run the same folder.
        cache = fs::temp_directory_path() / ("norvik_figure_cache_" + std::to_string(rd()));
        engine::AssetSettings settings;
        settings.contentFolder = content;
        settings.cacheFolder = cache;
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure(settings));
        RegisterPlayScenes();
        ResourceText::Instance().SetDocumentSource(std::make_shared<FolderTableDocumentSource>(content));
        // Both routines are only started here and advance while the wait below steps the world.
        // The pool may still be null during the first steps, so it is tested before its location
        // is asked for.
        world.StartRoutine(AideWordsTable::Instance().DoLoad(0, 100, {}));
        world.StartRoutine(SinglePoolManager::DoPreLoadAsync());
        ASSERT_TRUE(world.RunUntil([] {
            SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Hero);
            return AideWordsTable::Instance().CountOfInfo() > 0 && pool && pool->HasLocation(701);
        }, 100));
    }
    // This runs before the fixture's members are destroyed, so the singletons are reset while the
    // world still exists.
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("HeroContentTest");
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        fs::remove_all(cache, ec);
    }

    // The image ids of the sample hero table.
    std::set<int> SampleHeroIds() const {
        std::set<int> ids;
        auto doc = engine::json::Parse(*engine::fs::ReadAll(content / "Table" / "en" / "hero_name.json"));
        // A document that does not parse or lacks the array leaves the set empty, which the caller
        // must check. Repeated ids collapse into one.
        if (const auto* rows = doc ? engine::json::FindArray(*doc, "heronametable.hero_data") : nullptr) {
            for (const auto& row : *rows) ids.insert(engine::json::GetInt(row, "heroId"));
        }
        return ids;
    }
};

TEST_F(HeroSingleContentTest, EverySampleHeroAndBothAidesHaveASkeletonUnderTheBootsLabels) {
    auto& assets = world.Service<engine::AssetSystem>();
    // The boot asks for the size of each label; a label no entry carries fails that check.
    for (const char* label : {"Spine", "Hero"}) {
        SCOPED_TRACE(label);
        auto size = assets.GetDownloadSizeAsync(label);
        ASSERT_TRUE(world.RunUntil([&] { return size.IsDone(); }, 10));
        EXPECT_TRUE(size.Succeeded());
    }
    auto ids = SampleHeroIds();
    // Checked before the aides are added: afterwards the set could not be empty, and an unread
    // table would pass unnoticed.
    ASSERT_FALSE(ids.empty());
    ids.insert({701, 702});
    SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Hero);
    for (int id : ids) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(pool->HasLocation(id));
        // Id 701, for example, is loaded from "spine/hero_701".
        auto descriptor = assets.LoadAssetAsync<engine::SkeletonDescriptor>("spine/hero_" + std::to_string(id));
        ASSERT_TRUE(world.RunUntil([&] { return descriptor.IsDone(); }, 10));
        ASSERT_TRUE(descriptor.Succeeded());
        auto data = engine::SkeletonData::FromJson(descriptor.Result()->json);
        ASSERT_NE(data, nullptr);
        // Seven animations are required, named "11" to "17", each with a length above zero.
        for (int body = 11; body <= 17; ++body) {
            const auto* animation = data->FindAnimation(std::to_string(body));
            ASSERT_NE(animation, nullptr) << body;
            EXPECT_GT(animation->Duration, 0);
        }
        // Released only after the skeleton has been parsed from the descriptor's text, balancing
        // the load of this round.
        assets.Release(descriptor);
    }
}

TEST_F(HeroSingleContentTest, TheSampleAideIsAHeroFigureThatAnswersTouches) {
    auto& stage = world.Scenes().GetActiveScene()->CreateUIObject("Stage");
    // The callback writes to this local by reference, so the test waits for it before going on.
    bool loaded = false;
    AideSingle::Load(EmpireSideKind::Tessal, &stage.transform(), [&] { loaded = true; }, false);
    ASSERT_TRUE(world.RunUntil([&] { return loaded; }, 30));
    AideSingle* aide = AideSingle::Current();
    ASSERT_NE(aide, nullptr);
    EXPECT_EQ(aide->GetId(), 702);
    EXPECT_NE(Hero::AideSingleLink::Get(), nullptr);
    ASSERT_TRUE(aide->GetSkeletonGraphic() && aide->GetSkeletonGraphic()->IsValid());
    EXPECT_FALSE(aide->AniParamArray().empty());
    EXPECT_EQ(aide->TouchAreas().size(), 3u);
    world.Step();

    // A set ignores order and repeats: touches giving 13, 14, 13 leave {13, 14}. The comparison
    // fails if either name never appears in the sixteen touches or if another one does.
    std::set<std::string> bodies;
    for (int i = 0; i < 16; ++i) {
        aide->Touch_Mid();
        world.Step();
        auto* entry = aide->GetSkeletonGraphic()->AnimationState().GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        bodies.insert(entry->Animation().Name);
    }
    EXPECT_EQ(bodies, (std::set<std::string>{"13", "14"})) << "the sample lines of the body animate";
}

} // namespace
