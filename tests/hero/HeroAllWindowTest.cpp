/*
 * Drives the hero roster window as a player would, by presses and taps, and checks the rows, the
 * player's data, the toasts and the requests sent. Every test enters the hero scene first; derived
 * fixtures override hooks to change the sample heroes, the capacity, the credit or a server reply.
 * After a press that sends a request, PumpSettled has to run before the outcome is read. Requests
 * are counted by operation name plus status, so a refusal is counted apart from a success with
 * 100. Dismissal marks live in the roster's ordered list and in each hero's isFired flag until the
 * question is confirmed.
 */
#include "HeroSceneFixture.h"

#include "core/HelperColor.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerGremlin.h"
#include "popups/SortPopup.h"
#include "ui/ToggleController.h"

#include "engine/ui/Toggle.h"

#include "StandinHero.h"

namespace herotest {
namespace {

using Norvik::HelperColor;

TEST_F(HeroSceneTest, RowsShowTheirHeroesLevelNameJobStatsPostGremlinAndLock) {
    EnterHeroScene();
    struct Case {
        std::int64_t uid;
        std::string level, name, job, portrait, ornament;
        std::string attack, defence, govern, leadership;
        std::string post;   // the post icon, empty without one
        bool gremlin, locked;
    };
    // Each total is the stat, plus the hero's special bonus where it names the stat (9001's leadership +5,
    // 9003's attack +3, 9004's govern +10), plus what its gremlins' options add (9002, 9004, 9005); the
    // sample title adds nothing to stats.
    const Case cases[] = {
        // Commands the sample world's fleet 8001.
        {9001, "Lv.1", "Brann", "Repeater expert", "hero_001_02_1", "", "30", "20", "10", "145", "icon_status_01", false, false},
        {9002, "Lv.12", "Cass", "Repeater expert", "hero_001_03_1", "", "68", "45", "20", "260", "", true, true},
        {9003, "Lv.3", "Edda", "Gunnery master", "hero_001_04_1", "", "21", "12", "8", "90", "", false, false},
        // Governs the sample world's island 6101; grade 4 wears the second ornament.
        {9004, "Lv.8", "Falk", "Tax collector", "hero_001_05_1", "grade_deco_02", "40", "40", "109", "182", "icon_status_03", true, false},
        // Grade 5, with stats in the thousands.
        {9005, "Lv.20", "Gudrun", "Gunnery master", "hero_001_06_1", "grade_deco_01", "1,250", "2,400", "3,106", "12,000", "", true, true},
        // Posted to a fleet the player does not own: no post icon.
        {9009, "Lv.2", "Brann", "Repeater expert", "hero_001_02_1", "", "20", "20", "10", "101", "", false, false},
    };
    for (const auto& c : cases) {
        // Names the hero in any failure below, as all rows share the same checks.
        SCOPED_TRACE(c.uid);
        auto* row = Row(c.uid);
        ASSERT_NE(row, nullptr);
        auto& view = *row->GetView();
        EXPECT_FALSE(row->IsStatusEmptyActive());
        EXPECT_EQ(view.m_heroLevel->text(), c.level);
        EXPECT_EQ(view.m_heroName->text(), c.name);
        EXPECT_EQ(view.m_heroJob->text(), c.job);
        EXPECT_EQ(SpriteOf(view.m_heroIcon.Get()), c.portrait);
        EXPECT_FALSE(SpriteOf(view.m_heroGrade.Get()).empty());
        EXPECT_EQ(SpriteOf(view.m_gradeSlot.Get()), c.ornament);
        // The grade comes from the player's data because the table does not list it. The cover
        // colour is looked up one step higher, so a grade 4 hero uses the string for 5.
        const auto grade = Norvik::Player::PlayerHero::Instance().GetInfoOrNull(c.uid)->grade;
        EXPECT_EQ(view.m_coverDeco->color(), HelperColor::Make(HelperColor::GetGradeStr(grade + 1), 1.0f));
        EXPECT_EQ(view.m_statAttack->text(), c.attack);
        EXPECT_EQ(view.m_statDefense->text(), c.defence);
        EXPECT_EQ(view.m_statAdmin->text(), c.govern);
        EXPECT_EQ(view.m_statLeadership->text(), c.leadership);
        EXPECT_EQ(SpriteOf(view.m_assignIcon.Get()), c.post);
        EXPECT_EQ(Shown(view.m_gremlinIcon.Get()), c.gremlin);
        EXPECT_EQ(SpriteOf(view.m_lockedSellIcon.Get()), c.locked ? "icon_slot_locked" : "icon_slot_unlocked");
        EXPECT_EQ(view.m_lockedSellIcon->color(), c.locked ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 0.8f));
        // An unlocked slot keeps a faint background, 120 / 255 or about 0.47 alpha.
        EXPECT_FLOAT_EQ(view.m_lockedSellBg->color().a, c.locked ? 1.0f : 120.0f / 255.0f);
        // Outside dismiss mode each row offers its lock and hides the overlay that dismiss mode
        // uses.
        EXPECT_TRUE(Shown(view.m_lockRoot.Get()));
        EXPECT_FALSE(Shown(view.m_fireRoot.Get()));
        EXPECT_FALSE(Shown(view.m_new.Get()));
    }
}

// ---- Lock ----

TEST_F(HeroSceneTest, TheLockButtonLocksAndUnlocksThroughTheServerWithAToastEachWay) {
    EnterHeroScene();
    auto* row = Row(9003);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Press(row->GetLockButton()));
    // The checks below cover the player's data as well as the row's own view, so the reply has to
    // be processed first.
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Hero_Lock 100"), 1);
    EXPECT_EQ(Norvik::Player::PlayerHero::Instance().GetInfoOrNull(9003)->locked_sell, 1);
    EXPECT_TRUE(row->LockedSell());
    EXPECT_EQ(SpriteOf(row->GetView()->m_lockedSellIcon.Get()), "icon_slot_locked");
    EXPECT_EQ(row->GetView()->m_lockedSellIcon->color(), engine::Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(row->GetView()->m_lockedSellBg->color().a, 1.0f);
    EXPECT_TRUE(Toasted(Term("toast_hero_lock_on")));
    // The lock button does not open the hero.
    EXPECT_FALSE(Manage().IsShow());

    ASSERT_TRUE(Press(row->GetLockButton()));
    ASSERT_TRUE(PumpSettled());
    // The count runs on from the first press, so 2 means that unlocking sent exactly one more
    // request.
    EXPECT_EQ(CountMethod("mutation Hero_Lock 100"), 2);
    EXPECT_FALSE(row->LockedSell());
    EXPECT_EQ(SpriteOf(row->GetView()->m_lockedSellIcon.Get()), "icon_slot_unlocked");
    EXPECT_FLOAT_EQ(row->GetView()->m_lockedSellBg->color().a, 120.0f / 255.0f);
    EXPECT_TRUE(Toasted(Term("toast_hero_lock_off")));
}

class HeroLockRefusedTest : public HeroSceneTest {
protected:
    // Replaces the reply for this one operation, keyed by its name. The status then appears in the
    // counted method string.
    std::string ExtraReplies() const override { return R"({"Hero_Lock": {"status": 122}})"; }
};

TEST_F(HeroLockRefusedTest, ARefusedLockToastsItsStatusAndKeepsTheRow) {
    EnterHeroScene();
    auto* row = Row(9006);
    ASSERT_TRUE(Press(row->GetLockButton()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Hero_Lock 122"), 1);
    // The toast is the general text for the status, not one of the lock's own terms.
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(Norvik::Network::HttpStatusCode::_122)));
    // The row starts unlocked and stays so, which shows that the lock is not applied when the
    // server refuses it.
    EXPECT_FALSE(row->LockedSell());
    EXPECT_EQ(SpriteOf(row->GetView()->m_lockedSellIcon.Get()), "icon_slot_unlocked");
}

// ---- Dismiss mode ----

// The heroes that cannot be marked: posted (9001, 9004, 9009), wearing gremlins (9002, 9004, 9005), locked (9002, 9005).
const std::vector<std::int64_t> kUndismissible{9001, 9002, 9004, 9005, 9009};
// The rest of the nine sample heroes: together the two lists cover the whole roster, so every row
// is checked in dismiss mode.
const std::vector<std::int64_t> kDismissible{9003, 9006, 9007, 9008};

// A gremlin alone keeps a hero from being dismissed: 9005 (locked, wearing one) freed of its lock.
TEST_F(HeroSceneTest, AHeroWearingAGremlinCannotBeDismissedEvenUnlocked) {
    EnterHeroScene();
    Norvik::Player::PlayerHero::Instance().GetInfoOrNull(9005)->locked_sell = 0;
    // These two checks rule out the other reasons for a refusal, a lock and a post, so the gremlin
    // is the one left. 9003 has none of the three and serves as the counterexample.
    ASSERT_EQ(Row(9005)->Info()->locked_sell, 0);
    ASSERT_LE(Row(9005)->Info()->assign_id, 0);
    EXPECT_FALSE(Row(9005)->CanFireMode());
    EXPECT_TRUE(Row(9003)->CanFireMode());
}

TEST_F(HeroSceneTest, DismissModeDimsWhoCannotGoAndOkFollowsTheMarks) {
    EnterHeroScene();
    auto& view = RosterView();
    ASSERT_TRUE(Press(view.m_fireOn.Get()));
    World().Step();
    EXPECT_TRUE(PlayerSelect::Instance().HERO_FIRE_MODE);
    EXPECT_FALSE(view.m_fireOn->IsVisible());
    EXPECT_TRUE(view.m_fireOK->IsVisible());
    EXPECT_TRUE(view.m_fireCancel->IsVisible());
    EXPECT_EQ(view.m_fireOK->Label()->text(), Term("button_hero_fire"));
    EXPECT_EQ(view.m_fireCancel->Label()->text(), Term("button_cancel"));
    EXPECT_FALSE(view.m_fireOK->Button()->interactable()) << "nothing is marked yet";
    // 9009 belongs here even though its row shows no post icon: a post counts even when the fleet
    // is not the player's.
    for (auto uid : kUndismissible) {
        SCOPED_TRACE(uid);
        // The overlay has two looks. A hero who cannot go gets it without a checkmark and with a
        // background alpha of 0.8; a marked hero gets it with the checkmark and an alpha of 0.
        auto& rowView = *Row(uid)->GetView();
        EXPECT_FALSE(Row(uid)->CanFireMode());
        EXPECT_TRUE(Shown(rowView.m_fireRoot.Get()));
        EXPECT_FALSE(Shown(rowView.m_toggleCheckmark.Get()));
        EXPECT_FLOAT_EQ(rowView.m_togglebackGround->color().a, 0.8f);
        EXPECT_FALSE(Row(uid)->GetButton()->interactable());
        // The lock is hidden on every row in this mode, here and in the loop for the dismissible
        // heroes, so it cannot be switched while marking.
        EXPECT_FALSE(Shown(rowView.m_lockRoot.Get()));
        // A tap on a dimmed row marks nothing.
        EXPECT_FALSE(TapRow(uid));
    }
    for (auto uid : kDismissible) {
        SCOPED_TRACE(uid);
        EXPECT_TRUE(Row(uid)->CanFireMode());
        EXPECT_FALSE(Shown(Row(uid)->GetView()->m_fireRoot.Get()));
        EXPECT_TRUE(Row(uid)->GetButton()->interactable());
        EXPECT_FALSE(Shown(Row(uid)->GetView()->m_lockRoot.Get()));
    }
    EXPECT_TRUE(Roster().GetFireList().empty());

    // Marking order is kept; a second tap unmarks; OK goes grey again with the last mark.
    for (auto uid : {9008, 9003, 9006}) ASSERT_TRUE(TapRow(uid));
    EXPECT_EQ(Roster().GetFireList(), (std::vector<std::int64_t>{9008, 9003, 9006}));
    EXPECT_TRUE(view.m_fireOK->Button()->interactable());
    auto& marked = *Row(9003)->GetView();
    EXPECT_TRUE(Shown(marked.m_fireRoot.Get()));
    EXPECT_TRUE(Shown(marked.m_toggleCheckmark.Get()));
    EXPECT_FLOAT_EQ(marked.m_togglebackGround->color().a, 0.0f);
    EXPECT_TRUE(Row(9003)->Info()->isFired);
    // 9003 was marked second, so this takes an entry out of the middle of the list, and the other
    // two must keep their order.
    ASSERT_TRUE(TapRow(9003));
    EXPECT_FALSE(Shown(marked.m_fireRoot.Get()));
    EXPECT_FALSE(Row(9003)->Info()->isFired);
    EXPECT_EQ(Roster().GetFireList(), (std::vector<std::int64_t>{9008, 9006}));
    for (auto uid : {9008, 9006}) ASSERT_TRUE(TapRow(uid));
    EXPECT_TRUE(Roster().GetFireList().empty());
    EXPECT_FALSE(view.m_fireOK->Button()->interactable());

    // Cancel leaves the mode: marks, dimming and the list go, the lock buttons come back.
    ASSERT_TRUE(TapRow(9007));
    // One mark is still set, so leaving the mode has something to clear.
    ASSERT_TRUE(Press(view.m_fireCancel.Get()));
    World().Step();
    EXPECT_FALSE(PlayerSelect::Instance().HERO_FIRE_MODE);
    EXPECT_TRUE(view.m_fireOn->IsVisible());
    EXPECT_FALSE(view.m_fireOK->IsVisible());
    EXPECT_TRUE(Roster().GetFireList().empty());
    // Goes over all listed rows, since both the dimmed and the marked ones have to return to their
    // normal look.
    for (auto uid : ListedUids()) {
        SCOPED_TRACE(uid);
        EXPECT_FALSE(Shown(Row(uid)->GetView()->m_fireRoot.Get()));
        EXPECT_TRUE(Shown(Row(uid)->GetView()->m_lockRoot.Get()));
        EXPECT_TRUE(Row(uid)->GetButton()->interactable());
        EXPECT_FALSE(Row(uid)->Info()->isFired);
    }
    // Marks stay local until the question is confirmed, so cancelling has nothing to send.
    EXPECT_EQ(CountMethod("mutation Hero_FireList 100"), 0);
}

TEST_F(HeroSceneTest, MarkedHeroesAreDismissedInOneCallAndLeaveTheRoster) {
    EnterHeroScene();
    auto& view = RosterView();
    ASSERT_TRUE(Press(view.m_fireOn.Get()));
    // Marked out of list order on purpose, so that the list checked below cannot match by sorting.
    for (auto uid : {9008, 9003, 9006}) ASSERT_TRUE(TapRow(uid));
    ASSERT_TRUE(Press(view.m_fireOK.Get()));
    auto* dialog = ConfirmDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetNoteLabel()->text(), Term("popup_msg_hero_fire"));
    EXPECT_TRUE(dialog->GetBtnOk()->IsVisible());
    // The question has no cancel button. It is declined by closing it, for instance with the back
    // key.
    EXPECT_FALSE(dialog->GetBtnCancel()->IsVisible());
    // While the question is open the mode and the marks stay; only the buttons changed.
    EXPECT_TRUE(PlayerSelect::Instance().HERO_FIRE_MODE);
    // The three buttons return to their normal state as soon as the question opens, ahead of the
    // mode itself, which ends after the answer.
    EXPECT_TRUE(view.m_fireOn->IsVisible());
    EXPECT_FALSE(view.m_fireOK->IsVisible());
    EXPECT_EQ(Roster().GetFireList(), (std::vector<std::int64_t>{9008, 9003, 9006}));
    ASSERT_TRUE(Press(dialog->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    // One request carries all three heroes.
    EXPECT_EQ(CountMethod("mutation Hero_FireList 100"), 1);
    EXPECT_TRUE(Toasted(Term("popup_msg_hero_fire_result")));
    EXPECT_FALSE(PlayerSelect::Instance().HERO_FIRE_MODE);
    // Newest first with the three gone: 9 - 3 = 6 rows, the same number the counter shows against
    // the capacity of 30.
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{9009, 9007, 9005, 9004, 9002, 9001}));
    for (auto uid : {9008, 9003, 9006}) EXPECT_FALSE(Norvik::Player::PlayerHero::Instance().ExistsInfoById(uid));
    EXPECT_EQ(view.m_slotNumber->text(), "6 / 30");
    EXPECT_TRUE(view.m_fireOn->IsVisible());
}

