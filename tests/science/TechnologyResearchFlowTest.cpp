// Research against the stand-in server, as a player does it: lobby -> science -> the technology card ->
// the weapon card -> the cell of 2111 -> research. The sample empire has 500 technology points and the
// repeater tree's 2101 done, so 2111 is open.
#include "support/StandinWorld.h"

#include "science/ScienceScene.h"
#include "science/TechnologyOwn.h"
#include "science/TechnologyPanelWindow.h"
#include "science/TechnologyUpgradeWindow.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "lobby/MainMenu.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerScienceTechnology.h"
#include "ui/UIButtonOne.h"

#include "engine/fs/Files.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace sciencetest {
namespace {

namespace fs = std::filesystem;
using namespace Norvik::Science;
using State = Norvik::Player::ScienceTechnologyStateKind;

class TechnologyResearchFlowTest : public boottest::StandinWorldTest {
protected:
    // SetUp writes this text into the copied world's replies folder. The call comes from SetUp,
    // not from a constructor, so a derived class's override is reached; the empty object here adds
    // no reply.
    virtual std::string ExtraReplies() const { return "{}"; }

    void SetUp() override {
        boottest::StandinWorldTest::SetUp();
        // The server held by the base class is let go first, because StartServer below has to run
        // on the changed copy of the world.
        server.reset();
        const fs::path world = m_dir / "world";
        // The sample world is copied into the test's own folder, so the extra reply file does not
        // end up in the shared sample.
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        engine::fs::WriteAll(world / "replies" / "zz-technology-test.json", ExtraReplies());
        StartServer(world);
    }

    // Signs in, enters the science scene and opens the technology panel on the repeater tree.
    void OpenRepeaterTree() {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        auto* one = menu ? menu->ScienceOne() : nullptr;
        ASSERT_TRUE(one && engine::testing::Click(*one->Button()));
        // Scene() is tested first because TechCard() dereferences it, and it is null until the
        // science scene is loaded.
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && TechCard().gameObject().activeInHierarchy(); }));
        World().Step(2);
        ASSERT_TRUE(engine::testing::Click(*TechCard().m_btnSelect.Get()));
        // IsLayingOut() is also false before a walk has begun, so the wait asks for cell 1101 of
        // the hull tree as well.
        ASSERT_TRUE(Pump([&] { return Panel() && Panel()->IsShow() && !Panel()->GetOwn()->IsLayingOut() && Panel()->GetOwn()->GetOneOrNull(1101); }))
            << "the technology panel never laid out its first tree";
        World().Step(2);
        auto* weapon = Panel()->GetOneOrNull(TreeKind::Tech_Weapon);
        ASSERT_NE(weapon, nullptr);
        ASSERT_TRUE(engine::testing::Click(*weapon->m_view->m_button.Get()));
        // 2136 is the last cell the repeater walk fills, so finding it with no walk running means
        // that the whole tree stands.
        ASSERT_TRUE(Pump([&] { return !Own().IsLayingOut() && Own().GetOneOrNull(2136); }));
        World().Step(2);
    }
    // Needs a tree that is laid out and holds techId. The click goes through the cell's own
    // button, so a locked cell such as 2112 opens the window too.
    void OpenCell(int techId) {
        auto* cell = Own().GetOneOrNull(techId);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(engine::testing::Click(*cell->m_view->m_button.Get()));
        ASSERT_TRUE(Pump([&] { return Upgrade().IsShow(); }));
        World().Step(2);
    }

    // Each accessor looks its object up again instead of keeping a pointer, because the scene
    // appears only during the test. Scene() and Panel() may give null; those that return
    // references must not be called before a wait has seen their window.
    ScienceScene* Scene() { return World().FindObjectOfType<ScienceScene>(); }
    ScienceDashBoardOneView& TechCard() { return *Scene()->GetDashBoard()->GetTechnologyOne()->GetView(); }
    TechnologyPanelWindow* Panel() { return dynamic_cast<TechnologyPanelWindow*>(Scene()->GetTechnologyPanel()); }
    TechnologyOwn& Own() { return *Panel()->GetOwn(); }
    TechnologyUpgradeWindow& Upgrade() { return *Own().GetUpgrade(); }
    engine::Button& ResearchButton() { return *Upgrade().GetView()->m_okButton->Button(); }
    // Counts over the whole test, not since the last call: a later check that still expects 1
    // proves that no further request went out.
    int Researches() const {
        const auto methods = GraphQLMethods();
        return static_cast<int>(std::count_if(methods.begin(), methods.end(), [](const std::string& m) { return m.starts_with("mutation Technology_Upgrade"); }));
    }
    // Dereferences the record without a check, so the id must be in the research table.
    static State StateOf(int id) { return Norvik::Player::PlayerScienceTechnology::Instance().GetInfoOrNull(id)->state; }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
};

