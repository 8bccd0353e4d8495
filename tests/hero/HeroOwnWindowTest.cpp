#include "HeroManageFixture.h"

#include "core/HelperColor.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerFleet.h"

#include "engine/ui/Graphic.h"

namespace herotest {
namespace {

using Norvik::Player::PlayerSortDataHero;
using Norvik::Player::SortData;

class HeroOwnWindowTest : public HeroPanelsTest {
protected:
    // The sort popup opened by the list's sort button, its grade filter set to `flag`, then closed.
    void FilterBy(SortData::GradeFlag flag) {
        // Opening the popup before writing the flag matters: the list takes up the new filter when
        // the popup closes, which is what the gremlin test relies on.
        ASSERT_TRUE(Press(own->GetView()->m_sortPopupBtn.Get()));
        World().Step();
        // The flag is static and outlives the test; the base class resets it in SetUp and
        // TearDown, so a filter set here does not leak into the next test.
        PlayerSortDataHero::GradeFlag = flag;
        sortPopup->Close();
        World().Step();
    }
    // Locked and Unlocked are not opposites: each asks for its own background alpha and icon
    // colour, so a half-redrawn cell fails both.
    static bool Locked(HeroOwnOne& cell) {
        auto* view = cell.View();
        return view->m_lockBackground->color().a == 1.0f && view->m_lockIcon->color() == engine::Color{0, 0, 0, 1};
    }
    static bool Unlocked(HeroOwnOne& cell) {
        auto* view = cell.View();
        // The dimmed alpha is 120/255, about 0.4706, hence the tolerance; the locked alpha is
        // exactly 1 and can be compared directly.
        return std::abs(view->m_lockBackground->color().a - 120 / 255.0f) < 1e-4f && view->m_lockIcon->color() == engine::Color::White();
    }
};

TEST_F(HeroOwnWindowTest, ListsEveryHeroWithItsMarksTheCounterAndTheSelection) {
    OpenWindows();
    Present(9003);
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{9008, 9007, 9006, 9005, 9004, 9003, 9002, 9001})) << "newest first";
    // Heroes owned over the slot limit, eight of 30; the purchase test sees the second number
    // rise.
    EXPECT_EQ(own->GetView()->m_slotCount->text(), "8/30");
    EXPECT_EQ(own->GetView()->m_sortText->text(), Term("button_hero_sort"));
    for (std::int64_t uid = 9001; uid <= 9008; ++uid) {
        SCOPED_TRACE(uid);
        auto* cell = Cell(uid);
        ASSERT_NE(cell, nullptr);
        auto* view = cell->View();
        EXPECT_EQ(cell->IsSelected(), uid == 9003);
        EXPECT_EQ(cell->GetStateKind(), HeroOwnOne::StateKind::Normal);
        EXPECT_TRUE(view->m_stateNormal->activeSelf());
        EXPECT_FALSE(view->m_stateEmpty->activeSelf());
        EXPECT_FALSE(view->m_stateLock->activeSelf());
        EXPECT_EQ(view->m_level->text(), "Lv " + std::to_string(Hero(uid)->level));
        EXPECT_EQ(view->m_backgroundNormal->color(), Norvik::HelperColor::GetHeroGrade(Hero(uid)->grade));
        // 9001 commands fleet 8001, 9004 governs island 6101; 9002, 9004 and 9005 wear gremlins.
        EXPECT_EQ(view->m_assignRoot->activeSelf(), uid == 9001 || uid == 9004);
        EXPECT_EQ(view->m_gremlinIcon->activeSelf(), uid == 9002 || uid == 9004 || uid == 9005);
        EXPECT_EQ(cell->LockedSell(), uid == 9002 || uid == 9005);
        // Ties the flag to the drawing: the cell has to look the way LockedSell says.
        EXPECT_TRUE(cell->LockedSell() ? Locked(*cell) : Unlocked(*cell));
        EXPECT_FALSE(view->m_new->activeSelf());
    }
    // A missing cell or sprite gives an empty name, so the comparison fails with a readable
    // message instead of a crash.
    auto markOf = [&](std::int64_t uid) {
        auto* cell = Cell(uid);
        const auto* sprite = cell ? cell->View()->m_assignIcon->sprite() : nullptr;
        return sprite ? sprite->name : std::string();
    };
    EXPECT_EQ(markOf(9001), "icon_status_01") << "a fleet's commander";
    EXPECT_EQ(markOf(9004), "icon_status_03") << "an island's governor";
    EXPECT_EQ(Shown(View().m_heroLevel), "Lv 3");

