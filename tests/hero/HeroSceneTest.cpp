#include "HeroSceneFixture.h"

#include "core/BackButtonStack.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "hero/HeroDesignWindow.h"
#include "hero/HeroInfoWindow.h"
#include "hero/HeroOwnWindow.h"
#include "hero/HeroRecruitScene.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerAlertStores.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace herotest {
namespace {

using Norvik::HelperColor;
using Norvik::Player::PlayerAlertHeroCollection;
using Norvik::Player::PlayerAlertHeroOwn;
using Norvik::Player::PlayerAlertItemKind;

TEST_F(HeroSceneTest, TheLobbysHeroMenuOpensTheRosterAndInputFollowsItsAppear) {
    SignInToLobby();
    ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
    ASSERT_TRUE(TapHeroMenu());
    ASSERT_TRUE(Pump([&] { return Scene() && DashBoard().IsShow(); })) << "the hero scene never showed its dashboard";
    auto* controller = Norvik::GameController::Instance();
    auto* bar = Norvik::GameCommon::Instance()->GetGameStatus();
    // While the dashboard pops in nothing takes the player's input yet.
    EXPECT_FALSE(Scene()->IsShown());
    EXPECT_FALSE(controller->UseBackButton());
    EXPECT_TRUE(engine::ButtonClickLock::IsLocked());
    EXPECT_LT(DashBoard().transform().localScale().x, 1.0f);

    ASSERT_TRUE(Pump([&] { return Scene()->IsShown(); }));
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Hero));
    EXPECT_EQ(Scene()->GetSceneKind(), Norvik::SceneKind::Hero);
    EXPECT_TRUE(controller->UseBackButton());
    EXPECT_FALSE(engine::ButtonClickLock::IsLocked());
    EXPECT_TRUE(bar->GetVisibleNavi());
    EXPECT_FLOAT_EQ(DashBoard().transform().localScale().x, 1.0f);
    EXPECT_FALSE(Manage().IsShow());

    // The roster tab is the one shown, its label lit; the collection waits closed.
    auto& view = *DashBoard().GetView();
    EXPECT_EQ(view.m_tabHeroListTitle->text(), Term("tab_hero_list"));
    EXPECT_EQ(view.m_tabCollectionTitle->text(), Term("tab_hero_dic"));
    EXPECT_EQ(view.m_tabHeroListTitle->color(), HelperColor::Make("#F5A924", 1.0f));
    EXPECT_EQ(view.m_tabCollectionTitle->color(), HelperColor::Make("#000000", 1.0f));
    EXPECT_TRUE(view.m_allToggle->isOn());
    EXPECT_TRUE(Roster().IsShow());
    EXPECT_FALSE(Collection().IsShow());
    // Every hero, newest first, under the counter and the buttons of the roster.
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{9009, 9008, 9007, 9006, 9005, 9004, 9003, 9002, 9001}));
    EXPECT_FALSE(Roster().EmptyIcon()->activeSelf());
    EXPECT_EQ(RosterView().m_slotNumber->text(), "9 / 30");
    EXPECT_EQ(RosterView().m_sortLabel->text(), Term("button_hero_sort"));
    EXPECT_EQ(RosterView().m_fireOn->Label()->text(), Term("button_hero_fire_multi"));
    EXPECT_TRUE(RosterView().m_fireOn->IsVisible());
    EXPECT_FALSE(RosterView().m_fireOK->IsVisible());
    EXPECT_FALSE(RosterView().m_fireCancel->IsVisible());
}

// With stand-ins for the three panels other families build, as their prefabs are registered in the game.
class HeroManageTest : public HeroSceneTest {
protected:
    void SetUp() override {
        HeroSceneTest::SetUp();
        RegisterStandInPanels();
    }
    StandInPanel* Panel(Norvik::BaseBehaviour* panel) { return dynamic_cast<StandInPanel*>(panel); }
};

