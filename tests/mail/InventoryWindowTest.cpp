/*
 * Checks the inventory in two ways: its static rules on plain values, and the windows themselves
 * as a player works them in a signed-in world. The first test needs no world and asks for button
 * labels, target scenes and picture ids. The others enter the lobby, open the inventory from the
 * side menu, tap a cell to open its detail and press a button there. From that point a consumable
 * goes through a server request and a paged reward dialog, while a hire ticket leads to another
 * scene without a request.
 */
#include "MailFixture.h"

#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "player/PlayerInventory.h"
#include "player/PlayerSelect.h"

namespace mailtest {
namespace {

using Norvik::Mail::InventoryButtonData;
using Norvik::Mail::InventoryDetailWindow;
using Norvik::Mail::InventoryItemOne;
using Norvik::Player::InventoryCategoryKind;
using K = InventoryCategoryKind;

TEST(InventoryRules, DetailButtonsTestTheBoosterIdsBeforeTheCategory) {
    struct Case {
        const char* name;
        int id;
        K category;
        int count;
        InventoryButtonData expected;
    };
    // Id 610 in the ticket category still gets the use-all label, while ticket 506 gets none, so
    // the id decides before the category. The leading flag is true only for seven of a consumable:
    // one of them has both labels but a false flag, and so do five boosters.
    const Case cases[] = {
        {"booster id, many", 603, K::Booster, 5, {false, "button_item_use", "button_item_use_all"}},
        {"booster id in a ticket's category", 610, K::HireTicket, 5, {false, "button_item_use", "button_item_use_all"}},
        {"hire ticket", 506, K::HireTicket, 12, {false, "button_item_use", ""}},
        {"book", 97, K::BookAbiliby, 3, {false, "button_confirm", ""}},
        {"leader book", 3111, K::BookLeader, 3, {false, "button_confirm", ""}},
        {"consumable, one", 131, K::Consumable, 1, {false, "button_item_use", "button_item_use_all"}},
        {"consumable, seven", 133, K::Consumable, 7, {true, "button_item_use", "button_item_use_all"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InventoryDetailWindow::GetButtonData(c.id, c.category, c.count), c.expected);
    }
    EXPECT_EQ(InventoryDetailWindow::GetSceneKind(K::HireTicket), Norvik::SceneKind::HeroRecruit);
    EXPECT_EQ(InventoryDetailWindow::GetSceneKind(K::BookSkill), Norvik::SceneKind::Hero);
    // None stands for a category that leads to no scene, so its items are used in place.
    EXPECT_EQ(InventoryDetailWindow::GetSceneKind(K::Consumable), Norvik::SceneKind::None);
    struct Picture {
        int id, normal, booster;
        std::string mark;
    };
    // The three lookups are independent of each other. Item 515 takes picture 511 as a normal item
    // but its own as a booster, and 612 keeps its own as a normal item but takes 602 as a booster.
    // An empty mark means that the id has none.
    for (const Picture& p : {Picture{515, 511, 515, ""}, Picture{540, 531, 540, ""}, Picture{608, 608, 607, ""}, Picture{605, 605, 605, "grade_04_01"},
                             Picture{612, 612, 602, "grade_04_00"}, Picture{603, 603, 603, "grade_04_00"}}) {
        SCOPED_TRACE(p.id);
        EXPECT_EQ(InventoryItemOne::NormalImageId(p.id), p.normal);
        EXPECT_EQ(InventoryItemOne::BoosterImageId(p.id), p.booster);
        EXPECT_EQ(InventoryItemOne::PercentMark(p.id), p.mark);
    }
}

class InventoryTest : public MailTest {
protected:
    // Returns null when no cell holds the item, which the tests use to prove that a used-up item
    // is gone. Cells without info are skipped.
    InventoryItemOne* Cell(InventoryWindow& w, int itemId) {
        for (auto* one : w.Cells(false))
            if (one->Info() && one->Info()->item_id == itemId) return one;
        return nullptr;
    }
    // Returns null on failure instead of asserting, because a gtest ASSERT cannot be used in a
    // function that returns a value. Callers therefore assert on the result before using it.
    InventoryDetailWindow* OpenDetail(InventoryWindow& w, int itemId) {
        auto* cell = Cell(w, itemId);
        EXPECT_TRUE(cell) << itemId;
        if (!cell || !engine::testing::Tap(World(), cell->gameObject())) return nullptr;
        EXPECT_TRUE(Pump([&] {
            auto* d = World().FindObjectOfType<InventoryDetailWindow>();
            return d && Shown(d);
        }, 3s));
        Frames(20);
        // Looked up again after the extra frames rather than kept from the wait, so a window that
        // has gone by then gives null and not a stale pointer.
        return World().FindObjectOfType<InventoryDetailWindow>();
    }
};

TEST_F(InventoryTest, UsesOneAndAllAndHandsTheRewardsOutInPages) {
    Enter();
    auto* w = OpenInventory();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->SelectedMain(), w->m_mains[0].Get());
    EXPECT_EQ(w->SelectedSub()->m_kind, K::Consumable);
    EXPECT_EQ(w->m_mains[0]->m_label->text(), Term("button_normalitem"));
    EXPECT_EQ(w->m_mains[0]->m_label->color(), Norvik::HelperColor::Make("#F5A924", 1.0f));
    EXPECT_EQ(w->m_mains[1]->m_label->color(), engine::Color::Black());
    // 1360 divided by 180 is about 7.6, and only whole columns count, so seven.
    EXPECT_EQ(w->m_grid->constraintCount, 7) << "1360 / (160 + 20)";
    // Consumables held: 131 (3), 133 (7), 135 (1); 132 and 134 are held none of and show no cell.
    std::vector<int> shown;
    for (auto* one : w->Cells(false)) shown.push_back(one->Info()->item_id);
    EXPECT_EQ(shown, (std::vector<int>{131, 133, 135}));
    EXPECT_EQ(Cell(*w, 133)->m_normalNumber->text(), "7");
    EXPECT_EQ(Cell(*w, 133)->m_normalTitle->text(), "Small coin bag");

    // Use all of seven: one request with the count kept at opening; the window stays for the reward.
    auto* detail = OpenDetail(*w, 133);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->m_title->text(), "Small coin bag");
    EXPECT_EQ(detail->m_ok->Label()->text(), Term("button_item_use"));
    ASSERT_TRUE(Visible(detail->m_okAll.Get()));
    EXPECT_EQ(detail->m_okAll->Label()->text(), Term("button_item_use_all"));
    ASSERT_TRUE(TapButton(detail->m_okAll.Get()));
    EXPECT_FALSE(Interactable(detail->m_ok.Get()));
    // The result is ignored on purpose: what matters is that this second tap adds no request,
    // which the count of 1 below shows.
    TapButton(detail->m_okAll.Get());
    // The last argument is the number of such calls already made, so 0 waits for the first. The
    // chest further down passes 1 because this request has been counted by then.
    ASSERT_TRUE(AwaitCall("mutation Inventory_UseItem 100", 0));
    Frames(5);
    EXPECT_EQ(CountOf("mutation Inventory_UseItem 100"), 1u);
    EXPECT_EQ(ArgsOf("Inventory_UseItem"), (std::vector<std::string>{"ItemID=133", "ItemCnt=7"}));
    EXPECT_TRUE(Toasted(Term("toast_item_use")));
    // The same dialog serves every hand-out, so this pointer is used again for the chest's rewards
    // below.
    auto* dialog = Dialog();
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }, 2s));
    EXPECT_EQ(dialog->GetViewMode(), Norvik::ViewMode::ConfirmReclaim);
    EXPECT_EQ(dialog->GetTitleLabel()->text(), Term("toast_exchange_complete"));
    EXPECT_EQ(DialogTiles(), 1u);
    ASSERT_TRUE(TapButton(dialog->GetBtnOk()));
    ASSERT_TRUE(Pump([&] { return World().FindObjectOfType<InventoryDetailWindow>() == nullptr; }, 3s)) << "the last OK closes the detail";
    Frames(3);
    EXPECT_EQ(Cell(*w, 133), nullptr) << "all seven used";
    EXPECT_EQ(Norvik::Player::PlayerInventory::Instance().GetNumberById(133), 0);

    // One of a single chest: OK only, its seven rewards in pages of 5 and 2.
    detail = OpenDetail(*w, 135);
    ASSERT_TRUE(detail);
    // Only one chest is held, so using all would be the same as using one and the second button is
    // hidden.
    EXPECT_FALSE(Visible(detail->m_okAll.Get()));
    ASSERT_TRUE(TapButton(detail->m_ok.Get()));
    ASSERT_TRUE(AwaitCall("mutation Inventory_UseItem 100", 1));
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }, 2s));
    Frames(5);
    // Seven rewards fill one page of five and leave two. Next shows while a page is still to come.
    EXPECT_EQ(DialogTiles(), 5u);
    EXPECT_TRUE(Visible(dialog->GetBtnNext()));
    ASSERT_TRUE(TapButton(dialog->GetBtnNext()));
    Frames(5);
    EXPECT_EQ(DialogTiles(), 2u);
    // Turning a page must not close the detail window; only the OK on the last page does, as the
    // wait below checks.
    EXPECT_TRUE(World().FindObjectOfType<InventoryDetailWindow>() != nullptr);
    ASSERT_TRUE(TapButton(dialog->GetBtnOk()));
    ASSERT_TRUE(Pump([&] { return World().FindObjectOfType<InventoryDetailWindow>() == nullptr; }, 3s));
    Frames(3);
    // The chest gave one more gold pouch; the chest's own cell is redrawn and goes.
    EXPECT_EQ(Norvik::Player::PlayerInventory::Instance().GetNumberById(131), 4);
    EXPECT_EQ(Cell(*w, 135), nullptr);
}

