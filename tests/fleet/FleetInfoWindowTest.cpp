/*
 * Tests the fleet information window, first with the windows opened on their own and then inside
 * the real fleet scene. In the first part the selected fleet in PlayerSelect drives the window: a
 * test selects a fleet or a design, lets a frame pass and reads the view. Buttons lead to a
 * confirmation, then to a server call, and the stores, the owned-fleet list and the selection are
 * checked after the reply. The mode changes the window asks for are recorded in a list there,
 * while the flow test at the end lets the scene carry them out. Two derived fixtures change the
 * world's replies, for refused calls and for a single fleet.
 */
#include "fleet/ProduceAllWindow.h"
#include "core/SceneLoader.h"
#include "player/PlayerFleetPreset.h"
#include "engine/assets/AssetSystem.h"
#include "engine/net/HttpService.h"
#include "engine/ui/Canvas.h"
#include "FleetManageFixture.h"

#include "fleet/FleetCalculatorStatFactory.h"
#include "fleet/FleetInfoStatBaloon.h"

#include "walk/ScreenWalk.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHero.h"
#include "player/PlayerScienceTechnology.h"

#include "engine/ui/Graphic.h"

namespace fleettest {
namespace {

using Norvik::HelperColor;
using Norvik::Fleet::FleetCalculatorStatFactory;
using Norvik::Fleet::FleetInfoMenuOne;
using Norvik::Fleet::FleetInfoStatKind;

// A button that is missing counts as one that cannot be pressed.
bool Interactable(engine::Button* button) { return button && button->interactable(); }
// A reference that holds no object counts as inactive, so an absent preset area reads the same as
// a hidden one.
bool Active(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->activeSelf(); }

class FleetInfoWindowTest : public FleetManageTest {
protected:
    // A design as the ship design window leaves it in the selection.
    static PlayerFleet::InfoPtr Design(int body, int weapon, int armor, int engine) {
        // The design starts from the empty fleet and gets only the four parts the window asks for;
        // a 0 stands for a part not chosen yet.
        auto design = PlayerFleet::Empty();
        design->body_type = body;
        design->weapon1 = weapon;
        design->armor = armor;
        design->engine = engine;
        return design;
    }
    void EnterMake(const PlayerFleet::InfoPtr& design) {
        // The mode comes first and is handed no fleet; the design follows as the selection. The
        // forced notification makes the window draw it whatever was selected before.
        Present(FleetViewMode::Make, nullptr);
        PlayerSelect::Instance().Fleet.SetValueAndForceNotify(design);
        World().Step();
    }
    void Settle() {
        // One frame goes by before the wait, so a request caused by the last tap has started.
        // Without it the count could be zero because nothing was sent yet.
        World().Step();
        Pump([] { return engine::net::Http().ActiveCount() == 0; });
        PumpFor(0.3);
    }
};

struct ShownCase {
    std::int64_t uid;
    const char* name;
    const char* power;
    const char* ships;
    // Ships divided by the fleet's maximum: 12 / 20 = 0.6 for fleet 8001.
    float gauge;
    // Whether the fleet has a commander. It decides between the add mark and the level, and
    // whether ships can be produced.
    bool hero;
    bool upgrade;
    const char* preset;   // null: no preset area
};

// The three fleets differ in what surrounds them: 8001 has a commander and a preset, 8002 a preset
// only, 8004 a commander only. So each area of the panel is seen both filled and empty, and moving
// from one fleet to the next must clear what the last one left.
TEST_F(FleetInfoWindowTest, DrawsTheFleetItsCommanderItsPresetAndItsStats) {
    const ShownCase cases[] = {
        {8001, "Cog I", "1", "12/20", 0.6f, true, true, "Vanguard"},
        {8002, "Caraval I", "5", "8/24", 8.0f / 24.0f, false, false, "Vanguard"},
        {8004, "Armion I", "40", "5/16", 5.0f / 16.0f, true, false, nullptr},
    };
    OpenWindows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        Manage(c.uid);
        auto& view = View();
        EXPECT_EQ(view.m_fleetName->text(), c.name);
        EXPECT_EQ(view.m_powerNumber->text(), c.power);
        EXPECT_EQ(view.m_shipNumber->text(), c.ships);
        EXPECT_FLOAT_EQ(view.m_shipGage->fillAmount(), c.gauge);
        EXPECT_EQ(view.m_heroAdd->activeSelf(), !c.hero);
        EXPECT_EQ(view.m_heroLevel->gameObject().activeSelf(), c.hero);
        // Production is open only to a fleet with a commander, while the hero and disband buttons
        // are open for all three.
        EXPECT_EQ(Interactable(view.BtnProduce()), c.hero);
        EXPECT_TRUE(Interactable(view.BtnHero()));
        EXPECT_TRUE(Interactable(view.BtnDisband()));
        EXPECT_EQ(Interactable(view.BtnUpgrade()), c.upgrade);
        EXPECT_EQ(Active(view.m_presetRoot), c.preset != nullptr);
        if (c.preset) {
            EXPECT_EQ(view.m_presetName->text(), c.preset);
        }
        EXPECT_TRUE(view.m_basicForms.front()->activeSelf());
        EXPECT_FALSE(view.m_makeForms.front()->activeSelf());
        // Each row shows its own stat.
        for (auto kind : {FleetInfoStatKind::Accuracy, FleetInfoStatKind::Range, FleetInfoStatKind::Reload, FleetInfoStatKind::Durability,
                          FleetInfoStatKind::Evasion}) {
            // The expected number comes from the same calculators the game uses, so this checks
            // that each row is tied to its own stat, not the arithmetic. Attack is left out of the
            // list because its row does not always show the calculator's value, as fleet 8002
            // shows below.
            const auto calculator = FleetCalculatorStatFactory::Create(kind, *Fleet(c.uid));
            EXPECT_EQ(view.StatOne(kind)->m_number->text(), Norvik::HelperNumber::ToCurrenyShort(static_cast<float>(calculator->GetValue()), 2))
                << static_cast<int>(kind);
        }
    }
    // The commander's level and the class of the hull; the battle preset's badge in its colour.
    Manage(8001);
    EXPECT_EQ(View().m_heroLevel->text(), "Lv3");
    EXPECT_EQ(View().m_shipClassName->text(), "Cog");
    EXPECT_EQ(View().m_shipClassDesc->text(), "Class 1");
    // In the preset of fleet 8001 the default badge and the first icon are lit in yellow, and the
    // second icon stays grey.
    EXPECT_EQ(View().m_presetDefaultIcon->color(), HelperColor::Make("#ffd857", 1.0f));
    EXPECT_EQ(View().m_presetIcons[0]->color(), HelperColor::Make("#ffd857", 1.0f));
    EXPECT_EQ(View().m_presetIcons[1]->color(), HelperColor::Make("#808080", 1.0f));

