// The science scene over the stand-in server: signed in to the lobby (empire level 5, 80 action points,
// 500 technology points), moved to the science scene through the lobby's science menu.
#include "support/StandinWorld.h"

#include "science/Reinforce.h"
#include "science/ScienceScene.h"

#include "core/GameController.h"
#include "core/HelperColor.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "lobby/MainMenu.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerScienceReinforce.h"
#include "ui/UIButtonOne.h"

#include "engine/fs/Files.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <string>

namespace sciencetest {

namespace fs = std::filesystem;
using namespace Norvik::Science;

// Fixture for the science scene tests. It replaces the base fixture's server with one over a
// private copy of the sample world. The accessors look the scene up afresh on each call, so call
// them only once EnterScience has brought the scene up: apart from Scene(), they dereference what
// they find without a null check.
class ScienceSceneTest : public boottest::StandinWorldTest {
protected:
    // Below 0 keeps the sample empire's level.
    virtual int Level() const { return -1; }
    // JSON object keyed by server method name, such as Research_UpgradeByNum with a status. The
    // default empty object overrides nothing.
    virtual std::string ExtraReplies() const { return "{}"; }

    // The order matters: the base creates the test folder, the old server is dropped, and the
    // replies file is in place before the new server starts on that world. Writing into a copy
    // keeps one test's replies out of the shared sample folder. ExtraReplies is called here and
    // not in a constructor, so a subclass's override takes effect.
    void SetUp() override {
        boottest::StandinWorldTest::SetUp();
        server.reset();
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        engine::fs::WriteAll(world / "replies" / "zz-science-test.json", ExtraReplies());
        StartServer(world);
    }

    // Goes from sign-in to a science scene whose cards can be clicked. It returns void because the
    // ASSERT macros need that; a failed one leaves this helper only, and the calling test runs on.
    void EnterScience() {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        // The level is changed while still in the lobby, so the science scene already finds it
        // when its cards are filled. With the default of -1 the sample's level 5 stays.
        if (Level() >= 0) {
            // A copy is edited and published as a new value, so the other fields keep the server's
            // figures and holders of the old info don't see it change under them.
            auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>(*Norvik::Player::PlayerEmpire::Instance()->GetInfo());
            info->level = Level();
            Norvik::Player::PlayerEmpire::Instance()->RxInfo().SetValue(info);
        }
        // A missing menu or button leaves a null here and fails the assertion below, instead of
        // crashing the test.
        auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        auto* one = menu ? menu->ScienceOne() : nullptr;
        ASSERT_TRUE(one && engine::testing::Click(*one->Button()));
        // The order of the conditions matters: Scene() is null until the scene has loaded, and
        // Card dereferences it.
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Card(true).gameObject().activeInHierarchy(); }))
            << "the science scene never showed";
        World().Step(2);   // the cards bind their buttons on their first frame
        ASSERT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Science));
    }

    ScienceScene* Scene() { return World().FindObjectOfType<ScienceScene>(); }
    // True picks the reinforcement card, false the technology card.
    ScienceDashBoardOneView& Card(bool reinforce) {
        auto* board = Scene()->GetDashBoard();
        return *(reinforce ? board->GetReinforceOne() : board->GetTechnologyOne())->GetView();
    }
    ReinforcePanelWindow& Panel() { return *Scene()->GetReinforcePanel(); }
    // The building category is only the way in. A test that opens a weapon chain reads its window
    // through this accessor too, so the tests count on the categories handing out the same window.
    ReinforceUpgradeWindow& Upgrade() { return *Panel().GetOwn(TreeKind::Reinforce_Building)->GetUpgradeWindow(); }
    ReinforceUpgradeWindowView& UpView() { return *Upgrade().GetView(); }

    // Opens the panel from the card, then the chain `index` of category `kind`.
    void OpenChain(TreeKind kind, int index) {
        // Needs a fixture of level 10 or more: below that the card is locked and this click fails.
        ASSERT_TRUE(engine::testing::Click(*Card(true).m_btnSelect.Get()));
        ASSERT_TRUE(Pump([&] { return Panel().IsShow() && Panel().GetSelectedOwn(); }));
        World().Step(2);
        // The category comes before the cell, because an index counts within the selected
        // category: index 0 is chain 1101 for buildings but 2301 for weapons.
        for (auto& card : Panel().m_cards)
            if (card->GetKind() == kind) { ASSERT_TRUE(engine::testing::Click(*card->m_view->m_button.Get())); }
        World().Step(2);
        auto* cell = Panel().GetOneOrNullByIndex(index);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(engine::testing::Click(*cell->GetButton()));
        ASSERT_TRUE(Pump([&] { return Upgrade().IsShow(); }));
        World().Step(2);   // the window binds its buttons on its first frame
    }
    // Tells only whether the button takes clicks. It can be true while the points don't suffice,
    // since that is checked on the press.
    bool OkInteractable() { return UpView().m_btnOkOne->Button()->interactable(); }
    // False when the click didn't land, as on a disabled button, so a test can also expect the
    // press to fail.
    bool PressOk() { return engine::testing::Click(*UpView().m_btnOkOne->Button()); }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
    // Reads the current info on each call, because an update replaces the info object and a kept
    // pointer would show old points.
    static int Ap() { return Norvik::Player::PlayerEmpire::Instance()->GetInfo()->a_point; }
};

