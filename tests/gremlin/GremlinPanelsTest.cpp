// The gremlin balloon and the design window's pendant slot, in the gremlin scene over the stand-in.
#include "GremlinSceneFixture.h"

#include "gremlin/GremlinOwnBaloon.h"
#include "gremlin/GremlinPendantOne.h"
#include "gremlin/IGremlinPendantPopup.h"
#include "gremlin/PendantEquipWindow.h"

#include "hero/HeroOwnOne.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHero.h"
#include "player/PlayerPendant.h"

#include "engine/assets/AssetSystem.h"

namespace gremlintest {
namespace {

using Norvik::Player::PlayerGremlin;

// Feeds the balloon through PlayerSelect, as it reads its hero and gremlin from there. A test must
// set balloon before it calls Buttons, which dereferences it.
class GremlinBaloonTest : public GremlinSceneTest {
protected:
    // A hero cell and a gremlin cell chosen as the screens that place the balloon choose them.
    void Choose(std::int64_t heroUid, std::int64_t gremlinUid) {
        auto& select = PlayerSelect::Instance();
        // Both cells are made on the first call and reused afterwards; later calls only give them
        // another hero or gremlin.
        if (!heroCell) heroCell = engine::AssetSystem::Get().Instantiate(Norvik::Hero::HeroOwnOne::kPrefabAddress, Parent())->GetComponent<Norvik::Hero::HeroOwnOne>();
        if (!gremlinCell) gremlinCell = engine::AssetSystem::Get().Instantiate(GremlinOwnOne::kPrefabAddress, Parent())->GetComponent<GremlinOwnOne>();
        heroCell->SetRxInfo(Norvik::Player::PlayerHero::Instance().GetRxInfoById(heroUid));
        gremlinCell->SetRxInfo(PlayerGremlin::Instance().GetRxInfoById(gremlinUid));
        select.HeroOwnOne.SetValue(engine::Ref<Norvik::Hero::HeroOwnOne>(heroCell));
        select.Hero.SetValue(heroCell->Info());
        // The reference is to the same cell on each call, so a plain SetValue could see no change
        // and leave the balloon on the previous gremlin. It comes last, when the hero is already
        // in place.
        select.GremlinOwnOne.SetValueAndForceNotify(engine::Ref<GremlinOwnOne>(gremlinCell));
        World().Step();
    }
    // The dashboard's parent, so the cells and the balloon sit beside the dashboard and stay
    // visible whether or not it is shown.
    engine::GameObject* Parent() { return &Scene()->GetDashBoard()->transform().parent()->gameObject(); }
    // "D", "S", "U" for the buttons shown.
    std::string Buttons() {
        // The letters come in a fixed order and a hidden button adds none, so comparing with "D"
        // also proves that switch and unequip are hidden.
        auto& view = *balloon->GetView();
        std::string out;
        if (Shown(view.m_btnDeployOne.Get())) out += "D";
        if (Shown(view.m_btnSwitchOne.Get())) out += "S";
        if (Shown(view.m_btnUnEqipOne.Get())) out += "U";
        return out;
    }
    // Gives the uid of the hero wearing the gremlin, 0 for none. The gremlin must be in the store,
    // as the lookup's result is used without a null check.
    std::int64_t Wearer(std::int64_t gremlin) { return PlayerGremlin::Instance().GetInfoOrNull(gremlin)->assign_id; }

