/*
 * Drives the hero assignment window through its buttons and cells and checks what it shows, what
 * it sends and what state it leaves behind. A typical test signs in with OpenWindows, opens the
 * window for a fleet or the home island, taps a hero, presses Deploy or Switch and waits in Closed
 * until the window is hidden and no call is active. Only then are the hero and fleet records,
 * toasts and callbacks read. A fleet switch has a confirmation window in between and may be
 * followed by a ship disband dialog; an island switch has neither. The sort settings are static
 * and shared with the window, so tests change them directly and the fixture resets them.
 */
#include "HeroEquipFixture.h"

#include "fleet/FleetBodyUpgradeWindow.h"

#include "hero/HeroAssignReply.h"

#include "core/HelperNumber.h"
#include "ui/DialogConfirmOne.h"

#include "engine/ui/ScrollRect.h"

namespace heroequiptest {
namespace {

using Norvik::Player::PlayerSortDataHero;
using Norvik::Player::SortData;

// A missing button counts as not visible, so an EXPECT_FALSE on it also passes when the view has
// no such button.
bool Visible(Norvik::UIButtonOne* button) { return button && button->IsVisible(); }
bool Interactable(Norvik::UIButtonOne* button) { return button && button->Button() && button->Button()->interactable(); }
// Looks at the whole parent chain: an object that is active itself but sits under a hidden parent
// is not shown.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->activeInHierarchy(); }
// The placeholder makes a missing label fail as a text mismatch instead of crashing the test run.
std::string TextOf(const engine::Ref<engine::Text>& label) { return label.Get() ? label->text() : std::string("<none>"); }

// One row of the button table: the fleet, filter and tap go in, the remaining fields are what the
// window must show afterwards.
struct ButtonsCase {
    const char* name;
    std::int64_t fleet;
    // Written to the static filter before the window opens, so the list is filled under it.
    SortData::GradeFlag grades;
    std::int64_t tap;           // the hero tapped after opening; 0: none
    std::int64_t current;       // the holder the window starts from; 0: none
    std::int64_t chosen;
    // Can be empty while a hero is chosen, so the mark and the choice are compared separately.
    std::vector<std::int64_t> marked;
    // deploy and change are the visibility of the Deploy and Switch buttons. deployEnabled is read
    // only when deploy is true; curPanel tells whether the current holder's panel is shown.
    bool deploy, deployEnabled, change, curPanel;
};

TEST_F(HeroEquipTest, ButtonsFollowThePostTheChoiceAndTheList) {
    const auto all = SortData::GradeFlag::All;
    // Grade 2 (9001's) switched off in the hero filter.
    const auto withoutA = static_cast<SortData::GradeFlag>(static_cast<int>(all) & ~static_cast<int>(SortData::GradeFlag::A));
    // Without a tap the first hero of the list is chosen. For 8001 that is its holder 9001; for
    // the empty 8002 it is 9003, the newest. In the last row the filter drops 9001, so 9003 is
    // chosen without a mark, while 9001 remains the current holder and Switch is offered.
    const ButtonsCase cases[] = {
        {"held post, its holder listed first and chosen", 8001, all, 0, 9001, 9001, {9001}, false, false, false, true},
        {"held post, another hero chosen", 8001, all, 9003, 9001, 9003, {9003}, false, false, true, true},
        {"empty post, a free hero chosen", 8002, all, 0, 0, 9003, {9003}, true, true, false, false},
        {"empty post, a commander of another fleet chosen", 8002, all, 9002, 0, 9002, {9002}, true, false, false, false},
        {"holder filtered out: Switch with no mark", 8001, withoutA, 0, 9001, 9003, {}, false, false, true, true},
    };
    OpenWindows();
    for (const auto& c : cases) {
        // Names the row in a failure message. An ASSERT that fails here ends the whole test, so
        // the rows after it don't run.
        SCOPED_TRACE(c.name);
        PlayerSortDataHero::GradeFlag = c.grades;
        auto* window = OpenForFleet(c.fleet);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetSceneKind(), HeroEquipWindow::SceneKind::Fleet);
        EXPECT_TRUE(own->IsEquipPopupOn()) << "the owned list stops following the sort popup";
        if (c.tap) {
            ASSERT_TRUE(TapHero(*window, c.tap));
        }
        auto& view = *window->GetView();
        ASSERT_NE(window->GetHeroInfoNext(), nullptr);
        EXPECT_EQ(window->GetHeroInfoNext()->uid, c.chosen);
        EXPECT_EQ(window->GetHeroInfoCur() ? window->GetHeroInfoCur()->uid : 0, c.current);
        EXPECT_EQ(Marked(*window), c.marked);
        EXPECT_EQ(Visible(view.DeployButtonOne()), c.deploy);
        if (c.deploy) {
            EXPECT_EQ(Interactable(view.DeployButtonOne()), c.deployEnabled);
        }
        EXPECT_EQ(Visible(view.SwitchButtonOne()), c.change);
        if (c.change) {
            EXPECT_TRUE(Interactable(view.SwitchButtonOne()));
        }
        EXPECT_FALSE(Visible(view.UnEquipButtonOne()));
        EXPECT_EQ(Shown(view.m_cur.root), c.curPanel);
        EXPECT_EQ(TextOf(view.m_next.name), Name(c.chosen));
        // A governor never appears in a fleet's list.
        const auto listed = Listed(*window);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), 9004), 0);
        // Each round must close the window completely before the next one opens it for another
        // fleet; the flag on the owned list has to be released as well.
        ASSERT_TRUE(Press(view.CloseButton()));
        ASSERT_TRUE(Closed(*window));
        EXPECT_FALSE(own->IsEquipPopupOn());
    }
}

