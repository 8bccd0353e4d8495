/*
 * Covers the path from a sprite category and number to a picture on screen, using a small content
 * pack written to disk. The first test checks the naming rules alone; the others share a fixture
 * that writes JSON files and a catalog, then configures the asset system with them. Loads are
 * asynchronous, so a test requests a sprite, steps the world and then looks at the image or the
 * callback. Many checks concern ownership: a handle must be returned when its requester lets go or
 * is destroyed, which shows in whether UnloadUnused can drop the asset. The last test covers the
 * choice of font by language.
 */
#include "core/ResourceAtlas.h"

#include "core/HelperCoroutine.h"
#include "core/LocalizationManager.h"
#include "core/ResourceSingle.h"
#include "core/ResourceSprite.h"
#include "player/PlayerSetting.h"
#include "core/SingletonRegistry.h"
#include "ui/AssetPool.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace Norvik;

namespace {

namespace stdfs = std::filesystem;

TEST(ResourceSprite, NamesAndFoldersOfEachCategory) {
    struct Case { SpriteCategory category; int value; const char* name; };
    // Each category formats its number in its own way. SkillHero keeps the last two digits, so
    // 1234 gives skill_34; Gremlin drops the leading digit, so 1234 gives gremlin_23_4. Science
    // and Hero also change form with the size of the number: Science 7 gives 07, 305 gives 03_05
    // and 12345 gives 12_34_5. A category without a naming rule, or one outside the enum, gives an
    // empty name.
    const Case names[] = {
        {SpriteCategory::Item, 0, "item_unknown"}, {SpriteCategory::Item, 7, "item_0007"},
        {SpriteCategory::SkillHero, 1234, "skill_34"}, {SpriteCategory::Common, 5, ""}, {SpriteCategory::War, 5, ""},
        {SpriteCategory::Hero, 701, "hero_701_1"}, {SpriteCategory::Hero, 805, "npc_805"},
        {SpriteCategory::Hero, 12345, "hero_012_34_5"}, {SpriteCategory::Gremlin, 1234, "gremlin_23_4"},
        {SpriteCategory::Science, 7, "science_07"}, {SpriteCategory::Science, 305, "science_03_05"},
        {SpriteCategory::Science, 12345, "science_12_34_5"}, {SpriteCategory::Fleet, 3, "fleet_3"},
        {SpriteCategory::PendantAdv, 4, "item_1914"}, {SpriteCategory::Dialog, 2, "bg_dialog_2_01"},
        {SpriteCategory::Apostle, 12, "npc_0012"}, {static_cast<SpriteCategory>(40), 1, ""}};
    for (const auto& c : names) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResourceSprite::GetResId(c.category, c.value), c.name);
    }
    // Having a name does not imply having a folder: Apostle 12 is named npc_0012 above, yet its
    // path is empty.
    EXPECT_EQ(ResourceSprite::GetPath(SpriteCategory::Apostle), "");
    EXPECT_EQ(ResourceSprite::GetPath(SpriteCategory::Title), "");
    EXPECT_EQ(ResourceSprite::GetPath(static_cast<SpriteCategory>(40)), "");
    EXPECT_EQ(ResourceSprite::GetPath(SpriteCategory::Dialog), "bg");
    EXPECT_EQ(ResourceSprite::GetSingleFullPath(SpriteCategory::Island, 3), "island/island_03");
    // The third argument selects the side's folder. Side 2 gives "tessal"; side 3 has no folder
    // name, so its segment is empty and two slashes meet.
    EXPECT_EQ(ResourceSprite::GetSingleFullPath(SpriteCategory::HeroGrade, 5, 2), "common/tessal/grade_01_05");
    EXPECT_EQ(ResourceSprite::GetSingleFullPath(SpriteCategory::HeroGrade, 5, 3), "common//grade_01_05");
    // Fleet ignores the side and gives the same folder name for all three, which is why the fleet
    // lookups further down share one atlas.
    for (int side : {1, 2, 3}) EXPECT_EQ(ResourceSprite::GetPathEmpireSide(side, SpriteCategory::Fleet, false), "arvon");
    // With true as the last argument the side's name gets a leading underscore, ready to be
    // appended to another name.
    EXPECT_EQ(ResourceSprite::GetPathEmpireSide(2, SpriteCategory::HeroGrade, true), "_tessal");
    EXPECT_EQ(ResourceSprite::GetPathEmpireSide(3, SpriteCategory::HeroGrade, false), "");
}