// Follows one research from click to redraw: 2111 goes from Open to Done and 2112 from Lock to
// Open, in the store first and then on the cells.
TEST_F(TechnologyResearchFlowTest, Researching2111MarksItDoneAndOpensTheNextWithOneRequestForADoubleTap) {
    OpenRepeaterTree();
    // The alien card only says it is closed.
    ASSERT_TRUE(engine::testing::Click(*Panel()->GetOneOrNull(TreeKind::Tech_Alien)->m_view->m_button.Get()));
    EXPECT_TRUE(Toasted(Term("toast_tech_alien_closed")));
    // The alien card was tapped, yet tree and selected card are still the weapon's: a closed card
    // must not move the selection.
    EXPECT_EQ(Own().GetKind(), TreeKind::Tech_Weapon_Repeater);
    EXPECT_EQ(Panel()->GetSelectedOne()->GetKind(), TreeKind::Tech_Weapon);
    ASSERT_EQ(StateOf(2111), State::Open);
    ASSERT_EQ(StateOf(2112), State::Lock);
    OpenCell(2111);
    ASSERT_TRUE(Upgrade().IsResearchInteractable());
    EXPECT_EQ(Upgrade().GetView()->m_researchPoint.cur->text(), "500");
    ASSERT_TRUE(engine::testing::Click(ResearchButton()));
    EXPECT_FALSE(ResearchButton().interactable()) << "research stays pressed while its request is out";
    // Called directly because the button no longer takes clicks. The handler itself has to turn
    // the second call away, which the count of one request below shows.
    Upgrade().OnClick_Research();   // a second tap of the same press
    ASSERT_TRUE(Pump([&] { return !Upgrade().IsShow(); }));
    EXPECT_EQ(Researches(), 1);
    EXPECT_TRUE(Toasted("Repeater Lv 2" + Term("toast_research_complete")));
    EXPECT_EQ(StateOf(2111), State::Done);
    EXPECT_EQ(StateOf(2112), State::Open);
    // The cell redrew itself and its next cell.
    auto* done = Own().GetOneOrNull(2111);
    auto* next = Own().GetOneOrNull(2112);
    ASSERT_TRUE(done && next);
    EXPECT_TRUE(done->m_view->m_doneIcon->activeSelf());
    EXPECT_TRUE(done->m_line1->IsActiveLook());
    EXPECT_TRUE(next->m_view->m_possibleRoot->activeSelf());
    EXPECT_FALSE(next->m_view->IsGray());
}