TEST_F(HeroManageTest, ARowOpensTheManageViewWhosePanelsShowAndCloseTogether) {
    EnterHeroScene();
    ASSERT_NE(Panel(Manage().GetInfo()), nullptr);
    ASSERT_NE(Panel(Manage().GetDesign()), nullptr);
    ASSERT_NE(Panel(Manage().GetOwn()), nullptr);
    // Each panel was prepared once, when the scene was made, and waits hidden.
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"HeroInfoWindow Init", "HeroDesignWindow Init", "HeroOwnWindow Init"}));
    PanelLog().clear();
    int notified = 0;
    auto watch = PlayerSelect::Instance().Hero.SubscribeChanges([&](const auto&) { ++notified; });

    ASSERT_TRUE(TapRow(9003));
    World().Step();
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"HeroInfoWindow Show", "HeroDesignWindow Show", "HeroOwnWindow Show"}));
    EXPECT_TRUE(Manage().IsShow());
    EXPECT_TRUE(Scene()->IsChangingMode()) << "the manage view waits for its panels";
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(SelectedUid(), 9003);
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(DashBoard().IsShow());
    // The roster dropped its list with the dashboard.
    EXPECT_FALSE(Roster().GetInfoList().has_value());
    ASSERT_NE(Norvik::BackButtonStack::Instance()->Peek(), nullptr);
    EXPECT_EQ(Norvik::BackButtonStack::Instance()->Peek()->ibackButton(), static_cast<Norvik::IBackButtonStack*>(&Manage()));

    // Back closes the three panels first; the window itself goes once all have closed.
    PanelLog().clear();
    engine::Input::Get().PressKey(engine::Input::BackKey);
    World().Step();
    engine::Input::Get().ReleaseKey(engine::Input::BackKey);
    ASSERT_TRUE(Pump([&] { return !PanelLog().empty(); }));
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"HeroInfoWindow Close", "HeroDesignWindow Close", "HeroOwnWindow Close"}));
    EXPECT_TRUE(Manage().IsShow());
    EXPECT_TRUE(DashBoard().IsShow()) << "the dashboard does not wait for the manage view";
    ASSERT_TRUE(Pump([&] { return !Panel(Manage().GetInfo())->IsBusy(); }));
    World().Step();
    EXPECT_FALSE(Manage().IsShow());
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Roster().IsShow());
    EXPECT_EQ(ListedUids().size(), 9u);

    // The bar's back button does the same; back on the dashboard then leaves for the lobby.
    ASSERT_TRUE(TapRow(9008));
    ASSERT_TRUE(PumpSettled());
    ASSERT_TRUE(Manage().IsShow());
    EXPECT_EQ(SelectedUid(), 9008);
    ASSERT_TRUE(Press(Norvik::GameCommon::Instance()->GetGameStatus()->GetBackbutton()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_FALSE(Manage().IsShow());
    EXPECT_TRUE(DashBoard().IsShow());
    PressBack();
    ASSERT_TRUE(Pump([&] { return InLobby(); }));
    EXPECT_EQ(SelectedUid(), -99);
}

TEST_F(HeroSceneTest, TheManageViewWorksWithoutAnyOfItsPanels) {
    // Each test boots with every prefab registered again.
    for (const char* address : {"HeroInfoWindow", "HeroDesignWindow", "HeroOwnWindow"}) engine::PrefabRegistry::Unregister(address);
    EnterHeroScene();
    EXPECT_EQ(Manage().GetInfo(), nullptr);
    EXPECT_EQ(Manage().GetDesign(), nullptr);
    EXPECT_EQ(Manage().GetOwn(), nullptr);
    ASSERT_TRUE(TapRow(9001));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Manage().IsShow());
    EXPECT_FALSE(DashBoard().IsShow());
    EXPECT_EQ(SelectedUid(), 9001);
    PressBack();
    ASSERT_TRUE(PumpSettled());
    EXPECT_FALSE(Manage().IsShow());
    EXPECT_TRUE(DashBoard().IsShow());
    EXPECT_EQ(ListedUids().size(), 9u);
}

TEST_F(HeroManageTest, AHeroDismissedInTheManageViewIsGoneFromTheRosterAndItsCount) {
    EnterHeroScene();
    ASSERT_TRUE(TapRow(9007));
    ASSERT_TRUE(PumpSettled());
    // The information window dismisses the hero (as its dismiss button does) and goes back.
    ASSERT_TRUE(Norvik::Player::PlayerHero::Instance().RemoveInfoById(9007));
    Manage().PlayBackButton();
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{9009, 9008, 9006, 9005, 9004, 9003, 9002, 9001}));
    EXPECT_EQ(Row(9007), nullptr);
    EXPECT_EQ(RosterView().m_slotNumber->text(), "8 / 30");
}