// A content pack in a temporary folder: atlases, single and localised sprites.
struct ResourceTest : ::testing::Test {
    // The random number keeps this pack apart from folders left by other runs or used by tests
    // running at the same time.
    stdfs::path root = stdfs::temp_directory_path() / ("norvik-res-" + std::to_string(std::random_device{}()));
    engine::testing::TestWorld world;

    // The parent folders are made first because an ofstream does not create them. The stream is a
    // temporary, so the file is flushed and closed when the statement ends and can be read
    // straight afterwards.
    void Write(const std::string& file, const std::string& text) {
        stdfs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        std::string catalog = R"({"assets": [)";
        auto entry = [&](const std::string& address, const std::string& file, const char* kind) {
            catalog += R"({"address": ")" + address + R"(", "file": ")" + file + R"(", "kind": ")" + kind + "\"},";
        };
        Write("atlas/common.json", R"({"sprites": [{"name": "frm_top_01", "width": 8, "height": 8}, {"name": "grade_01_03", "width": 8, "height": 8}]})");
        entry("atlas/common", "atlas/common.json", "atlas");
        // This is the only fleet atlas in the pack, so a ship lookup for any side has to go
        // through it to succeed.
        Write("atlas/fleet_ship_arvon.json", R"({"sprites": [{"name": "fleet_4", "width": 8, "height": 8}]})");
        entry("atlas/fleet_ship_arvon", "atlas/fleet_ship_arvon.json", "atlas");
        Write("atlas/skill.json", R"({"sprites": [{"name": "skill_05", "width": 8, "height": 8}]})");
        entry("atlas/skill", "atlas/skill.json", "atlas");
        Write("single/island/island_03.json", R"({"width": 40, "height": 30})");
        entry("single/island/island_03.png", "single/island/island_03.json", "sprite");
        Write("ko/single/hero_hire/hire_normal.json", R"({"width": 50, "height": 20})");
        entry("ko/single/hero_hire/hire_normal.png", "ko/single/hero_hire/hire_normal.json", "sprite");
        // Shares its file with hire_normal but has its own address, so the two pictures are
        // loaded, held and unloaded independently.
        entry("ko/single/hero_hire/hire_adv.png", "ko/single/hero_hire/hire_normal.json", "sprite");
        // English is the only language with a localization atlas here; the atlas image test relies
        // on Korean having none.
        Write("localization/en.json", R"({"sprites": [{"name": "title_logo", "width": 300, "height": 80}]})");
        entry("localization/en", "localization/en.json", "atlas");
        // Every entry ends with a comma, and JSON allows none after the last one, so it is removed
        // before the list is closed.
        catalog.pop_back();
        Write("catalog.json", catalog + "]}");
        engine::SceneRegistry::Register("ResTest", [](engine::Scene&) {});
        world.Scenes().LoadScene("ResTest");
        // Configuring comes last because the catalog and the files it names must already be on
        // disk.
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure({root, root / "cache", "", {}}));
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        // The flag is static and outlives the fixture. The preload test leaves it on, which would
        // make skill lookups come back empty in later tests.
        Player::PlayerSetting::IsTestMode = false;
        engine::SceneRegistry::Unregister("ResTest");
        engine::platform::Platform::Reset();
        // With an error code, remove_all reports a failed clean-up there instead of throwing out
        // of TearDown.
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }
    engine::AssetSystem& assets() { return world.Service<engine::AssetSystem>(); }
    engine::GameObject& Make(const char* name) { return world.Scenes().GetActiveScene()->CreateUIObject(name); }
    static void Korean() {
        Player::PlayerSetting::SetLang(static_cast<int>(engine::SystemLanguage::Korean));
    }
};

