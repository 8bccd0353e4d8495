/*
 * Checks the panel that compares a governor's reward record with the stored hero of the same uid.
 * The first test covers when that comparison counts as a level-up; the second follows the display
 * from the old values to the new ones and on to the close button. The hero must be in the store
 * before the record is set, because the panel takes the old values from there.
 */
#include "popups/PopupFixture.h"

#include "island/LevelUpHeroPanel.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfo.h"
#include "ui/UIButtonOne.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>

namespace {

using Norvik::Island::LevelUpHeroPanel;
using Norvik::Island::LevelUpHeroPanelView;

struct LevelUpHeroPanelTest : popuptest::PopupFixture {
    LevelUpHeroPanelTest()
        : PopupFixture({{"info_hero_attack", "ATK"}, {"info_hero_defense", "DEF"}, {"info_hero_govern", "GOV"}, {"info_hero_command", "CMD"}}) {}

    // A stored governor at level 10.
    std::shared_ptr<Norvik::Player::PlayerHeroInfo> StoreHero() {
        // These are the "before" values; the gains expected below are the reward's numbers minus
        // these.
        auto hero = std::make_shared<Norvik::Player::PlayerHeroInfo>();
        hero->uid = 55;
        hero->level = 10;
        hero->attack = 100;
        hero->defence = 80;
        hero->govern = 60;
        hero->leadership = 40;
        Norvik::Player::PlayerHero::Instance().AddInfo(hero);
        return hero;
    }
    // The uid must equal that of the stored hero, or the panel finds nothing to compare with. Only
    // the level varies between tests.
    static LevelUpHeroPanel::RewardHero Reward(int level) {
        LevelUpHeroPanel::RewardHero r;
        r.uid = 55;
        r.level = level;
        r.attack = 120;
        r.defence = 70;   // below the stored value: no gain shown
        r.govern = 60;
        r.leadership = 45;
        return r;
    }
};

TEST_F(LevelUpHeroPanelTest, ShowsOnlyARealRiseOfAStoredGovernor) {
    auto& panel = LevelUpHeroPanel::Create(*scene, canvasObject);
    world.Step();
    EXPECT_FALSE(panel.IsLevelUp()) << "no record";
    EXPECT_EQ(panel.HeroId(), 0);
    panel.SetInfo(Reward(12));
    EXPECT_FALSE(panel.IsLevelUp()) << "the hero is not in the store";
    StoreHero();
    // Attack would rise from 100 to 120 here, yet the unchanged level 10 decides that there is no
    // level-up.
    panel.SetInfo(Reward(10));
    EXPECT_FALSE(panel.IsLevelUp()) << "same level, even with other stats";
    panel.SetInfo(Reward(12));
    EXPECT_TRUE(panel.IsLevelUp());
    EXPECT_EQ(panel.HeroId(), 55);
}

TEST_F(LevelUpHeroPanelTest, PlaysBeforeThenAfterAndWaitsForClose) {
    StoreHero();
    auto& panel = LevelUpHeroPanel::Create(*scene, canvasObject);
    world.Step();
    panel.SetInfo(Reward(12));
    auto& view = *panel.GetView();
    // Until the animation runs, both level labels show the stored level, so the new one is not
    // given away early.
    EXPECT_EQ(view.m_levelCur->text(), "Lv10");
    EXPECT_EQ(view.m_levelNext->text(), "Lv10");
    EXPECT_EQ(view.m_descDamage->text(), "ATK 100");

    panel.Show();
    EXPECT_FALSE(view.m_btnCloseOne->gameObject().activeSelf());
    // The flag is shared with the callback, which holds its own reference for as long as the panel
    // keeps it.
    auto done = std::make_shared<bool>(false);
    panel.Play([done] { *done = true; });
    world.Advance(2.0);
    EXPECT_FALSE(*done) << "it waits for the close button";
    EXPECT_TRUE(view.m_btnCloseOne->gameObject().activeSelf());
    EXPECT_EQ(view.m_levelCur->text(), "Lv10");
    EXPECT_EQ(view.m_levelNext->text(), "Lv12");
    // Attack goes from 100 to 120, hence +20, and command from 40 to 45, hence +5. Defence would
    // drop from 80 to 70 and govern stays at 60, so those lines keep the old value without a
    // suffix.
    EXPECT_EQ(view.m_descDamage->text(), "ATK 100 <color=green>(+20)</color>");
    EXPECT_EQ(view.m_descShield->text(), "DEF 80");
    EXPECT_EQ(view.m_descGov->text(), "GOV 60");
    EXPECT_EQ(view.m_descLeadership->text(), "CMD 40 <color=green>(+5)</color>");
    ASSERT_TRUE(Tap(view.m_btnCloseOne->gameObject()));
    world.Step(3);
    EXPECT_TRUE(*done);
}

} // namespace