TEST_F(HeroManageTest, LeavingSavesBothBadgeStoresFirstWaitsForThePanelsAndClearsTheSelection) {
    SignInToLobby();
    auto& own = PlayerAlertHeroOwn::Instance();
    own.SetOn(9003, PlayerAlertItemKind::NewArrival, false);
    own.Save();
    ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
    ASSERT_TRUE(TapHeroMenu());
    ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Settled(); }));
    EXPECT_TRUE(DashBoard().GetView()->m_allNew->activeSelf());
    ASSERT_TRUE(Row(9003)->GetView()->m_new->activeSelf());
    // The row's badge goes out with the tap; the store is saved only when the scene is left.
    ASSERT_TRUE(TapRow(9003));
    ASSERT_TRUE(PumpSettled());
    EXPECT_FALSE(own.IsOn(9003));
    auto& collection = PlayerAlertHeroCollection::Instance();
    ASSERT_TRUE(collection.IsOnAny());
    collection.SetOff(1061);

    // Away from the manage view, as a scene change from elsewhere does: its panels close and are waited for.
    PanelLog().clear();
    auto* controller = Norvik::GameController::Instance();
    ASSERT_TRUE(controller->ChangeSceneAsync(*Scene(), Norvik::SceneKind::Main));
    World().Step();
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"HeroInfoWindow Close", "HeroDesignWindow Close", "HeroOwnWindow Close"}));
    EXPECT_TRUE(Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Hero));
    ASSERT_TRUE(Pump([&] { return InLobby(); }));
    EXPECT_EQ(SelectedUid(), -99);
    EXPECT_FALSE(PlayerSelect::Instance().HeroOwnOne.Value());
    own.Load();
    collection.Load();
    EXPECT_FALSE(own.IsOn(9003));
    EXPECT_FALSE(collection.IsOn(1061));
    EXPECT_TRUE(collection.IsOn(1051));
}

TEST_F(HeroSceneTest, AnEmptyRowOnlyOffersTheRecruitmentScene) {
    EnterHeroScene();
    engine::LogCapture log;
    auto* row = Row(9001);
    ASSERT_NE(row, nullptr);
    row->SetInfo(std::make_shared<Norvik::Player::PlayerHeroInfo>());
    ASSERT_TRUE(row->IsStatusEmptyActive());
    EXPECT_FALSE(row->m_statusNormalRoot->activeSelf());

    ASSERT_TRUE(Press(row->GetButton()));
    auto* dialog = ConfirmDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetNoteLabel()->text(), Term("popup_go_recruit"));
    EXPECT_TRUE(dialog->GetBtnYes()->IsVisible());
    EXPECT_TRUE(dialog->GetBtnNo()->IsVisible());
    EXPECT_FALSE(dialog->GetBtnOk()->IsVisible());
    ASSERT_TRUE(Press(dialog->GetBtnNo()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(ConfirmDialog(), nullptr);
    EXPECT_FALSE(Manage().IsShow());
    EXPECT_FALSE(log.Contains("HeroRecruit"));

    // Yes changes to the recruitment scene.
    ASSERT_TRUE(Press(row->GetButton()));
    ASSERT_NE(ConfirmDialog(), nullptr);
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnYes()));
    ASSERT_TRUE(Pump([] {
        auto* recruit = engine::World::Current()->FindObjectOfType<Norvik::Hero::HeroRecruitScene>();
        return recruit && recruit->IsShown() && !Norvik::GameController::Instance()->IsChangingScene();
    }));
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::HeroRecruit));
    EXPECT_FALSE(Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Hero));
}

// The roster's whole road against the stand-in: what the player changed is what the server keeps, as the
// refresh on leaving the scene shows.
using HeroFlowTest = HeroSceneTest;

TEST_F(HeroFlowTest, LobbyToRosterThenLockDismissSeveralBuyASlotAndBackToTheLobby) {
    EnterHeroScene();
    auto& view = RosterView();
    ASSERT_EQ(view.m_slotNumber->text(), "9 / 30");

    // Lock 9006, so it cannot be marked in the dismiss mode that follows.
    ASSERT_TRUE(Press(Row(9006)->GetLockButton()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(Term("toast_hero_lock_on")));
    ASSERT_TRUE(Press(view.m_fireOn.Get()));
    World().Step();
    EXPECT_FALSE(Row(9006)->CanFireMode());
    EXPECT_FALSE(TapRow(9006));
    for (auto uid : {9007, 9003}) ASSERT_TRUE(TapRow(uid));
    ASSERT_TRUE(Press(view.m_fireOK.Get()));
    ASSERT_NE(ConfirmDialog(), nullptr);
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(Term("popup_msg_hero_fire_result")));
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{9009, 9008, 9006, 9005, 9004, 9002, 9001}));
    EXPECT_EQ(view.m_slotNumber->text(), "7 / 30");

    ASSERT_TRUE(Press(view.m_slotButton.Get()));
    ASSERT_NE(ExtendSlotDialog(), nullptr);
    EXPECT_EQ(ExtendSlotDialog()->ItemNumber()->text(), "200");
    ASSERT_TRUE(Press(ExtendSlotDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(Term("toast_buy_slot_hero")));
    EXPECT_EQ(view.m_slotNumber->text(), "7 / 31");

    // The bar's back button leaves for the lobby, which then refreshes the lists from the server. A local
    // change the server never heard of does not survive that.
    Norvik::Player::PlayerHero::Instance().GetInfoOrNull(9006)->locked_sell = 0;
    const int refreshes = CountMethod("query HeroInfoList 100");
    ASSERT_TRUE(Press(Norvik::GameCommon::Instance()->GetGameStatus()->GetBackbutton()));
    ASSERT_TRUE(Pump([&] { return InLobby() && CountMethod("query HeroInfoList 100") > refreshes && engine::net::Http().ActiveCount() == 0; }));
    World().Step(2);
    auto& heroes = Norvik::Player::PlayerHero::Instance();
    EXPECT_EQ(heroes.Count(), 7);
    EXPECT_FALSE(heroes.ExistsInfoById(9003));
    EXPECT_FALSE(heroes.ExistsInfoById(9007));
    ASSERT_NE(heroes.GetInfoOrNull(9006), nullptr);
    EXPECT_EQ(heroes.GetInfoOrNull(9006)->locked_sell, 1);
    EXPECT_EQ(Empire().max_hero, 31);
    EXPECT_EQ(Empire().credit, 1300);
    EXPECT_FALSE(PlayerSelect::Instance().HERO_FIRE_MODE);
}

} // namespace
} // namespace herotest