    // A ballista without damage comes to no attack: the row shows the hull's own attack instead.
    Manage(8002);
    // The calculator really gives 0 here, which proves that the 1.75 in the row comes from
    // somewhere else.
    EXPECT_EQ(FleetCalculatorStatFactory::Create(FleetInfoStatKind::Attack, *Fleet(8002))->GetValue(), 0);
    EXPECT_EQ(View().m_fleetStatAttack->m_number->text(), "1.75");

    // Resistance and evasion per weapon, repeater to railgun: hull and armor, hull and engine.
    Manage(8004);
    // A bonus is written with a plus sign and a zero with a leading space in its place. Without a
    // fleet the same labels read a bare 0.
    const char* resist[] = {"+ 2", " 0", "+ 4", " 0"};
    const char* evade[] = {" 0", " 0", " 0", "+ 2"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(View().m_statResistanceDetailNumber[i]->text(), resist[i]) << i;
        EXPECT_EQ(View().m_statEvadeDetailNumber[i]->text(), evade[i]) << i;
    }
}

TEST_F(FleetInfoWindowTest, WithoutAFleetThePanelIsCleared) {
    OpenWindows();
    // A fleet is shown first so that there is something to clear.
    Manage(8001);
    PlayerSelect::Instance().Fleet.SetValue(nullptr);
    World().Step();
    auto& view = View();
    EXPECT_EQ(info->GetInfoCur(), nullptr);
    EXPECT_EQ(view.m_fleetName->text(), "");
    EXPECT_EQ(view.m_shipNumber->text(), "");
    EXPECT_FLOAT_EQ(view.m_shipGage->fillAmount(), 0);
    EXPECT_FALSE(view.m_heroAdd->activeSelf());
    for (auto* button : {view.BtnHero(), view.BtnDisband(), view.BtnUpgrade(), view.BtnMakeOk(), view.BtnProduce()})
        EXPECT_FALSE(Interactable(button));
    // Cancel stays usable without a fleet, so the player can always leave the design view.
    EXPECT_TRUE(Interactable(view.BtnMakeCancel()));
    EXPECT_EQ(view.m_fleetStatAttack->m_number->text(), "0");
    EXPECT_EQ(view.m_fleetStatAvoid->m_number->text(), "0");
    // The per-weapon labels must go back to 0 as well and not keep the numbers of fleet 8001.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(view.m_statResistanceDetailNumber[i]->text(), "0");
}

struct DesignCase {
    const char* name;
    int body, weapon, armor, engine;
    bool ready;
};

// One complete design and four that each lack a single part, so every one of the four conditions
// is seen to block the button alone. The label's colour has to follow the button's state, and
// cancelling stays possible throughout.
TEST_F(FleetInfoWindowTest, MakeOkNeedsBodyWeaponArmorAndEngine) {
    const DesignCase cases[] = {
        {"complete", 1102, 2101, 4001, 3001, true},   {"no engine", 1102, 2101, 4001, 0, false},
        {"no armor", 1102, 2101, 0, 3001, false},     {"no weapon", 1102, 0, 4001, 3001, false},
        {"no body", 0, 2101, 4001, 3001, false},
    };
    OpenWindows();
    Present(FleetViewMode::Make, nullptr);
    // The two groups of objects swap: the basic ones go off and the design ones come on, the
    // reverse of the managed view.
    EXPECT_FALSE(View().m_basicForms.front()->activeSelf());
    EXPECT_TRUE(View().m_makeForms.front()->activeSelf());
    EXPECT_FALSE(Active(View().m_presetRoot));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSelect::Instance().Fleet.SetValueAndForceNotify(Design(c.body, c.weapon, c.armor, c.engine));
        World().Step();
        auto* makeOk = View().m_menuMakeOk.Get();
        EXPECT_EQ(Interactable(makeOk->Button()), c.ready);
        EXPECT_EQ(makeOk->Label()->color(), c.ready ? engine::Color::White() : HelperColor::Make("#AEAEAE", 1.0f));
        EXPECT_EQ(makeOk->Label()->text(), Term("button_ship_make_ok"));
        EXPECT_TRUE(Interactable(View().BtnMakeCancel()));
    }
}