// One level below the card's opening level, so it tests the last locked level.
class ScienceLevel9Test : public ScienceSceneTest {
    int Level() const override { return 9; }
};
// The first level at which the reinforcement card is open. The tests that need the panel build on
// this fixture.
class ScienceLevel10Test : public ScienceSceneTest {
    int Level() const override { return 10; }
};

TEST_F(ScienceLevel9Test, TheLobbysMenuOpensTheDashboardWithTheReinforcementCardLocked) {
    EnterScience();
    EXPECT_EQ(Scene()->GetSceneKind(), Norvik::SceneKind::Science);
    auto& reinforce = Card(true);
    auto& tech = Card(false);
    EXPECT_EQ(reinforce.m_title->text(), Term("tech_reinforce"));
    EXPECT_EQ(reinforce.m_desc->text(), Term("tech_reinforce_desc"));
    EXPECT_EQ(tech.m_title->text(), Term("tech_research"));
    EXPECT_EQ(tech.m_desc->text(), Term("tech_research_desc"));
    // The lock has to show in the look and in the behaviour: the overlay, the text and the grey
    // title, then a button that refuses the click and a panel that stays closed.
    EXPECT_TRUE(reinforce.m_lockRoot->activeSelf());
    EXPECT_EQ(reinforce.m_lockDesc->text(), "Opens at level 10");
    EXPECT_EQ(reinforce.m_title->color(), Norvik::HelperColor::Make("#AEAEAE", 1.0f));
    EXPECT_FALSE(reinforce.m_btnSelect->interactable());
    EXPECT_FALSE(engine::testing::Click(*reinforce.m_btnSelect.Get()));
    EXPECT_FALSE(Panel().IsShow());
    // The same level leaves the technology card open, so the lock belongs to the reinforcement
    // card and not to the whole dashboard.
    EXPECT_FALSE(tech.m_lockRoot->activeSelf());
    EXPECT_TRUE(tech.m_btnSelect->interactable());
}

TEST_F(ScienceLevel10Test, AtLevelTenTheCardOpensThePanelWithTheFirstCategorysChains) {
    EnterScience();
    auto& reinforce = Card(true);
    EXPECT_FALSE(reinforce.m_lockRoot->activeSelf());
    EXPECT_EQ(reinforce.m_title->color(), (engine::Color{1, 1, 1, 1}));
    // Sub-kinds open nothing.
    Scene()->SetNodeKind(TreeKind::Reinforce_Building);
    EXPECT_FALSE(Panel().IsShow());
    ASSERT_TRUE(engine::testing::Click(*reinforce.m_btnSelect.Get()));
    ASSERT_TRUE(Pump([&] { return Panel().IsShow(); }));
    World().Step(3);
    // Kept until after the category change below, where this first category's object must have
    // been switched off.
    auto* own = Panel().GetSelectedOwn();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetKind(), TreeKind::Reinforce_Building);
    EXPECT_EQ(own->m_reinforceInfoText->text(), Term("tech_reinforce_building_desc"));
    auto* cell = Panel().GetOneOrNullByIndex(0);
    ASSERT_NE(cell, nullptr);
    auto& view = *cell->m_view;
    EXPECT_EQ(view.m_subLabel->text(), "Gold mining");
    // The first number is AP put into the next level over AP needed, the second is the level
    // reached over the last level. An untouched chain reads 0/5 and 0/60.
    EXPECT_EQ(view.m_apNumber->text(), "0/5");
    EXPECT_EQ(view.m_upNumber->text(), "0/60");
    EXPECT_EQ(view.m_effectLabel->text(), "Gold +0%");
    EXPECT_EQ(view.m_buttonText->text(), Term("info_ship_sub_reinforce"));
    EXPECT_TRUE(view.m_button->interactable());
    // The weapon list: chain 2301 (level 4, 3 of 10 AP) then 2101 (level 1).
    for (auto& card : Panel().m_cards)
        if (card->GetKind() == TreeKind::Reinforce_Weapon) { ASSERT_TRUE(engine::testing::Click(*card->m_view->m_button.Get())); }
    World().Step(2);
    EXPECT_EQ(Panel().GetSelectedOwn()->GetKind(), TreeKind::Reinforce_Weapon);
    EXPECT_FALSE(own->gameObject().activeSelf());
    auto* weapon = Panel().GetOneOrNullByIndex(0);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->m_view->m_apNumber->text(), "3/10");
    EXPECT_EQ(weapon->m_view->m_upNumber->text(), "4/60");
    EXPECT_EQ(weapon->m_view->m_effectLabel->text(), "Accuracy +6");
}

