#include "ProduceFixture.h"

#include "StandinFleet.h"

#include "walk/ScreenWalk.h"

#include "core/TermLookup.h"
#include "player/PlayerSelect.h"

#include "engine/ui/Graphic.h"

namespace fleettest {
namespace {

using Norvik::TermLookup;
using Norvik::Fleet::ProduceAllWindow;
using Norvik::Fleet::ProduceAllWindowView;
using Norvik::Fleet::ProduceOne;

engine::Color Hex(const char* hex) { return Norvik::HelperColor::Make(hex, 1.0f); }

// What one cell shows.
struct CellShows {
    const char* count;   // "" when the count is hidden
    const char* add;
    bool selected;
    bool empty;          // the no-ships note
};

void ExpectCell(const ProduceOne& one, const CellShows& shows) {
    auto* view = one.GetView();
    ASSERT_NE(view, nullptr);
    if (*shows.count) {
        EXPECT_TRUE(view->m_fleetCount->gameObject().activeSelf());
        EXPECT_EQ(view->m_fleetCount->text(), shows.count);
    } else {
        EXPECT_FALSE(view->m_fleetCount->gameObject().activeSelf());
    }
    EXPECT_EQ(view->m_fleetAdd->text(), shows.add);
    EXPECT_EQ(one.IsSelected(), shows.selected);
    EXPECT_EQ(view->m_fleetStateRoot->activeSelf(), shows.empty);
}

// Every shown label reads a real text and the window lies inside the reference screen.
void ExpectPlayable(ProduceAllWindow& window) {
    walk::ScreenAudit audit;
    EXPECT_GT(audit.Labels("ProduceAllWindow", window.gameObject()), 10);
    audit.Fits("ProduceAllWindow", window.gameObject(), walk::ReferenceScreen());
    EXPECT_TRUE(audit.Findings().empty()) << audit.Report();
}

// What the window's totals show: the three costs and the power text.
void ExpectTotals(const ProduceAllWindowView& view, const char* ap, const char* gold, const char* mineral, const char* power) {
    EXPECT_EQ(view.m_costAp->text(), ap);
    EXPECT_EQ(view.m_costGold->text(), gold);
    EXPECT_EQ(view.m_costMineral->text(), mineral);
    EXPECT_EQ(view.m_powerUsageCount->text(), power);
}

TEST(ProduceAllWindowTexts, PowerTextHasFourForms) {
    const struct {
        const char* name;
        int planned, maximum, change;
        const char* text;
    } cases[] = {
        {"over the maximum, changed", 120, 100, 100, "<color=red>120(+100)</color>/100"},
        {"over the maximum, unchanged", 120, 100, 0, "<color=red>120</color>/100"},
        {"within, less than now", 1200, 5000, -30, "1,200(<color=#FFD482>-30</color>)/5,000"},
        {"within, unchanged", 70, 500, 0, "70/500"},
        {"at the maximum, more than now", 100, 100, 5, "100(<color=#FFD482>+5</color>)/100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProduceAllWindowView::PowerUsageText(c.planned, c.maximum, c.change), c.text);
    }
}

TEST(ProduceAllWindowTexts, PowerOfShipsGoesByTheHullClass) {
    const struct {
        int bodyType, count, power;
    } cases[] = {{1101, 3, 3}, {1208, 2, 10}, {1301, 1, 15}, {1401, 2, 80}, {1501, 4, 8}, {1801, 1, 60}, {905, 7, 0}, {1001, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bodyType);
        Norvik::Player::PlayerFleetInfo fleet;
        fleet.body_type = c.bodyType;
        EXPECT_EQ(ProduceAllWindow::EnergyCalculator(&fleet, c.count), c.power);
    }
    EXPECT_EQ(ProduceAllWindow::EnergyCalculator(nullptr, 5), 0);
}

TEST_F(ProduceWindowTest, OpensOnThePresetsFleetsAsTheyAre) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    EXPECT_EQ(TextOf(view.m_title), TermLookup::GetValue("popup_title_fleet_production"));
    EXPECT_NE(TextOf(view.m_title), TermLookup::kMissing);
    EXPECT_EQ(TextOf(view.m_btnProduceAllLabel), TermLookup::GetValue("button_fleet_allmax"));
    EXPECT_EQ(TextOf(view.m_btnProduceLabel), TermLookup::GetValue("button_ship_production"));

    // Positions 1 and 3 hold fleets; the first is selected. The empty ones take no taps.
    ExpectCell(*window->m_oneArray[0].Get(), {"10/30", "0", true, false});
    ExpectCell(*window->m_oneArray[1].Get(), {"", "0", false, false});
    ExpectCell(*window->m_oneArray[2].Get(), {"20/30", "0", false, false});
    EXPECT_EQ(window->GetSelectedOne(), window->m_oneArray[0].Get());
    EXPECT_FALSE(window->m_oneArray[1]->GetView()->m_buttonOne->IsInteractable());
    EXPECT_FALSE(window->m_oneArray[1]->GetView()->m_fleetInfoRoot->activeSelf());
    EXPECT_FALSE(window->m_oneArray[1]->GetView()->m_fleetAdd->gameObject().activeInHierarchy());
    EXPECT_TRUE(window->m_oneArray[0]->GetView()->m_fleetAdd->gameObject().activeInHierarchy());
    EXPECT_FALSE(Press(window->m_oneArray[1]->GetView()->m_buttonOne.Get()));

    // Nothing planned yet: no cost, and the power the fleets take now (10 x 1 + 20 x 15 by hull class, as
    // much as the preset's 10 x 7 + 20 x 12 by hull row) with no change shown.
    EXPECT_EQ(TextOf(view.m_reserveCount), "10/30");
    EXPECT_FLOAT_EQ(view.m_reserveSlider->value(), 10.0f / 30.0f);
    EXPECT_FLOAT_EQ(view.m_currentFill->fillAmount(), 10.0f / 30.0f);
    EXPECT_EQ(window->GetCurrentPowerUsage(), 310);
    EXPECT_FLOAT_EQ(view.m_currentUsage->fillAmount(), 310.0f / 600.0f);
    ExpectTotals(view, "0", "0", "0", "310/600");
    EXPECT_EQ(view.m_costGold->color(), engine::Color::White());
    EXPECT_TRUE(view.m_btnProduce->Button()->IsInteractable());
    EXPECT_EQ(window->GetReserveFleetList(), (std::vector<int>{0, 0, 0, 0, 0}));
    ExpectPlayable(*window);
}

TEST_F(ProduceWindowTest, TheSliderPlansTheSelectedFleetAndTheTotalsFollow) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    auto& first = *window->m_oneArray[0].Get();
    auto& third = *window->m_oneArray[2].Get();
    struct Move {
        const char* name;
        float fraction;
        CellShows cell;
        const char *ap, *gold, *mineral, *power;
        bool adding;
    } moves[] = {
        // The quote to fill it: 20 ships x (2 AP, 100 gold, 50 mineral); 5 of them cost a quarter.
        {"half way: 5 more at a share of the fill quote", 0.5f, {"15/30", "+5", true, false}, "10", "500", "250",
         "315(<color=#FFD482>+5</color>)/600", true},
        // The refund for all ten: 10 x 40 gold, and no AP or mineral.
        {"to 0: all ten disbanded for the refund", 0.0f, {"0/30", "-10", true, true}, "0", "-400", "0",
         "300(<color=#FFD482>-10</color>)/600", false},
        {"to the top: the whole quote", 1.0f, {"30/30", "+20", true, false}, "40", "2,000", "1,000",
         "330(<color=#FFD482>+20</color>)/600", true},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        view.m_reserveSlider->SetValue(m.fraction);
        ExpectCell(first, m.cell);
        EXPECT_EQ(TextOf(view.m_reserveCount), m.cell.count);
        ExpectTotals(view, m.ap, m.gold, m.mineral, m.power);
        // Adding: the current ships drawn over the longer planned bar; removing: under it.
        const int current = view.m_currentFill->gameObject().transform().GetSiblingIndex();
        const int reserve = view.m_reserveFill->gameObject().transform().GetSiblingIndex();
        EXPECT_EQ(current > reserve, m.adding);
        EXPECT_EQ(view.m_currentFill->color(), Hex(m.adding ? "#60CFFF" : "#FF3E97"));
        EXPECT_EQ(view.m_reserveFill->color(), Hex(m.adding ? "#FCFA53" : "#60CFFF"));
    }

