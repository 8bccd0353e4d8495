#include "FleetFixture.h"

#include "core/BackButtonStack.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace fleettest {
namespace {

using Norvik::HelperColor;
using Norvik::Player::PlayerSelect;

// The colours of the five frames and three captions of the manage view.
void ExpectModeColours(FleetScene& scene, const char* frame, const char* caption) {
    for (auto* image : {scene.m_fleetFrame.Get(), scene.m_statusFrame.Get(), scene.m_weaponResFrame.Get(), scene.m_weaponEvaFrame.Get(),
                        scene.m_ownFrame.Get()}) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->color(), HelperColor::Make(frame, 1.0f)) << image->gameObject().GetName();
    }
    for (auto* text : {scene.m_statusText.Get(), scene.m_weaponResText.Get(), scene.m_weaponEvaText.Get()}) {
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->color(), HelperColor::Make(caption, 1.0f)) << text->gameObject().GetName();
    }
}

TEST_F(FleetSceneTest, OpensOnTheRosterAndLetsBackAndClicksInOnlyAfterItsAppear) {
    SignInToLobby();
    ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
    ASSERT_TRUE(TapFleetMenu());
    // The lobby's menu reaches the scene of its kind.
    ASSERT_TRUE(Pump([&] { return Scene() && DashBoard().IsShow(); })) << "the fleet scene never showed its dashboard";
    auto* controller = Norvik::GameController::Instance();
    auto* bar = Norvik::GameCommon::Instance()->GetGameStatus();
    // While the dashboard pops in nothing takes the player's input yet.
    EXPECT_FALSE(Scene()->IsShown());
    EXPECT_FALSE(controller->UseBackButton());
    EXPECT_TRUE(engine::ButtonClickLock::IsLocked());
    EXPECT_LT(DashBoard().transform().localScale().x, 1.0f);

    ASSERT_TRUE(Pump([&] { return Scene()->IsShown(); }));
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Fleet));
    EXPECT_TRUE(controller->UseBackButton());
    EXPECT_FALSE(engine::ButtonClickLock::IsLocked());
    EXPECT_TRUE(bar->GetVisibleNavi());
    EXPECT_FLOAT_EQ(DashBoard().transform().localScale().x, 1.0f);
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::DashBoard);
    EXPECT_FALSE(Manage().IsShow());
    EXPECT_EQ(DashBoard().GetView()->m_tabTitle->text(), Term("info_fleet_list"));
    EXPECT_EQ(DashBoard().GetView()->m_allLabel->text(), Term("tab_all"));
    // The roster: every fleet, newest first, with the counter and the create button.
    EXPECT_TRUE(Roster().IsShow());
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{504, 503, 502, 501}));
    EXPECT_FALSE(Roster().EmptyIcon()->activeSelf());
    EXPECT_EQ(RosterView().m_slotCountText->text(), "4/12");
    EXPECT_TRUE(RosterView().m_createFleetBtn->gameObject().activeSelf());
    EXPECT_TRUE(RosterView().m_createFleetBtn->Button()->interactable());
    EXPECT_EQ(RosterView().m_createFleetBtnText->text(), Term("button_ship_make_ok"));
    EXPECT_EQ(RosterView().m_sortBtnLabel->text(), Term("button_hero_sort"));
}

TEST_F(FleetSceneTest, RowsOpenManageWithTheirFleetAndBackReturnsToTheRoster) {
    EnterFleetScene();
    int notified = 0;
    auto watch = PlayerSelect::Instance().Fleet.SubscribeChanges([&](const auto&) { ++notified; });

    ASSERT_TRUE(TapRow(502));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
    EXPECT_EQ(SelectedUid(), 502);
    // The row's plain set, then the entry's forced one: observers redraw even for the same record.
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(Manage().IsShow());
    EXPECT_FALSE(DashBoard().IsShow());
    EXPECT_EQ(Manage().GetViewMode(), FleetViewMode::Manage);
    ASSERT_NE(Manage().GetFleetInfo(), nullptr);
    EXPECT_EQ(Manage().GetFleetInfo()->uid, 502);
    ExpectModeColours(*Scene(), "#173059", "#00AEEF");
    ASSERT_NE(Norvik::BackButtonStack::Instance()->Peek(), nullptr);
    EXPECT_EQ(Norvik::BackButtonStack::Instance()->Peek()->ibackButton(), static_cast<Norvik::IBackButtonStack*>(&Manage()));
    // The roster dropped its list with the dashboard.
    EXPECT_EQ(Roster().GetInfoList(), nullptr);
    EXPECT_FALSE(Roster().IsShow());

    // Back leaves the manage view; the fleet is no longer selected.
    PressBack();
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::DashBoard);
    EXPECT_TRUE(DashBoard().IsShow());
    EXPECT_FALSE(Manage().IsShow());
    EXPECT_EQ(SelectedUid(), -99);
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{504, 503, 502, 501}));

    // The bar's back button does the same as the key.
    ASSERT_TRUE(TapRow(501));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
    auto* bar = Norvik::GameCommon::Instance()->GetGameStatus();
    ASSERT_TRUE(Press(bar->GetBackbutton()));
    PumpFor(0.3);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::DashBoard);
    EXPECT_TRUE(DashBoard().IsShow());

    // Back on the dashboard leaves the scene, after the dashboard has popped out.
    PressBack();
    EXPECT_TRUE(Pump([&] { return !Scene() || DashBoard().transform().localScale().x < 1.0f; }));
    EXPECT_TRUE(Pump([&] {
        return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main) && !Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Fleet);
    }));
}

