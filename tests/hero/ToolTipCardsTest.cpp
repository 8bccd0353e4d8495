// The reward tooltips open the hero and gremlin share cards that the persistent "Game" scene makes at
// start-up, not a hook a test set.
#include "ui/ToolTip.h"

#include "core/GameCommon.h"
#include "core/GameScene.h"
#include "core/HelperScreen.h"
#include "core/SceneKind.h"
#include "core/SingletonRegistry.h"
#include "data/GremlinTables.h"
#include "data/HeroSpecialTables.h"
#include "data/InfoTermTable.h"
#include "popups/ShareWindows.h"
#include "support/StartupTexts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace Norvik;

// Wraps literal JSON in the result type the tables accept. A text that does not parse leaves the
// value as it was constructed and raises no failure here.
JsonDocumentResult Doc(std::string_view text) {
    JsonDocumentResult doc;
    auto parsed = engine::json::Parse(text);
    if (parsed.has_value()) doc.value = std::move(parsed.value());
    return doc;
}

// Provides a world with two registered scenes: an empty "Start" for the tooltip and the real
// "Game" scene that makes the cards.
struct ToolTipCardsTest : ::testing::Test {
    engine::testing::TestWorld world{0.05f};
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        testsupport::UseKeysAsStartupTexts();
        world.Service<engine::Screen>().SetSize(static_cast<int>(HelperScreen::WIDTH), static_cast<int>(HelperScreen::HEIGHT));
        RegisterGameScene();
        engine::SceneRegistry::Register("Start", [](engine::Scene&) {});
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        // The scene registry is used through static calls and outlives the fixture, so both names
        // are taken out again for the next test.
        engine::SceneRegistry::Unregister("Start");
        engine::SceneRegistry::Unregister("Game");
    }
};

TEST_F(ToolTipCardsTest, ARewardTooltipOpensTheSharedHeroAndGremlinCardsOfTheGameScene) {
    engine::Scene* start = world.Scenes().LoadScene("Start");
    // Additive loading keeps "Start" alive beside "Game". The tooltip then lives in one scene and
    // the cards in the other, so it has to reach them through GameCommon.
    world.Scenes().LoadScene(SceneKindUtil::ToName(SceneKind::Game), engine::LoadSceneMode::Additive);
    world.Step();
    // The terms arrive after the Game scene has been loaded, yet the card titles below show them,
    // so the titles are filled from the table at a later point than scene start-up.
    InfoTermTable::SetTerms({{"info_hero", "Hero info"}, {"info_gremlin", "Gremlin info"}});
    ASSERT_TRUE(HeroSpecialsTable::Instance().ApplyDocument(Doc(R"({"herospecialdatas":{"herospecialdata":[
        {"id":5,"image":1011,"job":101,"grade":3,"level":7,"att":1234,"def":12,"leadership":13,"skill_id":1,"skill_level":2}]}})")));
    ASSERT_TRUE(GremlinSpecialsTable::Instance().ApplyDocument(Doc(R"({"gremlinspecialdatas":{"gremlinspecialdata":[
        {"id":8,"grade":2,"level":3,"type":1,"num":10,"op1_type":2,"op1_num":20}]}})")));

    auto& go = start->CreateUIObject("RewardTip");
    auto& title = start->CreateUIObject("Title", &go).AddComponent<engine::Text>();
    auto& desc = start->CreateUIObject("Desc", &go).AddComponent<engine::Text>();
    auto& tip = go.AddComponent<ToolTip>(&title, &desc, nullptr);
    world.Step();

    auto* common = GameCommon::Instance();
    ASSERT_NE(common, nullptr);
    // Fetched before the tooltip is used, so the checks below can compare the same card before and
    // after Show.
    auto* heroCard = common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>();
    auto* gremlinCard = common->GetShareGremlinWindow().Get<Popups::ShareGremlinWindow>();
    ASSERT_TRUE(heroCard && gremlinCard);
    EXPECT_FALSE(heroCard->IsShow());

    // The first argument chooses the kind of card, true for a hero and false for a gremlin. The
    // second is the id in the matching specials table, here the hero row with id 5.
    tip.SetPopup(true, 5);
    tip.Show();
    EXPECT_TRUE(heroCard->IsShow());
    EXPECT_EQ(heroCard->Title()->text(), "Hero info");
    EXPECT_EQ(heroCard->m_level->text(), "Lv7");
    // The table holds 1234; the card adds the thousands separator.
    EXPECT_EQ(heroCard->m_attack->text(), "1,234");
    EXPECT_FALSE(tip.IsShown()) << "the card shows, not the tooltip";

    // The same tooltip is switched to the other kind, so nothing from the hero request may stick.
    // Id 8 exists in the gremlin table alone.
    tip.SetPopup(false, 8);
    tip.Show();
    EXPECT_TRUE(gremlinCard->IsShow());
    EXPECT_EQ(gremlinCard->Title()->text(), "Gremlin info");
}

} // namespace