// Checks the texts of both panels with 9001 as the holder of 8001 and 9003 as the choice, then the
// choice itself by repeated tap, by search and by index.
TEST_F(HeroEquipTest, ThePanelsShowBothHeroesAndTheChosenOnesDifferences) {
    OpenWindows();
    auto* window = OpenForFleet(8001);
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    // The holder first, marked as deployed; then the others by recruitment, newest first.
    EXPECT_EQ(Listed(*window), (std::vector<std::int64_t>{9001, 9003, 9002}));
    ASSERT_NE(window->FindOne(9001), nullptr);
    EXPECT_TRUE(window->FindOne(9001)->IsDeployed());
    EXPECT_FALSE(window->FindOne(9003)->IsDeployed());
    EXPECT_EQ(window->FindOne(9003)->GetView()->m_level->text(), "Lv.5");
    // The holder is still the chosen hero here, so his attack stands alone, without a difference
    // in brackets.
    EXPECT_EQ(TextOf(view.m_next.options[0].value), "30");
    ASSERT_TRUE(TapHero(*window, 9003));
    EXPECT_EQ(TextOf(view.m_cur.name), Name(9001));
    EXPECT_EQ(TextOf(view.m_cur.level), "Lv3");
    EXPECT_EQ(TextOf(view.m_cur.options[3].value), "140");
    EXPECT_EQ(TextOf(view.m_next.name), Name(9003));
    EXPECT_EQ(TextOf(view.m_next.level), "Lv5");
    EXPECT_EQ(TextOf(view.m_next.skillLevel), "Lv3");
    // The options run attack, defence, govern, leadership, and the bracket is chosen minus
    // current: 50 - 30 = +20, 15 - 20 = -5, 12 - 10 = +2, 90 - 140 = -50. Gains are green, losses
    // red.
    EXPECT_EQ(TextOf(view.m_next.options[0].value), "50 (<color=green>+20</color>)");
    EXPECT_EQ(TextOf(view.m_next.options[1].value), "15 (<color=red>-5</color>)");
    EXPECT_EQ(TextOf(view.m_next.options[2].value), "12 (<color=green>+2</color>)");
    EXPECT_EQ(TextOf(view.m_next.options[3].value), "90 (<color=red>-50</color>)");
    EXPECT_EQ(TextOf(view.m_next.options[0].title), Term("info_unit_atk"));
    EXPECT_EQ(TextOf(view.m_next.options[3].title), Term("info_unit_lead"));
    EXPECT_EQ(view.SwitchButtonOne()->Label()->text(), Term("button_switch"));
    EXPECT_EQ(view.SortButtonOne()->Label()->text(), Term("button_hero_sort"));
    // Tapping the chosen hero again changes nothing.
    ASSERT_TRUE(TapHero(*window, 9003));
    EXPECT_EQ(window->GetHeroInfoNext()->uid, 9003);
    EXPECT_EQ(Marked(*window), (std::vector<std::int64_t>{9003}));
    // The tutorials' ways in: the first hero without a post, and a choice by position.
    ASSERT_NE(window->GetOneOrNullWithNotAssign(), nullptr);
    // 9003 is second in the list, behind the holder, so this proves a search for a hero without a
    // post and not just the first cell.
    EXPECT_EQ(window->GetOneOrNullWithNotAssign()->GetId(), 9003);
    // The index counts from 0 in list order {9001, 9003, 9002}, so 2 is 9002. The choice, the mark
    // and the panel must follow as they do after a tap.
    window->SetSelectedOneByIndex(2);
    EXPECT_EQ(window->GetHeroInfoNext()->uid, 9002);
    EXPECT_EQ(Marked(*window), (std::vector<std::int64_t>{9002}));
    EXPECT_EQ(TextOf(view.m_next.name), Name(9002));
}

