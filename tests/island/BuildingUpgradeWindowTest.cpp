/*
 * Tests the building upgrade window in two ways. The static rules for picture stages, booster
 * prices and row layout are called directly with tables of cases, while the other tests read
 * labels and colours from a window shown in a signed-in world. Those tests share one path: change
 * the live empire record, call `SetInfo` with a building, its kind, the island's level limit and a
 * cost, then read the view. The order matters, because stocks are written straight into the record
 * and the window has to draw again before its colours can be compared.
 */
#include "IslandWorld.h"

#include "core/HelperColor.h"
#include "island/BuildingUpgradeWindow.h"
#include "player/PlayerEmpireBuff.h"

namespace islandtest {
namespace {

using Norvik::Island::BuildingUpgradeWindow;
using Norvik::Player::BuildingKind;

// Supplies the shown window, sample buildings and a booster, plus label readers that cope with a
// missing label instead of dereferencing it.
class BuildingUpgradeWindowTest : public IslandWorldTest {
protected:
    // A signed-in world and the window under our canvas, shown; the sample city hall row allows level 20.
    BuildingUpgradeWindow& Window() {
        // Sign-in comes before the window is created, so the window is shown with a player's data
        // already in place.
        SignIn();
        auto& window = BuildingUpgradeWindow::Create(*Canvas().scene(), &Canvas());
        window.Show({}, false);
        World().Step(2);
        return window;
    }
    // The level limit and the cost are not part of this record; they go to `SetInfo` as separate
    // arguments, so one building can be tried at its limit and below it.
    static Norvik::Player::PlayerIsland::BuildingInfo CityHall(int level) {
        Norvik::Player::PlayerIsland::BuildingInfo info;
        info.name = "City hall";
        info.cur = level;
        return info;
    }
    // The building booster of `ratio` percent among the empire's system buffs.
    static void GiveBuildingBooster(Norvik::Player::PlayerEmpireInfo& empire, int ratio) {
        Norvik::Player::PlayerEmpireBuffInfo buff;
        buff.buff_type = static_cast<int>(Norvik::Player::BoosterKind::BUILDING_DEVLOPMENT_UP);
        buff.buff_ratio = ratio;
        // Replaces the whole list, so this booster is the one system buff left and `ratio` is the
        // full reduction. Nothing is redrawn here; callers follow with `SetInfo`.
        empire.system_buff_list = {buff};
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
    // Takes the parents into account: a label under a hidden root counts as not shown even when
    // its own flag is on. A missing label counts as not shown too.
    static bool Active(const engine::Ref<engine::Text>& t) { return t && t->gameObject().activeInHierarchy(); }
};

// The pair holds the stage of this level and of the next one. Outside the refinery the stage
// changes at levels 10 and 30: level 9 gives (1, 2) because level 10 opens the second stage, and
// level 10 gives (2, 2) because level 11 stays in it. Level 0 is stage 0, and a negative level
// gives the last stage twice. The refinery takes its level as the stage, capped at 3, so level 2
// gives (2, 3).
TEST_F(BuildingUpgradeWindowTest, PictureStagesOfCurrentAndNextLevel) {
    struct Case {
        const char* name;
        BuildingKind kind;
        int level, cur, next;
    } cases[] = {
        {"not built", BuildingKind::CITYHALL, 0, 0, 1},  {"first stage", BuildingKind::MINE, 5, 1, 1},
        {"before the second", BuildingKind::MINE, 9, 1, 2}, {"second", BuildingKind::SHIPYARD, 10, 2, 2},
        {"before the third", BuildingKind::SHIPYARD, 29, 2, 3}, {"third", BuildingKind::CITYHALL, 30, 3, 3},
        {"negative", BuildingKind::CITYHALL, -2, 3, 3},    {"refinery by level", BuildingKind::REFINERY, 2, 2, 3},
        {"refinery capped", BuildingKind::REFINERY, 7, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildingUpgradeWindow::GetIconStages(c.kind, c.level), std::make_pair(c.cur, c.next));
    }
    EXPECT_EQ(BuildingUpgradeWindow::GetIconName(BuildingKind::POWERPLANT, 2), "island_powerplant_02");
    // The kind keeps its capitals here, unlike the power plant's, so putting all names in lower
    // case would break this one.
    EXPECT_EQ(BuildingUpgradeWindow::GetIconName(BuildingKind::COUNCIL, 1), "island_COUNCIL_01");
}

// The cut is truncated before it is subtracted. Ten percent of 1005 is 100.5, cut to 100, which
// leaves 905. Ten percent of 1000 lands just under 100, is cut to 99 and leaves 901; rounding the
// cut would give 900.
TEST_F(BuildingUpgradeWindowTest, BoosterPricesAreTruncatedInSinglePrecision) {
    struct Case {
        int value, ratio, expected;
    } cases[] = {{1005, 10, 905}, {1000, 10, 901}, {1000, 0, 1000}, {0, 50, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BuildingUpgradeWindow::ReducedCost(c.value, c.ratio), c.expected);
    }
}

// Visibility and icon are separate questions, so a hidden row still answers with an icon: the
// shipyard's row 4 is hidden and has icon 4. The value -1 is not a usable index and also occurs on
// visible rows.
TEST_F(BuildingUpgradeWindowTest, RowsFollowTheBuildingKind) {
    struct Case {
        BuildingKind kind;
        int row;
        bool visible;
        int icon;
    } cases[] = {{BuildingKind::CITYHALL, 1, true, 0}, {BuildingKind::CITYHALL, 2, false, 0}, {BuildingKind::SHIPYARD, 1, true, 4},
                 {BuildingKind::SHIPYARD, 4, false, 4}, {BuildingKind::REFINERY, 2, true, 6},  {BuildingKind::REFINERY, 3, true, 7},
                 {BuildingKind::REFINERY, 4, true, -1}, {BuildingKind::COUNCIL, 1, true, -1}};
    for (const auto& c : cases) {
        // Packs kind and row into one number for the failure message; the last digit is the row.
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.row);
        EXPECT_EQ(BuildingUpgradeWindow::GetActiveFrom(c.kind, c.row, false), c.visible);
        EXPECT_EQ(BuildingUpgradeWindow::GetIconFrom(c.kind, c.row, false), c.icon);
    }
}

TEST_F(BuildingUpgradeWindowTest, TheIslandLimitBelowTheTableMaximumIsTheMaximum) {
    auto& window = Window();
    auto& view = *window.GetView();
    window.SetInfo(CityHall(15), BuildingKind::CITYHALL, 15, 1.0, BuildingUpgradeWindow::Cost{1000, 500, 3});
    EXPECT_EQ(window.MaxLevel(), 15);
    EXPECT_TRUE(view.m_maxNote->activeSelf());
    EXPECT_FALSE(view.m_nextRoot->activeSelf());
    EXPECT_FALSE(Active(view.m_nextLevel));
    EXPECT_EQ(Text(view.m_curLevel), "popup_info_lv15");
    // At level 15 of 15 there is nothing left to buy, so the costs read 0 although 1,000 gold and
    // 3 action points were handed in.
    EXPECT_EQ(Text(view.m_costGold.number), "0");
    EXPECT_EQ(Text(view.m_costAp.number), "0");
    EXPECT_FALSE(view.BtnOk()->Button()->interactable());

    // One level lower the next column comes back and OK is offered whatever the stock.
    Norvik::Player::PlayerEmpire::Instance()->GetInfo()->gold = 10;
    window.SetInfo(CityHall(14), BuildingKind::CITYHALL, 15, 1.0, BuildingUpgradeWindow::Cost{1000, 500, 3});
    EXPECT_FALSE(view.m_maxNote->activeSelf());
    EXPECT_TRUE(view.m_nextRoot->activeSelf());
    EXPECT_EQ(Text(view.m_nextLevel), "popup_info_lv15");
    EXPECT_EQ(Text(view.m_costGold.number), "1,000");
    // Holding 10 gold against 1,000 turns the number red, yet the button below stays enabled: the
    // colour informs and does not block.
    EXPECT_EQ(view.m_costGold.number->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(view.BtnOk()->Button()->interactable());
}

TEST_F(BuildingUpgradeWindowTest, ANewBuildingIsConstructedFromNothing) {
    auto& window = Window();
    auto& view = *window.GetView();
    window.SetInfo(CityHall(0), BuildingKind::CITYHALL, 15, 1.0, BuildingUpgradeWindow::Cost{100, 50, 1});
    EXPECT_EQ(Text(view.m_title), "info_building_construct");
    // Level 0 has no picture of its own, so the current icon is hidden while its level label still
    // reads 0.
    EXPECT_FALSE(view.m_curIcon->gameObject().activeSelf());
    EXPECT_TRUE(view.m_nextIcon->gameObject().activeSelf());
    EXPECT_EQ(Text(view.m_curLevel), "popup_info_lv0");
    EXPECT_EQ(Text(view.m_nextLevel), "popup_info_lv1");
    // The same window is reused, so the construction title must give way to the building's name
    // once the level is above 0.
    window.SetInfo(CityHall(3), BuildingKind::CITYHALL, 15, 1.0, BuildingUpgradeWindow::Cost{100, 50, 1});
    EXPECT_EQ(Text(view.m_title), "City hall btn_upgrade");
}

TEST_F(BuildingUpgradeWindowTest, TheBuildingBoosterShowsTheReducedGoldAndMineral) {
    auto& window = Window();
    auto& view = *window.GetView();
    auto empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    GiveBuildingBooster(*empire, 10);
    empire->mineral = 500;
    window.SetInfo(CityHall(3), BuildingKind::CITYHALL, 15, 1.0, BuildingUpgradeWindow::Cost{1005, 600, 3});
    EXPECT_TRUE(Active(view.m_costGold.reduced));
    EXPECT_EQ(Text(view.m_costGold.reduced), "905");
    EXPECT_TRUE(view.m_costGold.strike->activeSelf());
    // While a reduction is shown the full price is struck through and greyed, which leaves the red
    // warning to the reduced price.
    EXPECT_EQ(view.m_costGold.number->color(), Norvik::HelperColor::Make("#535151", 1.0f));
    // The single-precision cut of 600 is just under 60 and truncates to 59.
    EXPECT_EQ(Text(view.m_costMineral.reduced), "541");
    EXPECT_EQ(view.m_costMineral.reduced->color(), (engine::Color{1, 0, 0, 1})) << "500 mineral held, 541 asked";
    EXPECT_FALSE(Active(view.m_costAp.reduced)) << "action points are never reduced";

    // Without the booster the reduced prices go away again.
    empire->system_buff_list.clear();
    // Handing the changed record to `UpdateInfo` is enough to redraw the open window; `SetInfo` is
    // not called again.
    Norvik::Player::PlayerEmpire::Instance()->UpdateInfo(empire, true);
    EXPECT_FALSE(Active(view.m_costGold.reduced));
    EXPECT_FALSE(view.m_costGold.strike->activeSelf());
}

// Holding exactly the cost is enough, so the test for red is strictly "less than". Each short case
// lacks one unit of one cost and expects the other two white, which exposes a row compared with
// the wrong stock.
TEST_F(BuildingUpgradeWindowTest, EachCostIsRedOnlyWhileLessIsHeld) {
    auto& window = Window();
    auto& view = *window.GetView();
    auto empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    struct Case {
        const char* name;
        int ap, mineral, gold;
        engine::Color apColour, mineralColour, goldColour;
    };
    // The cost: 1,000 gold, 500 mineral, 3 action points.
    const Case cases[] = {
        {"exactly enough of all", 3, 500, 1000, white, white, white},
        {"more than enough", 4, 501, 1001, white, white, white},
        {"one action point short", 2, 500, 1000, red, white, white},
        {"one mineral short", 3, 499, 1000, white, red, white},
        {"one gold short", 3, 500, 999, white, white, red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        empire->a_point = c.ap;
        empire->mineral = c.mineral;
        empire->gold = c.gold;
        window.SetInfo(CityHall(3), BuildingKind::CITYHALL, 15, 1.0, BuildingUpgradeWindow::Cost{1000, 500, 3});
        EXPECT_EQ(Text(view.m_costAp.number), "3");
        EXPECT_EQ(Text(view.m_costMineral.number), "500");
        EXPECT_EQ(Text(view.m_costGold.number), "1,000");
        EXPECT_EQ(view.m_costAp.number->color(), c.apColour);
        EXPECT_EQ(view.m_costMineral.number->color(), c.mineralColour);
        EXPECT_EQ(view.m_costGold.number->color(), c.goldColour);
    }
}

// The stock is measured against the reduced price, not the full one: 541 mineral is less than 600
// but pays the reduced 541, while 540 turns red.
TEST_F(BuildingUpgradeWindowTest, AReducedPriceIsRedOnlyWhileLessIsHeld) {
    auto& window = Window();
    auto& view = *window.GetView();
    auto empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    GiveBuildingBooster(*empire, 10);
    const engine::Color red{1, 0, 0, 1}, reduced = Norvik::HelperColor::Make("#82ff8b", 1.0f);
    struct Case {
        const char* name;
        int mineral, gold;
        engine::Color mineralColour, goldColour;
    };
    // 1,005 gold and 600 mineral, reduced to 905 and 541.
    const Case cases[] = {
        {"exactly the reduced prices", 541, 905, reduced, reduced},
        {"one mineral short", 540, 905, red, reduced},
        {"one gold short", 541, 904, reduced, red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        empire->mineral = c.mineral;
        empire->gold = c.gold;
        window.SetInfo(CityHall(3), BuildingKind::CITYHALL, 15, 1.0, BuildingUpgradeWindow::Cost{1005, 600, 3});
        EXPECT_EQ(Text(view.m_costMineral.reduced), "541");
        EXPECT_EQ(Text(view.m_costGold.reduced), "905");
        EXPECT_EQ(view.m_costMineral.reduced->color(), c.mineralColour);
        EXPECT_EQ(view.m_costGold.reduced->color(), c.goldColour);
    }
}

} // namespace
} // namespace islandtest