TEST_F(ScienceLevel10Test, HoldingAddFillsTheChainAndOkUpgradesItOnTheServer) {
    EnterScience();
    OpenChain(TreeKind::Reinforce_Building, 0);
    auto& window = Upgrade();
    EXPECT_EQ(UpView().m_title->text(), "Gold mining");
    EXPECT_EQ(UpView().m_current.level->text(), "Lv0");
    EXPECT_EQ(UpView().m_next.level->text(), "Lv1");
    EXPECT_EQ(UpView().m_next.desc->text(), "Gold +3%");
    // Points chosen so far, then the requirement in grey. Since the colour tags are part of the
    // text, the comparison includes them.
    EXPECT_EQ(UpView().m_apNumber->text(), "0/<color=#808080ff>5</color>");
    EXPECT_EQ(UpView().m_researchPointNumber->text(), "10");
    EXPECT_EQ(UpView().m_ownresearchPointNumber->text(), "500");
    // The label follows the fill: it offers to invest while AP is missing and to reinforce once
    // the requirement is met, as checked after the hold.
    EXPECT_EQ(UpView().m_btnOkOne->Label()->text(), Term("button_reinforce_invest"));
    EXPECT_FALSE(OkInteractable());

    // Hold the add button on the manual clock: one point at once, none until 0.75 s, then repeats.
    auto& input = World().Service<engine::Input>();
    const auto point = engine::testing::ScreenCenterOf(UpView().m_btnApAdd->gameObject());
    // Frames of 0.05 s make the hold time countable: 14 frames after the press are 0.70 s, just
    // short of the repeat delay, and 4 more make 0.90 s, past it.
    World().SetFrameTime(0.05f);
    input.PointerDown(point, 0);
    World().Step();
    EXPECT_EQ(window.ApCur(), 1);
    EXPECT_TRUE(OkInteractable());
    World().Step(14);   // 0.70 s held
    EXPECT_EQ(window.ApCur(), 1);
    World().Step(4);
    EXPECT_GT(window.ApCur(), 1);
    World().Step(40);
    EXPECT_EQ(window.ApCur(), 5);   // never past the requirement
    // The weight rises above 1 during a long hold and must drop back to 1 on release, so that the
    // next press starts slowly again.
    EXPECT_GT(window.Weight(), 1.0f);
    input.PointerUp(point, 0);
    World().Step();
    EXPECT_FLOAT_EQ(window.Weight(), 1.0f);
    World().SetFrameTime(1.0f / 60.0f);
    EXPECT_TRUE(window.IsApFull());
    EXPECT_EQ(UpView().m_apNumber->text(), "5/<color=#808080ff>5</color>");
    EXPECT_EQ(UpView().m_btnOkOne->Label()->text(), Term("button_reinforce"));

    ASSERT_TRUE(PressOk());
    // A second tap while the request is out sends nothing more.
    EXPECT_FALSE(OkInteractable());
    EXPECT_FALSE(PressOk());
    ASSERT_TRUE(Toasted("Gold mining" + Term("toast_research_complete")));
    // Counted after the toast, when the first request has been answered, so a request from the
    // second tap would have had time to show up as 2.
    EXPECT_EQ(CountMethod("mutation Research_UpgradeByNum 100"), 1);
    EXPECT_FALSE(window.IsShow());
    auto chain = Norvik::Player::PlayerScienceReinforce::Instance().GetInfoOrNull(1101);
    // Five of five AP completes level 0, so the level goes up by one and the progress starts again
    // at 0.
    EXPECT_EQ(chain->level, 1);
    EXPECT_EQ(chain->current, 0);
    // 80 points at sign-in less the 5 invested.
    EXPECT_EQ(Ap(), 75);   // the five points sent
    auto& cell = *Panel().GetOneOrNullByIndex(0)->m_view;
    EXPECT_EQ(cell.m_upNumber->text(), "1/60");
    EXPECT_EQ(cell.m_apNumber->text(), "0/8");
    EXPECT_EQ(cell.m_effectLabel->text(), "Gold +3%");
    // Pumped rather than checked at once, since this query may reach the server after the window
    // has closed.
    ASSERT_TRUE(Pump([&] { return CountMethod("query EmpireInfo 100") >= 2; }));
}