// Switching a fleet's commander asks first; the reply disbands the ships the weaker hero cannot lead.
TEST_F(HeroEquipTest, FleetSwitchGoesThroughTheConfirmationAndShowsTheDisbandedShips) {
    OpenWindows();
    auto* window = OpenForFleet(8001);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TapHero(*window, 9003));
    ASSERT_TRUE(Press(window->GetView()->SwitchButtonOne()));
    auto* confirm = window->GetConfirmWindow();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(Pump([&] { return confirm->IsShow(); }, std::chrono::seconds(3)));
    // Gives a request sent too early the time to reach the server; without these steps the count
    // of 0 would prove little.
    World().Step(2);
    EXPECT_EQ(CountMethod("mutation Fleet_AssignHeroTo 100"), 0) << "nothing is sent before OK";
    // The confirmation writes the difference without a space before the bracket, unlike the panel
    // of the assignment window.
    EXPECT_EQ(confirm->GetView()->m_dataNext.leadershipNumber->text(), "90(<color=red>-50</color>)");
    ASSERT_TRUE(Press(confirm->GetView()->m_okButton.Get()));
    ASSERT_TRUE(Closed(*window));
    EXPECT_EQ(CountMethod("mutation Fleet_AssignHeroTo 100"), 1);
    EXPECT_EQ(CommanderOf(8001), 9003);
    // 9003 was free, so the post 9001 takes over is no post at all.
    EXPECT_EQ(Hero(9001)->status, "N") << "the replaced commander takes the new one's former post";
    EXPECT_EQ(Fleet(8001)->number, 9);
    EXPECT_TRUE(Toasted(Term("toast_cap_change")));
    EXPECT_EQ(View().m_heroName->text(), Norvik::Lobby::widgets::Outside(Name(9003)));
    EXPECT_FALSE(own->IsEquipPopupOn());

    // 90 leadership keeps 9 of the 12 ships; the other 3 come back at 40 gold each.
    auto* dialog = Confirm();
    ASSERT_TRUE(dialog && Pump([&] { return dialog->IsShow(); }, std::chrono::seconds(3)));
    EXPECT_EQ(dialog->GetViewMode(), Norvik::ViewMode::ConfirmReclaim);
    EXPECT_EQ(dialog->GetTitleLabel()->text(), Term("popup_title_ship_disband"));
    EXPECT_EQ(dialog->GetSubTitleLabel()->text(), Term("popup_msg_ship_disband_num") + " : -3");
    std::vector<std::string> counts;
    for (auto* tile : dialog->TilesUnder(dialog->Content())) {
        // Inactive tiles are skipped, so a text on a hidden tile can't pass for the refund. The
        // refund is 3 ships at 40 gold, 120.
        if (!tile->gameObject().activeSelf()) continue;
        for (auto* label : tile->gameObject().GetComponentsInChildren<engine::Text>(false)) counts.push_back(label->text());
    }
    EXPECT_NE(std::find(counts.begin(), counts.end(), "120"), counts.end()) << "the gold refund";
    ASSERT_TRUE(AnswerOk(dialog));
    World().Step(2);
    // Answering the dialog must not bring the assignment window back.
    EXPECT_FALSE(window->IsShow());
}

