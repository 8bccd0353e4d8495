// The science tree navigator inside the science scene's layout, over the sample research and
// reinforcement tables and the sample pack's slot graphs: how its columns move and resize as items are
// tapped and collapsed, which ids the leaves' walks put in which slots, and which window a tapped cell
// opens.
#include "science/TechnologyFixture.h"

#include "science/Reinforce.h"
#include "science/ScienceInfo.h"
#include "science/ScienceLeaf.h"
#include "science/ScienceScene.h"
#include "science/ScienceTreeNode.h"
#include "science/TechnologyAlienUpgradeWindow.h"
#include "science/TechnologyOne.h"
#include "science/TechnologyPrefabs.h"
#include "science/TechnologyUpgradeWindow.h"

#include "player/PlayerScienceReinforce.h"
#include "player/PlayerSelect.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <boost/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace sciencetest {
namespace {

using namespace Norvik::Science;
using Norvik::Player::PlayerSelect;
using Kind = ScienceTreeNodeKind;

// Opens the navigator for each test and keeps pointers to its columns. The technology branch is a
// chain linked by m_child: root, list, sub list, leaf column. A tap on an item expands the next
// column, and a tap on an expanded column collapses it again.
class ScienceNavigatorTest : public TechnologyFixture {
protected:
    void SetUp() override {
        TechnologyFixture::SetUp();
        LoadSample<Norvik::TechReinforceTable>("tech_reinforce");
        // The reinforcement records live in a singleton that outlasts a test, so progress left by
        // an earlier one is dropped here.
        Norvik::Player::PlayerScienceReinforce::Instance().Clear();
        Norvik::InfoTermTable::SetTerms({{"tech_research", "Technology"},
                                         {"tech_reinforce", "Reinforcement"},
                                         {"tech_research_ship", "Ships"},
                                         {"tech_research_weapon", "Weapons"},
                                         {"tech_research_formation", "Formations"},
                                         {"tech_research_alien", "Alien technology"},
                                         {"tech_research_hull", "Hulls"},
                                         {"tech_research_engine", "Engines"},
                                         {"tech_research_armor", "Armour"},
                                         {"tech_research_device", "Devices"},
                                         {"tech_weapon_repeater", "Repeater"},
                                         {"tech_reinforce_buildling", "Buildings"},
                                         {"tech_reinforce_weapon", "Weapons"},
                                         {"tech_reinforce_ship", "Fleets"},
                                         {"tech_navigator", "Science tree"}});
        // The prefabs have to be registered before the scene is built, because the scene's windows
        // and the navigator's cells are made from them.
        RegisterTechnologyPrefabs();
        ScienceInfo::Register();
        ScienceScene::Build(*scene);
        info = world.FindObjectOfType<ScienceInfo>();
        ASSERT_NE(info, nullptr);
        // The slot graphs arrive over several frames. The loop gives them at most 20 steps, and
        // the assertion after it stops the test if they are still not there.
        for (int i = 0; i < 20 && !info->IsGraphReady(); ++i) world.Step();
        ASSERT_TRUE(info->IsGraphReady());
        // The navigator is opened by its real button and left to settle, so that each test begins
        // with the two roots standing at rest.
        ASSERT_TRUE(engine::testing::Tap(world, info->m_btnNavigator->gameObject()));
        Settle();
        tech = info->m_techNodeRoot.Get();
        reinforce = info->m_reinforceNodeRoot.Get();
        techList = tech->m_child.Get();
        techSubList = techList->m_child.Get();
        techLeaf = techSubList->m_child.Get();
    }
    void TearDown() override {
        // The prefab registry is shared by the whole process. These addresses are taken out before
        // the base class tears down, so the next test can register them afresh.
        for (const char* address : {ScienceInfo::kPrefabAddress, TechnologyUpgradeWindow::kPrefabAddress,
                                    TechnologyAlienUpgradeWindow::kPrefabAddress, "TechnologyPanelWindow"})
            engine::PrefabRegistry::Unregister(address);
        TechnologyFixture::TearDown();
    }

