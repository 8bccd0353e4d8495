// The skill and ability upgrade popup over a small table world of its own: the levels, bonuses and costs
// its data works out for a hero, and what the popup shows and allows from them.
#include "player/TableFixture.h"

#include "hero/HeroSkillUpgradeWindow.h"

#include "core/GameController.h"
#include "core/HelperColor.h"
#include "core/SingletonRegistry.h"
#include "data/HeroSkillTables.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/TextTables.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerInventory.h"
#include "tutorial/ITutorialManager.h"
#include "ui/UIButtonOne.h"

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace herotest {
namespace {

using namespace Norvik;
using Norvik::Hero::HeroSkillUpgradeData;
using Norvik::Hero::HeroSkillUpgradeKind;
using Norvik::Hero::HeroSkillUpgradeWindow;
using Player::PlayerHeroInfo;

// Skill 1 has a level row for every level 1 to 15: "Damage +{10 x lv}%", item 300 x lv, 100 x lv gold.
std::string SkillRows() {
    // Joins the rows by hand, so a comma goes in front of each row but the first. Row 14, for
    // instance, asks for 14 of item 300 and 1400 gold, and its two descriptions reach the popup as
    // two lines, "Damage +140%" and "One target".
    std::string levelRows;
    for (int lv = 1; lv <= 15; ++lv) {
        if (!levelRows.empty()) levelRows += ",";
        levelRows += R"({"lv": )" + std::to_string(lv) + R"(, "need_item": 300, "need_num": )" + std::to_string(lv) + R"(, "cost": )" +
                     std::to_string(100 * lv) + R"(, "desc1": "Damage +)" + std::to_string(10 * lv) + R"(%", "desc2": "One target"})";
    }
    return R"([{"id": 1, "name": "Broadside", "rarity": 1, "desc": "Fires every gun.", "specdatas": {"specdata": [)" + levelRows + "]}}]";
}

// Builds one popup per test in an empty scene over small tables and leaves the hero, gremlin and
// stock to the test. A test fills the stores with AddHero, AddGremlin and Own, calls Open, then
// reads the labels through View and Shown. Googletest makes a new fixture object for each test, so
// the upgrade count starts at 0. A test that runs several cases has to empty the stores itself
// with ClearStores.
class HeroSkillUpgradeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stores and tables are singletons shared by the whole test program, so they are reset
        // before anything here fills them, and again in TearDown for the test that follows.
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("HeroUpgradeTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("HeroUpgradeTest");
        world.Service<engine::Screen>().SetSize(1920, 1080);
        auto& canvas = scene->CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& controller = scene->CreateObject("GameController").AddComponent<GameController>();
        world.Step();
        controller.EnableButtonClicksByForce();

        using Testing::LoadRows;
        LoadRows<HeroSkillTable>(SkillRows());
        // Job 101 trains with book 1 (known), job 102 with item 999 (not in the item table); job 101 reads
        // its value in two lines, one of them a percentage.
        LoadRows<HeroAbilityTable>(R"([
            {"jid": 101, "name": "Gunner", "desc": "Damage +{{data}}%\nRange +{{data}}", "abildatas": {"abildata": [{"grade": 3, "min": 12, "max": 90, "delta": 2}]}},
            {"jid": 102, "name": "Lookout", "desc": "Sight +{{data}}", "abildatas": {"abildata": [{"grade": 3, "min": 4, "max": 90, "delta": 1}]}}])");
        LoadRows<HeroTrainingTable>(R"([
            {"job": "101", "herotraindata": [{"level": 1, "need_item": 1, "need_num": 5, "cost": 200}, {"level": 2, "need_item": 1, "need_num": 6, "cost": 400}]},
            {"job": "102", "herotraindata": [{"level": 1, "need_item": 999, "need_num": 3, "cost": 150}, {"level": 2, "need_item": 999, "need_num": 3, "cost": 300}]}])");
        // Items 1 and 300 are the two books the rows above ask for. Item 999 has to stay out of
        // this table, because the job 102 case depends on the lookup failing.
        LoadRows<ItemTable>(R"([{"id": 1, "name": "Book I", "type": 9}, {"id": 300, "name": "Skill book", "type": 9}])");
        // The popup's texts are put together from these terms. The leading space in " training"
        // separates it from the name, as in "Gunner training", and {0} takes the bonus, so a hero
        // bonus of 2 reads "Hero +2".
        InfoTermTable::SetTerms({{"popup_title_train", " training"},
                                 {"info_max_lv", "Max level"},
                                 {"button_confirm", "OK"},
                                 {"info_hero_sub_skill", "Hero +{0}"},
                                 {"info_hero_sub_grm_skill", "Gremlin +{0}"},
                                 {"info_hero_sub_perk", "Hero ability +{0}"},
                                 {"info_hero_sub_grm_perk", "Gremlin ability +{0}"}});

        auto* go = HeroSkillUpgradeWindow::Build(*scene, &canvas).GetComponent<HeroSkillUpgradeWindow>();
        popup = go;
        popup->Init();
        world.Step(2);
    }
    void TearDown() override {
        // The last test links a tutorial manager that lives on its own stack. If one of its
        // ASSERTs returns early, the link would still point at that dead object, so it is cleared
        // here before the rest is torn down.
        TutorialManagerLink::Set(nullptr);
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("HeroUpgradeTest");
    }

    // A grade-3 hero of job `job` with skill 1 at `skillLevel`; `effect` and `effectValue` its own bonus.
    static std::shared_ptr<PlayerHeroInfo> AddHero(int skillLevel, int effect = 0, int effectValue = 0, int job = 101, int abilityLevel = 1) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = 9100;
        // The ability rows of the table are given for grade 3 alone, so the ability texts in these
        // tests need a hero of this grade.
        hero->grade = 3;
        hero->job = job;
        // The ability id is the job id in this table world: job 101 gets "Gunner" and job 102 gets
        // "Lookout".
        hero->ability = job;
        hero->ability_lvl = abilityLevel;
        hero->skill = 1;
        hero->skill_lvl = skillLevel;
        hero->effect = effect;
        hero->effect_val = effectValue;
        Player::PlayerHero::Instance().AddInfo(hero);
        return hero;
    }
    // A gremlin on the hero with one option.
    static void AddGremlin(int optionType, int value) {
        auto gremlin = std::make_shared<Player::PlayerGremlinInfo>();
        gremlin->uid = 7100;
        // Matches the uid AddHero gives its hero; this is what ties the gremlin's bonus to that
        // hero.
        gremlin->assign_id = 9100;
        gremlin->option_type1 = optionType;
        gremlin->option_val1 = value;
        Player::PlayerGremlin::Instance().AddInfo(gremlin);
    }
    static void ClearStores() {
        // AddHero and AddGremlin use fixed uids, so two cases in one test would meet each other's
        // records without this. The stock goes too, which means Own has to be called again after
        // it.
        Player::PlayerHero::Instance().Clear();
        Player::PlayerGremlin::Instance().Clear();
        Player::PlayerInventory::Instance().Clear();
    }
    // The stock starts with every item of the item table at 0.
    static void Own(int itemId, int count) {
        if (Player::PlayerInventory::Instance().SetItemCount(itemId, count)) return;
        // Reached when SetItemCount finds no entry to change, as after ClearStores has emptied the
        // inventory; the entry is then added with the wanted count.
        auto item = std::make_shared<Player::PlayerInventoryInfo>();
        item->item_id = itemId;
        item->item_cnt = count;
        Player::PlayerInventory::Instance().AddInfo(item);
    }

    void Open(HeroSkillUpgradeKind kind, const std::shared_ptr<PlayerHeroInfo>& hero) {
        // The transfer object is built from the hero at this moment. A test that changes the hero
        // afterwards calls Open again to have the popup work from the new values.
        popup->SetData(HeroSkillUpgradeData::Factory(kind, Player::PlayerHeroInfoDto(hero)), std::nullopt);
        // The callback stands in for the real upgrade request: it just counts its runs, so a test
        // can tell an upgrade from a plain close.
        popup->Show([this] { ++upgrades; }, false);
        world.Step(2);
    }
    static std::string Shown(const engine::Ref<engine::Text>& label) {
        // Looks at the whole parent chain, so a label under a switched-off parent counts as hidden
        // too. The marker text keeps a hidden label apart from one that is shown but empty.
        return label && label->gameObject().activeInHierarchy() ? label->text() : std::string("(hidden)");
    }
    Hero::HeroSkillUpgradeWindowView& View() { return *popup->GetView(); }

    engine::testing::TestWorld world;
    engine::Scene* scene = nullptr;
    // Points at a component that lives in the scene, so the fixture does not delete it.
    HeroSkillUpgradeWindow* popup = nullptr;
    int upgrades = 0;
};

