/*
 * Checks that the list reuses one small set of cells whatever the number of records. The tests
 * load the list through Make and ReloadData, then scroll or announce an insert or removal, and
 * compare the bound record indexes with the expected range. The source's running count of bindings
 * shows how much work each change cost. A scroll takes effect in the next frame, so world.Step()
 * comes between it and the checks.
 */
#include "UiBaseFixture.h"
#include "RecycleListFixture.h"

#include <set>

using namespace Norvik;

namespace {

struct RecycleVerticalLayoutGroupTest : uibasetest::UiBaseFixture {
    recycletest::NumberSource source;  // outlives nothing the world holds
    recycletest::RecycleList list;

    // Sets the record count before the group first sees the source. The list is still unloaded on
    // return, and each test calls ReloadData itself.
    void Make(int count, int perRow) {
        source.count = count;
        list.Build(*scene, *canvasObject, source, perRow);
        world.Step();
    }

    // The bound record indexes, in active-list order; they must be contiguous and in sibling order.
    std::vector<int> Bound() const {
        std::vector<int> out;
        const auto& active = list.group->ActiveList();
        for (int i = 0; i < active.Count(); ++i) out.push_back(active[i]->CellIndex());
        return out;
    }
    static std::vector<int> Range(int begin, int end) {
        std::vector<int> out;
        for (int i = begin; i < end; ++i) out.push_back(i);
        return out;
    }
};

TEST_F(RecycleVerticalLayoutGroupTest, KeepsAFixedSetOfCellsWhileScrollingTenThousandRows) {
    Make(10000 * 4, 4);
    list.group->ReloadData();
    EXPECT_EQ(list.group->RowsKept(), 5);
    EXPECT_EQ(Bound(), Range(0, 20)) << "5 rows of 4";
    EXPECT_EQ(list.group->CreatedCount(), 20);

    // Row 9995 is the last one with five full rows from it to the end (9995 + 5 = 10000), so every
    // step turns over exactly one row of records that exist.
    for (int row = 1; row <= 9995; ++row) {
        int bindsBefore = source.binds;
        list.ScrollToRow(row);
        world.Step();
        // The full comparison of cells runs on a sample of rows, while the cheaper count of
        // bindings below is checked on every row.
        if (row % 997 == 0 || row == 1 || row == 9995) {
            SCOPED_TRACE(row);
            EXPECT_EQ(Bound(), Range(row * 4, row * 4 + 20));
            // Sibling order follows the records.
            const auto& active = list.group->ActiveList();
            for (int i = 0; i < active.Count(); ++i) EXPECT_EQ(active[i]->transform().GetSiblingIndex(), i);
        }
        // An assert rather than an expect, so a break ends the test at the first bad row instead
        // of reporting thousands.
        ASSERT_EQ(source.binds - bindsBefore, 4) << "only the row that turns over is rebound, at row " << row;
    }
    EXPECT_EQ(list.group->CreatedCount(), 20) << "nothing is instantiated while scrolling";
    EXPECT_EQ(list.group->ActiveList().Count() + list.group->IdleCount(), 20);
}

TEST_F(RecycleVerticalLayoutGroupTest, TurnOverOrderDownAndUp) {
    Make(400, 4);
    list.group->ReloadData();
    // Held by pointer to follow one cell through the turn-over. Row 0 leaves at the top and comes
    // back as row 5, whose records are 20 to 23.
    auto* firstRowCell = list.group->ActiveList()[0];
    list.ScrollToRow(1);
    world.Step();
    EXPECT_EQ(firstRowCell->CellIndex(), 20) << "the top row's leftmost cell becomes the new bottom row's leftmost";
    EXPECT_EQ(list.group->ActiveList().Last()->CellIndex(), 23);

    // This cell holds record 23. Scrolling back moves its row to the top as records 0 to 3, and
    // the rightmost place there is 3.
    auto* lastCell = list.group->ActiveList().Last();
    list.ScrollToRow(0);
    world.Step();
    EXPECT_EQ(lastCell->CellIndex(), 3) << "the bottom row's rightmost cell becomes the new top row's rightmost";
    EXPECT_EQ(Bound(), Range(0, 20));
}

TEST_F(RecycleVerticalLayoutGroupTest, JumpsTurnOverEveryRowPassedAndEndsOnTheVisibleRange) {
    Make(1000 * 3, 3);
    list.group->ReloadData();
    list.ScrollToRow(500);
    world.Step();
    EXPECT_EQ(Bound(), Range(1500, 1515));
    // The bottom (996 rows scrolled): turn-overs past the last record are skipped.
    list.scroll->SetVerticalNormalizedPosition(0);
    world.Step();
    // The content is 1000 * 180 + 999 * 20 = 199980 high, so the offset ends at 199380, inside row
    // 996. That row starts at record 2988, and rows 996 to 999 fill four of the five kept rows,
    // hence 12 cells instead of 15.
    EXPECT_EQ(Bound(), Range(2988, 3000));
    list.ScrollToRow(3);
    world.Step();
    EXPECT_EQ(Bound(), Range(9, 24));
    EXPECT_EQ(list.group->CreatedCount(), 15);
}

TEST_F(RecycleVerticalLayoutGroupTest, GeometryOfGridAndContent) {
    Make(7, 3);
    list.group->ReloadData();
    EXPECT_EQ(Bound(), Range(0, 7));
    EXPECT_FLOAT_EQ(list.group->ContentHeight(), 3 * 180 + 2 * 20) << "3 rows";
    // Index 6 is row 2, column 0: x is the left padding of 10 and y is -2 * 200. Index 4 below is
    // row 1, column 1, one step of 200 + 20 further right.
    auto p = list.group->GetAnchoredPosition(6);
    EXPECT_FLOAT_EQ(p.x, 10) << "the last row holds one cell at column 0";
    EXPECT_FLOAT_EQ(p.y, -400);
    EXPECT_FLOAT_EQ(list.group->GetAnchoredPosition(4).x, 10 + 220);

    source.count = 0;
    // With no rows a plain rows - 1 spacing count would give -20. The seven cells go idle rather
    // than being destroyed.
    list.group->ReloadData();
    EXPECT_TRUE(Bound().empty());
    EXPECT_FLOAT_EQ(list.group->ContentHeight(), 0) << "no negative spacing term";
    EXPECT_EQ(list.group->IdleCount(), 7);
}

TEST_F(RecycleVerticalLayoutGroupTest, ReloadReturnsToTheTop) {
    Make(400, 4);
    list.group->ReloadData();
    list.ScrollToRow(30);
    world.Step();
    list.group->ReloadData();
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1);
    EXPECT_EQ(Bound(), Range(0, 20));
    // A further frame shows that the scroll position from before the reload does not come back and
    // move the cells again.
    world.Step();
    EXPECT_EQ(Bound(), Range(0, 20));
    EXPECT_EQ(list.group->CreatedCount(), 20);
}

