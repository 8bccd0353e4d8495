// The technology panel over the sample pack's research table and tree grid: which cells the walk fills
// and in which order, the cross links, tree switches in the middle of a walk, the content sizes and the
// vertical scroll rule, and how a cell shows its technology's state.
#include "science/TechnologyFixture.h"

#include "core/HelperColor.h"

#include "science/TechnologyOwn.h"
#include "science/TechnologyPanelWindow.h"
#include "science/TechnologyUpgradeWindow.h"

#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <boost/json.hpp>

#include <algorithm>
#include <set>
#include <vector>

namespace sciencetest {
namespace {

using namespace Norvik::Science;

// Holds the whole panel as the client builds it. Tests tap its cards and tabs and then step frames
// by hand, since the cells appear over time and not at the tap.
class TechnologyTreeTest : public TechnologyFixture {
protected:
    void SetUp() override {
        TechnologyFixture::SetUp();
        auto& go = TechnologyPanelWindow::Build(*scene, canvas);
        panel = go.GetComponent<TechnologyPanelWindow>();
        go.SetActive(true);
        // Frames long enough for one cell each (0.05 s of game time per cell).
        world.SetFrameTime(0.0625f);
        // 1102 is the last cell of the hull tree the panel opens on, so each test starts with that
        // tree complete and no walk running. One frame of 0.0625 s is longer than one cell's 0.05
        // s but shorter than two.
        ASSERT_TRUE(world.RunUntil([&] { return Own().IsGridReady() && !Own().IsLayingOut() && Own().GetOneOrNull(1102); }, 200));
    }

    TechnologyOwn& Own() { return *panel->GetOwn(); }
    // Gives the ids in the grid's order of cells, not in the order they appeared. A test that
    // cares about the walk's order has to collect it frame by frame with RunWalk.
    std::vector<int> Shown() {
        std::vector<int> ids;
        for (auto* one : Own().GetAllOnes())
            if (one->IsShow()) ids.push_back(one->TechId);
        return ids;
    }
    void Tap(TreeKind card) {
        auto* one = panel->GetOneOrNull(card);
        ASSERT_NE(one, nullptr);
        ASSERT_TRUE(engine::testing::Click(*one->m_view->m_button.Get()));
    }
    // Frames until the walk ends; `order` gets each cell as it appears, `perFrame` how many appeared per frame.
    void RunWalk(std::vector<int>& order, std::vector<int>* perFrame = nullptr) {
        // The end is tested after the step, so at least one frame runs and cells filled in the
        // last frame are counted. 400 frames are 25 s of game time at 0.0625 s each, far more than
        // a tree of a dozen cells needs. Ids already in `order` are not added again, so pass an
        // empty vector when the order matters.
        for (int frame = 0; frame < 400; ++frame) {
            world.Step();
            int added = 0;
            for (int id : Shown())
                if (std::find(order.begin(), order.end(), id) == order.end()) {
                    order.push_back(id);
                    ++added;
                }
            if (perFrame) perFrame->push_back(added);
            if (!Own().IsLayingOut()) return;
        }
        FAIL() << "the walk never ended";
    }