// A stored chain level and whether the cell must then show the maximum look.
struct MaxLookCase {
    int level;
    bool maxed;
};

class ScienceMaxLookTest : public ScienceLevel10Test, public ::testing::WithParamInterface<MaxLookCase> {};

// A store left behind by the server can hold a level past the last one: it reads as the last.
TEST_P(ScienceMaxLookTest, AChainAtOrPastItsLastLevelTakesTheMaximumLook) {
    const auto c = GetParam();
    EnterScience();
    auto& store = Norvik::Player::PlayerScienceReinforce::Instance();
    // The cases sit around 60, so a different last level in the sample data should fail here and
    // not in the checks below.
    ASSERT_EQ(store.GetInfoOrNull(1101)->level_max, 60);
    // The copy goes into the store before the panel is opened, so the cell is filled from the
    // changed level at its first showing.
    auto chain = std::make_shared<Norvik::Player::PlayerScienceReinforce::Info>(*store.GetInfoOrNull(1101));
    chain->level = c.level;
    store.UpdateInfo(chain, true);
    ASSERT_TRUE(engine::testing::Click(*Card(true).m_btnSelect.Get()));
    ASSERT_TRUE(Pump([&] { return Panel().IsShow() && Panel().GetSelectedOwn(); }));
    World().Step(3);
    auto& cell = *Panel().GetOneOrNullByIndex(0)->m_view;
    // The count shows the stored level as it is: level 61 reads 61/60, and only the button takes
    // the look of the last level.
    EXPECT_EQ(cell.m_upNumber->text(), engine::text::Format("{0}/60", c.level));
    EXPECT_EQ(cell.m_button->interactable(), !c.maxed);
    EXPECT_EQ(cell.m_buttonText->text(), Term(c.maxed ? "info_number_max" : "info_ship_sub_reinforce"));
    if (c.maxed) {
        EXPECT_EQ(cell.m_buttonText->color(), Norvik::HelperColor::Make("#AEAEAE", 1.0f));
        EXPECT_EQ(cell.m_buttonImage->color(), Norvik::HelperColor::Make("#383C4E", 1.0f));
    }
}

// The last level that can still be raised, the maximum itself, and one past it.
INSTANTIATE_TEST_SUITE_P(Levels, ScienceMaxLookTest, ::testing::Values(MaxLookCase{59, false}, MaxLookCase{60, true}, MaxLookCase{61, true}));