    // Past every move (0.5 s) and fade (0.3 s).
    void Settle() { world.Advance(0.6); world.Step(2); }

    // Takes the item of the given kind that is visible in the hierarchy, as a hidden one could not
    // be hit. An assertion here ends just this helper, not the calling test, so the expectations
    // after a failed tap still run.
    void TapItem(ScienceTreeNode* node, Kind kind) {
        ScienceTreeItem* found = nullptr;
        for (auto* item : node->GetItems())
            if (item->GetKind() == kind && item->gameObject().activeInHierarchy()) found = item;
        ASSERT_NE(found, nullptr) << static_cast<int>(kind);
        ASSERT_TRUE(engine::testing::Tap(world, found->gameObject())) << static_cast<int>(kind);
    }

    // A column slid left past a leaf shows only its right part at the screen's left edge: the way back.
    void TapEdgeOf(ScienceTreeNode* node) {
        // A fixed point near the left edge, where a column with a negative x still shows a strip
        // of itself.
        const engine::Vector2 point{100, 520};
        bool reached = false;
        // Climbs from the topmost object under the point to its ancestors. Unless the column is
        // among them, the tap would land on something else and the test would fail later for no
        // visible reason.
        for (auto* g = world.Service<engine::EventSystem>().RaycastTop(point); g; g = g->parent()) reached = reached || g == &node->gameObject();
        ASSERT_TRUE(reached);
        engine::testing::TapAt(world, point);
    }

    // Reads the landscape title, which is used while a column lists several items; a column
    // showing a single item uses the portrait title. Items switched off are skipped.
    static std::vector<std::string> ShownTitles(ScienceTreeNode* node) {
        std::vector<std::string> out;
        for (auto* item : node->GetItems())
            if (item->gameObject().activeSelf()) out.push_back(item->m_view->m_landscapeTitle->text());
        return out;
    }
    // One locked button is enough for false. Hidden items are asked as well, so the lock is
    // expected to cover the whole column.
    static bool Interactable(ScienceTreeNode* node) {
        for (auto* item : node->GetItems())
            if (!item->GetButton()->interactable()) return false;
        return true;
    }
    static engine::Vector2 SizeOf(ScienceTreeNode* node) { return node->gameObject().rectTransform()->sizeDelta; }

    // Searches inactive children too and then takes the first leaf that is itself switched on, or
    // nullptr when none is open.
    template <class Leaf> static Leaf* ShownLeaf(ScienceTreeNode* node) {
        for (auto* leaf : node->gameObject().GetComponentsInChildren<Leaf>(true))
            if (leaf->gameObject().activeSelf()) return leaf;
        return nullptr;
    }
    // The id of every shown slot, by the slot's name in the graph.
    static std::map<std::string, int> ShownSlots(const ScienceLeafBase& leaf) {
        std::map<std::string, int> out;
        // The object's name is a five-character prefix followed by the slot's name in the graph,
        // and substr(5) removes the prefix. A name shorter than five characters would make substr
        // throw.
        for (const auto& s : leaf.GetSlots())
            if (s->gameObject().activeSelf()) out[s->gameObject().GetName().substr(5)] = s->sciId;
        return out;
    }

