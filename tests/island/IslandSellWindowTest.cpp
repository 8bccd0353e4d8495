/*
 * Drives the sell window through a whole island scene: a marker is tapped, the sell or abandon
 * button of the info view opens the window, and its OK button sends the request. The tests then
 * compare three places that must agree on an island: the player store with its governor, the map
 * markers, and the owned list. A sale that succeeds has to clear the island from them and go back
 * to the world view, while a refused one has to leave them and the manage view as they were. Each
 * step waits for the scene to settle, since the next tap depends on it.
 */
#include "IslandFixture.h"

#include "core/GameController.h"
#include "player/PlayerHero.h"
#include "popups/SortPopup.h"

namespace islandtest {
namespace {

using Norvik::TermLookup;
using Norvik::Player::PlayerIsland;

struct SaleCase {
    const char* name;
    // Key for the marker, the store and the owned list alike, so one number follows the island
    // through the checks.
    std::int64_t uid;
    bool sell;              // sell button, else the abandon button
    // The trailing number is the status of the reply: 100 in these cases, 9102 in the refused sale
    // further down.
    const char* mutation;   // the request line the server logs
    const char* title;      // the window's title term
};

TEST_F(IslandSceneTest, SellingOrAbandoningRemovesTheIslandEverywhereAndReturnsToTheMap) {
    const SaleCase cases[] = {
        {"sell", 101, true, "mutation Island_Sell 100", "button_island"},
        {"abandon", 102, false, "mutation Island_GiveupDevelopment 100", "toast_colonize_cancel_result"},
    };
    EnterIslandScene();
    // Both cases run in one scene, one after the other. The second can tap its marker because the
    // first has returned to the world view, so the order matters to the counts after the loop:
    // three islands, less 101 and 102, leave one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TapMarker(c.uid));
        ASSERT_TRUE(PumpSettled());
        auto* view = Info().GetView();
        auto* button = c.sell ? view->BtnSellOne() : view->BtnDevelopeAbandonOne();
        ASSERT_TRUE(button->IsVisible());
        ASSERT_TRUE(Press(button));
        auto* window = ShownSellWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetView()->m_title->text(), TermLookup::GetValue(c.title));
        if (c.sell) {
            // The price is checked for a sale alone; it is shown with a thousands separator.
            EXPECT_EQ(window->GetView()->m_goldAmount->text(), "12,000");
        }

        ASSERT_TRUE(Press(window->GetView()->m_okButton.Get()));
        // A second tap while the request runs sends nothing more.
        Press(window->GetView()->m_okButton.Get());
        // The window pointer is read again after closing, so this relies on the window being
        // hidden and not destroyed.
        ASSERT_TRUE(Pump([&] { return !window->IsShow() && Settled(); }));
        PumpFor(1.2);

        EXPECT_FALSE(PlayerIsland::Instance().ExistsInfoById(c.uid));
        EXPECT_EQ(PlayerIsland::FindGovernor(c.uid), nullptr);
        EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::World);
        EXPECT_EQ(SelectedUid(), 0);
        EXPECT_EQ(Map().FindOne(c.uid), nullptr);
        EXPECT_EQ(Own().FindOne(c.uid), nullptr);
        const auto methods = GraphQLMethods();
        // Exactly one logged request, although OK was pressed twice.
        EXPECT_EQ(std::count(methods.begin(), methods.end(), c.mutation), 1);
    }
    EXPECT_EQ(Own().m_view->m_slotCount->text(), "1 / 5");
    // Index 2 still holds the marker of 103: removing the first two islands neither shifted nor
    // rebuilt the marker array.
    EXPECT_EQ(Map().FindOne(103), Map().m_islands[2].Get());
    // The last colonised island cannot be sold.
    ASSERT_TRUE(TapMarker(103));
    ASSERT_TRUE(PumpSettled());
    EXPECT_FALSE(Info().GetView()->BtnSellOne()->IsVisible());
    EXPECT_TRUE(Info().GetView()->BtnVisitOne()->IsVisible());

    // The server forgot the sold islands too: a refresh of the lists brings back only the others.
    Norvik::GameController::Instance()->RequestMutliQuerySmallAsynceOnce();
    ASSERT_TRUE(PumpSettled());
    EXPECT_FALSE(PlayerIsland::Instance().ExistsInfoById(101));
    EXPECT_FALSE(PlayerIsland::Instance().ExistsInfoById(102));
    EXPECT_TRUE(PlayerIsland::Instance().ExistsInfoById(103));
}

TEST_F(IslandSceneTest, AfterAnUnchangedSortTheSoldIslandLeavesAnEmptyCellAtTheEnd) {
    EnterIslandScene();
    ASSERT_TRUE(TapMarker(101));
    ASSERT_TRUE(PumpSettled());
    // The sort popup opened and closed without a change: reloads are skipped from now on.
    ASSERT_TRUE(Press(Own().m_view->m_sortButton.Get()));
    World().Step(2);
    Own().m_sortPopup->Close();
    World().Step(2);
    // The sale starts from the info view opened before the popup, so island 101 must still be
    // selected after the popup has closed.
    ASSERT_TRUE(Press(Info().GetView()->BtnSellOne()));
    auto* window = ShownSellWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Press(window->GetView()->m_okButton.Get()));
    ASSERT_TRUE(Pump([&] { return !window->IsShow() && Settled(); }));
    // The list has closed with the manage view; its cells keep what they showed.
    const auto cells = Own().GetOneArray(false);
    // Three cells remain for two islands; the freed one is at the back and shows its empty state.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells.back()->IsEmpty());
    EXPECT_TRUE(cells.back()->View()->m_stateEmpty->activeSelf());
    EXPECT_FALSE(cells.back()->View()->m_button->interactable());
    EXPECT_EQ(Own().m_view->m_slotCount->text(), "2 / 5");
    // The cell's button is not interactable, so the click handler is called directly to reach the
    // toast for an empty cell.
    Own().OnClicked_One(*cells.back());
    EXPECT_TRUE(ToastShown(TermLookup::GetValue("popup_msg_discover")));
}

class IslandSaleRefusedTest : public IslandSceneTest {
protected:
    // Overrides the reply to the sale alone with status 9102, which is what makes the server
    // refuse it; the rest of the sample world stays in use.
    std::string ExtraReplies() const override { return R"({"Island_Sell": {"status": 9102}})"; }
};

TEST_F(IslandSaleRefusedTest, ARefusedSaleClosesTheWindowAndKeepsTheIsland) {
    EnterIslandScene();
    ASSERT_TRUE(TapMarker(101));
    ASSERT_TRUE(PumpSettled());
    ASSERT_TRUE(Press(Info().GetView()->BtnSellOne()));
    auto* window = ShownSellWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Press(window->GetView()->m_okButton.Get()));
    ASSERT_TRUE(Pump([&] { return !window->IsShow() && Settled(); }));
    EXPECT_TRUE(Requested("mutation Island_Sell 9102"));
    // The toast text is derived from the status code itself, so the cast has to carry the same
    // number as the reply above.
    EXPECT_TRUE(ToastShown(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(9102))));
    EXPECT_TRUE(PlayerIsland::Instance().ExistsInfoById(101));
    EXPECT_NE(PlayerIsland::FindGovernor(101), nullptr);
    EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::Manage);
    // The same marker object must still stand at index 0, not a new one for the same island.
    EXPECT_EQ(Map().FindOne(101), Map().m_islands[0].Get());
    EXPECT_NE(Own().FindOne(101), nullptr);
}

} // namespace
} // namespace islandtest