// Follows one creation from the button to the new fleet: confirmation, request, reply, store, list
// and selection. Between the confirmation and the reply a second attempt is made and must come to
// nothing.
TEST_F(FleetInfoWindowTest, MakeOkSendsOneCreationAndManagesTheNewFleet) {
    OpenWindows();
    Manage(8001);
    // The fleet creation step of the tutorial runs.
    StepTutorial tutorial;
    // The running tutorial step has to travel with the request; its id comes back below as the
    // Tutorial parameter.
    tutorial.id = 1042;
    Norvik::TutorialManagerLink::Set(&tutorial);
    ASSERT_EQ(Listed().size(), 4u);
    EnterMake(Design(1102, 2101, 4001, 3001));
    ASSERT_TRUE(Interactable(View().BtnMakeOk()));

    ASSERT_TRUE(Press(View().BtnMakeOk()));
    std::string note;
    ASSERT_TRUE(AnswerOk(Confirm(), &note));
    EXPECT_EQ(note, Term("popup_msg_fleet_make_ok"));
    // A second press while the first waits sends nothing and asks nothing.
    EXPECT_FALSE(Press(View().BtnMakeOk()));
    // Calling the handler directly goes past the locked button, so this checks the handler's own
    // guard. No confirmation may appear.
    info->OnClick_Fleet_MakeOk();
    World().Step(2);
    EXPECT_FALSE(Confirm()->IsShow());
    auto* queue = Norvik::Network::HttpGet::Instance();
    ASSERT_TRUE(Pump([&] { return queue->LastAction() && queue->LastAction()->GetDataParams().GetMethod() == "Fleet_Activate"; }));
    // The parameters are read before the reply is waited for, while this request is still the last
    // one in the queue.
    const auto& sent = queue->LastAction()->GetDataParams();
    EXPECT_EQ(sent.GetParam("ShipTypeID"), "1102");
    EXPECT_EQ(sent.GetParam("EngineID"), "3001");
    EXPECT_EQ(sent.GetParam("Tutorial"), "1042");
    Settle();

    // The text names the call and the status of its reply; 100 is success. A count of 1 shows that
    // the second attempt sent nothing.
    EXPECT_EQ(CountMethod("mutation Fleet_Activate 100"), 1);
    ASSERT_EQ(PlayerFleet::Instance().Count(), 5);
    // The new fleet is known only through the selection. A blank design has uid 0, so a uid above
    // 0 means the selection moved on to a stored fleet.
    const auto created = SelectedUid();
    EXPECT_GT(created, 0);
    EXPECT_NE(Fleet(created), nullptr);
    ASSERT_FALSE(modes.empty());
    // The last mode asked for must be Manage and must carry the new fleet, so that the scene shows
    // it.
    EXPECT_EQ(modes.back().first, FleetViewMode::Manage);
    ASSERT_NE(modes.back().second, nullptr);
    EXPECT_EQ(modes.back().second->uid, created);
    ASSERT_EQ(Listed().size(), 5u);
    EXPECT_EQ(Listed().back(), created);
    // The new fleet is also marked as new in the alert store, which is kept per fleet uid.
    EXPECT_TRUE(Norvik::Player::PlayerAlertFleetOwn::Instance().IsOn(created));
}