    ScienceInfo* info = nullptr;
    // Raw pointers into the scene, filled at the end of SetUp. The reinforcement branch has no
    // such chain here; its test follows m_child itself.
    ScienceTreeNode *tech = nullptr, *reinforce = nullptr, *techList = nullptr, *techSubList = nullptr, *techLeaf = nullptr;
};

// Follows one path to a leaf and all the way back. Each step checks twice: right after the tap for
// what must happen at once, and after Settle for where the columns come to rest.
TEST_F(ScienceNavigatorTest, ColumnsSlideLeftAsTheTechnologyTreeExpandsAndBackAsItCollapses) {
    EXPECT_TRUE(info->m_navigator->activeSelf());
    EXPECT_EQ(tech->GetItems()[0]->m_view->m_portroitTitle->text(), "Technology");
    EXPECT_EQ(reinforce->GetItems()[0]->m_view->m_portroitTitle->text(), "Reinforcement");
    EXPECT_FLOAT_EQ(reinforce->AnchoredX(), 410);
    EXPECT_FLOAT_EQ(tech->AnchoredX(), 1250);

    TapItem(tech, Kind::Tech);
    // The other root disappears at once, the tapped one locks while it moves, and the list is not
    // shown before the move is over. The lock keeps a second tap from starting another move in the
    // middle of this one.
    EXPECT_FALSE(reinforce->gameObject().activeSelf());
    EXPECT_TRUE(tech->IsExpanded());
    EXPECT_FALSE(Interactable(tech));
    EXPECT_FALSE(techList->gameObject().activeSelf());
    Settle();
    // The list sits at its place; the root just left of it: 1220 - (460 + 1040) / 2.
    EXPECT_FLOAT_EQ(tech->AnchoredX(), 470);
    EXPECT_TRUE(Interactable(tech));
    EXPECT_EQ(ShownTitles(techList), (std::vector<std::string>{"Ships", "Weapons", "Formations", "Alien technology"}));
    EXPECT_EQ(SizeOf(techList), (engine::Vector2{1000, 930}));

    TapItem(techList, Kind::Tech_Fleet);
    // The list turns into the single view of the tapped item at once.
    EXPECT_EQ(SizeOf(techList), (engine::Vector2{420, 620}));
    EXPECT_EQ(techList->GetItems()[0]->m_view->m_portroitTitle->text(), "Ships");
    EXPECT_FALSE(techList->GetItems()[1]->gameObject().activeSelf());
    Settle();
    // The list takes the place the root had, 470, and the root moves one column of 460 further
    // left, to 10.
    EXPECT_FLOAT_EQ(techList->AnchoredX(), 470);
    EXPECT_FLOAT_EQ(tech->AnchoredX(), 10);
    // Just the last expanded column can be collapsed, so the root stays locked while the list
    // right of it is open.
    EXPECT_FALSE(Interactable(tech));
    EXPECT_EQ(ShownTitles(techSubList), (std::vector<std::string>{"Hulls", "Engines", "Armour", "Devices"}));

    TapItem(techSubList, Kind::Tech_Fleet_Body);
    Settle();
    // A leaf is placed half a column from the edge; the columns follow: 230 - (460 + 40) / 2, then 460 apart.
    EXPECT_FLOAT_EQ(techLeaf->AnchoredX(), 230);
    EXPECT_FLOAT_EQ(techSubList->AnchoredX(), -20);
    EXPECT_FLOAT_EQ(techList->AnchoredX(), -480);
    EXPECT_FLOAT_EQ(tech->AnchoredX(), -940);
    auto* hulls = ShownLeaf<ScienceLeafTechnology>(techLeaf);
    ASSERT_NE(hulls, nullptr);
    EXPECT_EQ(hulls->m_techKind, Norvik::ScienceTechnologyKind::Ship);
    // The open leaf is published in the selection store, through which other code can redraw it.
    EXPECT_EQ(PlayerSelect::Instance().ScienceLeafTechnology.Value().Get(), hulls);
    EXPECT_EQ(ShownSlots(*hulls), (std::map<std::string, int>{{"s0", 1101}, {"a1", 1102}}));
    EXPECT_EQ(hulls->GetOneOrNull(1102)->m_view->m_title->text(), "Cog II");

    // The column peeking at the left edge collapses: the leaf closes at once, the columns slide back.
    TapEdgeOf(techSubList);
    // On collapsing, the leaf and its selection vanish before the columns have moved. Code that
    // reads the store during the slide finds no leaf.
    EXPECT_FALSE(techLeaf->gameObject().activeSelf());
    EXPECT_EQ(PlayerSelect::Instance().ScienceLeafTechnology.Value().Get(), nullptr);
    EXPECT_FALSE(techSubList->IsExpanded());
    Settle();
    EXPECT_FLOAT_EQ(techSubList->AnchoredX(), 1220);
    EXPECT_EQ(SizeOf(techSubList), (engine::Vector2{1000, 930}));
    EXPECT_EQ(ShownTitles(techSubList), (std::vector<std::string>{"Hulls", "Engines", "Armour", "Devices"}));
    // Left of the list's full width: 1220 - (1000 + 460) / 2, then 460 apart.
    EXPECT_FLOAT_EQ(techList->AnchoredX(), 490);
    EXPECT_FLOAT_EQ(tech->AnchoredX(), 30);
    // The lock moves back by one column: the list may now be collapsed, while the root waits until
    // the list itself is closed.
    EXPECT_TRUE(Interactable(techList));
    EXPECT_FALSE(Interactable(tech));

    // The middle column collapses too, closing the one right of it at once.
    TapItem(techList, Kind::Tech_Fleet);
    EXPECT_FALSE(techSubList->gameObject().activeSelf());
    EXPECT_FALSE(techList->IsExpanded());
    Settle();
    EXPECT_FLOAT_EQ(techList->AnchoredX(), 1220);
    EXPECT_EQ(SizeOf(techList), (engine::Vector2{1000, 930}));
    EXPECT_EQ(ShownTitles(techList), (std::vector<std::string>{"Ships", "Weapons", "Formations", "Alien technology"}));
    EXPECT_FLOAT_EQ(tech->AnchoredX(), 490);
    EXPECT_TRUE(Interactable(tech));
    EXPECT_TRUE(Interactable(techList));

    // The root collapses; the other root comes back only once the move has finished.
    TapItem(tech, Kind::Tech);
    EXPECT_FALSE(techList->gameObject().activeSelf());
    // Half of the 0.5 second move. The other root must still be hidden here, as it would otherwise
    // overlap the one sliding back.
    world.Advance(0.25);
    EXPECT_FALSE(reinforce->gameObject().activeSelf());
    Settle();
    EXPECT_TRUE(reinforce->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tech->AnchoredX(), 1250);
    EXPECT_FALSE(tech->IsExpanded());
}

// Formations have no sub list, so the leaf opens directly beside the list. The columns then shift
// by one place less than with ships: the list ends at -20 and the root at -480.
TEST_F(ScienceNavigatorTest, FormationsLandOnTheLeafAndAKindWithMoreChildrenShowsThemAllAgain) {
    TapItem(tech, Kind::Tech);
    Settle();
    TapItem(techList, Kind::Tech_Formation);
    Settle();
    EXPECT_FALSE(techSubList->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(techLeaf->AnchoredX(), 230);
    EXPECT_FLOAT_EQ(techList->AnchoredX(), -20);
    EXPECT_FLOAT_EQ(tech->AnchoredX(), -480);
    auto* formations = ShownLeaf<ScienceLeafTechnology>(techLeaf);
    ASSERT_NE(formations, nullptr);
    EXPECT_EQ(formations->m_techKind, Norvik::ScienceTechnologyKind::Fomation);
    // The count equals the formation slots written out in the walk test: s0, five in row a, two
    // each in b and c, one in d.
    EXPECT_EQ(ShownSlots(*formations).size(), 11u);

    // Alien technology has two children; the ship kind shown after it needs all four items again.
    TapEdgeOf(techList);
    Settle();
    TapItem(techList, Kind::Tech_Alien);
    Settle();
    EXPECT_EQ(ShownTitles(techSubList).size(), 2u);
    // The second tap on the same item collapses the list, which must be open again before another
    // kind can be tapped.
    TapItem(techList, Kind::Tech_Alien);
    Settle();
    TapItem(techList, Kind::Tech_Fleet);
    Settle();
    // Items switched off for the two alien children have to be switched on again; otherwise the
    // ship kind would show two of its four titles.
    EXPECT_EQ(ShownTitles(techSubList), (std::vector<std::string>{"Hulls", "Engines", "Armour", "Devices"}));
}

TEST_F(ScienceNavigatorTest, TheLeafWalkFollowsNextIdsByChildCountAndStopsAtFilledSlots) {
    // Finds a leaf by its technology kind, whether open or not, so the walk can be checked without
    // moving any columns.
    auto leafOf = [&](Norvik::ScienceTechnologyKind kind) -> ScienceLeafTechnology* {
        for (auto* leaf : techLeaf->gameObject().GetComponentsInChildren<ScienceLeafTechnology>(true))
            if (leaf->m_techKind == kind) return leaf;
        return nullptr;
    };
    using TK = Norvik::ScienceTechnologyKind;
    struct Case {
        Kind kind;
        TK leaf;
        std::map<std::string, int> slots;
    } cases[] = {
        // Two rows from the start; the lower one ends on the slot the upper one filled.
        {Kind::Tech_Weapon_Repeater, TK::Weapon_Repeater,
         {{"s0", 2101}, {"a1", 2111}, {"a2", 2112}, {"a3", 2113}, {"a4", 2114}, {"a5", 2115}, {"a6", 2136},
          {"b1", 2121}, {"b2", 2122}, {"b3", 2123}, {"b4", 2124}, {"b5", 2135}}},
        // The same graph for another weapon: a shorter tree, nothing left of the last one.
        {Kind::Tech_Weapon_Ballista, TK::Weapon_Repeater, {{"s0", 2201}, {"a1", 2211}}},
        {Kind::Tech_Fleet_Device, TK::Device, {{"s0", 5001}, {"a1", 5002}, {"a2", 5003}, {"b1", 5004}}},
        {Kind::Tech_Formation, TK::Fomation,
         {{"s0", 6001}, {"a1", 6002}, {"a2", 6003}, {"a3", 6004}, {"a4", 6008}, {"a5", 6011}, {"b1", 6005}, {"b2", 6006},
          {"c1", 6007}, {"c2", 6009}, {"d1", 6010}}},
        // Start ids without a research row leave their slots empty.
        {Kind::Tech_Alien_Weapon, TK::Alien_Weapon, {{"r0", 2171}}},
    };
    // The order of the cases matters. Ballista uses the same leaf as Repeater right after it and
    // fills just s0 and a1, so the other ten slots must have been cleared.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto* leaf = leafOf(c.leaf);
        ASSERT_NE(leaf, nullptr);
        // Show is called directly while the column around the leaf is still hidden. That works
        // because ShownSlots looks at each slot's own active flag and not at its parents.
        leaf->Show(c.kind);
        EXPECT_EQ(ShownSlots(*leaf), c.slots);
    }

    // A finished research, told through the selection store, redraws the open leaf.
    TapItem(tech, Kind::Tech);
    Settle();
    TapItem(techList, Kind::Tech_Weapon);
    Settle();
    TapItem(techSubList, Kind::Tech_Weapon_Repeater);
    Settle();
    auto* repeater = ShownLeaf<ScienceLeafTechnology>(techLeaf);
    // Navigation must reach the very leaf filled above, so one leaf object serves both the direct
    // call and the tapped item.
    ASSERT_EQ(repeater, leafOf(TK::Weapon_Repeater));
    auto* cell = repeater->GetOneOrNull(2112);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->m_view->m_locked->activeSelf());
    // Changing the record alone does not touch the cell. The redraw comes from the store's
    // notification below.
    Record(2112)->state = Norvik::Player::ScienceTechnologyStateKind::Open;
    auto& open = PlayerSelect::Instance().ScienceLeafTechnology;
    // The value is the same leaf as before, so an ordinary assignment might pass unnoticed.
    // Forcing the notification makes the leaf read its records again.
    open.SetValueAndForceNotify(open.Value());
    EXPECT_FALSE(cell->m_view->m_locked->activeSelf());
}

