#include "FleetFixture.h"

#include "core/HelperColor.h"
#include "network/HttpStatusCode.h"
#include "StandinFleet.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerFleetPreset.h"
#include "popups/SortPopup.h"
#include "ui/ToggleController.h"

#include "engine/ui/Graphic.h"

namespace fleettest {
namespace {

using Norvik::HelperColor;
using Norvik::Player::PlayerAlertFleetOwn;
using Norvik::Player::PlayerAlertItemKind;

std::string SpriteOf(const engine::Image* image) {
    return image && image->enabled() && image->gameObject().activeInHierarchy() && image->sprite() ? image->sprite()->name : "";
}

TEST_F(FleetSceneTest, RowsShowTheirFleetsHeroPresetAndStats) {
    EnterFleetScene();
    struct Case {
        std::int64_t uid;
        std::string ship, hero, skill;
        bool rare;
        std::string preset;   // the badge's colour, empty without a badge
        std::string attack, durability, evasion, number;
    };
    // The stats come from the hull, weapon, armor, engine and devices of the sample tables: 501 attacks
    // with 12.9 x 1.5 = 19 plus its device's 10 %, 503's Galleon hull of 500 takes its armor's 5 %. With
    // no research every reinforcement line stands at level 0, whose row the calculators still read: the
    // Cog hulls (501, 502, 504) evade 20 more.
    const Case cases[] = {
        // Led by 9002 (skill 1) and in the ready preset.
        {501, "fleet_1101", "hero_001_01_1", "skill_01", false, "#ffd857", "20", "0", "53", "12"},
        // No hero, in no preset.
        {502, "fleet_1102", "", "", false, "", "38", "132", "46", "5"},
        // Led by 9003, whose skill 2 is the rare one; in a preset that is not the ready one.
        {503, "fleet_1301", "hero_001_02_1", "skill_02", true, "#FFFFFF", "0", "525", "13", "1,200"},
        {504, "fleet_1101", "", "", false, "", "0", "0", "53", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        auto* row = Row(c.uid);
        ASSERT_NE(row, nullptr);
        auto& view = *row->View();
        EXPECT_TRUE(row->IsManage());
        EXPECT_TRUE(view.m_stateNormal->activeSelf());
        EXPECT_FALSE(view.m_stateEmpty->activeSelf());
        EXPECT_FALSE(view.m_stateLockDiamond->activeSelf());
        EXPECT_FALSE(view.m_stateLockLevel->activeSelf());
        EXPECT_EQ(SpriteOf(view.m_fleet.Get()), c.ship);
        EXPECT_FALSE(SpriteOf(view.m_fleetGrade.Get()).empty());
        EXPECT_EQ(SpriteOf(view.m_assignHeroImage.Get()), c.hero);
        EXPECT_EQ(SpriteOf(view.m_assignHeroSkillIcon.Get()), c.skill);
        EXPECT_EQ(view.m_assignHeroRarity->activeSelf(), c.rare);
        EXPECT_EQ(view.m_assignPreset->gameObject().activeSelf(), !c.preset.empty());
        if (!c.preset.empty()) {
            EXPECT_EQ(view.m_assignPreset->color(), HelperColor::Make(c.preset, 1.0f));
        }
        EXPECT_EQ(view.m_shipAttack->text(), c.attack);
        EXPECT_EQ(view.m_shipHeal->text(), c.durability);
        EXPECT_EQ(view.m_shipAvoid->text(), c.evasion);
        EXPECT_EQ(view.m_shipNumber->text(), c.number);
        EXPECT_FALSE(view.m_alertNewIcon->activeSelf());
    }
}

TEST_F(FleetSceneTest, ARowsNewArrivalBadgeGoesOutOnceAndStaysOut) {
    SignInToLobby();
    auto& alerts = PlayerAlertFleetOwn::Instance();
    alerts.SetOn(502, PlayerAlertItemKind::NewArrival, false);
    alerts.Save();
    ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
    ASSERT_TRUE(TapFleetMenu());
    ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Settled(); }));
    ASSERT_TRUE(Row(502)->View()->m_alertNewIcon->activeSelf());
    EXPECT_FALSE(Row(501)->View()->m_alertNewIcon->activeSelf());