TEST_F(InventoryTest, ATicketLeadsToTheRecruitmentWithoutACall) {
    Enter();
    auto* w = OpenInventory();
    ASSERT_TRUE(w);
    auto* ticketTab = w->m_mains[0]->m_sub->m_ones[1].Get();
    ASSERT_EQ(ticketTab->m_kind, K::HireTicket);
    EXPECT_EQ(ticketTab->m_label->text(), Term("myitem_recruit"));
    ASSERT_TRUE(engine::testing::Tap(World(), ticketTab->gameObject()));
    // IsFilled held before the tap already, for the consumables. The cell of 506 is what shows
    // that the ticket list has taken their place.
    ASSERT_TRUE(Pump([&] { return w->IsFilled() && Cell(*w, 506) != nullptr; }, 3s));
    auto* detail = OpenDetail(*w, 506);
    ASSERT_TRUE(detail);
    EXPECT_FALSE(Visible(detail->m_okAll.Get()));
    EXPECT_EQ(detail->m_ok->Label()->text(), Term("button_item_use"));
    ASSERT_TRUE(TapButton(detail->m_ok.Get()));
    ASSERT_TRUE(Pump([&] { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::HeroRecruit); }, 10s));
    // The ticket is not spent here: the button only changes the scene, so no use request may have
    // been sent.
    EXPECT_EQ(CountOf("mutation Inventory_UseItem 100"), 0u);
    // The target scene is back at None once the change is done, so a later return to the lobby
    // finds no leftover jump.
    EXPECT_EQ(Norvik::Player::PlayerSelect::Instance().Inven_GotoScene, Norvik::SceneKind::None);
}

} // namespace
} // namespace mailtest