// Builds a leaf from a small graph in which a1 names s0 as its child. Without the stop at a filled
// slot the walk would go round and overwrite s0.
TEST_F(ScienceNavigatorTest, AGraphThatLinksBackStopsAtTheSlotItFilledFirst) {
    auto& go = scene->CreateUIObject("Loop", canvas);
    auto& leaf = go.AddComponent<ScienceLeafTechnology>();
    // Set before the slots are built and shown, so that the bare component stands for the weapon
    // leaf.
    leaf.m_techKind = Norvik::ScienceTechnologyKind::Weapon_Repeater;
    const auto graph = boost::json::parse(R"({"cell": {"w": 100, "h": 100}, "roots": ["s0"], "slots": [
        {"name": "s0", "x": 60, "y": -60, "children": ["a1"]},
        {"name": "a1", "x": 200, "y": -60, "children": ["s0"]},
        {"name": "a1", "x": 400, "y": -60, "children": []}]})");
    ASSERT_TRUE(leaf.BuildSlots(*scene, graph.as_object()));
    // The second slot named "a1" is ignored.
    EXPECT_EQ(leaf.GetSlots().size(), 2u);
    leaf.Show(Kind::Tech_Weapon_Repeater);
    // s0 keeps 2101, the id it received first; whatever follows 2111 finds no free slot and is
    // dropped.
    EXPECT_EQ(ShownSlots(leaf), (std::map<std::string, int>{{"s0", 2101}, {"a1", 2111}}));
}