    // The other fleet keeps the first one's plan in the totals; its own slider starts at its ships.
    ASSERT_TRUE(Press(third.GetView()->m_buttonOne.Get()));
    ExpectCell(first, {"30/30", "+20", false, false});
    ExpectCell(third, {"20/30", "0", true, false});
    EXPECT_EQ(TextOf(view.m_reserveCount), "20/30");
    EXPECT_FLOAT_EQ(view.m_reserveSlider->value(), 20.0f / 30.0f);
    view.m_reserveSlider->SetValue(0.1f);
    ExpectCell(third, {"3/30", "-17", true, false});
    // 2,000 for the first fleet less 17 x 90 back for the third; power 30 x 1 + 3 x 15.
    ExpectTotals(view, "40", "470", "1,000", "75(<color=#FFD482>-235</color>)/600");
    EXPECT_EQ(window->GetReserveFleetList(), (std::vector<int>{20, 0, -17, 0, 0}));

    // Back on the first fleet: its plan is where it was left.
    ASSERT_TRUE(Press(first.GetView()->m_buttonOne.Get()));
    EXPECT_EQ(TextOf(view.m_reserveCount), "30/30");
    EXPECT_FLOAT_EQ(view.m_reserveSlider->value(), 1.0f);
    EXPECT_EQ(window->GetCalculator().GetResGold().need, 2000);
    ExpectTotals(view, "40", "470", "1,000", "75(<color=#FFD482>-235</color>)/600");
}

TEST_F(ProduceWindowTest, AllToMaximumWithEnoughPlansEveryFleetFull) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    ASSERT_TRUE(Press(view.m_btnProduceAll.Get()));
    ExpectCell(*window->m_oneArray[0].Get(), {"30/30", "+20", true, false});
    ExpectCell(*window->m_oneArray[2].Get(), {"30/30", "+10", false, false});
    EXPECT_EQ(window->m_oneArray[2]->GetView()->m_fleetSliderHandle->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(window->m_oneArray[2]->GetReserveInfo().reserveGold, 2400);
    // The power the quote adds (20 x 7 + 10 x 12) on the 310 in use stays within the 600.
    EXPECT_EQ(window->m_oneArray[2]->GetReserveInfo().reservePowerUsage, 360);
    // The sums of the quote: 40 + 20 AP, 2,000 + 2,400 gold, 1,000 + 1,200 mineral; power 30 x 1 + 30 x 15.
    ExpectTotals(view, "60", "4,400", "2,200", "480(<color=#FFD482>+170</color>)/600");
    EXPECT_EQ(view.m_costGold->color(), engine::Color::White());
    EXPECT_EQ(window->GetReserveFleetList(), (std::vector<int>{20, 0, 10, 0, 0}));
}

struct ShortCase {
    const char* name;
    int gold, ap;
    std::vector<int> list;
    const char *apText, *goldText, *mineralText, *power;
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

class ProduceShortTest : public ProduceWindowTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ProduceShortTest, AllToMaximumSharesOneBudgetAndNeverDisbands) {
    const auto& c = GetParam();
    gold = c.gold;
    ap = c.ap;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    ASSERT_TRUE(Press(view.m_btnProduceAll.Get()));
    EXPECT_EQ(window->GetReserveFleetList(), c.list);
    ExpectTotals(view, c.apText, c.goldText, c.mineralText, c.power);
    // Exactly what is held still reads as affordable.
    EXPECT_EQ(view.m_costGold->color(), engine::Color::White());
    EXPECT_EQ(view.m_costAp->color(), engine::Color::White());
    ExpectCell(*window->m_oneArray[2].Get(), {"20/30", "0", false, false});
    // Planning past the budget greys the cost the empire cannot pay.
    view.m_reserveSlider->SetValue(1.0f);
    EXPECT_EQ((c.gold < 2000 ? view.m_costGold : view.m_costAp)->color(), Hex("#AEAEAE"));
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, ProduceShortTest,
    ::testing::Values(
        // 1,500 gold buys 15 of the first fleet's 100-gold ships; nothing is left for the third fleet's
        // 240-gold ships, which keeps its 20.
        ShortCase{"gold", 1500, 80, {15, 0, 0, 0, 0}, "30", "1,500", "750", "325(<color=#FFD482>+15</color>)/600"},
        // 11 AP buy 5 ships at 2 AP; the last one buys no ship of either fleet.
        ShortCase{"ap", 25000, 11, {5, 0, 0, 0, 0}, "10", "500", "250", "315(<color=#FFD482>+5</color>)/600"}),
    [](const ::testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

TEST_F(ProduceWindowTest, ProduceSendsThePlanOnceThenReloadsThePresetsAndCloses) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    int changed = 0;
    window->onChangedShipCur = [&] { ++changed; };
    view.m_reserveSlider->SetValue(0.5f);
    ASSERT_TRUE(Press(window->m_oneArray[2]->GetView()->m_buttonOne.Get()));
    view.m_reserveSlider->SetValue(0.1f);
    const int reloadsBefore = CountMethod("query PresetInfoList 100");

    ASSERT_TRUE(Press(view.m_btnProduce.Get()));
    // The button waits for the reply; a second press, even from code, sends nothing.
    EXPECT_FALSE(view.m_btnProduce->Button()->IsInteractable());
    EXPECT_FALSE(Press(view.m_btnProduce.Get()));
    window->OnClick_ProduceOne();
    auto call = CompletedCall("Preset_CreateAndDisbandShip");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetDataParams().GetParam("Slot"), "0");
    EXPECT_EQ(call->GetDataParams().GetParam("FleetNumList"), "[5,0,-17,0,0]");
    ASSERT_TRUE(Pump([&] { return !window->IsShow() && Idle(); }));