namespace herotest {
namespace {

// The client's own panels in the scene's manage view: two free heroes, so dismissing both walks the whole
// way from the roster through the panels and back.
using Norvik::Hero::HeroDesignWindow;
using Norvik::Hero::HeroInfoWindow;
using Norvik::Hero::HeroOwnWindow;

class HeroSceneManageTest : public HeroSceneTest {
protected:
    std::string Heroes() const override {
        return R"({"hero": [
  {"uid": 9003, "img_idx": 1041, "status": "N", "assign_id": 0, "level": 3, "job": 105, "effect": 2, "effect_val": 3, "grade": 1,
   "attack": 18, "defence": 12, "govern": 8, "leadership": 90, "locked_sell": 0},
  {"uid": 9006, "img_idx": 1071, "status": "N", "assign_id": 0, "level": 5, "job": 208, "effect": 3, "effect_val": 2, "grade": 2,
   "attack": 25, "defence": 35, "govern": 15, "leadership": 120, "locked_sell": 0}]})";
    }
    HeroInfoWindow* Info() { return dynamic_cast<HeroInfoWindow*>(Manage().GetInfo()); }
    HeroOwnWindow* Own() { return dynamic_cast<HeroOwnWindow*>(Manage().GetOwn()); }
    HeroDesignWindow* Design() { return dynamic_cast<HeroDesignWindow*>(Manage().GetDesign()); }

    // Dismisses the hero the information window shows, through its button and the question's OK.
    void DismissShown() {
        ASSERT_TRUE(Press(Info()->GetView()->BtnDismiss()));
        ASSERT_TRUE(Pump([&] { return ConfirmDialog() != nullptr; }));
        World().Step(2);
        ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
        ASSERT_TRUE(PumpSettled());
    }
};

TEST_F(HeroSceneManageTest, TheRealPanelsShowTheTappedHeroAndDismissingTheLastReturnsToTheRoster) {
    EnterHeroScene();
    ASSERT_NE(Info(), nullptr);
    ASSERT_NE(Own(), nullptr);
    ASSERT_NE(Design(), nullptr);

    ASSERT_TRUE(TapRow(9006));
    ASSERT_TRUE(PumpSettled());
    ASSERT_TRUE(Manage().IsShow());
    EXPECT_EQ(SelectedUid(), 9006);
    // Each panel presents the tapped hero: the owned list through the scene's sort popup, the information
    // window's level, the design panel's name.
    EXPECT_EQ(Own()->GetNumberOfCells(), 2);
    EXPECT_EQ(Own()->GetView()->m_slotCount->text(), "2/30");
    EXPECT_EQ(Info()->GetView()->m_heroLevel->text(), "Lv 5");
    EXPECT_EQ(Design()->GetView()->m_heroName->text(),
              Norvik::Player::PlayerHeroInfoDto(PlayerSelect::Instance().Hero.Value()).GetName() + " <size=24></size>");

    // Dismissing one selects the other; dismissing the last returns to the roster, which lists none.
    DismissShown();
    EXPECT_EQ(SelectedUid(), 9003);
    EXPECT_TRUE(Manage().IsShow());
    EXPECT_EQ(Info()->GetView()->m_heroLevel->text(), "Lv 3");
    DismissShown();
    EXPECT_FALSE(Manage().IsShow());
    EXPECT_TRUE(DashBoard().IsShow());
    EXPECT_TRUE(ListedUids().empty());
    EXPECT_EQ(Norvik::Player::PlayerHero::Instance().Count(), 0);
}

} // namespace
} // namespace herotest