    // A touch moves the selection; the information window follows.
    ASSERT_TRUE(TapCell(9006));
    PumpFor(0.6);
    EXPECT_EQ(SelectedUid(), 9006);
    ASSERT_NE(Cell(9003), nullptr);
    EXPECT_FALSE(Cell(9003)->IsSelected());
    ASSERT_NE(Cell(9006), nullptr);
    EXPECT_TRUE(Cell(9006)->IsSelected());
    EXPECT_EQ(PlayerSelect::Instance().HeroOwnOne.Value().Get(), Cell(9006));
    EXPECT_EQ(Shown(View().m_heroLevel), "Lv 5");

    // The selected hero touched again stays selected and stays the selection.
    const auto selected = PlayerSelect::Instance().Hero.Value();
    ASSERT_TRUE(TapCell(9006));
    PumpFor(0.6);
    EXPECT_TRUE(Cell(9006)->IsSelected());
    EXPECT_EQ(PlayerSelect::Instance().Hero.Value(), selected);
    EXPECT_EQ(PlayerSelect::Instance().HeroOwnOne.Value().Get(), Cell(9006));
}

TEST_F(HeroOwnWindowTest, AHeroPostedToAFleetThatIsGoneShowsNoMarkAndABadgeGoesWithTheTouch) {
    OpenWindows();
    // The fleet goes before Present, so the cells are first shown against a store without it.
    Norvik::Player::PlayerFleet::Instance().RemoveInfoById(8001);
    auto& alerts = Norvik::Player::PlayerAlertHeroOwn::Instance();
    alerts.SetOn(9007, Norvik::Player::PlayerAlertItemKind::NewArrival, false);
    Present(9003);
    ASSERT_NE(Cell(9001), nullptr);
    // The hero's own record still says it is posted, so the missing mark can only come from the
    // fleet not being found.
    EXPECT_EQ(Hero(9001)->status, "F");
    EXPECT_FALSE(Cell(9001)->View()->m_assignRoot->activeSelf()) << "fleet 8001 is no longer in the store";
    EXPECT_TRUE(Cell(9004)->View()->m_assignRoot->activeSelf());

    ASSERT_NE(Cell(9007), nullptr);
    ASSERT_TRUE(Cell(9007)->View()->m_new->activeSelf());
    ASSERT_TRUE(TapCell(9007));
    // Checked without pumping further frames: the touch itself takes the badge down.
    EXPECT_FALSE(Cell(9007)->View()->m_new->activeSelf());
    EXPECT_FALSE(alerts.IsOn(9007));
    alerts.Load();
    EXPECT_FALSE(alerts.IsOn(9007)) << "the badge store was saved";
    EXPECT_EQ(SelectedUid(), 9007);
}

