// The hull upgrade window: its texts as a table, and the upgrade of a managed Cog I against the stand-in
// with enough resources, with too little gold (the price turns red, the warning shows, the confirm waits
// for an empire change and the server's refusal closes it), and a quote that names no price.
#include "FleetManageFixture.h"
#include "ShipDesignFixture.h"

#include "data/ShipTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "ui/UIButtonOne.h"

namespace fleettest {
namespace {

TEST(FleetBodyUpgradeTexts, DifferencesPricesAndTheExactAttackDifference) {
    EXPECT_EQ(FleetBodyUpgradeWindow::AttackDifference(12.5f, 10.1f), 2.4f);
    EXPECT_NE(12.5f - 10.1f, 2.4f) << "plain float subtraction would miss it";
    EXPECT_EQ(FleetBodyUpgradeWindow::AttackDifference(1.25f, 1.5f), -0.25f);
    EXPECT_EQ(FleetBodyUpgradeWindow::AttackDifference(3.0f, 3.0f), 0.0f);
    struct Case {
        const char* value;
        double diff;
        const char* diffText;
        const char* expected;
    };
    const Case cases[] = {{"1500", 300, "300", "1500(+<color=#00ff00>300</color>)"},
                          {"8", -2, "-2", "8(-<color=#FF2800>2</color>)"},
                          {"0", -12, "-12", "0(-<color=#FF2800>12</color>)"},
                          {"0", 0, "0", "0"},
                          {"12.5", 2.4, "2.4", "12.5(+<color=#00ff00>2.4</color>)"},
                          {"1.25", -0.25, "-0.25", "1.25(-<color=#FF2800>0.25</color>)"},
                          {"10", -2.5, "-2.5", "10(-<color=#FF2800>2.5</color>)"},
                          {"200", -1500, "-1500", "200(-<color=#FF2800>1,500</color>)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FleetBodyUpgradeWindow::ChangedText(c.value, c.diff, c.diffText), c.expected);
    }
    EXPECT_EQ(FleetBodyUpgradeWindow::PriceText(3000, 3000), "3,000");
    EXPECT_EQ(FleetBodyUpgradeWindow::PriceText(3000, 2999), "<color=#FF2800>3,000</color>");
    EXPECT_EQ(FleetBodyUpgradeWindow::PriceText(0, 0), "0");
}

class BodyUpgradeTest : public ShipDesignTest {
protected:
    // Presses the information window's upgrade button; the window once the quote has come.
    FleetBodyUpgradeWindow* OpenUpgrade() {
        if (!Press(Info().GetView()->BtnUpgrade())) return nullptr;
        PumpSettled();
        auto* window = Upgrade();
        return window && window->IsShow() ? window : nullptr;
    }
    static std::string Label(const engine::Ref<engine::Text>& label) { return label.Get() ? label->text() : std::string(); }
};

TEST_F(BodyUpgradeTest, UpgradeWithEnoughResourcesMovesTheFleetToTheNextHull) {
    ManageFleet(501);
    auto* window = OpenUpgrade();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CountMethod("query FleetCost_UpgradeBody 100"), 1);
    auto* view = window->GetView();
    EXPECT_EQ(Label(view->m_title), Term("popup_title_upgrade_fleet"));
    EXPECT_EQ(Label(view->m_bodyCurrent.healTitle), Term("popup_info_ship_hp"));
    // Cog I (attack 1.5, durability 0, evasion 30) beside Cog II (1.25, 120, 20); the commander leads
    // 300 / 8 = 37 ships of the next hull, more than the 12 the fleet has.
    EXPECT_EQ(Label(view->m_bodyCurrent.bodyName), "Cog I");
    EXPECT_EQ(Label(view->m_bodyCurrent.attackNumber), "1.5");
    EXPECT_EQ(Label(view->m_bodyCurrent.healNumber), "0");
    EXPECT_EQ(Label(view->m_bodyCurrent.avoidNumber), "30");
    EXPECT_EQ(Label(view->m_bodyCurrent.shipCountNumber), "12");
    EXPECT_EQ(Label(view->m_bodyNext.bodyName), "Cog II");
    EXPECT_EQ(Label(view->m_bodyNext.attackNumber), "1.25(-<color=#FF2800>0.25</color>)");
    EXPECT_EQ(Label(view->m_bodyNext.healNumber), "120(+<color=#00ff00>120</color>)");
    EXPECT_EQ(Label(view->m_bodyNext.avoidNumber), "20(-<color=#FF2800>10</color>)");
    EXPECT_EQ(Label(view->m_bodyNext.shipCountNumber), "12");
    EXPECT_EQ(Label(view->m_resApNumber), "5");
    EXPECT_EQ(Label(view->m_resGoldNumber), "3,000");
    EXPECT_EQ(Label(view->m_resMineralNumber), "1,500");
    EXPECT_FALSE(Shown(view->m_descRoot));
    ASSERT_TRUE(view->Ok()->Button()->interactable());

    // The ships kept with the next hull, for other ship counts and commanders of the same fleet.
    const auto* cog2 = Norvik::ShipDataTable::Instance().GetInfoById(1102);
    ASSERT_NE(cog2, nullptr);
    const auto empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    auto crowded = std::make_shared<Norvik::Player::PlayerFleetInfo>(*Stored(501));
    crowded->number = 400;
    EXPECT_EQ(FleetBodyUpgradeWindow::NextShipCount(crowded, *cog2, empire), 300) << "the commander's leadership limits it";
    EXPECT_EQ(FleetBodyUpgradeWindow::NextShipCount(Stored(504), *cog2, empire), 0) << "no commander";
    crowded->number = 0;
    EXPECT_EQ(FleetBodyUpgradeWindow::NextShipCount(crowded, *cog2, empire), 0) << "no ships";

    const int gold = Empire().gold;
    sounds.clear();
    ASSERT_TRUE(Press(view->Ok()));
    EXPECT_FALSE(view->Ok()->Button()->interactable()) << "no second upgrade while one is pending";
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Fleet_UpgradeBody 100"), 1);
    EXPECT_FALSE(window->IsShow());
    EXPECT_TRUE(Played(SfxKind::result_ship_upgrade));
    EXPECT_TRUE(Toasted(Term("toast_upgrade_fleet")));
    EXPECT_EQ(Stored(501)->body_type, 1102);
    EXPECT_EQ(Empire().gold, gold - 3000);
    EXPECT_EQ(PlayerSelect::Instance().Fleet.Value(), Stored(501));
    EXPECT_EQ(Info().GetView()->m_fleetName->text(), "Cog II");
    EXPECT_EQ(Design().GetInfoCur(), Stored(501));
    EXPECT_FALSE(Info().GetView()->BtnUpgrade()->interactable()) << "Cog III is no researched technology";
}

TEST_F(BodyUpgradeTest, AFleetWithoutCommanderKeepsNoShipsOfTheNextHull) {
    ManageFleet(504);
    auto* window = OpenUpgrade();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window->GetView()->m_bodyCurrent.shipCountNumber), "0");
    EXPECT_EQ(Label(window->GetView()->m_bodyNext.shipCountNumber), "0");
    // Closing forgets the fleet and the price; empire changes then leave the window alone.
    ASSERT_TRUE(Press(window->GetView()->CloseButton()));
    PumpFor(0.4);
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(window->GetFleetInfo(), nullptr);
    EXPECT_FALSE(window->GetCost().has_value());
    EXPECT_TRUE(Played(SfxKind::ui_btn_back));
}