class FleetCallsRefusedTest : public FleetInfoWindowTest {
protected:
    std::string ExtraReplies() const override {
        // The two calls are refused with different statuses, so the toast tells which refusal it
        // belongs to.
        return R"({"Fleet_Activate": {"status": 9101}, "Fleet_Disband": {"status": 9102}})";
    }
};

// After each refusal the store, the list and the selection must be as before, and the button must
// work again. Fleet 8002 is used because it has no commander: a commanded fleet in a preset would
// be stopped before any request is sent.
TEST_F(FleetCallsRefusedTest, ARefusalShowsItsStatusAndChangesNothing) {
    OpenWindows();
    Manage(8002);
    const std::string disbandRefused = StatusText(9102);
    ASSERT_TRUE(Press(View().BtnDisband()));
    ASSERT_TRUE(AnswerOk(Confirm()));
    EXPECT_TRUE(Toasted(disbandRefused));
    Settle();
    EXPECT_EQ(CountMethod("mutation Fleet_Disband 9102"), 1);
    EXPECT_NE(Fleet(8002), nullptr);
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_EQ(SelectedUid(), 8002);
    EXPECT_EQ(View().m_fleetName->text(), "Caraval I");
    EXPECT_TRUE(Interactable(View().BtnDisband()));

    EnterMake(Design(1102, 2101, 4001, 3001));
    ASSERT_TRUE(Press(View().BtnMakeOk()));
    ASSERT_TRUE(AnswerOk(Confirm()));
    EXPECT_TRUE(Toasted(StatusText(9101)));
    Settle();
    EXPECT_EQ(CountMethod("mutation Fleet_Activate 9101"), 1);
    EXPECT_EQ(PlayerFleet::Instance().Count(), 4);
    // The list holds only the modes the window itself asked for, so entering the design view
    // through the helper leaves it empty.
    EXPECT_TRUE(modes.empty());
    EXPECT_TRUE(Interactable(View().BtnMakeOk())) << "a refused creation may be tried again";
}

// A fleet is held back only when it has a commander and is in a preset. Fleet 8001 has both and is
// refused without a request; 8002 and 8004 have one each and can go.
TEST_F(FleetInfoWindowTest, DisbandFollowsTheCommanderAndThePreset) {
    OpenWindows();
    // Commanded and in a preset: refused on the spot.
    Manage(8001);
    ASSERT_TRUE(Press(View().BtnDisband()));
    EXPECT_TRUE(Toasted(Term("toast_cannot_disband")));
    // Two frames go by so that a confirmation opened by mistake would be visible.
    World().Step(2);
    EXPECT_FALSE(Confirm()->IsShow());
    EXPECT_EQ(CountMethod("mutation Fleet_Disband 100"), 0);

    // In a preset without commander, and commanded outside any preset: both go.
    for (std::int64_t uid : {8002, 8004}) {
        SCOPED_TRACE(uid);
        Manage(uid);
        ASSERT_TRUE(Press(View().BtnDisband()));
        std::string note;
        ASSERT_TRUE(AnswerOk(Confirm(), &note));
        EXPECT_EQ(note, Term("popup_msg_ship_disband"));
        Settle();
        EXPECT_EQ(Fleet(uid), nullptr);
        const auto listed = Listed();
        EXPECT_EQ(std::count(listed.begin(), listed.end(), uid), 0);
        ASSERT_FALSE(listed.empty());
        // The selection moves to the first fleet still listed, and the window follows it.
        EXPECT_EQ(SelectedUid(), listed.front());
        ASSERT_NE(info->GetInfoCur(), nullptr);
        EXPECT_EQ(info->GetInfoCur()->uid, listed.front());
        // The reply's reclaim dialog is up; put it away.
        if (Confirm()->IsShow()) {
            // It must be closed before the next round, which waits for a confirmation in the same
            // dialog.
            ASSERT_TRUE(Press(Confirm()->GetBtnOk()));
        }
        World().Step(2);
    }
    // Two accepted calls for the two fleets; the refused attempt on 8001 adds none.
    EXPECT_EQ(CountMethod("mutation Fleet_Disband 100"), 2);
    auto freed = Norvik::Player::PlayerHero::Instance().GetInfoOrNull(9002);
    ASSERT_NE(freed, nullptr);
    EXPECT_LE(freed->assign_id, 0) << "the commander of a disbanded fleet is free";
}

