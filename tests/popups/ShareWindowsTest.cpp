/*
 * Feeds "#share" texts through PlayerShareReader and hands the resulting records to the hero,
 * gremlin and battle cards, then reads labels and visibility back. Much of the input leaves
 * members out or sets them to zero, because a card must hide a line it has no data for instead of
 * showing an empty one. SetInfo fills a card and may be called again on the same card with another
 * record. The last test reaches the cards through GameCommon and closes them the way a scene
 * change does.
 */
#include "popups/ShareWindows.h"

#include "PopupFixture.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace Norvik::Popups;
using namespace Norvik::Player;

namespace {

struct ShareWindowsTest : popuptest::PopupFixture {
    ShareWindowsTest() : PopupFixture({{"popup_title_battle_share", "Battle"}, {"info_fleet_remain", "Ships left"}}) {}

    // Parses the text and returns its record as the requested type. The checks are EXPECT because
    // an ASSERT cannot be used in a function that returns a value. After a failure a default
    // record comes back, so the test goes on without touching an empty optional.
    template <class T> T Read(std::string_view text) {
        std::optional<PlayerShareCard> card;
        EXPECT_EQ(PlayerShareReader::Read(text, card), PlayerShareReader::Result::Card);
        if (!card) return T{};
        // Gives null when the text's kind produced another record type than the one asked for.
        const T* record = std::get_if<T>(&card->record);
        EXPECT_NE(record, nullptr);
        return record ? *record : T{};
    }
    // A missing object counts as inactive too, so a false result does not tell "hidden" from "not
    // there".
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(ShareWindowsTest, HeroCardWithMissingMembersHidesAbilitySkillAndGremlins) {
    auto& card = ShareHeroWindow::Create(*canvasObject);
    // Only the level and the attack value are given. They print as "Lv7" and "12,345", and the
    // absent name becomes an empty text.
    card.SetInfo(Read<PlayerShareHeroInfo>(R"(#share {"kind":0,"level":7,"statAttack":12345})"), "Hero");
    card.Show({}, true);
    world.Step(2);
    EXPECT_EQ(card.Title()->text(), "Hero");
    EXPECT_EQ(card.m_level->text(), "Lv7");
    EXPECT_EQ(card.m_attack->text(), "12,345");
    EXPECT_EQ(card.m_name->text(), "");
    EXPECT_FALSE(Active(card.m_ability.root));
    EXPECT_FALSE(Active(card.m_skill.root));
    EXPECT_FALSE(card.m_gremlinCombat->gameObject().activeSelf());
    EXPECT_FALSE(card.m_gremlinSupport->gameObject().activeSelf());

    // The open card is filled again, now with just the support image. Each gremlin image depends
    // on its own id, so the combat one stays hidden.
    card.SetInfo(Read<PlayerShareHeroInfo>(R"(#share {"kind":0,"gremlinSupportImageId":2101})"), "Hero");
    EXPECT_FALSE(card.m_gremlinCombat->gameObject().activeSelf());
    EXPECT_TRUE(card.m_gremlinSupport->gameObject().activeSelf());

    ASSERT_TRUE(Tap(*engine::testing::FindByName(card.gameObject(), "BtnClose")));
    world.Advance(1.0);
    EXPECT_FALSE(card.gameObject().activeSelf());
}

TEST_F(ShareWindowsTest, GremlinCardWithoutPendantHidesThePendantLines) {
    auto& card = ShareGremlinWindow::Create(*canvasObject);
    // Type 0 and a missing type both hide an option line. Only the third option has a type, 5, so
    // index 2 is shown with its value 40.
    card.SetInfo(Read<PlayerShareGremlinInfo>(R"(#share {"kind":1,"grade":3,"optionType1":0,"optionType3":5,"optionVal3":40})"),
                 "Gremlin");
    EXPECT_FALSE(Active(card.m_options[0].root));
    EXPECT_FALSE(Active(card.m_options[1].root));
    EXPECT_TRUE(Active(card.m_options[2].root));
    EXPECT_EQ(card.m_options[2].value->text(), "40");
    EXPECT_FALSE(Active(card.m_pendantMain.root));
    EXPECT_FALSE(Active(card.m_pendantOption.root));
    EXPECT_FALSE(card.m_pendant->gameObject().activeSelf());
    const auto green = card.m_cover->color();
    // Grade 3 gives a cover whose green part is 0xb3, or 179 / 255, about 0.70.
    EXPECT_NEAR(green.g, 0xb3 / 255.0f, 1e-3);
    // A refill has to recolour the cover as well, so nothing of grade 3 remains.
    card.SetInfo(Read<PlayerShareGremlinInfo>(R"(#share {"kind":1,"grade":9})"), "Gremlin");
    EXPECT_FLOAT_EQ(card.m_cover->color().r, 1.0f);
}

TEST_F(ShareWindowsTest, BattleCardEscapesNamesAndHidesUnusedRowsAndUnknownCounts) {
    auto& card = ShareBattleWindow::Create(*canvasObject);
    // The attacker has a nickname with markup, a maximum of 0 and no fleets. The defender has
    // valid counts and three fleets: a full one, an empty one and one with a negative maximum.
    const auto info = Read<PlayerShareBattleInfo>(
        R"(#share {"kind":2,"isWin":false,)"
        R"("attackEmpire":{"side":1,"nickName":"<color=red>Boss</color>","shipCur":3,"shipMax":0},)"
        R"("defenseEmpire":{"nickName":"Cap","shipCur":1200,"shipMax":5000},)"
        R"("defenseFleets":[{"heroLv":4,"shipCur":5,"shipMax":10},{},{"shipMax":-1}]})");
    card.SetInfo(info);
    EXPECT_EQ(card.Title()->text(), "Battle");
    // The attacker did not win, so the mark belongs to the defender.
    EXPECT_FALSE(Active(card.m_attack.winMark));
    EXPECT_TRUE(Active(card.m_defense.winMark));
    // Players choose their nicknames, so tags in them must appear as plain characters instead of
    // colouring the label.
    EXPECT_EQ(card.m_attack.name->text(), engine::ui::EscapeRichText("<color=red>Boss</color>"));
    EXPECT_NE(card.m_attack.name->text(), "<color=red>Boss</color>");
    // A maximum of 0 gives no usable ratio, so the counts turn into question marks and the bar is
    // hidden.
    EXPECT_EQ(card.m_attack.ships->text(), "?/?");
    EXPECT_FALSE(card.m_attack.barFill->gameObject().activeSelf());
    EXPECT_EQ(card.m_defense.ships->text(), "1,200/5,000");
    // The bar shows the remaining share: 1200 / 5000 = 0.24.
    EXPECT_FLOAT_EQ(card.m_defense.barFill->fillAmount(), 0.24f);
    EXPECT_EQ(card.m_defense.remainLabel->text(), "Ships left");
    for (const auto& row : card.m_attack.rows) EXPECT_FALSE(row->gameObject().activeSelf());
    // There are always five rows, and three fleets use indexes 0 to 2. The size is asserted first
    // because the lines below index into the vector.
    ASSERT_EQ(card.m_defense.rows.size(), 5u);
    EXPECT_TRUE(card.m_defense.rows[2]->gameObject().activeSelf());
    EXPECT_FALSE(card.m_defense.rows[3]->gameObject().activeSelf());
    EXPECT_EQ(card.m_defense.rows[0]->m_shipCount->text(), "5/10");
    EXPECT_EQ(card.m_defense.rows[0]->m_level->text(), "Lv4");
    // A maximum of -1 is treated as unknown, just like 0.
    EXPECT_EQ(card.m_defense.rows[2]->m_shipCount->text(), "?/?");
}

} // namespace

#include "core/GameCommon.h"
#include "core/GameScene.h"
#include "core/SceneKind.h"
#include "core/SceneLoader.h"

namespace {

TEST_F(ShareWindowsTest, TheGameSceneHoldsTheThreeCardsAndClosesThemOnASceneChange) {
    Norvik::RegisterGameScene();
    auto* game = world.Scenes().LoadScene(Norvik::SceneKindUtil::ToName(Norvik::SceneKind::Game), engine::LoadSceneMode::Additive);
    ASSERT_NE(game, nullptr);
    // One frame is stepped before the instance is looked up.
    world.Step();
    auto* common = Norvik::GameCommon::Instance();
    ASSERT_NE(common, nullptr);
    auto* hero = common->GetShareHeroWindow().Get<ShareHeroWindow>();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(common->GetShareGremlinWindow().Get<ShareGremlinWindow>(), nullptr);
    ASSERT_NE(common->GetShareBattleWindow().Get<ShareBattleWindow>(), nullptr);
    hero->SetInfo({}, "Hero");
    common->GetShareHeroWindow().Show({}, true);
    world.Step(2);
    EXPECT_TRUE(common->GetShareHeroWindow().IsShow());
    common->CloseAllPopups();
    // The card is given a second to finish closing before its state is read.
    world.Advance(1.0);
    EXPECT_FALSE(common->GetShareHeroWindow().IsShow());
}

} // namespace