// An empire with 1,000 gold, short of the upgrade's 3,000.
class PoorEmpireTest : public BodyUpgradeTest {
protected:
    std::string ExtraReplies() const override {
        std::string empire = kEmpire;
        const std::string gold = R"("gold": 25000)";
        empire.replace(empire.find(gold), gold.size(), R"("gold": 1000)");
        return std::string(R"({"EmpireInfo": )") + empire + "}";
    }
};

TEST_F(PoorEmpireTest, TooLittleGoldRedsThePriceUntilTheEmpireGainsAndTheServerRefuses) {
    ManageFleet(501);
    auto* window = OpenUpgrade();
    ASSERT_NE(window, nullptr);
    auto* view = window->GetView();
    EXPECT_EQ(Label(view->m_resGoldNumber), "<color=#FF2800>3,000</color>");
    EXPECT_EQ(Label(view->m_resApNumber), "5");
    EXPECT_EQ(Label(view->m_resMineralNumber), "1,500");
    EXPECT_TRUE(Shown(view->m_descRoot));
    EXPECT_EQ(Label(view->m_desc), Term("popup_msg_notenough_resource"));
    EXPECT_FALSE(view->Ok()->Button()->interactable());
    EXPECT_FALSE(Press(view->Ok()));

    // Gold gained elsewhere (an empire refresh): the window follows at once.
    auto& empire = *Norvik::Player::PlayerEmpire::Instance();
    empire.GetInfo()->gold = 50000;
    empire.UpdateInfo(empire.GetInfo(), true);
    EXPECT_EQ(Label(view->m_resGoldNumber), "3,000");
    EXPECT_FALSE(Shown(view->m_descRoot));
    ASSERT_TRUE(view->Ok()->Button()->interactable());

    // The server still holds 1,000 gold and refuses: a failure toast, and the window closes.
    ASSERT_TRUE(Press(view->Ok()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(StatusText(151)));
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(Stored(501)->body_type, 1101);
}

// The quote comes without its price.
class NoPriceTest : public BodyUpgradeTest {
protected:
    std::string ExtraReplies() const override { return R"({"FleetCost_UpgradeBody": {}})"; }
};

TEST_F(NoPriceTest, AQuoteWithoutItsPriceToastsTheUnknownFailureAndOpensNothing) {
    ManageFleet(501);
    EXPECT_EQ(OpenUpgrade(), nullptr);
    EXPECT_EQ(CountMethod("query FleetCost_UpgradeBody 100"), 1);
    EXPECT_TRUE(Toasted(StatusText(11)));
}

} // namespace
} // namespace fleettest