class LastFleetTest : public FleetInfoWindowTest {
protected:
    std::string Fleets() const override {
        // The world holds a single fleet, without ships and without a name.
        return R"({"fleet": [{"uid": 8003, "status": "N", "name": "", "body_type": 1301, "number": 0, "max_output": 30,
                  "weapon1": 2402, "armor": 4002, "engine": 3002}]})";
    }
};

// With no fleet left to move on to, the selection reads uid 0, the same uid a blank design has,
// while the window holds no fleet at all and clears its panel.
TEST_F(LastFleetTest, DisbandingTheLastFleetLeavesNoneSelected) {
    OpenWindows();
    Manage(8003);
    ASSERT_TRUE(Press(View().BtnDisband()));
    ASSERT_TRUE(AnswerOk(Confirm()));
    Settle();
    EXPECT_EQ(PlayerFleet::Instance().Count(), 0);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(SelectedUid(), 0);
    EXPECT_EQ(info->GetInfoCur(), nullptr);
    EXPECT_EQ(View().m_fleetName->text(), "");
    EXPECT_FALSE(Interactable(View().BtnDisband()));
}

// The next hull after 1101 is 1102, and its state in the technology store decides. The test locks
// it, looks at the button and at the check behind it, then opens it again.
TEST_F(FleetInfoWindowTest, UpgradeNeedsTheNextHullUnlocked) {
    OpenWindows();
    Manage(8001);
    EXPECT_TRUE(Interactable(View().BtnUpgrade()));
    auto next = Norvik::Player::PlayerScienceTechnology::Instance().GetInfoOrNull(1102);
    ASSERT_NE(next, nullptr);
    next->state = Norvik::Player::ScienceTechnologyStateKind::Lock;
    // The lock was written straight into the store, so the same fleet is selected again with a
    // forced notification to make the window draw anew.
    PlayerSelect::Instance().Fleet.SetValueAndForceNotify(Fleet(8001));
    World().Step();
    EXPECT_FALSE(Interactable(View().BtnUpgrade()));
    EXPECT_FALSE(FleetInfoWindow::CanUpgradeBody(*Fleet(8001)));
    next->state = Norvik::Player::ScienceTechnologyStateKind::Open;
    // The check reads the store at the moment of the call, so the change counts at once, without a
    // new selection.
    EXPECT_TRUE(FleetInfoWindow::CanUpgradeBody(*Fleet(8001)));
    // No next tier in the technology store at all.
    EXPECT_FALSE(FleetInfoWindow::CanUpgradeBody(*Fleet(8002)));
}

// Opening the window from the hero button also raises a flag on the owned-fleet list, and closing
// it must take the flag back. Left raised, the list would go on ignoring the sort popup.
TEST_F(FleetInfoWindowTest, TheHeroButtonOpensTheAssignmentWindowForTheFleet) {
    OpenWindows();
    Manage(8001);
    ASSERT_TRUE(Press(View().BtnHero()));
    World().Step(2);
    auto* popup = info->GetHeroEquipPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(own->IsEquipPopupOn()) << "the list stops following the sort popup while the window is open";
    popup->Close({}, false);
    World().Step();
    EXPECT_FALSE(own->IsEquipPopupOn());
}