TEST_F(HeroSceneTest, ClosingTheQuestionWithoutOkSendsNothingAndEndsTheMode) {
    EnterHeroScene();
    auto& view = RosterView();
    ASSERT_TRUE(Press(view.m_fireOn.Get()));
    ASSERT_TRUE(TapRow(9007));
    ASSERT_TRUE(Press(view.m_fireOK.Get()));
    ASSERT_NE(ConfirmDialog(), nullptr);
    // The back key answers the question as a cancel.
    PressBack();
    // Lets anything the closing might have sent go through, so that the count of zero below means
    // something.
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(ConfirmDialog(), nullptr);
    EXPECT_FALSE(PlayerSelect::Instance().HERO_FIRE_MODE);
    // Declining the question has the same effect as the cancel button: the marks are dropped along
    // with the mode.
    EXPECT_TRUE(Roster().GetFireList().empty());
    EXPECT_FALSE(Shown(Row(9007)->GetView()->m_fireRoot.Get()));
    EXPECT_EQ(CountMethod("mutation Hero_FireList 100"), 0);
    EXPECT_TRUE(Norvik::Player::PlayerHero::Instance().ExistsInfoById(9007));
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Hero)) << "the back key only answered the question";
}

class HeroFireRefusedTest : public HeroSceneTest {
protected:
    // Every dismissal in tests with this fixture is answered with 654, whichever heroes are
    // marked.
    std::string ExtraReplies() const override { return R"({"Hero_FireList": {"status": 654}})"; }
};