    GremlinOwnBaloon* balloon = nullptr;
    Norvik::Hero::HeroOwnOne* heroCell = nullptr;
    GremlinOwnOne* gremlinCell = nullptr;
};

TEST_F(GremlinBaloonTest, TheBalloonOffersWhatTheHerosSlotAllowsAndSendsEachChangeOnce) {
    EnterGremlinScene();
    auto* go = engine::AssetSystem::Get().Instantiate(GremlinOwnBaloon::kBattleAddress, Parent());
    ASSERT_NE(go, nullptr);
    balloon = go->GetComponent<GremlinOwnBaloon>();
    int closes = 0;
    // The callback holds closes by reference, so the counter has to live as long as the balloon
    // can still close.
    balloon->Show([&closes] { ++closes; });
    World().Step(2);
    Choose(9001, 7004);
    auto& view = *balloon->GetView();
    EXPECT_EQ(view.m_titleLabel->text(), Term("slot_gremlin_combat"));
    EXPECT_EQ(view.m_optionArray[0].title->text(), "Hero defence up");
    EXPECT_EQ(view.m_optionArray[0].desc->text(), "2");
    EXPECT_FALSE(Shown(view.m_optionArray[1].root.Get()));
    EXPECT_EQ(view.m_btnDeployOne->Label()->text(), Term("button_deploy"));
    EXPECT_EQ(Buttons(), "D") << "hero 9001 wears no battle gremlin";

    ASSERT_TRUE(Press(view.m_btnDeployOne.Get()));
    // Both presses must land with no frame between them, so the button is still clickable and the
    // balloon itself has to drop the second one.
    ASSERT_TRUE(Press(view.m_btnDeployOne.Get()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Gremlin_AssignToHero 100"), 1);
    EXPECT_EQ(Wearer(7004), 9001);
    EXPECT_EQ(Buttons(), "U") << "the hero wears the chosen gremlin";

    Choose(9001, 7001);
    // Hero 9001 still wears 7004 from the step above, so choosing 7001 offers a switch instead of
    // a deploy.
    EXPECT_EQ(Buttons(), "S") << "another gremlin than the one the hero wears";
    // Going back to the worn gremlin brings the unequip button up again, which the next presses
    // need.
    Choose(9001, 7004);
    ASSERT_TRUE(Press(view.m_btnUnEqipOne.Get()));
    ASSERT_TRUE(Press(view.m_btnUnEqipOne.Get()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Gremlin_ReleaseAssignedFromHero 100"), 1);
    EXPECT_EQ(Wearer(7004), 0);
    EXPECT_EQ(Buttons(), "D");

    // The server no longer knows a hero on it: 122 counts as done, with no toast.
    balloon->Request_Gremlin_UnEqipFromHero();
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Gremlin_ReleaseAssignedFromHero 122"), 1);
    EXPECT_FALSE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(Norvik::Network::HttpStatusCode::_122)));
    EXPECT_EQ(Buttons(), "D");

    // A touch on the balloon closes it.
    balloon->OnPointerClick({});
    // Checked at once, with no frames pumped: the touch deactivates the balloon immediately and
    // runs the close callback a single time.
    EXPECT_FALSE(balloon->gameObject().activeSelf());
    EXPECT_EQ(closes, 1);
}

// ---- pendant slot

TEST_F(GremlinSceneTest, WithoutThePendantPopupThePendantSlotRefusesAndTheSideListKeepsFollowingItsSort) {
    EnterGremlinScene(Norvik::Gremlin::IGremlinPendantPopup::kAddress);
    OpenManage(7002);
    auto* slot = Design().GetPendantOne();
    // The slot exists even when the popup could not be made, so the press has to be answered with
    // a toast instead of opening a null window.
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(Press(slot->m_button.Get()));
    World().Step();
    EXPECT_TRUE(Toasted(Term("info_no_pendant_remain")));
    EXPECT_FALSE(Own().IsPendantPopupOn());
    EXPECT_EQ(Design().GetPendantEquip(), nullptr);
}

// Makes the pendant popup available at its address for the length of each test.
class GremlinPendantPopupTest : public GremlinSceneTest {
protected:
    void SetUp() override {
        GremlinSceneTest::SetUp();
        // Has to happen before EnterGremlinScene, because the design window makes its popup when
        // it is initialised and would find nothing at the address.
        engine::PrefabRegistry::Register(IGremlinPendantPopup::kAddress, &PendantEquipWindow::Build);
    }
    void TearDown() override {
        // The registry is static and outlives the fixture, so a builder left in it would carry
        // over into later tests in the same process.
        engine::PrefabRegistry::Unregister(IGremlinPendantPopup::kAddress);
        GremlinSceneTest::TearDown();
    }
};

TEST_F(GremlinPendantPopupTest, ThePendantSlotOpensThePopupForTheShownGremlinWhileTheSideListHoldsStill) {
    EnterGremlinScene();
    // The first hatched gremlin some owned pendant fits.
    std::int64_t uid = 0;
    // Searches the sample data instead of naming a uid, skipping eggs (status "I"). If nothing
    // fits, uid stays 0 and the assertion below stops the test.
    for (const auto& info : PlayerGremlin::Instance().GetInfoList())
        if (info->status != "I" && !Norvik::Player::PlayerPendant::Instance().GetEquipableInfoListByGremlinInfo(*info).empty()) {
            uid = info->uid;
            break;
        }
    ASSERT_NE(uid, 0) << "the sample pendants fit no gremlin";
    OpenManage(uid);
    // The cast gives null both when no popup was made and when the window does not implement the
    // interface, so one assertion covers both.
    auto* popup = dynamic_cast<IGremlinPendantPopup*>(Design().GetPendantEquip());
    ASSERT_NE(popup, nullptr) << "made when the design window was initialised";
    // The popup already knows its gremlin before the slot is pressed; opening the manage view is
    // enough to set it.
    EXPECT_EQ(popup->GetGremlinUId(), uid);
    ASSERT_TRUE(Press(Design().GetPendantOne()->m_button.Get()));
    World().Step(3);
    EXPECT_TRUE(Design().GetPendantEquip()->IsShow());
    EXPECT_TRUE(Own().IsPendantPopupOn());
    EXPECT_FALSE(Toasted(Term("info_no_pendant_remain")));
    // Closes with an empty callback, so the side list has to notice the closing by itself for the
    // flag checked below to drop.
    Design().GetPendantEquip()->Close({}, false);
    ASSERT_TRUE(PumpSettled());
    EXPECT_FALSE(Own().IsPendantPopupOn()) << "the side list follows its sort popup again";
}

// ---- badges and views

TEST_F(GremlinSceneTest, BadgesFollowTheirStoresAlsoWhileTheDashboardIsHiddenAndAnUnknownViewChangesNothing) {
    EnterGremlinScene();
    auto& view = *DashBoard().GetView();
    auto& parts = Norvik::Player::PlayerAlertGremlinPart::Instance();
    parts.SetOff(Norvik::Player::PlayerAlertItemKind::NewArrival);
    // The store's event is raised by hand after each change in this test, and the badge is checked
    // straight after it without waiting for a frame.
    parts.evtStatusChanged.Invoke();
    // Guards the starting point: an alert of another kind left on could keep the badge lit and
    // make the next check meaningless.
    ASSERT_FALSE(parts.IsOnAny());
    EXPECT_FALSE(Shown(view.m_partsNew.Get()));
    OpenManage(7002);
    parts.SetOn(1034, Norvik::Player::PlayerAlertItemKind::NewArrival, false);
    parts.evtStatusChanged.Invoke();
    // Reads the badge's own active flag, because an object under a hidden dashboard is not active
    // in the hierarchy even when its badge is on.
    EXPECT_TRUE(view.m_partsNew->activeSelf()) << "set while the dashboard is hidden";

    // A value with no matching view must leave the manage view open, and the half second gives a
    // wrong transition time to show itself.
    Scene()->SetViewMode(static_cast<GremlinScene::ViewMode>(7), nullptr);
    PumpFor(0.5);
    EXPECT_TRUE(Manage().gameObject().activeSelf());
    EXPECT_FALSE(DashBoard().IsShow());

    PressBack();
    ASSERT_TRUE(Pump([&] { return DashBoard().IsShow(); }));
    // With the dashboard back, the badge set while it was hidden is now really visible, without
    // another event.
    EXPECT_TRUE(Shown(view.m_partsNew.Get()));
    parts.SetOff(Norvik::Player::PlayerAlertItemKind::NewArrival);
    parts.evtStatusChanged.Invoke();
    EXPECT_FALSE(view.m_partsNew->activeSelf());
}

} // namespace
} // namespace gremlintest