TEST_F(FleetInfoWindowTest, MoreButtonsOpenTheirBreakdownAndThePresetListToggles) {
    OpenWindows();
    Manage(8001);
    auto* balloon = info->GetStatBaloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(balloon->gameObject().activeSelf());
    // Both breakdowns use the same balloon: the attack button is pressed while the reload one is
    // still open and only replaces its content.
    ASSERT_TRUE(Press(View().m_fleetStatReload->MoreButton()));
    World().Step();
    EXPECT_TRUE(balloon->gameObject().activeSelf());
    EXPECT_EQ(balloon->GetView()->m_headerTitle->text(), Term("info_ship_reload"));
    ASSERT_TRUE(Press(View().m_fleetStatAttack->MoreButton()));
    EXPECT_EQ(balloon->GetView()->m_headerTitle->text(), Term("popup_info_ship_attack"));
    // Letting go of a stat's button closes the balloon as well; the handler is called directly
    // here.
    info->OnPointerUp_Stat_Baloon(FleetInfoStatKind::Attack);
    EXPECT_FALSE(balloon->gameObject().activeSelf());

    ASSERT_TRUE(Press(View().BtnPreset()));
    EXPECT_TRUE(View().m_presetInfoRoot->activeSelf());
    // The decoration on the button and the open list exclude each other, so closing the list must
    // bring the decoration back.
    EXPECT_FALSE(View().m_presetBtnDeco->activeSelf());
    World().Step();
    ASSERT_TRUE(Press(View().m_presetInfoClose.Get()));
    EXPECT_FALSE(View().m_presetInfoRoot->activeSelf());
    EXPECT_TRUE(View().m_presetBtnDeco->activeSelf());
}

// The window only asks for a mode and does not switch by itself: each press adds one entry to the
// recorded list. Making passes a blank design, cancelling passes no fleet.
TEST_F(FleetInfoWindowTest, MakeAndCancelSwitchTheSceneMode) {
    OpenWindows();
    Manage(8001);
    ASSERT_TRUE(Press(View().BtnMake()));
    std::string note;
    ASSERT_TRUE(AnswerOk(Confirm(), &note));
    EXPECT_EQ(note, Term("popup_msg_fleet_make_ok"));
    World().Step(2);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].first, FleetViewMode::Make);
    ASSERT_NE(modes[0].second, nullptr);
    EXPECT_EQ(modes[0].second->uid, 0) << "a blank design";

    // No scene answers the request here, so the design view is put up by hand before cancelling.
    Present(FleetViewMode::Make, nullptr);
    ASSERT_TRUE(Press(View().BtnMakeCancel()));
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[1].first, FleetViewMode::Manage);
    EXPECT_EQ(modes[1].second, nullptr);
}

} // namespace
} // namespace fleettest

namespace fleettest {
namespace {

// Walks through the labels of the managed view, the design view and the disband window, and
// gathers the findings of all of them in one audit, which is judged once at the end. The least
// number of labels for each screen keeps an empty panel from passing just because nothing was
// found in it.
TEST_F(FleetInfoWindowTest, EveryShownLabelReadsAText) {
    OpenWindows();
    walk::ScreenAudit audit;
    for (std::int64_t uid : {8001, 8002, 8003}) {
        Manage(uid);
        const std::string screen = "FleetManage " + std::to_string(uid);
        EXPECT_GT(audit.Labels(screen, info->gameObject()), 20);
        EXPECT_GE(audit.Labels(screen, own->gameObject()), 2);
        audit.Fits(screen, info->gameObject(), walk::ReferenceScreen());
        audit.Fits(screen, own->gameObject(), walk::ReferenceScreen());
    }
    // The engine is left out on purpose, so the labels are also read in the state where the design
    // cannot be made yet.
    EnterMake(Design(1102, 2101, 4001, 0));
    EXPECT_GT(audit.Labels("FleetMake", info->gameObject()), 10);
    // The disband window is created directly from its prefab under the information window, since
    // no button in this test leads to it.
    auto* disband = engine::AssetSystem::Get().Instantiate(Norvik::Fleet::FleetDisbandWindow::kPrefabAddress, &info->gameObject());
    ASSERT_NE(disband, nullptr);
    disband->GetComponent<Norvik::Fleet::FleetDisbandWindow>()->SetInfo(*Fleet(8001));
    World().Step(2);
    EXPECT_GT(audit.Labels("FleetDisbandWindow", *disband), 2);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Report();
}

} // namespace
} // namespace fleettest