TEST_F(FleetSceneTest, CreateOpensMakeAndBackFromMakeReturnsToTheRoster) {
    EnterFleetScene();
    ASSERT_TRUE(Press(RosterView().m_createFleetBtn.Get()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::Make);
    // A blank record is the selection and the design; nothing was selected before.
    ASSERT_NE(PlayerSelect::Instance().Fleet.Value(), nullptr);
    EXPECT_EQ(SelectedUid(), 0);
    EXPECT_EQ(Scene()->GetSaveFleetInfo(), nullptr);
    EXPECT_EQ(Manage().GetViewMode(), FleetViewMode::Make);
    ASSERT_NE(Manage().GetFleetInfo(), nullptr);
    EXPECT_EQ(Manage().GetFleetInfo()->uid, 0);
    ExpectModeColours(*Scene(), "#BC0707", "#FFC682");

    // Back from Make goes to the dashboard, not to Manage.
    PressBack();
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::DashBoard);
    EXPECT_TRUE(DashBoard().IsShow());
    EXPECT_FALSE(Manage().IsShow());
}

TEST_F(FleetSceneTest, MakeCancelReturnsToTheRememberedFleetElseTheFirst) {
    EnterFleetScene();
    // From a managed fleet, the information window's make and make-cancel.
    ASSERT_TRUE(TapRow(503));
    ASSERT_TRUE(PumpSettled());
    Scene()->SetViewMode(FleetViewMode::Make, Norvik::Player::PlayerFleet::Empty());
    ASSERT_TRUE(PumpSettled());
    ASSERT_NE(Scene()->GetSaveFleetInfo(), nullptr);
    EXPECT_EQ(Scene()->GetSaveFleetInfo()->uid, 503);
    ExpectModeColours(*Scene(), "#BC0707", "#FFC682");
    Scene()->SetViewMode(FleetViewMode::Manage, nullptr);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
    EXPECT_EQ(SelectedUid(), 503);
    EXPECT_EQ(Manage().GetFleetInfo()->uid, 503);
    ExpectModeColours(*Scene(), "#173059", "#00AEEF");

    // From the roster's create button nothing was selected: the cancel falls back to the store's first.
    PressBack();
    ASSERT_TRUE(PumpSettled());
    ASSERT_TRUE(Press(RosterView().m_createFleetBtn.Get()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->GetSaveFleetInfo(), nullptr);
    Scene()->SetViewMode(FleetViewMode::Manage, nullptr);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(SelectedUid(), 501);
    ASSERT_NE(Manage().GetFleetInfo(), nullptr);
    EXPECT_EQ(Manage().GetFleetInfo()->uid, 501);
}

TEST_F(FleetSceneTest, ALaterModeChangeWinsOverOneStillAnimating) {
    EnterFleetScene();
    auto fleet = Norvik::Player::PlayerFleet::Instance().GetInfoOrNullById(502);
    Scene()->SetViewMode(FleetViewMode::Manage, fleet);
    World().Step();
    ASSERT_TRUE(Scene()->IsChangingMode());
    // Back to the dashboard while it still pops out for the manage view.
    Scene()->SetViewMode(FleetViewMode::DashBoard, nullptr);
    ASSERT_TRUE(PumpSettled());
    PumpFor(0.5);
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::DashBoard);
    EXPECT_TRUE(DashBoard().IsShow());
    EXPECT_FALSE(Manage().IsShow()) << "the manage view showed over the dashboard";
    EXPECT_FLOAT_EQ(DashBoard().transform().localScale().x, 1.0f);
}

// A world without fleets: the roster shows its empty mark, and Manage finds no fleet to show.
class FleetSceneEmptyTest : public FleetSceneTest {
protected:
    std::string Fleets() const override { return R"({"fleet": []})"; }
};

TEST_F(FleetSceneEmptyTest, AnEmptyRosterOffersCreationAndManageOpensWithoutAFleet) {
    EnterFleetScene();
    EXPECT_TRUE(ListedUids().empty());
    EXPECT_TRUE(Roster().EmptyIcon()->activeSelf());
    EXPECT_EQ(RosterView().m_slotCountText->text(), "0/12");
    EXPECT_TRUE(RosterView().m_createFleetBtn->Button()->interactable());

    ASSERT_TRUE(Press(RosterView().m_createFleetBtn.Get()));
    ASSERT_TRUE(PumpSettled());
    ASSERT_EQ(Scene()->GetViewMode(), FleetViewMode::Make);
    const auto blank = PlayerSelect::Instance().Fleet.Value();
    Scene()->SetViewMode(FleetViewMode::Manage, nullptr);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(Scene()->GetViewMode(), FleetViewMode::Manage);
    EXPECT_TRUE(Manage().IsShow());
    EXPECT_EQ(Manage().GetFleetInfo(), nullptr);
    // No fleet was found, so the selection stays as it was.
    EXPECT_EQ(PlayerSelect::Instance().Fleet.Value(), blank);
}

} // namespace
} // namespace fleettest