// Taps the same cell twice with a close in between. The second round succeeds only if closing put
// back both the window and the selection.
TEST_F(ScienceNavigatorTest, AnAlienCellOpensItsWindowAgainAfterItClosed) {
    TapItem(tech, Kind::Tech);
    Settle();
    TapItem(techList, Kind::Tech_Alien);
    Settle();
    TapItem(techSubList, Kind::Tech_Alien_Weapon);
    Settle();
    auto* leaf = ShownLeaf<ScienceLeafTechnology>(techLeaf);
    ASSERT_NE(leaf, nullptr);
    // The leaf knows two windows and picks one by the kind of cell, so the test watches both: the
    // alien one must open and the research one must stay shut.
    auto* alien = leaf->m_oneAlienUpgrade.Get();
    auto* research = leaf->m_techUpgradeWindow.Get();
    ASSERT_TRUE(alien && research);
    auto* cell = leaf->GetOneOrNull(2171);
    ASSERT_NE(cell, nullptr);
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(engine::testing::Tap(world, cell->gameObject()));
        Settle();
        EXPECT_TRUE(alien->IsShow());
        EXPECT_FALSE(research->IsShow());
        EXPECT_EQ(alien->GetView()->m_title->text(), "Void lance");
        EXPECT_EQ(PlayerSelect::Instance().TechnologyOne.Value().Get(), cell);
        ASSERT_TRUE(engine::testing::Click(*alien->GetView()->m_cancelButton.Get()));
        Settle();
        EXPECT_FALSE(alien->IsShow());
        // Cancel clears the selected cell. If it stayed in the store, the next tap would select
        // what is already selected.
        EXPECT_EQ(PlayerSelect::Instance().TechnologyOne.Value().Get(), nullptr);
    }
}