// ---- Through the fleet scene ----

namespace fleettest {
namespace {

// The lobby's fleet menu, a roster row into Manage, then the manage view's own buttons: disband, a slot
// bought from the owned-fleet list, a new fleet made and managed; then a preset's production.
class FleetManageFlowTest : public FleetSceneTest {
protected:
    // The panel is dereferenced without a check, so the flow test first asserts that the scene has
    // attached both windows before it uses these two helpers.
    FleetInfoWindow& Info() { return *dynamic_cast<FleetInfoWindow*>(Manage().GetInfoPanel()); }
    FleetOwnWindow& Own() { return *dynamic_cast<FleetOwnWindow*>(Manage().GetFleetOwn()); }
    std::vector<std::int64_t> Owned() {
        std::vector<std::int64_t> uids;
        if (const auto* list = Own().InfoList())
            for (const auto& fleet : *list) uids.push_back(fleet->uid);
        return uids;
    }
    Norvik::DialogConfirm* ShownConfirm() {
        auto* dialog = Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>();
        // Waits for the dialog to open and gives null when it does not. A caller may therefore use
        // it for a dialog that need not come, as with the reclaim notice after a disband.
        if (!dialog || !Pump([&] { return dialog->IsShow(); })) return nullptr;
        World().Step(2);
        return dialog;
    }
};

// One long run in which each step builds on the one before: the four fleets become three, a slot
// is added, a new fleet makes them four again, and then a preset is filled. The steps cannot be
// reordered without changing the expected counts.
TEST_F(FleetManageFlowTest, LobbyToManageThenDisbandBuyASlotMakeAFleetAndProduce) {
    EnterFleetScene();
    ASSERT_NE(Manage().GetInfoPanel(), nullptr);
    ASSERT_NE(dynamic_cast<FleetInfoWindow*>(Manage().GetInfoPanel()), nullptr) << "the scene attaches the information window";
    ASSERT_NE(dynamic_cast<FleetOwnWindow*>(Manage().GetFleetOwn()), nullptr) << "the scene attaches the owned-fleet list";
    // Fleet 502 has neither a commander nor a place in a preset, so it can be disbanded right
    // away. The view names it by its hull, not by the name Raider given in the sample reply.
    ASSERT_TRUE(TapRow(502));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
    EXPECT_TRUE(Info().IsShow());
    EXPECT_TRUE(Own().IsShow());
    EXPECT_EQ(Info().GetView()->m_fleetName->text(), "Cog II");
    EXPECT_EQ(Info().GetView()->m_shipNumber->text(), "5/20");
    // The list runs opposite to the order of the sample reply, which is why 504 becomes the
    // selected fleet once 502 is gone.
    EXPECT_EQ(Owned(), (std::vector<std::int64_t>{504, 503, 502, 501}));
    ASSERT_NE(Own().FindOwnOne(502), nullptr);
    EXPECT_TRUE(Own().FindOwnOne(502)->IsSelected());

    // Disband: the fleet leaves the store and the list, the first listed fleet is shown.
    ASSERT_TRUE(Press(Info().GetView()->BtnDisband()));
    auto* confirm = ShownConfirm();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(Press(confirm->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Fleet_Disband 100"), 1);
    EXPECT_EQ(Norvik::Player::PlayerFleet::Instance().GetInfoOrNull(502), nullptr);
    EXPECT_EQ(Owned(), (std::vector<std::int64_t>{504, 503, 501}));
    EXPECT_EQ(SelectedUid(), 504);
    ASSERT_NE(Info().GetInfoCur(), nullptr);
    EXPECT_EQ(Info().GetInfoCur()->uid, 504);
    if (auto* reclaim = ShownConfirm()) {
        ASSERT_TRUE(Press(reclaim->GetBtnOk()));
    }
    World().Step(2);

    // A slot from the list's counter.
    EXPECT_EQ(Own().GetView()->m_fleetCount->text(), "3/12");
    ASSERT_TRUE(Press(Own().GetView()->m_fleetCountBtn.Get()));
    ASSERT_TRUE(Pump([&] { return ExtendSlotDialog() != nullptr; }));
    World().Step(2);
    EXPECT_EQ(ExtendSlotDialog()->ItemNumber()->text(), "200");
    ASSERT_TRUE(Press(ExtendSlotDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(Term("toast_buy_slot_ship")));
    // Only the limit grows, from 12 to 13; the number of fleets stays at 3.
    EXPECT_EQ(Own().GetView()->m_fleetCount->text(), "3/13");

    // Make: the scene turns to a blank design; the design the player puts together is made and managed.
    ASSERT_TRUE(Press(Info().GetView()->BtnMake()));
    confirm = ShownConfirm();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(Press(confirm->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Scene()->GetViewMode(), FleetViewMode::Make);
    EXPECT_TRUE(Info().GetView()->m_makeForms.front()->activeSelf());
    // The design is put into the selection directly instead of being put together in the design
    // window.
    auto design = Norvik::Player::PlayerFleet::Empty();
    design->body_type = 1102;
    design->weapon1 = 2101;
    design->armor = 4001;
    design->engine = 3001;
    PlayerSelect::Instance().Fleet.SetValueAndForceNotify(design);
    World().Step();
    ASSERT_TRUE(Press(Info().GetView()->BtnMakeOk()));
    confirm = ShownConfirm();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(Press(confirm->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    // A second round gives the switch back to the managed view, which follows the creation, time
    // to finish.
    PumpSettled();
    EXPECT_EQ(CountMethod("mutation Fleet_Activate 100"), 1);
    ASSERT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
    const auto created = SelectedUid();
    ASSERT_GT(created, 0);
    EXPECT_EQ(Norvik::Player::PlayerFleet::Instance().Count(), 4);
    ASSERT_NE(Info().GetInfoCur(), nullptr);
    EXPECT_EQ(Info().GetInfoCur()->uid, created);
    EXPECT_EQ(Info().GetView()->m_fleetName->text(), "Cog II");
    const auto owned = Owned();
    EXPECT_EQ(owned.size(), 4u);
    // The new uid is only looked for, not expected at a fixed place in the list.
    EXPECT_NE(std::find(owned.begin(), owned.end(), created), owned.end());
    ASSERT_NE(Own().FindOwnOne(created), nullptr);
    EXPECT_TRUE(Own().FindOwnOne(created)->View()->m_alertNewIcon->activeSelf()) << "the new fleet carries its badge";

    // Produce: the preset's production window, opened as its opener does (the quote first), fills the
    // preset's fleet to its maximum.
    auto [scene, kind] = Norvik::SceneLoader::GetActive();
    auto& canvas = scene->CreateUIObject("ProduceCanvas");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
    auto* go = engine::AssetSystem::Get().Instantiate(Norvik::Fleet::ProduceAllWindow::kPrefabAddress, &canvas);
    ASSERT_NE(go, nullptr);
    auto* produce = go->GetComponent<Norvik::Fleet::ProduceAllWindow>();
    ASSERT_NE(produce, nullptr);
    engine::Ref<Norvik::Fleet::ProduceAllWindow> ref(produce);
    // The window is filled and shown only once the quote has arrived. The reference is looked up
    // again inside the callback, so a window destroyed in the meantime is left alone.
    Norvik::Fleet::ProduceAllWindow::Request_CostProduceShip(produce, 0, [ref] {
        if (auto* w = ref.Get()) {
            w->SetInfo(Norvik::Player::PlayerFleetPreset::Instance().GetInfoOrNullById(0));
            w->Show({}, true);
        }
    }, {});
    ASSERT_TRUE(Pump([&] { return produce->IsShow() && engine::net::Http().ActiveCount() == 0; }));
    World().Step(3);
    EXPECT_EQ(CountMethod("query PresetCost_CreateShipToMax 100"), 1);
    ASSERT_TRUE(Press(produce->GetView()->m_btnProduceAll.Get()));
    // The preset in slot 0 holds only fleet 501, which has 12 of 30 ships, so 18 are reserved; the
    // four empty places stay at 0.
    EXPECT_EQ(produce->GetReserveFleetList(), (std::vector<int>{18, 0, 0, 0, 0}));
    ASSERT_TRUE(Press(produce->GetView()->m_btnProduce.Get()));
    ASSERT_TRUE(Pump([&] { return !produce->IsShow() && engine::net::Http().ActiveCount() == 0; }));
    EXPECT_EQ(CountMethod("mutation Preset_CreateAndDisbandShip 100"), 1);
    // The 12 ships it had and the 18 reserved ones make 30, read from the store after the reply.
    EXPECT_EQ(Norvik::Player::PlayerFleet::Instance().GetInfoOrNull(501)->number, 30);
}

} // namespace
} // namespace fleettest