// Left on the weapon card, closed through the top bar's back button and opened again from the dashboard,
// the panel shows the fleet card's row and hull tree alone: no weapon tab or weapon cell stays drawn.
TEST_F(TechnologyResearchFlowTest, OpenedAgainThePanelShowsTheFleetTreeAloneNotTheOneLeftBefore) {
    OpenRepeaterTree();
    auto* bar = Norvik::GameCommon::Instance()->GetGameStatus();
    ASSERT_TRUE(bar && bar->GetBackbutton());
    ASSERT_TRUE(engine::testing::Click(*bar->GetBackbutton()));
    ASSERT_TRUE(Pump([&] { return !Panel()->IsShow(); }));
    World().Step(2);
    ASSERT_TRUE(engine::testing::Click(*TechCard().m_btnSelect.Get()));
    ASSERT_TRUE(Pump([&] { return Panel()->IsShow() && !Own().IsLayingOut() && Own().GetOneOrNull(1101); }))
        << "the hull tree was not laid out again";
    World().Step(2);
    // activeInHierarchy also takes the parents into account, so this tells whether the row is
    // really drawn and not just whether its own switch is on.
    EXPECT_FALSE(Panel()->GetTabWeapon()->gameObject().activeInHierarchy()) << "the weapon tabs stay drawn under the fleet tabs";
    EXPECT_TRUE(Panel()->GetTabFleet()->gameObject().activeInHierarchy());
    EXPECT_TRUE(Panel()->GetTabFleet()->GetTab(TreeKind::Tech_Fleet_Body)->IsMarked());
    EXPECT_TRUE(Panel()->GetOneOrNull(TreeKind::Tech_Fleet)->m_view->m_selected->activeSelf());
    EXPECT_FALSE(Panel()->GetOneOrNull(TreeKind::Tech_Weapon)->m_view->m_selected->activeSelf());
    EXPECT_EQ(Own().GetKind(), TreeKind::Tech_Fleet_Body);
    EXPECT_EQ(Own().GetOneOrNull(2136), nullptr) << "a cell of the weapon tree stays shown";
}

// The first half shows that the handler does not look at the lock: 2112 is sent and accepted. The
// second half shows the one check it makes itself, the points, with 2113, which the first research
// has opened.
TEST_F(TechnologyResearchFlowTest, OnlyPointsAreCheckedBeforeTheCall) {
    OpenRepeaterTree();
    // A locked technology with enough points still goes to the server when research is called directly.
    OpenCell(2112);
    EXPECT_FALSE(Upgrade().IsResearchInteractable());
    Upgrade().OnClick_Research();
    ASSERT_TRUE(Pump([&] { return !Upgrade().IsShow(); }));
    EXPECT_EQ(Researches(), 1);
    // Too few points: "error049", the window closes and nothing is sent.
    auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>(*Norvik::Player::PlayerEmpire::Instance()->GetInfo());
    info->research_point = 10;
    Norvik::Player::PlayerEmpire::Instance()->UpdateInfo(info, true);
    OpenCell(2113);
    // Starts as true so that the false expected below can only have come from the callback.
    bool closedWith = true;
    Upgrade().OnClosed = [&](bool result) { closedWith = result; };
    Upgrade().OnClick_Research();
    ASSERT_TRUE(Pump([&] { return !Upgrade().IsShow(); }));
    EXPECT_FALSE(closedWith);
    EXPECT_TRUE(Toasted(Term("error049")));
    // The one request is still the earlier one for 2112; the attempt on 2113 added none.
    EXPECT_EQ(Researches(), 1);
    EXPECT_EQ(StateOf(2113), State::Open) << "2112's research opened it";
}

// Runs the same path against a server whose upgrade reply carries status 1201, to show what the
// client does when research is refused.
class TechnologyResearchRefusedTest : public TechnologyResearchFlowTest {
    std::string ExtraReplies() const override { return R"({"Technology_Upgrade": {"status": 1201}})"; }
};

TEST_F(TechnologyResearchRefusedTest, ARefusalToastsItsStatusAndChangesNothing) {
    OpenRepeaterTree();
    OpenCell(2111);
    ASSERT_TRUE(engine::testing::Click(ResearchButton()));
    ASSERT_TRUE(Pump([&] { return !Upgrade().IsShow(); }));
    EXPECT_EQ(Researches(), 1);
    // The expected text comes from the same status lookup as the code's, so the test does not
    // depend on the wording.
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(1201))));
    // The store and the cell change on success alone: after the refusal 2111 is still Open and has
    // no done icon, although the request was sent and the window closed.
    EXPECT_EQ(StateOf(2111), State::Open);
    EXPECT_FALSE(Own().GetOneOrNull(2111)->m_view->m_doneIcon->activeSelf());
}

} // namespace
} // namespace sciencetest