TEST_F(HeroFireRefusedTest, ARefusedDismissalKeepsTheModeAndTheMarks) {
    EnterHeroScene();
    auto& view = RosterView();
    ASSERT_TRUE(Press(view.m_fireOn.Get()));
    for (auto uid : {9006, 9007}) ASSERT_TRUE(TapRow(uid));
    ASSERT_TRUE(Press(view.m_fireOK.Get()));
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Hero_FireList 654"), 1);
    // This refusal has its own text, unlike the refused lock, which shows the general text for its
    // status.
    EXPECT_TRUE(Toasted(Term("popup_msg_hero_fire_locked")));
    EXPECT_TRUE(PlayerSelect::Instance().HERO_FIRE_MODE);
    EXPECT_EQ(Roster().GetFireList(), (std::vector<std::int64_t>{9006, 9007}));
    EXPECT_TRUE(Shown(Row(9006)->GetView()->m_toggleCheckmark.Get()));
    // The buttons keep the state they took when the question opened, while the mode and the marks
    // outlast the refusal.
    EXPECT_TRUE(view.m_fireOn->IsVisible());
    EXPECT_FALSE(view.m_fireOK->IsVisible());
    EXPECT_FALSE(view.m_fireCancel->IsVisible());
    // All nine heroes are still listed, including the two that were marked.
    EXPECT_EQ(ListedUids().size(), 9u);
}