// The reply to a weaker commander replaces the fleet's record; the panel and the hull upgrade opened
// from it afterwards read the ships that are left, not the record the window opened with.
TEST_F(HeroEquipTest, AfterAWeakerCommanderThePanelAndTheUpgradeCountTheShipsLeft) {
    OpenWindows();
    auto* window = OpenForFleet(8001);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(View().m_shipNumber->text(), "12/20");
    ASSERT_TRUE(TapHero(*window, 9003));
    ASSERT_TRUE(Press(window->GetView()->SwitchButtonOne()));
    auto* confirm = window->GetConfirmWindow();
    ASSERT_TRUE(confirm && Pump([&] { return confirm->IsShow(); }, std::chrono::seconds(3)));
    World().Step(2);
    ASSERT_TRUE(Press(confirm->GetView()->m_okButton.Get()));
    ASSERT_TRUE(Closed(*window));
    // The disband dialog comes up after the switch and has to be answered before the manage view's
    // upgrade button is pressed.
    ASSERT_TRUE(AnswerOk(Confirm()));
    World().Step(2);
    ASSERT_EQ(Fleet(8001)->number, 9);
    EXPECT_EQ(View().m_shipNumber->text(), "9/20");
    // The gauge uses the count left over the fleet's max_output of 20, so 9 ships fill 0.45 of it,
    // down from 12 / 20 = 0.6.
    EXPECT_FLOAT_EQ(View().m_shipGage->fillAmount(), 9.0f / 20.0f);
    ASSERT_TRUE(Press(View().BtnUpgrade()));
    auto* upgrade = dynamic_cast<Norvik::Fleet::FleetBodyUpgradeWindow*>(info->m_fleetBodyUpgrade.Get());
    ASSERT_TRUE(Pump([&] {
        // Read again on each pass, because the window may not exist yet right after the press.
        // Once the wait succeeds the pointer is set and the window is showing.
        upgrade = dynamic_cast<Norvik::Fleet::FleetBodyUpgradeWindow*>(info->m_fleetBodyUpgrade.Get());
        return upgrade && upgrade->IsShow();
    }, std::chrono::seconds(3)));
    EXPECT_EQ(upgrade->GetView()->m_bodyCurrent.shipCountNumber->text(), "9");
}

TEST_F(HeroEquipTest, ShipDisbandSubTitleIsTheSignedChangeOfTheShipCount) {
    using Extra = Norvik::Network::HttpAction_Hero_AssignToFleet::Extra;
    // The term table is loaded at sign-in, so the expected text can't be looked up before this.
    OpenWindows();
    const std::string term = Term("popup_msg_ship_disband_num");
    // The first two numbers are the ships before and after, and the text shows after minus before:
    // 9 - 12 = -3. A change of 1,200 gets a thousands separator, and no change is a plain 0
    // without a sign.
    EXPECT_EQ(Norvik::Hero::HeroAssignReply::ShipDisbandSubTitle(Extra{12, 9, 120, 0}), term + " : -3");
    EXPECT_EQ(Norvik::Hero::HeroAssignReply::ShipDisbandSubTitle(Extra{1200, 0, 0, 0}), term + " : -1,200");
    EXPECT_EQ(Norvik::Hero::HeroAssignReply::ShipDisbandSubTitle(Extra{3, 3, 0, 0}), term + " : 0");
}