    ASSERT_TRUE(TapRow(502));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(SelectedUid(), 502);
    EXPECT_FALSE(alerts.IsOn(502));
    // What was saved is the cleared state.
    alerts.Load();
    EXPECT_FALSE(alerts.IsOn(502));
    PressBack();
    ASSERT_TRUE(PumpSettled());
    EXPECT_FALSE(Row(502)->View()->m_alertNewIcon->activeSelf());
}

TEST_F(FleetSceneTest, TheListIsRebuiltOnEveryShowEvenWithTheSortUnchanged) {
    EnterFleetScene();
    // The sort popup opened and closed without a change keeps the list.
    ASSERT_TRUE(Press(RosterView().m_sortButton.Get()));
    auto* popup = Scene()->GetSortPopup();
    ASSERT_TRUE(popup && popup->gameObject().activeSelf());
    popup->Close();
    World().Step(2);
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{504, 503, 502, 501}));

    // A fleet goes while its detail is open (as a disband's reply removes it); back on the roster it is gone.
    ASSERT_TRUE(TapRow(504));
    ASSERT_TRUE(PumpSettled());
    ASSERT_TRUE(Norvik::Player::PlayerFleet::Instance().RemoveInfoById(504));
    PressBack();
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{503, 502, 501}));
    EXPECT_EQ(Row(504), nullptr);
    EXPECT_EQ(RosterView().m_slotCountText->text(), "3/12");
}

TEST_F(FleetSceneTest, AChangedSortOrderReordersTheRows) {
    EnterFleetScene();
    ASSERT_TRUE(Press(RosterView().m_sortButton.Get()));
    auto* popup = Scene()->GetSortPopup();
    ASSERT_TRUE(popup && popup->gameObject().activeSelf());
    auto* order = popup->OrderSwitch();
    ASSERT_NE(order, nullptr);
    order->OnClick_Toggle();
    ASSERT_TRUE(Pump([&] { return !order->IsSwitching(); }));
    popup->Close();
    World().Step(2);
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{501, 502, 503, 504}));
    ASSERT_NE(Row(501), nullptr);
    EXPECT_EQ(Row(501)->View()->m_shipNumber->text(), "12");
}

TEST_F(FleetSceneTest, TheTutorialPointsAtTheFirstRowWithoutAHero) {
    EnterFleetScene();
    auto* row = Roster().GetOneForTutorial(1041);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetId(), 504);
    // The tutorial opens it the way a tap does.
    Roster().SetSelectedOne(row);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
    EXPECT_EQ(SelectedUid(), 504);
}

TEST_F(FleetSceneTest, TheTutorialsCaptainGoesFirstToAFleetOfTheReadyPreset) {
    EnterFleetScene();
    using Norvik::Player::PlayerFleetPreset;
    const auto empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    ASSERT_TRUE(empire);
    const auto ready = PlayerFleetPreset::Instance().GetInfoOrNull(empire->preset_slot);
    ASSERT_TRUE(ready);
    struct Case {
        const char* name;
        Norvik::Player::PlayerFleetPresetFleetList list;
        std::int64_t pointed;
    };
    // 501 has a captain; 502 and 504 have none, and 504 is the first such row of the list.
    const Case cases[] = {
        {"a fleet of the ready preset lacks a captain", {501, 502}, 502},
        {"every fleet of the ready preset has one", {501}, 504},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto copy = std::make_shared<Norvik::Player::PlayerFleetPresetInfo>(*ready);
        copy->list = c.list;
        PlayerFleetPreset::Instance().UpdateInfo(copy, true);
        auto* row = Roster().GetOneForTutorial(1000);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetId(), c.pointed);
    }
}

// ---- Slot purchase ----

// The stand-in sells the slot at the prices of its sample world (200 diamonds at a limit of 12).
class FleetSlotPurchaseTest : public FleetSceneTest {
protected:
    int Credit() const override { return 1000; }
};