// Forty free heroes: the grid keeps only the rows in view and rebinds its cells as it scrolls.
class HeroManyTest : public HeroSceneTest {
protected:
    // Builds uids 9101 to 9140. None is posted, locked or given a gremlin, so any of them can be
    // marked.
    std::string Heroes() const override {
        std::string list;
        for (int i = 0; i < 40; ++i) {
            // The comma goes before every entry but the first, which keeps the JSON array valid.
            list += std::string(i ? "," : "") + R"({"uid": )" + std::to_string(9101 + i) +
                    R"(, "img_idx": 1041, "status": "N", "assign_id": 0, "level": 1, "job": 105, "grade": 1, "attack": 1})";
        }
        return R"({"hero": [)" + list + "]}";
    }
    // As many slots as heroes, so two dismissals read as 38 / 40.
    int MaxHero() const override { return 40; }
    // 1 is the top of the list and 0 the bottom. The steps give the grid time to rebind its cells
    // before a row is looked up.
    void ScrollTo(float normalized) {
        Roster().m_scrollView->SetVerticalNormalizedPosition(normalized);
        World().Step(3);
    }
};

TEST_F(HeroManyTest, MarksSurviveScrollingAndAnUnmarkedHeroIsNotDismissed) {
    EnterHeroScene();
    ASSERT_EQ(ListedUids().size(), 40u);
    // The test relies on there being fewer cells than heroes. With a cell for each one, scrolling
    // would reuse nothing and the checks below would prove nothing.
    ASSERT_LT(Roster().GetOneArray().size(), 40u) << "the grid holds every row; nothing recycles";
    ASSERT_TRUE(Press(RosterView().m_fireOn.Get()));
    // The newest heroes come first.
    ASSERT_TRUE(TapRow(9140));
    ASSERT_TRUE(TapRow(9139));
    ScrollTo(0);
    // Row finds a hero through the cells, so a hero scrolled out of view gives null.
    EXPECT_EQ(Row(9140), nullptr) << "the first row's cell was not reused";
    ASSERT_NE(Row(9101), nullptr);
    // This cell was bound after the mode began and still has to take on the look of the mode.
    EXPECT_FALSE(Shown(Row(9101)->GetView()->m_lockRoot.Get()));
    ASSERT_TRUE(TapRow(9101));
    ScrollTo(1);
    ASSERT_NE(Row(9140), nullptr);
    // The marks are read back from the heroes when cells are rebound. A mark kept in the cell
    // would have moved to another row or been lost.
    EXPECT_TRUE(Shown(Row(9140)->GetView()->m_toggleCheckmark.Get()));
    EXPECT_TRUE(Shown(Row(9139)->GetView()->m_toggleCheckmark.Get()));
    // An unmarked neighbour must not show an overlay left from whichever hero its cell held
    // before.
    EXPECT_FALSE(Shown(Row(9138)->GetView()->m_fireRoot.Get()));
    // Unmarked after the scroll, it stays.
    ASSERT_TRUE(TapRow(9140));
    // The order was 9140, 9139, 9101. Unmarking the first leaves the other two in place, and 9101,
    // marked at the far end of the list, is still included.
    EXPECT_EQ(Roster().GetFireList(), (std::vector<std::int64_t>{9139, 9101}));
    ASSERT_TRUE(Press(RosterView().m_fireOK.Get()));
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Hero_FireList 100"), 1);
    auto& heroes = Norvik::Player::PlayerHero::Instance();
    EXPECT_TRUE(heroes.ExistsInfoById(9140));
    EXPECT_FALSE(heroes.ExistsInfoById(9139));
    EXPECT_FALSE(heroes.ExistsInfoById(9101));
    EXPECT_EQ(RosterView().m_slotNumber->text(), "38 / 40");
}