TEST_F(RecycleVerticalLayoutGroupTest, InsertAndRemoveShiftCellsWithoutRebindingThem) {
    Make(100, 2);
    list.group->ReloadData();
    ASSERT_EQ(Bound(), Range(0, 10));
    auto* cellOf4 = list.group->ActiveList()[4];
    auto* cellOf5 = list.group->ActiveList()[5];

    source.count = 99;
    int binds = source.binds;
    // Record 3's place closes up: the cells of 4 to 9 become 3 to 8 and keep their contents, which
    // leaves index 9 as the one place to bind. The source has to drop the record before this call.
    list.group->RemoveAt(3);
    EXPECT_EQ(Bound(), Range(0, 10));
    EXPECT_EQ(cellOf4->CellIndex(), 3) << "the following cells move up one place";
    EXPECT_EQ(cellOf4->AnchoredPosition().y, list.group->GetAnchoredPosition(3).y);
    EXPECT_EQ(source.binds - binds, 1) << "only the new bottom cell is bound";

    source.count = 100;
    binds = source.binds;
    // The reverse shift: cells 3 to 8 move on to 4 to 9, the cell that held 9 drops out of the
    // range, and index 3 is bound.
    list.group->InsertAt(3);
    EXPECT_EQ(Bound(), Range(0, 10));
    EXPECT_EQ(cellOf4->CellIndex(), 4);
    EXPECT_EQ(cellOf5->CellIndex(), 5);
    EXPECT_EQ(source.binds - binds, 1) << "one cell bound for the inserted record";

    source.count = 101;
    list.group->AddFirst();
    EXPECT_EQ(Bound(), Range(0, 10));
    EXPECT_EQ(cellOf4->CellIndex(), 5);

    source.count = 102;
    list.group->AddLast();
    EXPECT_EQ(Bound(), Range(0, 10)) << "a record beyond the view binds nothing";
}

TEST_F(RecycleVerticalLayoutGroupTest, AppendingToAShortListBindsTheNewCell) {
    Make(3, 2);
    list.group->ReloadData();
    ASSERT_EQ(Bound(), Range(0, 3));
    // With the count still at 3, SetupCell would turn index 3 away and the new cell would stay
    // unbound.
    source.count = 4;
    list.group->AddLast();
    EXPECT_EQ(Bound(), Range(0, 4));
    EXPECT_EQ(source.boundTo[list.group->ActiveList().Last()], 3);
}

} // namespace