TEST_F(ScienceLevel10Test, OkRefusesWithoutPointsAndTheSliderKeepsAboveTheProgress) {
    EnterScience();
    OpenChain(TreeKind::Reinforce_Weapon, 0);   // chain 2301: 3 of 10 AP, 30 technology points needed
    auto& window = Upgrade();
    // The 3 AP already in the chain are the floor: they can't be taken back, so the slider value 1
    // below gives 3.
    EXPECT_EQ(window.ApMin(), 3);
    window.OnSlider(1);
    EXPECT_EQ(window.ApCur(), 3);
    // Fractions are cut off, not rounded: 7.9 gives 7.
    window.OnSlider(7.9f);
    EXPECT_EQ(window.ApCur(), 7);
    EXPECT_EQ(UpView().m_apNumber->text(), "7/<color=#808080ff>10</color>");
    // The empire changing while the window is open disables OK until the next added point.
    window.ApAdd();
    EXPECT_TRUE(OkInteractable());
    auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>(*Norvik::Player::PlayerEmpire::Instance()->GetInfo());
    info->a_point = 2;
    Norvik::Player::PlayerEmpire::Instance()->RxInfo().SetValue(info);
    EXPECT_FALSE(OkInteractable());
    // This is the 9th of 10 AP. It enables OK again, and the request goes out with the chain not
    // yet full.
    window.ApAdd();
    ASSERT_TRUE(PressOk());
    // The own AP checked is the one read when the window was filled (80), so the request goes out.
    ASSERT_TRUE(Pump([&] { return !window.IsShow(); }));
    EXPECT_EQ(CountMethod("mutation Research_UpgradeByNum 100"), 1);

    // Each row breaks one condition for chain 1101, which needs 5 AP and 10 technology points: no
    // AP added, 2 AP owned, 5 technology points owned.
    struct Case {
        int ownAp, ownRp;
        const char* toast;
    } cases[] = {{80, 500, "toast_ap_0"}, {2, 500, "error009"}, {80, 5, "error049"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        auto e = std::make_shared<Norvik::Player::PlayerEmpire::Info>(*Norvik::Player::PlayerEmpire::Instance()->GetInfo());
        e->a_point = c.ownAp;
        e->research_point = c.ownRp;
        // Published before the window is filled, because the window checks the points it read at
        // that time, and a change while it is open would disable OK.
        Norvik::Player::PlayerEmpire::Instance()->RxInfo().SetValue(e);
        // The building chain; with no AP added OK stays disabled, and only the tutorial's call reaches the check.
        window.SetInfo(1101);
        window.Show({}, false);
        World().Step();
        const bool noAp = std::string(c.toast) == "toast_ap_0";
        if (!noAp)
            for (int i = 0; i < 5; ++i) window.ApAdd();
        EXPECT_EQ(OkInteractable(), !noAp);
        // The count runs on over the whole test and already holds the weapon chain's request, so
        // each round compares with its own starting value.
        const int before = CountMethod("mutation Research_UpgradeByNum 100");
        if (noAp) window.OnClick_Ok();
        else ASSERT_TRUE(PressOk());
        EXPECT_TRUE(Toasted(Term(c.toast)));
        // A refusal made on the client keeps the window open and sends nothing, so the player can
        // correct the choice.
        EXPECT_TRUE(window.IsShow());
        EXPECT_EQ(CountMethod("mutation Research_UpgradeByNum 100"), before);
        window.Close({}, false);
        World().Step();
    }

    // Exactly the AP the five added points cost is enough.
    auto exact = std::make_shared<Norvik::Player::PlayerEmpire::Info>(*Norvik::Player::PlayerEmpire::Instance()->GetInfo());
    // The boundary of the AP check: owning 5 with 5 to spend must pass, where 2 was refused above.
    exact->a_point = 5;
    exact->research_point = 500;
    Norvik::Player::PlayerEmpire::Instance()->RxInfo().SetValue(exact);
    window.SetInfo(1101);
    window.Show({}, false);
    World().Step();
    for (int i = 0; i < 5; ++i) window.ApAdd();
    const int before = CountMethod("mutation Research_UpgradeByNum 100");
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(Pump([&] { return CountMethod("mutation Research_UpgradeByNum 100") == before + 1; }));
}

// Level 10 with a server that answers each upgrade request with status 151, so the client's own
// checks pass and the refusal comes from the reply.
class ScienceRefusedTest : public ScienceLevel10Test {
    std::string ExtraReplies() const override { return R"({"Research_UpgradeByNum": {"status": 151}})"; }
};

TEST_F(ScienceRefusedTest, AServerRefusalToastsItsStatusAndLeavesTheChain) {
    EnterScience();
    OpenChain(TreeKind::Reinforce_Building, 0);
    auto& window = Upgrade();
    window.MaxAPAdd();
    window.ApAdd();
    ASSERT_TRUE(PressOk());
    ASSERT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(151))));
    // Unlike a refusal made on the client, one from the server closes the window.
    ASSERT_TRUE(Pump([&] { return !window.IsShow(); }));
    // Both the store and the cell on screen must keep the old level, so nothing was raised ahead
    // of the reply.
    EXPECT_EQ(Norvik::Player::PlayerScienceReinforce::Instance().GetInfoOrNull(1101)->level, 0);
    EXPECT_EQ(Panel().GetOneOrNullByIndex(0)->m_view->m_upNumber->text(), "0/60");
    // The whole list of toasts is searched, since a success message could have come before or
    // after the refusal.
    const auto toasts = Toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Gold mining" + Term("toast_research_complete")), 0);
}

} // namespace sciencetest