// ---- Slot purchase ----

TEST_F(HeroSceneTest, TheSlotButtonBuysOneSlotAtTheShownPrice) {
    EnterHeroScene();
    // The starting credit the result is worked out from: 1500 - 200 = 1300.
    ASSERT_EQ(Empire().credit, 1500);
    ASSERT_TRUE(Press(RosterView().m_slotButton.Get()));
    auto* dialog = ExtendSlotDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ItemNumber()->text(), "200");
    EXPECT_EQ(dialog->GetNoteLabel()->text(), Term("popup_msg_buy_slot_hero"));
    ASSERT_TRUE(Press(dialog->GetBtnOk()));
    World().Step();
    // While the purchase is on its way the counter takes no second press.
    ASSERT_TRUE(Roster().IsRequestingSlot());
    EXPECT_FALSE(RosterView().m_slotButton->Button()->interactable());
    // Calls the handler directly, going round the disabled button, to show that the window itself
    // refuses a second purchase while one is pending.
    Roster().OnClick_Slot();
    EXPECT_EQ(ExtendSlotDialog(), nullptr);
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Hero_AddSlot 100"), 1);
    EXPECT_TRUE(Toasted(Term("toast_buy_slot_hero")));
    EXPECT_EQ(Empire().max_hero, 31);
    EXPECT_EQ(Empire().credit, 1300);
    EXPECT_EQ(RosterView().m_slotNumber->text(), "9 / 31");
    EXPECT_TRUE(RosterView().m_slotButton->Button()->interactable());

    // Closing the dialog another way buys nothing.
    ASSERT_TRUE(Press(RosterView().m_slotButton.Get()));
    ASSERT_NE(ExtendSlotDialog(), nullptr);
    ExtendSlotDialog()->OnClick_Cancel();
    ASSERT_TRUE(PumpSettled());
    // Still the one request from the purchase above.
    EXPECT_EQ(CountMethod("mutation Hero_AddSlot 100"), 1);
}