TEST_F(HeroOwnWindowTest, TheLockToggleLocksAndUnlocksThroughTheServer) {
    OpenWindows();
    Present(9003);
    ASSERT_TRUE(Press(Cell(9003)->BtnLock()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Hero_Lock 100"), 1);
    EXPECT_TRUE(Toasted(Term("toast_hero_lock_on")));
    EXPECT_EQ(Hero(9003)->locked_sell, 1);
    EXPECT_TRUE(Locked(*Cell(9003))) << "the cell redraws from the store";

    ASSERT_TRUE(Press(Cell(9003)->BtnLock()));
    ASSERT_TRUE(PumpSettled());
    // The count runs on from the first press: locking and unlocking send the same mutation, and
    // the hero's current state decides the direction.
    EXPECT_EQ(CountMethod("mutation Hero_Lock 100"), 2);
    EXPECT_TRUE(Toasted(Term("toast_hero_lock_off")));
    EXPECT_EQ(Hero(9003)->locked_sell, 0);
    EXPECT_TRUE(Unlocked(*Cell(9003)));
}

TEST_F(HeroOwnWindowTest, TheCounterBuysASlotAtThePriceOfTheLimit) {
    OpenWindows();
    Present(9003);
    const auto credit = Norvik::Player::PlayerEmpire::Instance()->GetInfo()->credit;
    ASSERT_TRUE(Press(own->GetView()->m_slotButton.Get()));
    std::string note;
    ASSERT_TRUE(Shows(ExtendSlot(), &note));
    EXPECT_EQ(note, Term("popup_msg_buy_slot_hero"));
    EXPECT_EQ(ExtendSlot()->ItemNumber()->text(), "200");
    ASSERT_TRUE(Press(ExtendSlot()->GetBtnOk()));
    // One frame only, because the purchase must still be waiting for its reply; once the request
    // settles, the pending flag is cleared.
    World().Step();
    EXPECT_TRUE(own->IsSlotPurchasePending());
    // A second press while the first waits offers nothing.
    ASSERT_TRUE(Press(own->GetView()->m_slotButton.Get()));
    World().Step(2);
    EXPECT_FALSE(ExtendSlot()->IsShow());
    ASSERT_TRUE(PumpSettled());
    // Still one request, so the second press sent nothing.
    EXPECT_EQ(CountMethod("mutation Hero_AddSlot 100"), 1);
    EXPECT_TRUE(Toasted(Term("toast_buy_slot_hero")));
    EXPECT_EQ(own->GetView()->m_slotCount->text(), "8/31");
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->credit, credit - 200);
    EXPECT_FALSE(own->IsSlotPurchasePending());
}

TEST_F(HeroOwnWindowTest, WhileTheGremlinPopupBorrowsTheSortPopupTheListKeepsItsOrder) {
    OpenWindows();
    Present(9003);
    own->GremlinEquipPopup(true);
    FilterBy(SortData::GradeFlag::SR);
    // The SR flag was written, yet all eight heroes stay listed, because closing the popup in
    // gremlin mode leaves this list alone.
    EXPECT_EQ(Listed().size(), 8u) << "the popup's changes were for the gremlin list";
    own->GremlinEquipPopup(false);
    // Grade flags are bits, combined through int; the result keeps the newest-first order.
    FilterBy(static_cast<SortData::GradeFlag>(static_cast<int>(SortData::GradeFlag::SR) | static_cast<int>(SortData::GradeFlag::A)));
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{9006, 9005, 9001})) << "grades 5 and 2";
    EXPECT_EQ(own->GetOneArray(false).size(), 3u) << "one cell per listed hero";
}

TEST_F(HeroOwnWindowTest, ClosingDropsTheListAndShowBuildsItAgain) {
    OpenWindows();
    Present(9003);
    // The sort popup opened and closed unchanged: the next show still builds the list again.
    FilterBy(PlayerSortDataHero::GradeFlag);
    own->Close();
    // The list is dropped at once, while the panel is given 0.6 s, 36 frames, to finish hiding.
    EXPECT_EQ(own->InfoList(), nullptr);
    PumpFor(0.6);
    EXPECT_FALSE(own->IsShow());
    // Show is called directly, not through Present, so nothing selects 9003 anew; the mark has to
    // come from the selection that outlived the close.
    own->Show();
    PumpFor(0.8);
    EXPECT_EQ(Listed().size(), 8u);
    ASSERT_NE(Cell(9003), nullptr);
    EXPECT_TRUE(Cell(9003)->IsSelected()) << "the current hero is selected again";
}

TEST_F(HeroOwnWindowTest, AnEmptyCellOffersRecruitmentAndALockedOneTheSlotPurchase) {
    OpenWindows();
    Present(9003);
    auto* cell = Cell(9008);
    ASSERT_NE(cell, nullptr);
    // Puts a listed hero's cell into the empty state by hand; the same cell is later turned into a
    // locked one.
    cell->SetRxInfo(nullptr);
    EXPECT_EQ(cell->GetStateKind(), HeroOwnOne::StateKind::Empty);
    EXPECT_TRUE(cell->View()->m_stateEmpty->activeSelf());
    EXPECT_FALSE(cell->View()->m_stateNormal->activeSelf());
    ASSERT_TRUE(Press(cell->BtnClick()));
    std::string note;
    ASSERT_TRUE(Shows(Confirm(), &note));
    EXPECT_EQ(note, Term("popup_go_recruit"));
    EXPECT_TRUE(Confirm()->GetBtnYes()->gameObject().activeInHierarchy());
    EXPECT_EQ(SelectedUid(), 9003) << "an empty cell selects nothing";
    // Declining closes the dialog, so the next press starts from a clear screen.
    ASSERT_TRUE(Press(Confirm()->GetBtnNo()));
    PumpFor(0.3);

    cell->Locked();
    EXPECT_TRUE(cell->View()->m_stateLock->activeSelf());
    EXPECT_EQ(cell->View()->m_diamondNumber->text(), "200");
    ASSERT_TRUE(Press(cell->BtnClick()));
    ASSERT_TRUE(Shows(ExtendSlot()));
    EXPECT_EQ(ExtendSlot()->ItemNumber()->text(), "200");
}

} // namespace
} // namespace herotest