TEST_F(FleetSlotPurchaseTest, TheCounterBuysOneSlotPerPressAtTheShownPrice) {
    EnterFleetScene();
    ASSERT_EQ(Empire().credit, 1000);
    ASSERT_TRUE(Press(RosterView().m_slotCountBtn.Get()));
    auto* dialog = ExtendSlotDialog();
    ASSERT_NE(dialog, nullptr);
    // The twelfth slot's successor costs 12 x 50 - 400 diamonds.
    EXPECT_EQ(dialog->ItemNumber()->text(), "200");
    EXPECT_EQ(dialog->GetNoteLabel()->text(), Term("popup_msg_buy_slot_ship"));
    ASSERT_TRUE(Press(dialog->GetBtnOk()));
    World().Step();
    // While the purchase is on its way the counter takes no second press.
    ASSERT_TRUE(Roster().IsRequestingSlot());
    EXPECT_FALSE(RosterView().m_slotCountBtn->Button()->interactable());
    Press(RosterView().m_slotCountBtn.Get());
    Roster().OnClick_ExtendSlot();
    EXPECT_EQ(ExtendSlotDialog(), nullptr);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Fleet_AddSlot 100"), 1);
    EXPECT_TRUE(Toasted(Term("toast_buy_slot_ship")));
    EXPECT_EQ(Empire().fleet_slot_max, 13);
    EXPECT_EQ(Empire().credit, 800);
    EXPECT_EQ(RosterView().m_slotCountText->text(), "4/13");
    EXPECT_FALSE(Roster().IsRequestingSlot());
    EXPECT_TRUE(RosterView().m_slotCountBtn->Button()->interactable());

    // The next press asks the next price; a close of the dialog buys nothing.
    ASSERT_TRUE(Press(RosterView().m_slotCountBtn.Get()));
    ASSERT_NE(ExtendSlotDialog(), nullptr);
    EXPECT_EQ(ExtendSlotDialog()->ItemNumber()->text(), "250");
    ExtendSlotDialog()->OnClick_Cancel();
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Fleet_AddSlot 100"), 1);
}

TEST_F(FleetSlotPurchaseTest, TheCounterPopsAfterAPurchase) {
    EnterFleetScene();
    ASSERT_TRUE(Press(RosterView().m_slotCountBtn.Get()));
    ASSERT_TRUE(Press(ExtendSlotDialog()->GetBtnOk()));
    auto& counter = RosterView().m_slotCountBtn->transform();
    ASSERT_TRUE(Pump([&] { return counter.localScale().x > 1.5f; })) << "the counter did not pop";
    PumpFor(0.6);
    EXPECT_FLOAT_EQ(counter.localScale().x, 1.0f);
}

// Fewer diamonds than the slot costs: the server refuses the purchase.
class FleetSlotRefusedTest : public FleetSceneTest {
protected:
    int Credit() const override { return 150; }
};

TEST_F(FleetSlotRefusedTest, ARefusedPurchaseShowsItsStatusAndChangesNothing) {
    EnterFleetScene();
    const int credit = Empire().credit;
    ASSERT_TRUE(Press(RosterView().m_slotCountBtn.Get()));
    ASSERT_TRUE(Press(ExtendSlotDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    const auto refused = static_cast<Norvik::Network::HttpStatusCode>(standin::StandinFleet::kNotEnough);
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(refused)));
    const auto toasts = Toasts();
    EXPECT_EQ(std::find(toasts.begin(), toasts.end(), Term("toast_buy_slot_ship")), toasts.end());
    EXPECT_EQ(CountMethod("mutation Fleet_AddSlot " + std::to_string(standin::StandinFleet::kNotEnough)), 1);
    EXPECT_EQ(Empire().fleet_slot_max, kSlotMax);
    EXPECT_EQ(Empire().credit, credit);
    EXPECT_EQ(RosterView().m_slotCountText->text(), "4/12");
    EXPECT_TRUE(RosterView().m_slotCountBtn->Button()->interactable());
}

// As many fleets as slots: no creation, and the counter reads full.
class FleetFullSlotsTest : public FleetSceneTest {
protected:
    int SlotMax() const override { return 4; }
};

TEST_F(FleetFullSlotsTest, FullSlotsHideTheCreateButton) {
    EnterFleetScene();
    EXPECT_EQ(RosterView().m_slotCountText->text(), "4/4");
    EXPECT_FALSE(RosterView().m_createFleetBtn->gameObject().activeSelf());
    EXPECT_FALSE(RosterView().m_createFleetBtn->Button()->interactable());
    // A purchase is still offered, at the smallest limit's price.
    ASSERT_TRUE(Press(RosterView().m_slotCountBtn.Get()));
    ASSERT_NE(ExtendSlotDialog(), nullptr);
    EXPECT_EQ(ExtendSlotDialog()->ItemNumber()->text(), "100");
}

} // namespace
} // namespace fleettest