class HeroSlotRefusedTest : public HeroSceneTest {
protected:
    // Less than the 200 a slot costs in the sample world.
    int Credit() const override { return 150; }
};

TEST_F(HeroSlotRefusedTest, TooFewDiamondsAreTheServersRefusalToasted) {
    EnterHeroScene();
    ASSERT_TRUE(Press(RosterView().m_slotButton.Get()));
    // OK still sends the request. The window does not compare the credit with the price; the
    // server decides.
    ASSERT_TRUE(Press(ExtendSlotDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Hero_AddSlot 151"), 1);
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(standin::StandinHero::kNotEnough))));
    // Nothing is applied on a refusal, and the button must work again once the reply has arrived.
    EXPECT_EQ(Empire().max_hero, 30);
    EXPECT_EQ(RosterView().m_slotNumber->text(), "9 / 30");
    EXPECT_TRUE(RosterView().m_slotButton->Button()->interactable());
}

// More slots than a list may count: the counter shows at most 300; the slot is priced at the top.
class HeroSlotTopTest : public HeroSceneTest {
protected:
    // Above the 300 that the counter shows at most, so the cap has something to cut.
    int MaxHero() const override { return 350; }
};

TEST_F(HeroSlotTopTest, TheCounterCapsItsCapacityAtThreeHundred) {
    EnterHeroScene();
    EXPECT_EQ(RosterView().m_slotNumber->text(), "9 / 300");
    ASSERT_TRUE(Press(RosterView().m_slotButton.Get()));
    ASSERT_NE(ExtendSlotDialog(), nullptr);
    // The price depends on the capacity: 500 here, against 200 with 30 slots.
    EXPECT_EQ(ExtendSlotDialog()->ItemNumber()->text(), "500");
    ExtendSlotDialog()->OnClick_Cancel();
}

