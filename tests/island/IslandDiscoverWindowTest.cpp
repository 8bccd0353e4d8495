/*
 * Plays through exploration in the discover window: the timed search, the quick search paid with
 * diamonds or a map item, the choice between two finds and the start of colonisation. Presses go
 * to the test server, and the tests wait until the player's islands reach the expected status,
 * such as Explore, Find or Occupy, before they read the labels. The window has a default view and
 * a quick panel; opening the quick panel hides the default one, and a find brings it back.
 */
#include "IslandWorld.h"

#include "island/IslandCompareWindow.h"
#include "island/IslandDiscoverWindow.h"
#include "player/PlayerInventory.h"

#include "engine/ui/Slider.h"

namespace islandtest {
namespace {

using Norvik::Island::IslandDiscoverWindow;
using Norvik::Island::IslandExploreKind;
using Norvik::Player::PlayerIslandStatus;

class IslandDiscoverWindowTest : public IslandWorldTest {
protected:
    IslandDiscoverWindow* OpenWindow() {
        auto* window = Open<IslandDiscoverWindow>(IslandDiscoverWindow::kPrefabAddress);
        if (!window) return nullptr;
        window->Show({}, false);
        World().Step(2);
        return window;
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
    // Reads the button's own flag and not its parents', so a button can count as shown while the
    // panel around it is hidden.
    static bool Shown(const engine::Ref<Norvik::UIButtonOne>& b) { return b && b->gameObject().activeSelf(); }
    // Cell 0 pays with diamonds and cell 2 with the map item. The index must be one of an existing
    // cell; a cell with nothing assigned gives null.
    Norvik::UIButtonOne* Cell(IslandDiscoverWindow& window, int index) {
        auto* one = window.GetViewQuick()->m_ones[static_cast<size_t>(index)].Get();
        return one ? one->m_button.Get() : nullptr;
    }
};

TEST_F(IslandDiscoverWindowTest, NormalExplorationCountsDownOnTheManualClockThenEndsInAFind) {
    SignIn();
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetViewDefault();
    EXPECT_EQ(Text(view.m_subTitle), "popup_msg_discover");
    EXPECT_TRUE(Shown(view.m_btnExploreStart));
    EXPECT_FALSE(Shown(view.m_btnExploreEnd));
    EXPECT_FALSE(view.IsGaugeVisible());

    ASSERT_TRUE(Press(view.m_btnExploreStart.Get()));
    // The press only sends the request, so the labels below are read after the exploring island
    // has arrived.
    ASSERT_TRUE(Settle([] { return Islands(PlayerIslandStatus::Explore).size() == 1; }));
    EXPECT_TRUE(Toasted("toast_start_discover"));
    EXPECT_EQ(Text(view.m_subTitle), "popup_msg_discovering");
    EXPECT_TRUE(view.IsGaugeVisible());
    EXPECT_EQ(Text(view.m_gaugeLabel), "00:00:05");
    EXPECT_FALSE(Shown(view.m_btnExploreStart));
    EXPECT_FALSE(Shown(view.m_btnExploreEnd));

    // The game timer takes a second off each second; the window's own tick redraws the gauge.
    World().Advance(2.5);
    EXPECT_TRUE(view.IsGaugeVisible());
    // After 2.5 of the 5 seconds the label only has to differ from its start; the exact second is
    // left open because the timer and the window's tick are separate.
    EXPECT_NE(Text(view.m_gaugeLabel), "00:00:05");
    EXPECT_GT(view.m_slider->value(), 0.0f);
    World().Advance(5.0);
    // By now 7.5 seconds have passed for a search of 5. The island stays in Explore with no time
    // left: running out only offers the end button, and the press on it makes the find.
    EXPECT_LE(Islands(PlayerIslandStatus::Explore).front()->remain_time, 0);
    EXPECT_FALSE(view.IsGaugeVisible());
    EXPECT_TRUE(Shown(view.m_btnExploreEnd));
    EXPECT_FALSE(Shown(view.m_btnExploreStart));

    // Kept before the press, because the island leaves the Explore list when the search ends.
    const auto exploringId = Islands(PlayerIslandStatus::Explore).front()->uid;
    ASSERT_TRUE(Press(view.m_btnExploreEnd.Get()));
    ASSERT_TRUE(Settle([] { return Islands(PlayerIslandStatus::Find).size() == 1; }));
    EXPECT_TRUE(Islands(PlayerIslandStatus::Explore).empty());
    EXPECT_EQ(Islands(PlayerIslandStatus::Find).front()->uid, exploringId);
    EXPECT_TRUE(Toasted("toast_island_discover"));
    EXPECT_TRUE(view.m_foundRoot->activeSelf());
    EXPECT_EQ(Text(view.m_levelMax), "15");
    EXPECT_TRUE(view.m_previews[0]->activeSelf()) << "a forest island shows the first preview";
    EXPECT_TRUE(Shown(view.m_btnExploreStart)) << "with nothing exploring the start button is back";
    EXPECT_TRUE(view.BtnDevelopStart()->Button()->interactable());
    EXPECT_EQ(CountMethod("mutation Island_EndExploration 100"), 1);

    // No free island slot: colonising cannot start.
    Norvik::Player::PlayerEmpire::Instance()->GetInfo()->max_planet = 0;
    // The found island is still there, so the missing slot alone must turn the button off. The
    // record was changed directly, hence the explicit redraw.
    window->UpdateViewDefault();
    EXPECT_FALSE(view.BtnDevelopStart()->Button()->interactable());
}

TEST_F(IslandDiscoverWindowTest, QuickExplorationAsksBeforeOverwritingThenTheChoiceKeepsTheOldIsland) {
    SignIn();
    auto& inventory = Norvik::Player::PlayerInventory::Instance();
    // The item table's row gives the player a record of the map; the player owns two.
    ASSERT_TRUE(inventory.SetItemCount(IslandDiscoverWindow::QUICK_ITEM_MAP_ID, 2));
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetViewDefault();
    auto& quick = *window->GetViewQuick();

    ASSERT_TRUE(Press(view.m_btnExploreQuick.Get()));
    EXPECT_TRUE(quick.gameObject().activeSelf());
    EXPECT_FALSE(view.m_panel->activeSelf());
    EXPECT_EQ(Text(quick.m_ones[0]->m_number), "10");
    // This cell shows how many maps are held, so it has to fall to 1 once a map is spent.
    EXPECT_EQ(Text(quick.m_ones[2]->m_number), "2");

    // No island found yet: diamonds explore at once.
    ASSERT_TRUE(Press(Cell(*window, 0)));
    ASSERT_TRUE(Settle([] { return Islands(PlayerIslandStatus::Find).size() == 1; }));
    EXPECT_TRUE(Toasted("toast_island_discover"));
    EXPECT_FALSE(quick.gameObject().activeSelf());
    EXPECT_TRUE(view.m_panel->activeSelf());
    EXPECT_EQ(inventory.GetNumberById(IslandDiscoverWindow::QUICK_ITEM_MAP_ID), 2) << "diamonds use no item";
    const auto oldId = Islands(PlayerIslandStatus::Find).front()->uid;

    // A second find would replace the first, so the confirm dialog asks before anything is sent.
    ASSERT_TRUE(Press(view.m_btnExploreQuick.Get()));
    ASSERT_TRUE(Press(Cell(*window, 2)));
    World().Step(3);
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // The one call counted is the earlier diamond search; the press on the map cell has sent
    // nothing while the dialog waits.
    EXPECT_EQ(CountMethod("mutation Island_StartExploration 100"), 1);
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    // Both finds are kept until the player chooses, so the list holds two at this point.
    ASSERT_TRUE(Settle([] { return Islands(PlayerIslandStatus::Find).size() == 2; }));
    EXPECT_EQ(inventory.GetNumberById(IslandDiscoverWindow::QUICK_ITEM_MAP_ID), 1);
    EXPECT_EQ(Text(quick.m_ones[2]->m_number), "1");
    // The newer find stands at the back of the list, behind the one kept in `oldId`.
    const auto newId = Islands(PlayerIslandStatus::Find).back()->uid;
    ASSERT_NE(newId, oldId);

    // The compare popup shows both finds; "No" keeps the island found first and the server drops the other.
    Norvik::Island::IslandCompareWindow* compare = nullptr;
    // The popup may take some frames to appear after the find, so the lookup is repeated until it
    // exists and is shown; `compare` then holds it for the press below.
    ASSERT_TRUE(Pump([&] {
        compare = Canvas().GetComponentInChildren<Norvik::Island::IslandCompareWindow>(false);
        return compare && compare->IsShow();
    }));
    World().Step(3);
    EXPECT_EQ(CountMethod("mutation Island_ChoiceFind 100"), 0);
    ASSERT_TRUE(Press(compare->GetView()->NoButtonOne()));
    ASSERT_TRUE(Settle([] { return Islands(PlayerIslandStatus::Find).size() == 1; }));
    // The count alone would also be one if the wrong island had been dropped, so the id is
    // compared.
    EXPECT_EQ(Islands(PlayerIslandStatus::Find).front()->uid, oldId);
    EXPECT_TRUE(Toasted("toast_island_forgot"));
    EXPECT_EQ(CountMethod("mutation Island_ChoiceFind 100"), 1);
}

TEST_F(IslandDiscoverWindowTest, StartingColonisationTakesTheFoundIslandAndClosesTheWindow) {
    SignIn();
    auto& map = Canvas().AddComponent<MapStandIn>();
    // Set before colonisation starts, because the taken island is reported to the map, which
    // records the addition and one reload.
    Norvik::Island::IslandWorldWindowLink::Set(&map);
    Norvik::Island::IslandOwnWindowLink::Set(&map);
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetViewDefault();
    ASSERT_TRUE(Press(view.m_btnExploreQuick.Get()));
    ASSERT_TRUE(Press(Cell(*window, 0)));
    ASSERT_TRUE(Settle([] { return Islands(PlayerIslandStatus::Find).size() == 1; }));
    const auto id = Islands(PlayerIslandStatus::Find).front()->uid;

    ASSERT_TRUE(Press(view.BtnDevelopStart()));
    ASSERT_TRUE(Settle([] { return Islands(PlayerIslandStatus::Occupy).size() == 1; }));
    EXPECT_EQ(Islands(PlayerIslandStatus::Occupy).front()->uid, id);
    EXPECT_EQ(map.added, std::vector<std::int64_t>{id});
    EXPECT_EQ(map.reloads, 1);
    EXPECT_TRUE(Pump([&] { return !window->gameObject().activeSelf(); }));
}

TEST_F(IslandDiscoverWindowTest, ARefusedExplorationChangesNothing) {
    StartServer(WorldWith({"Island_StartExploration"}));
    SignIn();
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetViewDefault();
    ASSERT_TRUE(Press(view.m_btnExploreStart.Get()));
    // A refusal brings no island to wait for, so the call log shows when the answer is in.
    // Checking earlier would pass merely because nothing had happened yet.
    ASSERT_TRUE(Settle([&] { return CountMethod("mutation Island_StartExploration 2500") == 1; }));
    EXPECT_TRUE(Islands(PlayerIslandStatus::Explore).empty());
    EXPECT_FALSE(view.IsGaugeVisible());
    EXPECT_EQ(Text(view.m_subTitle), "popup_msg_discover");
    EXPECT_FALSE(Toasted("toast_start_discover"));
}

} // namespace
} // namespace islandtest