TEST_F(ScienceNavigatorTest, ATechnologyCellOpensTheResearchWindowWithTheLeafKind) {
    TapItem(tech, Kind::Tech);
    Settle();
    TapItem(techList, Kind::Tech_Weapon);
    Settle();
    TapItem(techSubList, Kind::Tech_Weapon_Repeater);
    Settle();
    auto* leaf = ShownLeaf<ScienceLeafTechnology>(techLeaf);
    ASSERT_NE(leaf, nullptr);
    auto* research = leaf->m_techUpgradeWindow.Get();
    auto* cell = leaf->GetOneOrNull(2111);
    ASSERT_TRUE(research && cell);
    ASSERT_TRUE(engine::testing::Tap(world, cell->gameObject()));
    Settle();
    ASSERT_TRUE(research->IsShow());
    // The window is given the kind of the tapped tree item, not the leaf's own technology kind.
    // One leaf serves several weapons, so the leaf's kind could not tell them apart.
    EXPECT_EQ(research->m_nodeKind, Kind::Tech_Weapon_Repeater);
    EXPECT_EQ(research->GetView()->m_title->text(), "Repeater");
    // The window must show the tapped cell's research, 2111, and not the first one of the tree,
    // 2101.
    EXPECT_EQ(research->TechInfoCur->item_id, 2111);
    EXPECT_FALSE(leaf->m_oneAlienUpgrade->IsShow());
    // Closing through the window's own handler has to clear the selection just as the alien
    // window's cancel button does.
    research->OnClick_Close();
    Settle();
    EXPECT_FALSE(research->IsShow());
    EXPECT_EQ(PlayerSelect::Instance().TechnologyOne.Value().Get(), nullptr);
}