    TechnologyPanelWindow* panel = nullptr;
};

// Pins the order in which the walk fills the tree and its pace, then checks that card, tab row,
// selected tab and description all moved to the repeater tree with the tap.
TEST_F(TechnologyTreeTest, TheRepeaterTreeFillsDepthFirstOneCellPerWalkStep) {
    EXPECT_EQ(Shown(), (std::vector<int>{1101, 1102})) << "the panel opens on the hull tree";
    Tap(TreeKind::Tech_Weapon);
    EXPECT_TRUE(Shown().empty()) << "the old tree empties at once";
    EXPECT_EQ(Own().GetKind(), TreeKind::Tech_Weapon_Repeater);
    std::vector<int> order, perFrame;
    RunWalk(order, &perFrame);
    // next1 before next2: the top line to 2115, then back to 2101's second link.
    EXPECT_EQ(order, (std::vector<int>{2101, 2111, 2112, 2113, 2114, 2115, 2121, 2122, 2123, 2124, 2135, 2136}));
    // perFrame cannot be empty here, because RunWalk adds an entry for each frame and runs at
    // least one; max_element would otherwise have nothing to point at.
    EXPECT_LE(*std::max_element(perFrame.begin(), perFrame.end()), 1) << "more than one cell in a 0.0625 s frame";
    EXPECT_EQ(Own().GetGroupsCount(), 2);
    EXPECT_EQ(panel->GetSelectedOne()->GetKind(), TreeKind::Tech_Weapon);
    ASSERT_NE(panel->GetSelectedTab(), nullptr);
    EXPECT_EQ(panel->GetSelectedTab(), panel->GetTabWeapon());
    EXPECT_TRUE(panel->GetTabWeapon()->gameObject().activeSelf());
    EXPECT_FALSE(panel->GetTabFleet()->gameObject().activeSelf());
    // Tapping the weapon card chose a tree as well: the card's kind is Tech_Weapon, while the tab
    // and the walk use Tech_Weapon_Repeater.
    EXPECT_EQ(panel->GetTabWeapon()->GetSelectedOne()->m_nodeKind, TreeKind::Tech_Weapon_Repeater);
    EXPECT_EQ(Own().m_techDescLabel->text(), "Repeater desc");
}

// 2115 is filled long before 2136, so for several frames the line between them has only one end.
// The loop looks at each frame of that gap, and the checks after it look at the finished tree.
TEST_F(TechnologyTreeTest, TheCrossLinkIsDrawnOnlyWhenItsTargetIsSetUp) {
    Tap(TreeKind::Tech_Weapon);
    bool crossedEarly = false;
    for (int frame = 0; frame < 400 && Own().IsLayingOut(); ++frame) {
        world.Step();
        auto* from = Own().GetOneOrNull(2115);
        // Remembers the failure instead of stopping, so that the walk still runs to its end and
        // the later checks see a complete tree.
        if (from && !Own().GetOneOrNull(2136) && from->m_line2->gameObject().activeSelf()) crossedEarly = true;
    }
    EXPECT_FALSE(crossedEarly) << "the crossing line showed before 2136 was set up";
    auto* from = Own().GetOneOrNull(2115);
    auto* to = Own().GetOneOrNull(2136);
    ASSERT_TRUE(from && to);
    // 2115 -> 2136 is not followed along the first line: that cell stays empty, the diagonal is drawn.
    EXPECT_FALSE(from->m_line1->gameObject().activeSelf());
    EXPECT_TRUE(from->m_nodeOut1->IsEmpty());
    // The second exit holds the target cell itself, so the diagonal's end can be found from 2115
    // although the walk came to 2136 another way.
    EXPECT_EQ(from->m_nodeOut2.Get(), to);
    EXPECT_TRUE(from->m_line2->gameObject().activeSelf());
    // 2136 was reached along the lower line, from 2135.
    EXPECT_EQ(to->m_nodeIn1->TechId, 2135);
}

// In the expected order 6011 follows 6009 and not 6008: the cross link draws its line but is not
// walked, just as with 2115 and 2136 in the repeater tree.
TEST_F(TechnologyTreeTest, TheFormationTreeCrossesFrom6008To6011AndReachesEveryFormation) {
    Tap(TreeKind::Tech_Formation);
    std::vector<int> order;
    RunWalk(order);
    EXPECT_EQ(order, (std::vector<int>{6001, 6002, 6003, 6004, 6008, 6005, 6006, 6007, 6009, 6011, 6010}));
    auto* from = Own().GetOneOrNull(6008);
    ASSERT_NE(from, nullptr);
    EXPECT_TRUE(from->m_line2->gameObject().activeSelf());
    EXPECT_FALSE(from->m_line1->gameObject().activeSelf());
    EXPECT_EQ(Own().GetGroupsCount(), 3);
    EXPECT_EQ(panel->GetSelectedTab(), nullptr) << "formations have no tab row";
    EXPECT_FALSE(panel->GetTabWeapon()->gameObject().activeSelf());
}

// Switches trees in mid-walk. The old walk must stop, its cells must empty within the click, and
// the new walk must fill its own two cells only.
TEST_F(TechnologyTreeTest, AQuickTabSwitchStopsTheWalkAndLeavesNoCellOfTheOldTree) {
    Tap(TreeKind::Tech_Weapon);
    // Four frames are 0.25 s: enough for a few cells, too short for the twelve of the repeater
    // tree.
    world.Step(4);
    ASSERT_GE(Shown().size(), 2u) << "the repeater walk is under way";
    auto* ballista = panel->GetTabWeapon()->GetTab(TreeKind::Tech_Weapon_Ballista);
    ASSERT_NE(ballista, nullptr);
    ASSERT_TRUE(engine::testing::Click(*ballista->m_button.Get()));
    EXPECT_TRUE(Shown().empty());
    std::vector<int> order;
    RunWalk(order);
    EXPECT_EQ(order, (std::vector<int>{2201, 2211}));
    // Another 20 frames make 1.25 s, time for many cells at 0.05 s each, so an old walk that was
    // still alive would show itself here.
    world.Step(20);
    auto shown = Shown();
    // Sorted because Shown() follows the grid's order, and this check is only about which cells
    // are there.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{2201, 2211})) << "a stopped walk went on filling cells";
    EXPECT_TRUE(ballista->IsMarked());
    EXPECT_FALSE(panel->GetTabWeapon()->GetTab(TreeKind::Tech_Weapon_Repeater)->IsMarked());
    // The marked tab's title is white and the others are grey, so the colour has to move together
    // with the mark.
    EXPECT_EQ(ballista->m_title->color(), engine::Color::White());
    EXPECT_EQ(panel->GetTabWeapon()->GetTab(TreeKind::Tech_Weapon_Repeater)->m_title->color(), Norvik::HelperColor::Make("#AEAEAE", 1.0f));
}

// The tree's kind is looked up first and its category's second. Armor has a size of its own, so it
// gives 1497 x 1000 even under the weapon category, while Beam has none and takes the weapon
// category's 2271 x 800. Beam under the fleet category finds neither and gives no size.
TEST_F(TechnologyTreeTest, ContentSizesFollowTheTreeThenTheCategory) {
    struct Case {
        TreeKind parent, tree;
        std::optional<engine::Vector2> size;
    } cases[] = {
        {TreeKind::Tech_Fleet, TreeKind::Tech_Fleet_Body, engine::Vector2{2013, 1000}},
        {TreeKind::Tech_Fleet, TreeKind::Tech_Fleet_Engine, engine::Vector2{1497, 800}},
        {TreeKind::Tech_Fleet, TreeKind::Tech_Fleet_Armor, engine::Vector2{1497, 1000}},
        {TreeKind::Tech_Fleet, TreeKind::Tech_Fleet_Device, engine::Vector2{2787, 1000}},
        {TreeKind::Tech_Weapon, TreeKind::Tech_Weapon_Beam, engine::Vector2{2271, 800}},
        {TreeKind::Tech_Formation, TreeKind::Tech_Formation, engine::Vector2{2271, 800}},
        {TreeKind::Tech_Alien, TreeKind::Tech_Alien_Weapon, engine::Vector2{2271, 800}},
        // The tree's own size wins over its category's.
        {TreeKind::Tech_Weapon, TreeKind::Tech_Fleet_Armor, engine::Vector2{1497, 1000}},
        {TreeKind::Tech_Fleet, TreeKind::Tech_Weapon_Beam, std::nullopt},
        {TreeKind::None, TreeKind::None, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tree));
        EXPECT_EQ(TechnologyOwn::GetContentsSize(c.parent, c.tree), c.size);
    }
    // On the panel: the weapon card gives its category's size, a fleet tab its own.
    Tap(TreeKind::Tech_Weapon);
    EXPECT_EQ(Own().m_content->rectTransform()->sizeDelta, (engine::Vector2{2271, 800}));
    Tap(TreeKind::Tech_Fleet);
    world.Step();   // the shown tab row binds its tabs on its first frame
    ASSERT_TRUE(engine::testing::Click(*panel->GetTabFleet()->GetTab(TreeKind::Tech_Fleet_Device)->m_button.Get()));
    // No frame passes between click and check: the size is set during the click, before the walk
    // has filled the tree.
    EXPECT_EQ(Own().m_content->rectTransform()->sizeDelta, (engine::Vector2{2787, 1000}));
    EXPECT_EQ(Own().GetKind(), TreeKind::Tech_Fleet_Device);
}

// The cases fit a needed height of 138.16 for the first row and 239.16 for each further one:
// 377.32 for two rows, 616.48 for three. A view of exactly that height does not scroll, one that
// is lower does: 616 scrolls with three rows and 617 does not. With no rows nothing scrolls, even
// at height 0.
TEST_F(TechnologyTreeTest, AViewLowerThanItsRowsScrollsVertically) {
    struct Case {
        float height;
        int rows;
        bool scrolls;
    } cases[] = {{350, 2, true}, {377.32f, 2, false}, {377.0f, 2, true}, {138.16f, 1, false}, {138.0f, 1, true}, {616.0f, 3, true},
                 {617.0f, 3, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows at " << c.height);
        EXPECT_EQ(TechnologyOwn::NeedsVerticalScroll(c.height, c.rows), c.scrolls);
    }
    // The repeater tree's two rows under a view 350 high.
    auto* viewport = Own().m_scrollView->viewport();
    // Only the height changes. 350 lies between the 138.16 one row needs and the 377.32 two rows
    // need, so the same view scrolls for the repeater tree and not for the hull tree.
    viewport->sizeDelta = {viewport->sizeDelta.x, 350};
    Tap(TreeKind::Tech_Weapon);
    std::vector<int> order;
    RunWalk(order);
    EXPECT_EQ(Own().GetGroupsCount(), 2);
    EXPECT_TRUE(Own().VerticalBarActive());
    // One row (the hull tree) fits.
    Tap(TreeKind::Tech_Fleet);
    // `order` still holds the repeater ids. That does no harm, because here RunWalk only serves to
    // step to the end of the walk.
    RunWalk(order);
    EXPECT_EQ(Own().GetGroupsCount(), 1);
    EXPECT_FALSE(Own().VerticalBarActive());
}

// Takes one cell for each state from the first row of the tree: 2101 done, 2111 open, 2112 locked.
TEST_F(TechnologyTreeTest, CellsShowDoneOpenAndLockedTechnologies) {
    Tap(TreeKind::Tech_Weapon);
    std::vector<int> order;
    RunWalk(order);
    auto* done = Own().GetOneOrNull(2101);     // done from the start
    auto* open = Own().GetOneOrNull(2111);     // opened by 2101
    auto* locked = Own().GetOneOrNull(2112);
    ASSERT_TRUE(done && open && locked);
    EXPECT_TRUE(done->m_view->m_doneIcon->activeSelf());
    EXPECT_FALSE(done->m_view->m_slotNormal->gameObject().activeSelf());
    EXPECT_FALSE(done->m_view->IsGray());
    EXPECT_TRUE(done->m_line1->IsActiveLook()) << "a done technology's lines are bright";
    EXPECT_TRUE(done->m_line2->IsActiveLook());

    EXPECT_TRUE(open->m_view->m_possibleRoot->activeSelf());
    // m_doneRoot is on for an open cell too, so it does not mean done by itself; m_doneIcon is
    // what tells the two apart.
    EXPECT_TRUE(open->m_view->m_doneRoot->activeSelf());
    EXPECT_FALSE(open->m_view->m_doneIcon->activeSelf());
    EXPECT_FALSE(open->m_view->IsGray());
    EXPECT_FALSE(open->m_line1->IsActiveLook());

    EXPECT_TRUE(locked->m_view->IsGray());
    EXPECT_FALSE(locked->m_view->m_doneRoot->activeSelf());
    EXPECT_EQ(locked->m_view->m_icon->color(), Norvik::HelperColor::Make("#808080", 1.0f));
    // A locked picture differs in two ways, a darker tint and a material of its own, and both have
    // to be there.
    EXPECT_NE(locked->m_view->m_icon->material(), nullptr);
}

TEST_F(TechnologyTreeTest, TappingACellOpensTheResearchWindowOnItsTechnology) {
    Tap(TreeKind::Tech_Weapon);
    std::vector<int> order;
    RunWalk(order);
    auto* cell = Own().GetOneOrNull(2111);
    ASSERT_NE(cell, nullptr);
    world.Step(2);
    ASSERT_TRUE(engine::testing::Click(*cell->m_view->m_button.Get()));
    auto* window = Own().GetUpgrade();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShow());
    // Checked without a further frame: the click itself hands the record and the tree's kind to
    // the window.
    ASSERT_NE(window->TechInfoCur, nullptr);
    EXPECT_EQ(window->TechInfoCur->item_id, 2111);
    EXPECT_EQ(window->m_nodeKind, TreeKind::Tech_Weapon_Repeater);
}

// A small grid of its own: R links to X (first) and Y (second); X and Y both lead first to Z, and Y's
// second link also goes to Z, whose second link leads back to Y.
class TechnologyGridWalkTest : public TechnologyFixture {
protected:
    // Replaces the sample rows with a handful whose links meet and loop, which the sample trees do
    // not offer in so small a form. The grid links cells by name and the table links technologies
    // by id; the walk follows both together, so R's next1 (2211) goes into the cell at out1 (X).
    // 2214 has no row of its own, and Z is already filled when that link is tried.
    void SetUp() override {
        TechnologyFixture::SetUp();
        Norvik::Testing::LoadRows<Norvik::TechResearchTable>(R"([
            {"id": 2201, "name": "R", "show": 2, "next1": 2211, "next2": 2212},
            {"id": 2211, "name": "X", "show": 2, "next1": 2213},
            {"id": 2212, "name": "Y", "show": 2, "next1": 2214, "next2": 2215},
            {"id": 2213, "name": "Z first", "show": 2},
            {"id": 2215, "name": "Z second", "show": 2, "next2": 2212}])");
        // The store may hold records of the sample rows; without the clear the walk could meet
        // technologies of the replaced table.
        Norvik::Player::PlayerScienceTechnology::Instance().Clear();
        auto& go = scene->CreateUIObject("Tree", canvas);
        // Kept inactive until the content object and the grid are in place, so that the component
        // finds both when it is switched on.
        go.SetActive(false);
        auto& content = scene->CreateUIObject("Content", &go);
        own = &go.AddComponent<TechnologyOwn>();
        own->m_content = &content;
        const auto grid = boost::json::parse(R"({"groups": [
            {"name": "G0", "cells": [{"name": "R", "x": 70, "y": -70, "out1": "X", "out2": "Y", "line1": {"x": 130, "y": 0, "w": 120, "h": 7}, "line2": {"x": 130, "y": -115, "w": 200, "h": 7, "rot": -42}},
                                     {"name": "X", "x": 330, "y": -70, "out1": "Z", "in1": "R", "line1": {"x": 130, "y": 0, "w": 120, "h": 7}}]},
            {"name": "G1", "cells": [{"name": "Y", "x": 330, "y": -300, "out1": "Z", "out2": "Z", "in2": "R", "line1": {"x": 130, "y": 0, "w": 120, "h": 7}, "line2": {"x": 130, "y": -115, "w": 200, "h": 7, "rot": -42}},
                                     {"name": "Z", "x": 590, "y": -300, "out2": "Y", "in1": "Y", "in2": "Y", "line2": {"x": 130, "y": -115, "w": 200, "h": 7, "rot": -42}}]}],
            "roots": ["R"]})");
        ASSERT_TRUE(own->BuildGrid(*scene, grid));
        go.SetActive(true);
        world.SetFrameTime(0.0625f);
        world.Step(4);
    }
    // The grid gives each cell object the name "One_" plus its name in the JSON, so "Z" is found
    // as "One_Z". Null if the grid has no such cell.
    TechnologyOwnOne* Cell(const char* name) {
        for (auto* one : own->GetAllOnes())
            if (one->gameObject().GetName() == std::string("One_") + name) return one;
        return nullptr;
    }
    TechnologyOwn* own = nullptr;
};