// After a deploy the window closes in a fixed order: the owned list follows its sort popup again, the
// grid is back at the top, the opener's close hook runs, the slot widget goes home, then the callback.
TEST_F(HeroEquipTest, DeployTakesOnePressAndClosesInOrderBeforeItsCallback) {
    OpenWindows();
    auto* window = OpenForFleet(8002);
    ASSERT_NE(window, nullptr);
    auto* slot = info->GetEquipSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->transform().parent(), window->GetEquipSlotPostion()) << "the slot is lifted into the window";
    std::vector<std::string> order;
    // Each hook records the state at the moment it runs. "closed slot-lifted" means the owned
    // list's flag is already off while the slot is still in the window; a bare "deployed" means
    // the slot has left it by then.
    window->onClosed = [&] {
        order.push_back(std::string("closed") + (own->IsEquipPopupOn() ? " equip-on" : "") +
                        (slot->transform().parent() == window->GetEquipSlotPostion() ? " slot-lifted" : ""));
    };
    window->onDeployed = [&] {
        order.push_back(std::string("deployed") + (slot->transform().parent() == window->GetEquipSlotPostion() ? " slot-lifted" : ""));
    };
    window->onSwitched = [&] { order.push_back("switched"); };
    ASSERT_TRUE(Press(window->GetView()->DeployButtonOne()));
    EXPECT_TRUE(window->IsRequestPending());
    EXPECT_FALSE(Interactable(window->GetView()->DeployButtonOne()));
    // Calls the handler directly, past the disabled button, so the handler's own guard against a
    // second request is what gets tested.
    window->OnClick_Deploy();
    ASSERT_TRUE(Closed(*window));
    EXPECT_EQ(CountMethod("mutation Fleet_AssignHeroTo 100"), 1) << "the second press sent nothing";
    EXPECT_EQ(order, (std::vector<std::string>{"closed slot-lifted", "deployed"}));
    EXPECT_EQ(CommanderOf(8002), 9003);
    EXPECT_TRUE(Toasted(Term("toast_cap_set")));
    // Closing also drops the list and the choice; -1 is the id for no selection.
    EXPECT_TRUE(window->GetInfoList().empty());
    EXPECT_EQ(window->GetSelectedInfoId(), -1);
}

// The same window in island mode. The governor 9004 is chosen on opening, so Switch appears only
// after 9003 is tapped, and pressing it sends the island's own mutation at once.
TEST_F(HeroEquipTest, IslandModeListsNoCommanderAndDeploysAGovernor) {
    OpenWindows();
    auto* window = OpenForIsland(6101);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Listed(*window), (std::vector<std::int64_t>{9004, 9003})) << "the governor first, no fleet commander";
    EXPECT_FALSE(Visible(window->GetView()->SwitchButtonOne()));
    ASSERT_TRUE(TapHero(*window, 9003));
    ASSERT_TRUE(Press(window->GetView()->SwitchButtonOne()));
    ASSERT_TRUE(Closed(*window));
    EXPECT_EQ(CountMethod("mutation Island_AssignHero 100"), 1);
    EXPECT_EQ(window->GetConfirmWindow(), nullptr) << "an island switch asks nothing";
    EXPECT_EQ(Norvik::Player::PlayerIsland::FindGovernor(6101)->uid, 9003);
    EXPECT_EQ(Hero(9004)->status, "N");
    EXPECT_TRUE(Toasted(Term("toast_island_hero_switch")));
    // OpenForIsland hooks both callbacks into this list, so the comparison also proves that the
    // deploy callback stayed silent.
    EXPECT_EQ(callbacks, (std::vector<std::string>{"switched"}));
}