TEST_F(ResourceTest, PreloadClimbsToExactlyAHundredAndMissingAtlasesGiveNoSprites) {
    ResourceAtlas& atlas = *ResourceAtlas::Instance();
    std::vector<float> percents;
    auto run = HelperCoroutine::Start(atlas.DoPreload([&](float p) { percents.push_back(p); }));
    ASSERT_TRUE(world.RunUntil([&] { return !run.IsRunning(); }, 200));
    ASSERT_FALSE(percents.empty());
    // Progress may repeat a value but must not fall, and the last report has to be 100.
    for (size_t i = 1; i < percents.size(); ++i) EXPECT_GE(percents[i], percents[i - 1]);
    EXPECT_FLOAT_EQ(percents.back(), 100.0f);

    EXPECT_TRUE(atlas.GetCommon("frm_top_01").has_value());
    // The number 3 has a single grade sprite in the pack, grade_01_03, so this lookup and the next
    // one by number both depend on it.
    EXPECT_TRUE(atlas.GetHeroGrade("grade_01_03").has_value());
    EXPECT_TRUE(atlas.GetIslandGrade(3).has_value());
    EXPECT_FALSE(atlas.GetCommon("nope").has_value());
    // Both sides' ships come from the first side's atlas.
    EXPECT_EQ(atlas.GetFleetShip(4, 1), atlas.GetFleetShip(4, 2));
    // Needed beside the comparison above, which two empty results would also pass.
    EXPECT_TRUE(atlas.GetFleetShip(4, 2).has_value());
    EXPECT_FALSE(atlas.GetHero(1001).has_value());  // that atlas is not in the pack
    EXPECT_FALSE(atlas.ExitsHero(1001));
    // Only the last two digits count, so 105 becomes skill_05, the one sprite in the skill atlas.
    EXPECT_TRUE(atlas.GetSkill(SpriteCategory::SkillHero, 105).has_value());
    // The number 5 would fit the same sprite, but Item is not a skill category and gets nothing.
    EXPECT_FALSE(atlas.GetSkill(SpriteCategory::Item, 5).has_value());
    Player::PlayerSetting::IsTestMode = true;
    // The same call succeeded three lines earlier; test mode alone makes it come back empty.
    EXPECT_FALSE(atlas.GetSkill(SpriteCategory::SkillHero, 105).has_value());
}

TEST_F(ResourceTest, SingleSpritesReachOnlyLiveRequesters) {
    auto& alive = Make("Alive").AddComponent<engine::Image>();
    auto& doomed = Make("Doomed").AddComponent<engine::Image>();
    std::vector<std::string> got;
    ResourceSingle::Instance().LoadAsync(&alive, SpriteCategory::Island, 3, [&](const engine::Sprite* s) { got.push_back(s ? s->name : "null"); });
    ResourceSingle::Instance().LoadAsync(&doomed, SpriteCategory::Island, 3, [&](const engine::Sprite*) { got.push_back("doomed"); });
    ResourceSingle::Instance().LoadAsync(&alive, "island/island_99", [&](const engine::Sprite* s) { got.push_back(s ? s->name : "null"); });
    // Destroyed after its request but before the world steps, so the answer finds no requester and
    // the callback must stay silent.
    engine::Destroy(&doomed.gameObject());
    world.Step(3);
    // The live image gets one call per request, and a sprite that cannot be found still calls
    // back, with null. "doomed" must not appear in the list.
    EXPECT_EQ(got, (std::vector<std::string>{"island_03", "null"}));
    // Every handle went back once its callback had run.
    assets().UnloadUnused();
    // UnloadUnused drops only assets that no handle holds, so a handle kept for the destroyed
    // requester would leave the sprite loaded.
    EXPECT_FALSE(assets().IsLoaded("single/island/island_03.png"));

    // The routine form ends even when its requester is gone.
    auto& gone = Make("Gone").AddComponent<engine::Image>();
    bool called = false;
    auto run = HelperCoroutine::Start(ResourceSingle::Instance().DoLoadAsync(&gone, SpriteCategory::Island, 3, [&](const engine::Sprite*) { called = true; }));
    engine::Destroy(&gone.gameObject());
    // A caller may be waiting on this routine, so it has to finish within a few steps even though
    // its callback is skipped.
    EXPECT_TRUE(world.RunUntil([&] { return !run.IsRunning(); }, 5));
    EXPECT_FALSE(called);
}