    EXPECT_EQ(CountMethod("mutation Preset_CreateAndDisbandShip 100"), 1);
    EXPECT_EQ(CountMethod("query PresetInfoList 100"), reloadsBefore + 1);
    // The server built 5 ships of the first fleet for 10 AP, 500 gold and 250 mineral, and paid 17 x 90
    // gold back for the ships the third one gave up.
    EXPECT_EQ(StoredFleet(101)->number, 15);
    EXPECT_EQ(StoredFleet(103)->number, 3);
    const auto empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    EXPECT_EQ(empire->a_point, 70);
    EXPECT_EQ(empire->gold, 26030);
    EXPECT_EQ(empire->mineral, 17750);
    EXPECT_EQ(changed, 1);
    // The reloaded preset is the one deployed, with its fleets' new power in use: 15 x 7 + 3 x 12.
    auto deployed = Norvik::Player::PlayerSelect::Instance().FleetPresetDeploy.Value();
    ASSERT_NE(deployed, nullptr);
    EXPECT_EQ(deployed->index, 0);
    EXPECT_EQ(deployed->upkeep, 141);
    // Closed: the plan is gone and no fleet is selected.
    EXPECT_EQ(window->GetSelectedOne(), nullptr);
    for (auto& one : window->m_oneArray) {
        EXPECT_EQ(one->GetReserveInfo().reserveFleetCount, 0);
        EXPECT_FALSE(one->IsSelected());
    }
    EXPECT_FALSE(window->onChangedShipCur);
}

TEST_F(ProduceWindowTest, WhileATutorialRunsItsOwnCallIsSentAndAppliesNothing) {
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    tutorial.active = true;
    Norvik::TutorialManagerLink::Set(&tutorial);
    window->GetView()->m_reserveSlider->SetValue(0.5f);
    // The tutorial reads the cost texts back as numbers.
    EXPECT_EQ(window->GetView()->m_costGold->text(), "500");
    ASSERT_TRUE(Press(window->GetView()->m_btnProduce.Get()));
    auto call = CompletedCall("Tutorial_Preset_CreateAndDisbandShip");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetDataParams().GetParam("TutorialID"), "1041");
    EXPECT_EQ(call->GetDataParams().GetParam("FleetNumList"), "[5,0,0,0,0]");
    ASSERT_TRUE(Pump([&] { return !window->IsShow() && Idle(); }));
    EXPECT_EQ(CountMethod("mutation Tutorial_Preset_CreateAndDisbandShip 100"), 1);
    EXPECT_EQ(CountMethod("mutation Preset_CreateAndDisbandShip 100"), 0);
    EXPECT_EQ(StoredFleet(101)->number, 10);
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->gold, 25000);
}