// Refusals: each toasts its text, closes the window and runs no callback. 653 has its own text per call;
// an island refusal of any other status shows the status's text too.
class HeroEquipRefusalTest : public HeroEquipTest {
protected:
    // A deploy to the empty fleet 8002, then a switch of the home island's governor, both refused; the
    // texts are read once signed in, when the term table is loaded.
    void DeployAndSwitchRefused(const std::function<std::string()>& fleetText, const std::function<std::string()>& islandText) {
        OpenWindows();
        // If a term were missing, the toast and the expected text could both be the same
        // placeholder and the later checks would pass without proving anything.
        for (const auto& text : {fleetText(), islandText()}) EXPECT_NE(text, Norvik::TermLookup::kMissing);
        auto* window = OpenForFleet(8002);
        ASSERT_NE(window, nullptr);
        window->onDeployed = [this] { callbacks.push_back("deployed"); };
        ASSERT_TRUE(Press(window->GetView()->DeployButtonOne()));
        ASSERT_TRUE(Closed(*window));
        EXPECT_TRUE(Toasted(fleetText())) << ::testing::PrintToString(Toasts());
        EXPECT_EQ(CommanderOf(8002), 0);
        // A refusal has to release the owned list just as a success does.
        EXPECT_FALSE(own->IsEquipPopupOn());
        auto* island = OpenForIsland(6101);
        ASSERT_NE(island, nullptr);
        ASSERT_TRUE(TapHero(*island, 9003));
        ASSERT_TRUE(Press(island->GetView()->SwitchButtonOne()));
        ASSERT_TRUE(Closed(*island));
        EXPECT_TRUE(Toasted(islandText())) << ::testing::PrintToString(Toasts());
        EXPECT_EQ(Norvik::Player::PlayerIsland::FindGovernor(6101)->uid, 9004);
        // Both windows write to the same list, the fleet's through the hook set above and the
        // island's through those of OpenForIsland, so one check covers both refusals.
        EXPECT_TRUE(callbacks.empty());
    }
};
// Fleet call refused with 653, island call with 651: the special text is expected on the fleet
// side, the status's text on the island side.
class HeroEquipRefusedTest : public HeroEquipRefusalTest {
protected:
    std::string ExtraReplies() const override { return R"({"Fleet_AssignHeroTo": {"status": 653}, "Island_AssignHero": {"status": 651}})"; }
};
// The other way round: the fleet call gets 652 and its status text, the island call gets 653 and
// its special text.
class HeroEquipRefusedOtherTest : public HeroEquipRefusalTest {
protected:
    std::string ExtraReplies() const override { return R"({"Fleet_AssignHeroTo": {"status": 652}, "Island_AssignHero": {"status": 653}})"; }
};

TEST_F(HeroEquipRefusedTest, Fleet653AndAnIslandRefusalToastTheirTexts) {
    DeployAndSwitchRefused([] { return Term("error063"); }, [] { return StatusText(651); });
}

TEST_F(HeroEquipRefusedOtherTest, AFleetRefusalAndIsland653ToastTheirTexts) {
    DeployAndSwitchRefused([] { return StatusText(652); }, [] { return Term("error045"); });
}

TEST_F(HeroEquipTest, WithoutAChoiceTheButtonsToastAndSendNothing) {
    OpenWindows();
    auto* window = OpenForFleet(8001);
    ASSERT_NE(window, nullptr);
    // A sort that leaves no hero: both panels empty, no buttons, not even the holder.
    PlayerSortDataHero::GradeFlag = SortData::GradeFlag::None;
    // Closing the sort popup makes the window take over the changed filter and fill its list
    // again; setting the static alone doesn't reach an open window.
    window->GetSortPopup()->Close();
    World().Step();
    EXPECT_TRUE(window->GetInfoList().empty());
    EXPECT_EQ(window->GetHeroInfoNext(), nullptr);
    // 9001 still commands 8001, but an empty list clears the current hero too. This differs from a
    // filter that drops only the holder, where he stays current.
    EXPECT_EQ(window->GetHeroInfoCur(), nullptr);
    EXPECT_FALSE(Visible(window->GetView()->DeployButtonOne()));
    EXPECT_FALSE(Visible(window->GetView()->SwitchButtonOne()));
    EXPECT_FALSE(Shown(window->GetView()->m_cur.root));
    EXPECT_FALSE(Shown(window->GetView()->m_next.options[0].root));
    // The buttons are hidden, so the handlers are called directly. Each has its own text for a
    // missing choice, sends nothing and leaves the window open.
    window->OnClick_Deploy();
    EXPECT_TRUE(Toasted(Term("toast_not_selected")));
    window->OnClick_Switch();
    EXPECT_TRUE(Toasted(Term("toast_not_selected_c")));
    EXPECT_EQ(CountMethod("mutation Fleet_AssignHeroTo 100"), 0);
    EXPECT_TRUE(window->IsShow());
}

} // namespace
} // namespace heroequiptest