TEST_F(ResourceTest, ASingleImageHoldsOneSpriteAndLetsItGo) {
    auto& go = Make("Picture");
    auto& image = go.AddComponent<engine::Image>();
    auto& single = go.AddComponent<ResourceSingleImage>();
    // The target is set before the load, so the arriving sprite has an image to go to.
    single.SetTarget(&image);
    // The sprite's file gives 40 by 30, and with true the image's rectangle takes that size, as
    // checked below.
    single.LoadAsync(SpriteCategory::Island, 3, true);
    world.Step(2);
    ASSERT_TRUE(single.IsLoaded());
    EXPECT_EQ(image.sprite()->name, "island_03");
    EXPECT_TRUE(image.enabled());
    EXPECT_EQ(image.rectTransform().sizeDelta, (engine::Vector2{40, 30}));

    single.LoadAsync("island/missing", false);  // a failure changes nothing
    world.Step(2);
    EXPECT_EQ(image.sprite()->name, "island_03");

    single.ReleaseAsset();
    EXPECT_FALSE(single.IsLoaded());
    // Releasing clears the sprite as well as the handle, so the image does not go on pointing at
    // an asset that may now be unloaded.
    EXPECT_EQ(image.sprite(), nullptr);
    EXPECT_FALSE(image.enabled());
    assets().UnloadUnused();
    EXPECT_FALSE(assets().IsLoaded("single/island/island_03.png"));
}

// Two screens showing worded pictures.
class HireScreen : public LocalizationImage {
public:
    engine::Image* image = nullptr;
    int completed = 0;
    // Counts every finished load, including those whose picture was not found.
    void Load(const std::string& resId) { LoadAsync(image, resId, [this] { ++completed; }); }
};

TEST_F(ResourceTest, EachScreenReleasesOnlyItsOwnLocalisedPictures) {
    Korean();
    // The prefix is the first folder of the address: hero_hire/hire_normal is looked up as
    // ko/single/hero_hire/hire_normal.png.
    EXPECT_EQ(ResourceLocalizationSingle::Prefix(), "ko");
    auto& first = Make("First").AddComponent<HireScreen>();
    first.image = &first.gameObject().AddComponent<engine::Image>();
    auto& second = Make("Second").AddComponent<HireScreen>();
    second.image = &second.gameObject().AddComponent<engine::Image>();
    first.Load("hero_hire/hire_normal");
    second.Load("hero_hire/hire_adv");
    second.Load("hero_hire/missing");
    world.Step(2);
    auto& store = ResourceLocalizationSingle::Instance();
    EXPECT_EQ(store.HandleCount(&first), 1u);
    // The second screen asked for two pictures, but the missing one leaves no handle behind, so
    // the count is 1 and not 2.
    EXPECT_EQ(store.HandleCount(&second), 1u);
    EXPECT_EQ(second.completed, 2);  // a missing picture still completes
    EXPECT_FALSE(second.image->enabled());  // and leaves its image off
    EXPECT_EQ(first.image->sprite()->name, "hire_normal");
    // The test never adds this component; it arrives on the image's object as part of the load.
    EXPECT_NE(first.image->GetComponent<AutoImageSpriteToNull>(), nullptr);

    first.ReleaseAssets();
    EXPECT_TRUE(first.IsReleased());
    EXPECT_EQ(store.HandleCount(&first), 0u);
    EXPECT_EQ(store.HandleCount(&second), 1u);  // the other screen keeps its picture
    // Releasing again with nothing left must be harmless and must not take handles belonging to
    // another owner.
    first.ReleaseAssets();
    EXPECT_EQ(store.HandleCount(&second), 1u);
    assets().UnloadUnused();
    EXPECT_FALSE(assets().IsLoaded("ko/single/hero_hire/hire_normal.png"));
    // Still held by the second screen, so the same UnloadUnused call that dropped hire_normal has
    // to leave this one.
    EXPECT_TRUE(assets().IsLoaded("ko/single/hero_hire/hire_adv.png"));

    // A load answering after its screen was destroyed is let go at once.
    second.Load("hero_hire/hire_normal");
    engine::Destroy(&second.gameObject());
    world.Step(2);
    // Without an argument the count covers all owners, so this also proves that hire_adv, held
    // since the first loads, went with its screen.
    EXPECT_EQ(store.HandleCount(), 0u);
}

