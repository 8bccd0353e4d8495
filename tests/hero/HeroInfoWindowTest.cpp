#include "HeroManageFixture.h"

#include "player/TableFixture.h"

#include "hero/HeroInfoSkillView.h"

#include "core/HelperColor.h"
#include "data/HeroTables.h"
#include "player/PlayerInventory.h"

#include "engine/testing/UiTestHelpers.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace herotest {
namespace {

using Norvik::HelperColor;
using Norvik::Hero::HeroInfoStatus;

// The title colour of a row that carries a bonus; kPlain is the colour of one that does not. The
// tests compare them with the labels' colours for equality.
const engine::Color kHighlight = HelperColor::Make("#FF9500", 1.0f);
const engine::Color kPlain = HelperColor::Make("#ffd482", 1.0f);

// Adds readers for the stat blocks, sprites and buttons to the panels' fixture. They read the live
// view, so a result is valid until the next redraw.
class HeroInfoWindowTest : public HeroPanelsTest {
protected:
    // (number, base, bonus, gremlin) of a stat block.
    std::vector<std::string> Block(int index) {
        // Blocks are counted in the view's order, with attack at 0 and leadership at 3. The first
        // text is the total and the other three are its parts, so 60 base, 0 bonus and 8 from the
        // gremlin read "68", "60", "0", "8".
        auto* view = View().StatViews()[static_cast<size_t>(index)];
        return {view->m_number->text(), view->m_option1Desc->text(), view->m_option2Desc->text(), view->m_option3Desc->text()};
    }
    std::vector<engine::Color> TitleColours() {
        std::vector<engine::Color> colours;
        for (auto* view : View().StatViews()) colours.push_back(view->m_title->color());
        return colours;
    }
    static std::string SpriteName(const engine::Image* image) {
        // A missing image, a disabled one and one without a sprite all read "(none)", so a test
        // need not tell them apart.
        return image && image->enabled() && image->sprite() ? image->sprite()->name : std::string("(none)");
    }
    static bool Interactable(engine::Button* button) { return button && button->interactable(); }
};

TEST_F(HeroInfoWindowTest, ShowsTheSelectedHerosLevelStatsSkillsAndPost) {
    OpenWindows();
    Present(9002);
    auto& view = View();
    // Cass: level 12 (from 6600, 1200 a level) with 6900, skill bonus 2, a gremlin of attack 8 and skill 1.
    EXPECT_EQ(Shown(view.m_heroLevel), "Lv 12");
    // The panel shows progress within the level: 6900 - 6600 = 300 of the 1200 this level needs.
    // The slider takes these two numbers as they are, while the image takes the fraction 300 /
    // 1200 = 0.25.
    EXPECT_EQ(Shown(view.m_heroExpNumber), "300 / 1200");
    EXPECT_FALSE(view.m_heroMaxRoot->activeSelf());
    EXPECT_EQ(view.HeroExpSlider()->maxValue(), 1200);
    EXPECT_EQ(view.HeroExpSlider()->value(), 300);
    EXPECT_FLOAT_EQ(view.HeroExpImage()->fillAmount(), 0.25f);
    EXPECT_EQ(Block(0), (std::vector<std::string>{"68", "60", "0", "8"}));
    EXPECT_EQ(Block(1), (std::vector<std::string>{"45", "45", "0", "0"}));
    EXPECT_EQ(Block(2), (std::vector<std::string>{"20", "20", "0", "0"}));
    EXPECT_EQ(Block(3), (std::vector<std::string>{"260", "260", "0", "0"}));
    // Attack stays plain although the gremlin adds 8 to it: the highlight follows the hero's own
    // bonus, which is 0 here, and not the gremlin's share.
    EXPECT_EQ(TitleColours(), (std::vector<engine::Color>{kPlain, kPlain, kPlain, kPlain}));
    auto* attack = view.StatViews()[0];
    EXPECT_EQ(attack->m_title->text(), Term("info_hero_attack"));
    EXPECT_EQ(attack->m_option1Title->text(), Term("info_hero_sub_base"));
    EXPECT_EQ(attack->m_option2Title->text(), Term("info_hero_sub_atk"));
    EXPECT_EQ(attack->m_option3Title->text(), Term("button_gremlin"));
    EXPECT_EQ(SpriteName(attack->m_symbol.Get()), "icon_stat_001");
    EXPECT_EQ(Shown(view.m_skill->m_label), "Broadside Lv14");
    EXPECT_EQ(view.m_skill->m_label->color(), kHighlight) << "the skill bonus marks the skill row";
    EXPECT_FALSE(view.m_skill->m_rarityDeco->activeSelf());
    EXPECT_EQ(Shown(view.m_ability->m_label), "Repeater expert Lv2");
    EXPECT_EQ(view.m_ability->m_label->color(), kPlain);
    EXPECT_TRUE(Interactable(view.BtnSkillUpgrade()));
    EXPECT_TRUE(Interactable(view.BtnAbilityUpgrade()));
    EXPECT_EQ(Shown(view.m_assignName), "(hidden)") << "a hero without a post";
    EXPECT_EQ(SpriteName(view.AssignIcon()), "(none)");
    EXPECT_TRUE(Interactable(view.BtnDismiss()));
    EXPECT_EQ(Shown(view.m_dismissTitle), Term("button_hero_fire"));

    // Edda's attack bonus marks the attack block and adds to its total.
    Present(9003);
    // 18 base + 3 bonus = 21, and a bonus above 0 is what turns the title to the highlight colour.
    EXPECT_EQ(Block(0), (std::vector<std::string>{"21", "18", "3", "0"}));
    EXPECT_EQ(TitleColours(), (std::vector<engine::Color>{kHighlight, kPlain, kPlain, kPlain}));
    EXPECT_EQ(Shown(view.m_skill->m_label), "Ram Lv1");
    EXPECT_TRUE(view.m_skill->m_rarityDeco->activeSelf()) << "the rare skill";
    EXPECT_EQ(Shown(view.m_ability->m_label), "Gunnery master Lv1");

    // A fleet's commander and an island's governor.
    Present(9001);
    EXPECT_EQ(Shown(view.m_assignName), "Cog I");
    EXPECT_EQ(SpriteName(view.m_assignGrade.Get()), "grade_03_01");
    EXPECT_NE(SpriteName(view.AssignIcon()), "(none)");
    // The post's icon is scaled by kind: 0.95 for a fleet here and 0.85 for the island below.
    EXPECT_FLOAT_EQ(view.AssignIcon()->transform().localScale().x, 0.95f);
    EXPECT_EQ(TitleColours(), (std::vector<engine::Color>{kPlain, kPlain, kPlain, kHighlight})) << "a leadership bonus";
    Present(9004);
    EXPECT_EQ(Shown(view.m_assignName), "Home Isle");
    EXPECT_EQ(SpriteName(view.m_assignGrade.Get()), "grade_01_02");
    EXPECT_FLOAT_EQ(view.AssignIcon()->transform().localScale().x, 0.85f);
}

TEST_F(HeroInfoWindowTest, NoSelectionClearsTheViewAndSwitchesItsButtonsOff) {
    OpenWindows();
    Present(9002);
    // Comes after a hero has been drawn, so the checks below show that old values are cleared and
    // not merely that the panel starts empty.
    PlayerSelect::Instance().Hero.SetValueAndForceNotify(nullptr);
    World().Step();
    auto& view = View();
    EXPECT_EQ(Shown(view.m_heroLevel), "Lv");
    EXPECT_EQ(Shown(view.m_heroExpNumber), "(hidden)");
    EXPECT_FALSE(view.m_heroMaxRoot->activeSelf());
    // With no hero the slider's range is empty too, so no remainder of the old 1200 is left.
    EXPECT_EQ(view.HeroExpSlider()->maxValue(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Block(i)[0], "0");
    EXPECT_EQ(TitleColours(), (std::vector<engine::Color>{kPlain, kPlain, kPlain, kPlain}));
    EXPECT_EQ(Shown(view.m_skill->m_label), "(hidden)");
    EXPECT_EQ(Shown(view.m_ability->m_label), "(hidden)");
    EXPECT_FALSE(view.m_skill->m_icon->gameObject().activeSelf());
    EXPECT_FALSE(Interactable(view.BtnSkillUpgrade()));
    EXPECT_FALSE(Interactable(view.BtnAbilityUpgrade()));
    EXPECT_FALSE(Interactable(view.BtnDismiss()));
    EXPECT_FALSE(Interactable(view.BtnAssign()));

    // A hero the store no longer has reads as none; the assignment button stays off with a hero again.
    auto gone = std::make_shared<Norvik::Player::PlayerHeroInfo>(*Hero(9003));
    gone->uid = 4242;
    PlayerSelect::Instance().Hero.SetValueAndForceNotify(gone);
    World().Step();
    EXPECT_EQ(Shown(view.m_heroLevel), "Lv");
    // A stored hero again: the dismiss button has to come back on, which separates buttons
    // switched off for want of a hero from the one that stays off.
    PlayerSelect::Instance().Hero.SetValueAndForceNotify(Hero(9003));
    World().Step();
    EXPECT_TRUE(Interactable(view.BtnDismiss()));
    EXPECT_FALSE(Interactable(view.BtnAssign())) << "the assignment area is only a picture here";
}

TEST_F(HeroInfoWindowTest, AtTheLevelCapTheMarkerReplacesTheExperience) {
    OpenWindows();
    // Two rows with the same up_exp are loaded before the hero is drawn, so the level is the
    // difference that matters between the two halves of the test.
    Norvik::Testing::LoadRows<Norvik::HeroLevelTable>(R"([{"level": 39, "exp": 70000, "up_exp": 4000},
        {"level": 40, "exp": 74000, "up_exp": 4000}])");
    // This is the stored record itself and not a copy. Its level and experience are changed in
    // place, and the panel sees them at the next draw.
    auto hero = Hero(9007);
    hero->level = 40;
    hero->exp = 74000 + 3990;
    Present(9007);
    EXPECT_TRUE(View().m_heroMaxRoot->activeSelf());
    EXPECT_EQ(Shown(View().m_heroMaxLabel), Term("info_max_lv"));
    EXPECT_EQ(Shown(View().m_heroExpNumber), "(hidden)");
    hero->level = 39;
    hero->exp = 70000 + 3990;
    // The selection already holds this very record, so the notice is forced to get a redraw after
    // the change in place.
    PlayerSelect::Instance().Hero.SetValueAndForceNotify(hero);
    World().Step();
    EXPECT_FALSE(View().m_heroMaxRoot->activeSelf()) << "only the hero level cap has the marker";
    EXPECT_EQ(Shown(View().m_heroExpNumber), "3990 / 4000");
}

// HeroStat in PlayerSelect holds the open block, or null when none is open. Pressing attack sets
// it to attack, pressing defence replaces it and so closes attack, and pressing defence again sets
// it to null.
TEST_F(HeroInfoWindowTest, OneStatBlockOpensAtATimeAndATouchClosesIt) {
    OpenWindows();
    Present(9002);
    auto& view = View();
    HeroInfoStatus* blocks[] = {view.m_statAttack.Get(), view.m_statDefense.Get()};
    auto isOpen = [](HeroInfoStatus* block) { return block->View()->m_descObject->activeSelf(); };
    ASSERT_TRUE(Press(blocks[0]->View()->m_expendButton.Get()));
    EXPECT_EQ(PlayerSelect::Instance().HeroStat.Value().Get(), blocks[0]);
    EXPECT_TRUE(isOpen(blocks[0]));
    EXPECT_EQ(Shown(blocks[0]->View()->m_desc), Term("info_hero_attack"));
    EXPECT_EQ(Shown(blocks[0]->View()->m_option3Desc), "8");
    ASSERT_TRUE(Press(blocks[1]->View()->m_expendButton.Get()));
    EXPECT_FALSE(isOpen(blocks[0]));
    EXPECT_TRUE(isOpen(blocks[1]));
    ASSERT_TRUE(Press(blocks[1]->View()->m_expendButton.Get()));
    EXPECT_FALSE(isOpen(blocks[1]));
    EXPECT_EQ(PlayerSelect::Instance().HeroStat.Value().Get(), nullptr);

    // A touch on the open block itself closes it.
    ASSERT_TRUE(Press(blocks[0]->View()->m_expendButton.Get()));
    ASSERT_TRUE(isOpen(blocks[0]));
    // Taps the block's own object and not its expand button, which is a second way to close it.
    ASSERT_TRUE(engine::testing::Tap(World(), blocks[0]->gameObject()));
    EXPECT_FALSE(isOpen(blocks[0]));
    EXPECT_EQ(PlayerSelect::Instance().HeroStat.Value().Get(), nullptr);
}

// Both quotes are refused with 641, yet the outcomes differ: the skill still gets its popup, at
// top level and with OK off, while the ability gets a toast and no popup.
TEST_F(HeroInfoWindowTest, ASkillAtTheTopOpensThePopupWithoutAQuoteAndAnAbilityAtTheTopToastsItsStatus) {
    OpenWindows();
    // Gudrun: skill 15, ability 3; the sample quotes neither.
    Present(9005);
    ASSERT_TRUE(Press(View().BtnSkillUpgrade()));
    auto* popup = ShownUpgrade();
    ASSERT_NE(popup, nullptr) << "641 still opens the popup";
    EXPECT_EQ(CountMethod("query HeroCost_SkillUpgrade 641"), 1);
    // No quote arrived, so the cost is empty; the popup then shows 0 gold and its top-level
    // marker.
    EXPECT_FALSE(popup->GetCost().has_value());
    EXPECT_TRUE(popup->GetView()->m_maxLevel->activeSelf());
    EXPECT_FALSE(popup->IsOkEnabled());
    EXPECT_EQ(Shown(popup->GetView()->m_goldNum), "0");
    ASSERT_TRUE(Press(popup->GetView()->m_closeButton.Get()));
    // The popup is given time to go away before it is checked; the ability's half of the test
    // relies on it being hidden.
    PumpFor(0.6);
    EXPECT_FALSE(popup->IsShow());

    ASSERT_TRUE(Press(View().BtnAbilityUpgrade()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("query HeroCost_AbilityUpgrade 641"), 1);
    EXPECT_TRUE(Toasted(StatusText(641)));
    EXPECT_FALSE(popup->IsShow()) << "any other refusal opens nothing";
}

// Two heroes; Brann's skill and ability can rise. Ingrid's skill quote went missing.
class HeroManageFlowTest : public HeroPanelsTest {
protected:
    // Replaces the sample's roster. 9101 has skill level 3 and 9102 skill level 2, which are the
    // levels the quotes below are keyed by.
    std::string Heroes() const override {
        return R"({"hero": [
  {"uid": 9101, "img_idx": 1021, "status": "N", "assign_id": 0, "level": 4, "exp": 700, "job": 101, "effect": 1, "effect_val": 2,
   "grade": 2, "attack": 30, "defence": 20, "govern": 10, "leadership": 140, "ability": 101, "ability_lvl": 1, "ability_val": 10,
   "skill": 1, "skill_lvl": 3, "locked_sell": 0},
  {"uid": 9102, "img_idx": 1081, "status": "N", "assign_id": 0, "level": 2, "exp": 150, "job": 105, "effect": 1, "effect_val": 1,
   "grade": 1, "attack": 12, "defence": 10, "govern": 6, "leadership": 60, "ability": 105, "ability_lvl": 1, "ability_val": 10,
   "skill": 1, "skill_lvl": 2, "locked_sell": 0}]})";
    }
    std::string ExtraReplies() const override {
        // Keyed by the present skill level: 9101 at 3 is quoted 300 gold and three of item 300,
        // while 9102 at 2 gets null in place of a cost.
        return R"({"HeroCost_SkillUpgrade": {"levels": {"2": null, "3": {"gold": 300, "item_id": 300, "item_cnt": 3}}}})";
    }

    // The dismiss button, then OK on the question.
    void Dismiss() {
        // Acts on the selected hero and does not judge the reply, so it serves for the refused
        // dismissal as well as for the accepted ones.
        ASSERT_TRUE(Press(View().BtnDismiss()));
        std::string note;
        ASSERT_TRUE(Shows(Confirm(), &note));
        EXPECT_EQ(note, Term("popup_msg_hero_fire"));
        ASSERT_TRUE(Press(Confirm()->GetBtnOk()));
        ASSERT_TRUE(PumpSettled());
    }
};