TEST_F(HeroSkillUpgradeWindowTest, SkillLevelsBonusesAndCostsFollowTheLevelAndTheCap) {
    struct Case {
        const char* name;
        // An effect of 7 is a hero bonus to the skill level, with effectValue as its size. A
        // gremlinSkill above 0 adds a gremlin with that bonus. The last number is how many of item
        // 300 the player owns.
        int level, effect, effectValue, gremlinSkill, owned;
        const char* title;
        const char* cur;
        const char* curDesc;
        const char* next;
        const char* nextDesc;
        bool maxMark;
        const char* need;
        const char* gold;
        const char* effectLine;
        const char* gremlinLine;
        bool ok;
    };
    // Worked through for the third case: level 10 plus 2 plus 1 gives 13, so the current side
    // shows row 13 with +130% and the next side row 14 with +140%. The price comes from row 10,
    // which is 10 books and 1,000 gold. At level 15 there is no row to move to, so the next side
    // is hidden and the price reads 0.
    const Case cases[] = {
        {"level 14, no bonus", 14, 0, 0, 0, 30, "Broadside(Lv14) training", "Lv14", "Damage +140%\nOne target", "Lv15",
         "Damage +150%\nOne target", false, "14", "1,400", "(hidden)", "(hidden)", true},
        {"level 15, the cap", 15, 0, 0, 0, 30, "Broadside(Lv15) training", "Lv15", "Damage +150%\nOne target", "(hidden)", "(hidden)", true,
         "0", "0", "(hidden)", "(hidden)", false},
        // The bonus levels pick the rows the sides describe; the cost stays the level's own.
        {"level 10, hero 2 and gremlin 1", 10, 7, 2, 1, 30, "Broadside(Lv10) training", "Lv13(+3)", "Damage +130%\nOne target", "Lv 14(+3)",
         "Damage +140%\nOne target", false, "10", "1,000", "Hero +2", "Gremlin +1", true},
        // Past the cap by its bonus: both sides describe the top row; the next level reads the cap.
        {"level 13, bonus 3", 13, 7, 3, 0, 30, "Broadside(Lv13) training", "Lv15(+3)", "Damage +150%\nOne target", "Lv 15(+3)",
         "Damage +150%\nOne target", false, "13", "1,300", "Hero +3", "(hidden)", true},
        {"level 13, bonus 3, too few books", 13, 7, 3, 0, 12, "Broadside(Lv13) training", "Lv15(+3)", "Damage +150%\nOne target", "Lv 15(+3)",
         "Damage +150%\nOne target", false, "13", "1,300", "Hero +3", "(hidden)", false},
        {"level 5, four of five books", 5, 0, 0, 0, 4, "Broadside(Lv5) training", "Lv5", "Damage +50%\nOne target", "Lv6",
         "Damage +60%\nOne target", false, "5", "500", "(hidden)", "(hidden)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStores();
        const auto hero = AddHero(c.level, c.effect, c.effectValue);
        // With a value of 0 no gremlin is added at all, which is the case where its bonus line
        // stays hidden.
        if (c.gremlinSkill > 0) AddGremlin(7, c.gremlinSkill);
        Own(300, c.owned);
        Open(HeroSkillUpgradeKind::Skill, hero);
        auto& view = View();
        EXPECT_EQ(Shown(view.m_title), c.title);
        EXPECT_EQ(Shown(view.m_subTitle), "Fires every gun.");
        EXPECT_EQ(Shown(view.m_cur.level), c.cur);
        EXPECT_EQ(Shown(view.m_cur.desc), c.curDesc);
        EXPECT_EQ(Shown(view.m_next.level), c.next);
        EXPECT_EQ(Shown(view.m_next.desc), c.nextDesc);
        EXPECT_EQ(view.m_maxLevel->activeSelf(), c.maxMark);
        EXPECT_EQ(Shown(view.m_maxLevelLabel), c.maxMark ? "Max level" : "(hidden)");
        EXPECT_EQ(Shown(view.m_needItemNum), c.need);
        EXPECT_EQ(Shown(view.m_ownItemNum), std::to_string(c.owned));
        EXPECT_EQ(Shown(view.m_goldNum), c.gold);
        EXPECT_EQ(Shown(view.m_next.effect), c.effectLine);
        EXPECT_EQ(Shown(view.m_next.gremlin), c.gremlinLine);
        EXPECT_EQ(Shown(view.m_cur.effect), c.effectLine) << "both sides carry the bonus lines";
        EXPECT_EQ(view.m_cur.rarity->activeSelf(), true) << "skill 1 is rare";
        // Reading the expected text as a number works because the book counts here stay below
        // 1,000 and so carry no thousands separator. At the cap the need is 0, so the number is
        // not coloured as short although OK is off there for the other reason.
        const bool shortOfBooks = c.owned < std::stoi(c.need);
        EXPECT_EQ(view.m_needItemNum->color(), shortOfBooks ? HelperColor::Text_Damege() : HelperColor::Text_Basic());
        EXPECT_EQ(popup->IsOkEnabled(), c.ok);
        // The caption's colour has to follow the enabled state, since a label does not grey out by
        // itself when the button is switched off.
        EXPECT_EQ(view.m_okButton->Label()->color(), c.ok ? engine::Color::White() : HelperColor::Make("#AEAEAE", 1.0f));
        EXPECT_EQ(Shown(engine::Ref<engine::Text>(view.m_okButton->Label())), "OK");
    }
}

// Checks the data without opening the popup. Level 13 plus 3 is 16, which is cut to the cap of 15,
// while the next level is 13 plus 1 plus 3, or 17, and is left as it is. The previous test expects
// "Lv 15(+3)" for the same hero, so the cut for display happens later, in the window. Books and
// gold come from row 13.
TEST_F(HeroSkillUpgradeWindowTest, ALevelPastTheCapByItsBonusKeepsItsNextLevelUncapped) {
    const auto hero = AddHero(13, 7, 3);
    const auto data = HeroSkillUpgradeData::Factory(HeroSkillUpgradeKind::Skill, Player::PlayerHeroInfoDto(hero));
    EXPECT_EQ(data.curLevel, 15);
    EXPECT_EQ(data.curAddLevel, 3);
    EXPECT_EQ(data.nextLevel, 17) << "not capped";
    EXPECT_EQ(data.nextAddLevel, 3);
    EXPECT_EQ(data.needItemId, 300);
    EXPECT_EQ(data.needItemNum, 13);
    EXPECT_EQ(data.costGold, 1300);
}

TEST_F(HeroSkillUpgradeWindowTest, AbilityTextsAddTheBonusesAndAnUnknownBookCountsAsNoneNeeded) {
    // Job 101 at training level 1: 12 plus the gremlin's 3, marked with the bonus in each line's own unit.
    auto hero = AddHero(1, 0, 0, 101, 1);
    // Option type 5 raises the ability, where type 7 in the skill test raises the skill. The next
    // value adds one delta: 12 plus 2 plus the gremlin's 3 gives 17.
    AddGremlin(5, 3);
    // Exactly the five books that training row 1 asks for, so this is also the edge at which OK
    // becomes available.
    Own(1, 5);
    Open(HeroSkillUpgradeKind::Ability, hero);
    auto& view = View();
    EXPECT_EQ(Shown(view.m_title), "Gunner training");
    EXPECT_EQ(Shown(view.m_subTitle), "(hidden)");
    EXPECT_EQ(Shown(view.m_cur.level), "Lv1");
    EXPECT_EQ(Shown(view.m_cur.desc), "Damage +15%(+3%)\nRange +15(+3)");
    EXPECT_EQ(Shown(view.m_next.level), "Lv2");
    EXPECT_EQ(Shown(view.m_next.desc), "Damage +17%(+3%)\nRange +17(+3)");
    EXPECT_EQ(Shown(view.m_next.gremlin), "Gremlin ability +3");
    EXPECT_EQ(Shown(view.m_next.effect), "(hidden)");
    EXPECT_FALSE(view.m_cur.rarity->activeSelf());
    EXPECT_EQ(Shown(view.m_needItemNum), "5");
    EXPECT_EQ(Shown(view.m_goldNum), "200");
    EXPECT_TRUE(popup->IsOkEnabled());

    // The last training row: no next level, the cap mark, nothing to pay.
    popup->Close({}, false);
    // Level 2 is the last training row of job 101. That row lists 400 gold, yet the popup shows 0
    // because there is no further level to buy.
    hero->ability_lvl = 2;
    Open(HeroSkillUpgradeKind::Ability, hero);
    EXPECT_TRUE(view.m_maxLevel->activeSelf());
    EXPECT_EQ(Shown(view.m_next.level), "(hidden)");
    EXPECT_EQ(Shown(view.m_goldNum), "0");
    EXPECT_FALSE(popup->IsOkEnabled());

    // Job 102 trains with an item the item table does not know: nothing counts as needed or owned.
    ClearStores();
    // Effect 5 is the hero's own ability bonus. Lookout starts at 4, so its text shows 6 with
    // (+2), and without a percent sign because its line has none.
    hero = AddHero(1, 5, 2, 102, 1);
    Open(HeroSkillUpgradeKind::Ability, hero);
    auto& other = View();
    // The training row asks for 3 of item 999, but the failed item lookup turns the need into 0.
    // That is why OK is enabled below with an empty stock; the gold of 150 still comes from the
    // row.
    EXPECT_EQ(Shown(other.m_needItemNum), "0");
    EXPECT_EQ(Shown(other.m_ownItemNum), "0");
    EXPECT_EQ(Shown(other.m_goldNum), "150");
    EXPECT_EQ(Shown(other.m_cur.desc), "Sight +6(+2)");
    EXPECT_EQ(Shown(other.m_next.effect), "Hero ability +2");
    EXPECT_TRUE(popup->IsOkEnabled()) << "gold is the server's to check";
}

TEST_F(HeroSkillUpgradeWindowTest, OkRunsTheUpgradeOnceAndCloseIsIgnoredDuringATutorial) {
    const auto hero = AddHero(3);
    Own(300, 30);
    Open(HeroSkillUpgradeKind::Skill, hero);
    ASSERT_TRUE(popup->IsOkEnabled());
    auto* ok = View().m_okButton->Button();
    ASSERT_TRUE(engine::testing::Click(*ok));
    // A second confirmation straight after the click, before the popup has had time to close. The
    // count must still be 1, so the popup has to ignore an OK that follows an accepted one.
    popup->OnClick_Ok();
    world.Advance(1.0);
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(popup->IsShow());

    // The smallest manager that reports a running tutorial. It is a local object and the link just
    // stores its address, so it must be unlinked before the test ends.
    struct Running : ITutorialManager {
        bool IsActive() const override { return true; }
        std::int64_t ActiveId() const override { return 1121; }
        void SetLink(TutorialLinkFromScene*) override {}
        void Clear() override {}
    } tutorial;
    TutorialManagerLink::Set(&tutorial);
    Open(HeroSkillUpgradeKind::Skill, hero);
    // The click itself is expected to land, which shows that the popup ignores the request and not
    // that the button is dead.
    ASSERT_TRUE(engine::testing::Click(*View().m_closeButton.Get()));
    world.Advance(1.0);
    EXPECT_TRUE(popup->IsShow()) << "the tutorial keeps the popup open";
    TutorialManagerLink::Set(nullptr);
    // The same button closes the popup once no tutorial is linked, so the link alone made the
    // difference.
    ASSERT_TRUE(engine::testing::Click(*View().m_closeButton.Get()));
    world.Advance(1.0);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(upgrades, 1) << "closing upgrades nothing";
}

} // namespace
} // namespace herotest