// ---- Sort ----

TEST_F(HeroSceneTest, TheSortPopupReordersTheRosterWhenItCloses) {
    EnterHeroScene();
    ASSERT_TRUE(Press(RosterView().m_sortButton.Get()));
    auto* popup = Scene()->GetSortPopup();
    ASSERT_TRUE(popup && popup->gameObject().activeSelf());
    auto* order = popup->OrderSwitch();
    ASSERT_NE(order, nullptr);
    order->OnClick_Toggle();
    // The switch takes some frames to turn, so the test waits for it to finish before closing the
    // popup.
    ASSERT_TRUE(Pump([&] { return !order->IsSwitching(); }));
    popup->Close();
    World().Step(2);
    // The roster started newest first, so turning the order once gives ascending uids.
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9009}));
    // Only the grade-5 and grade-4 heroes (the filter's SR and R), still oldest first.
    ASSERT_TRUE(Press(RosterView().m_sortButton.Get()));
    auto filters = popup->GetType1Array(false);
    ASSERT_EQ(filters.size(), 5u);
    // The first two filters are SR and R. Switching off the rest leaves 9005 with grade 5 and 9004
    // with grade 4.
    for (size_t i = 2; i < filters.size(); ++i) filters[i]->Toggle()->SetIsOn(false);
    popup->Close();
    World().Step(2);
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{9004, 9005}));
    // The icon for an empty roster must stay hidden, as the filter still lets two heroes through.
    EXPECT_FALSE(Roster().EmptyIcon()->activeSelf());
}

} // namespace
} // namespace herotest