// One long session in which each step starts from the state the last one left, and the call counts
// add up over the whole test. A step that is moved or inserted changes the numbers expected after
// it.
TEST_F(HeroManageFlowTest, LockUpgradeTheSkillAndTheAbilityThenDismissBothHeroesBackToTheDashboard) {
    OpenWindows();
    Present(9101);
    ASSERT_EQ(Listed(), (std::vector<std::int64_t>{9102, 9101}));
    EXPECT_EQ(own->GetView()->m_slotCount->text(), "2/30");

    // Locked, the hero is refused dismissal with the status's own text.
    ASSERT_TRUE(Press(Cell(9101)->BtnLock()));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Hero(9101)->locked_sell, 1);
    Dismiss();
    // The question was asked and confirmed before this, so the lock is enforced by the server's
    // 654 and not by a disabled button.
    EXPECT_EQ(CountMethod("mutation Hero_Fire 654"), 1);
    EXPECT_TRUE(Toasted(StatusText(654)));
    EXPECT_NE(Hero(9101), nullptr);
    EXPECT_EQ(Listed().size(), 2u);
    ASSERT_TRUE(Press(Cell(9101)->BtnLock()));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Hero(9101)->locked_sell, 0);

    // The skill: the popup shows level 3 against 4 and what 4 costs; OK raises it once.
    ASSERT_TRUE(Press(View().BtnSkillUpgrade()));
    auto* popup = ShownUpgrade();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GetCost().has_value());
    EXPECT_EQ(popup->GetCost()->gold, 300);
    auto& upgrade = *popup->GetView();
    EXPECT_EQ(Shown(upgrade.m_title), "Broadside(Lv3)" + Term("popup_title_train"));
    EXPECT_EQ(Shown(upgrade.m_cur.level), "Lv3");
    EXPECT_EQ(Shown(upgrade.m_next.level), "Lv4");
    EXPECT_EQ(Shown(upgrade.m_needItemNum), "3");
    EXPECT_EQ(Shown(upgrade.m_ownItemNum), "30");
    EXPECT_EQ(Shown(upgrade.m_goldNum), "300");
    ASSERT_TRUE(popup->IsOkEnabled());
    ASSERT_TRUE(Press(upgrade.m_okButton.Get()));
    EXPECT_FALSE(Press(upgrade.m_okButton.Get())) << "OK takes one press";
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Hero_Skill_Upgrade 100"), 1);
    EXPECT_EQ(Hero(9101)->skill_lvl, 4);
    // The cost is taken from the stored items: 30 - 3 = 27.
    EXPECT_EQ(Norvik::Player::PlayerInventory::Instance().GetNumberById(300), 27);
    EXPECT_TRUE(Toasted(engine::text::Format(Term("toast_result_upgrade"), "Broadside", 4)));
    EXPECT_EQ(Shown(View().m_skill->m_label), "Broadside Lv4") << "the window redrew from the forced publication";

    // The ability, during the training tutorial: its own call.
    StepTutorial tutorial;
    // While a tutorial with this id is set, the ability upgrade goes out as a call of its own
    // name. The link is given the address of a local, so it is cleared again below once the reply
    // is in.
    tutorial.id = 1121;
    Norvik::TutorialManagerLink::Set(&tutorial);
    info->OnClick_Ability_Upgrade();
    popup = ShownUpgrade();
    ASSERT_NE(popup, nullptr);
    // The reference taken when the skill popup opened is still used here, which works because one
    // popup serves both upgrades. The ability's title carries no level, unlike the skill's.
    EXPECT_EQ(Shown(upgrade.m_title), "Repeater expert" + Term("popup_title_train"));
    EXPECT_EQ(Shown(upgrade.m_cur.level), "Lv1");
    EXPECT_EQ(Shown(upgrade.m_next.level), "Lv2");
    EXPECT_EQ(Shown(upgrade.m_goldNum), "200");
    ASSERT_TRUE(Press(upgrade.m_okButton.Get()));
    ASSERT_TRUE(PumpSettled());
    Norvik::TutorialManagerLink::Set(nullptr);
    EXPECT_EQ(CountMethod("mutation Tutorial_Hero_Ability_Upgrade 100"), 1);
    // The usual call must not go out beside the tutorial's, or the ability would be raised twice.
    EXPECT_EQ(CountMethod("mutation Hero_Ability_Upgrade 100"), 0);
    EXPECT_EQ(Hero(9101)->ability_lvl, 2);
    EXPECT_TRUE(Toasted(engine::text::Format(Term("toast_result_upgrade"), "Repeater expert", 2)));
    EXPECT_EQ(Shown(View().m_ability->m_label), "Repeater expert Lv2");

    // Dismissed, the hero leaves the list and the first one left is the selection.
    Dismiss();
    EXPECT_EQ(CountMethod("mutation Hero_Fire 100"), 1);
    EXPECT_TRUE(Toasted(Term("popup_msg_hero_fire_result")));
    EXPECT_EQ(Hero(9101), nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{9102}));
    // The dismissed hero was the selected one, so the selection has to move: 9102 is first in what
    // is left, and the panel shows its level 2.
    EXPECT_EQ(SelectedUid(), 9102);
    ASSERT_NE(Cell(9102), nullptr);
    EXPECT_TRUE(Cell(9102)->IsSelected());
    EXPECT_EQ(Shown(View().m_heroLevel), "Lv 2");
    EXPECT_EQ(own->GetView()->m_slotCount->text(), "1/30");
    EXPECT_EQ(backs, 0);

    // Ingrid's skill quote came without its cost: the unknown failure, no popup.
    ASSERT_TRUE(Press(View().BtnSkillUpgrade()));
    ASSERT_TRUE(PumpSettled());
    // Both quotes were answered with 100, the first for 9101 and this one for 9102. The request
    // itself succeeded, and the missing cost is what leads to the toast of status 11.
    EXPECT_EQ(CountMethod("query HeroCost_SkillUpgrade 100"), 2);
    EXPECT_TRUE(Toasted(StatusText(11)));
    EXPECT_FALSE(info->GetUpgrade()->IsShow());

    // The last hero dismissed: the list is empty and the view goes back to the dashboard.
    Dismiss();
    EXPECT_EQ(CountMethod("mutation Hero_Fire 100"), 2);
    EXPECT_TRUE(Listed().empty());
    // With an empty list there is no first cell to select, and null is the answer.
    EXPECT_EQ(own->SelectFirstOne(), nullptr);
    // Going back is tied to the empty list: after the first dismissal, with one hero left, the
    // count was still 0.
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(own->GetView()->m_slotCount->text(), "0/30");
}

} // namespace
} // namespace herotest