TEST_F(ScienceNavigatorTest, AReinforcementCellOpensTheScenesUpgradeWindow) {
    TapItem(reinforce, Kind::Reinforce);
    Settle();
    // This branch is one column shorter: the list's child is already the leaf column.
    auto* list = reinforce->m_child.Get();
    EXPECT_FALSE(tech->gameObject().activeSelf());
    EXPECT_EQ(ShownTitles(list), (std::vector<std::string>{"Buildings", "Weapons", "Fleets"}));
    TapItem(list, Kind::Reinforce_Weapon);
    Settle();
    auto* leafNode = list->m_child.Get();
    // The leaf rests at the same 230 as in the technology branch, so its position does not depend
    // on how many columns lie before it.
    EXPECT_FLOAT_EQ(leafNode->AnchoredX(), 230);
    auto* leaf = ShownLeaf<ScienceLeafReinforce>(leafNode);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->m_reinforceKind, Norvik::Player::ScienceReinforceKind::Weapon);
    // One slot per weapon chain, in the table's order; the other slots stay empty.
    EXPECT_EQ(ShownSlots(*leaf), (std::map<std::string, int>{{"r0", 2301}, {"r1", 2101}}));
    auto* cell = leaf->GetOneOrNull(2101);
    ASSERT_NE(cell, nullptr);
    // No action points in the chain yet, of the level's 6.
    EXPECT_EQ(cell->m_view->m_gradeNumber->text(), "0/6");
    EXPECT_EQ(cell->m_view->m_subTitle->text(), "Repeater damage");
    auto* window = leaf->m_reinforceOneUpgrade.Get();
    auto* science = world.FindObjectOfType<ScienceScene>();
    ASSERT_NE(window, nullptr);
    // The leaf owns no window here but points at the one in the scene's reinforcement panel for
    // the same kind. The navigator and the panel therefore open the same object.
    EXPECT_EQ(window, science->GetReinforcePanel()->GetOwn(Kind::Reinforce_Weapon)->GetUpgradeWindow());
    // Clicks the cell's button directly instead of tapping the screen, so the check does not
    // depend on what lies on top at that point.
    ASSERT_TRUE(engine::testing::Click(*cell->m_view->m_button.Get()));
    Settle();
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(PlayerSelect::Instance().ReinforceOne.Value().Get(), cell);
    // Cancel must hide the shared window and empty the selection, or the store would still name
    // this cell after the window is gone.
    window->OnClick_Cancel();
    Settle();
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(PlayerSelect::Instance().ReinforceOne.Value().Get(), nullptr);
}

} // namespace
} // namespace sciencetest