TEST_F(ProduceWindowTest, ARefusalShowsItsStatusAndKeepsThePlanUntilClosed) {
    // The server refuses the plan for want of resources.
    refusal = 151;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    int changed = 0;
    window->onChangedShipCur = [&] { ++changed; };
    view.m_reserveSlider->SetValue(0.5f);
    ASSERT_TRUE(Press(view.m_btnProduce.Get()));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(refusal))));
    EXPECT_EQ(CountMethod("mutation Preset_CreateAndDisbandShip 151"), 1);
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(window->m_oneArray[0]->GetReserveInfo().reserveFleetCount, 15);
    EXPECT_EQ(TextOf(view.m_costGold), "500");
    EXPECT_TRUE(view.m_btnProduce->Button()->IsInteractable());
    EXPECT_EQ(StoredFleet(101)->number, 10);
    EXPECT_EQ(changed, 0);

    ASSERT_TRUE(Press(view.m_btnClose.Get()));
    ASSERT_TRUE(Pump([&] { return !window->IsShow(); }));
    EXPECT_EQ(window->m_oneArray[0]->GetReserveInfo().reserveFleetCount, 0);
    EXPECT_EQ(window->GetSelectedOne(), nullptr);
    EXPECT_EQ(changed, 0);
}

// The power is a budget per preset, for the window and the server alike: with 324 the preset's 310 in use
// leave room for a few ships (7 and 12 power each), although the fleet outside the preset takes 16 more.
// All to maximum plans within that room, which the server makes; a plan beyond it is refused.
TEST_F(ProduceWindowTest, AllToMaximumPlansWithinThePresetsPowerAndTheServerAgrees) {
    power = 324;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    auto presetPower = [](const std::vector<int>& plan) { return (10 + plan[0]) * 7 + (20 + plan[2]) * 12; };
    ASSERT_TRUE(Press(view.m_btnProduceAll.Get()));
    const auto plan = window->GetReserveFleetList();
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_GT(presetPower(plan), 310) << "the room is used";
    EXPECT_LE(presetPower(plan), power);
    // Three more ships of the first fleet go beyond it.
    view.m_reserveSlider->SetValue(0.42f);
    const auto beyond = window->GetReserveFleetList();
    ASSERT_EQ(beyond[0], 3);
    ASSERT_GT(presetPower(beyond), power);
    ASSERT_TRUE(Press(view.m_btnProduce.Get()));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(standin::StandinFleet::kNoPower))));
    EXPECT_EQ(StoredFleet(101)->number, 10);
    ASSERT_TRUE(window->IsShow());
    ASSERT_TRUE(Press(view.m_btnProduceAll.Get()));
    EXPECT_EQ(window->GetReserveFleetList(), plan);
    ASSERT_TRUE(Press(view.m_btnProduce.Get()));
    ASSERT_TRUE(Pump([&] { return !window->IsShow() && Idle(); }));
    EXPECT_EQ(CountMethod("mutation Preset_CreateAndDisbandShip 100"), 1);
    EXPECT_EQ(StoredFleet(101)->number, 10 + plan[0]);
    EXPECT_EQ(StoredFleet(103)->number, 20 + plan[2]);
}

TEST_F(ProduceWindowTest, APresetWithoutFleetsPlansNothing) {
    auto* window = Open(1);
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    EXPECT_EQ(window->GetSelectedOne(), nullptr);
    EXPECT_FALSE(view.m_btnProduce->Button()->IsInteractable());
    EXPECT_FALSE(view.m_reserveSlider->IsInteractable());
    EXPECT_FALSE(view.m_reserveCount->gameObject().activeSelf());
    for (auto& one : window->m_oneArray) ExpectCell(*one.Get(), {"", "0", false, false});
    window->OnValueChanged_ProduceOne(1.0f);
    ASSERT_TRUE(Press(view.m_btnProduceAll.Get()));
    ExpectTotals(view, "0", "0", "0", "0/600");
    EXPECT_EQ(window->GetReserveFleetList(), (std::vector<int>{0, 0, 0, 0, 0}));
    ExpectPlayable(*window);
}

} // namespace
} // namespace fleettest