TEST_F(TechnologyGridWalkTest, AFilledFirstCellIsNotWalkedAgainASecondIsAndALoopEndsOnTheBranch) {
    own->SetKind(TreeKind::Tech_Weapon, TreeKind::Tech_Weapon_Ballista);
    std::vector<std::pair<std::string, int>> steps;
    // The walk may not report itself as running before the first frame, so frame 0 is let through
    // without asking.
    for (int frame = 0; frame < 200 && (frame == 0 || own->IsLayingOut()); ++frame) {
        world.Step();
        for (const char* name : {"R", "X", "Y", "Z"}) {
            auto* one = Cell(name);
            // Records pairs of cell and technology, not cells alone, since Z is filled twice: with
            // 2213 through X and with 2215 through Y's second link. A pair that is already listed
            // is not added again.
            if (one->IsShow() && (steps.empty() || std::none_of(steps.begin(), steps.end(), [&](auto& s) { return s.first == name && s.second == one->TechId; })))
                steps.emplace_back(name, one->TechId);
        }
    }
    ASSERT_FALSE(own->IsLayingOut()) << "the walk never ended";
    // Y's first link finds Z filled (2213) and leaves it; its second link walks Z again with 2215, whose
    // link back to Y ends the branch.
    EXPECT_EQ(steps, (std::vector<std::pair<std::string, int>>{{"R", 2201}, {"X", 2211}, {"Z", 2213}, {"Y", 2212}, {"Z", 2215}}));
    EXPECT_TRUE(Cell("Y")->m_line1->gameObject().activeSelf()) << "the line to a filled cell still shows";
    // Z's second link leads back to Y. Y keeps 2212, so the loop neither refilled it nor kept the
    // walk going.
    EXPECT_EQ(Cell("Y")->TechId, 2212);
}

} // namespace
} // namespace sciencetest