TEST_F(ResourceTest, AtlasImageTakesTheLanguagesSpriteOfItsPlaceholderName) {
    auto& go = Make("Logo");
    auto& image = go.AddComponent<engine::Image>();
    engine::Sprite placeholder;
    placeholder.name = "title_logo";
    // The placeholder has to be in place before the component is added, because its sprite name
    // becomes the key to look up.
    image.SetSprite(placeholder);
    auto& localized = go.AddComponent<LocalizationAtlasImage>();
    // The image is switched off as soon as the component is added, so the placeholder is not shown
    // while the real sprite loads.
    EXPECT_FALSE(image.enabled());
    EXPECT_EQ(localized.GetKey(), "localization/en[title_logo]");
    world.Step(3);
    EXPECT_TRUE(localized.IsLoaded());
    EXPECT_TRUE(image.enabled());
    EXPECT_EQ(image.rectTransform().sizeDelta, (engine::Vector2{300, 80}));

    // Korean has no picture atlas in this pack: the image stays off.
    Korean();
    // A fresh object is used because the first one already holds its English sprite.
    auto& other = Make("Other");
    auto& otherImage = other.AddComponent<engine::Image>();
    otherImage.SetSprite(placeholder);
    auto& missing = other.AddComponent<LocalizationAtlasImage>();
    world.Step(3);
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_FALSE(otherImage.enabled());
}

TEST_F(ResourceTest, FontsFollowTheDeviceLanguage) {
    auto device = std::make_shared<engine::platform::RecordingDeviceInfo>();
    engine::platform::Platform::SetDeviceInfo(device);
    struct Case { const char* code; LocalizationManager::LanguageKind kind; const char* numFont; };
    // A Japanese device is given the Kor kind, and with it the same number font as a Korean one.
    const Case cases[] = {{"en", LocalizationManager::LanguageKind::Eng, "font_eng"},
                          {"ja", LocalizationManager::LanguageKind::Kor, "font_kor_medium"},
                          {"ko", LocalizationManager::LanguageKind::Kor, "font_kor_medium"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The manager takes its language from the device when it is created, so each case needs a
        // new manager to see the changed answer.
        SingletonRegistry::ResetAllForTests();
        device->answers.language = c.code;
        auto* manager = LocalizationManager::Instance();
        // One step lets the new manager start up before its language is read.
        world.Step();
        EXPECT_EQ(manager->Language(), c.kind);
        auto& label = Make("Number").AddComponent<engine::Text>();
        label.gameObject().AddComponent<LocalizedText>().m_textType = LocalizedText::TextType::Number;
        EXPECT_EQ(label.font(), c.numFont);
        // The old manager's object is removed and the world stepped, so it is gone before the next
        // case creates its own.
        engine::Destroy(&manager->gameObject());
        world.Step();
    }
    SingletonRegistry::ResetAllForTests();
    auto* manager = LocalizationManager::Instance();
    world.Step();
    // Set directly, since the device code "ja" leads to Kor. Jpn still ends up with
    // font_kor_medium, both for ordinary text and for numbers.
    manager->SetLanguage(LocalizationManager::LanguageKind::Jpn);
    auto& letter = Make("Letter").AddComponent<engine::Text>();
    letter.gameObject().AddComponent<LocalizedText>();
    EXPECT_EQ(letter.font(), "font_kor_medium");
    EXPECT_EQ(manager->GetNumFont(), "font_kor_medium");
}

} // namespace
