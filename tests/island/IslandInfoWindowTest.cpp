/*
 * Checks the island detail window inside a running island scene: the actions it offers for an
 * island's status, what a refused cost query leaves untouched, how a harvest goes from question to
 * result, and how the stock gauges count down. The tests enter the scene first and then bring up
 * an island with ManageIsland. Island records come from the shared PlayerIsland store, which some
 * tests edit to reach states the sample world does not start with. Refused replies are set up by
 * overriding ExtraReplies.
 */
#include "IslandFixture.h"

#include "core/TermLookup.h"
#include "island/IslandDesignWindow.h"

#include "core/GameCommon.h"
#include "core/GameTimer.h"
#include "player/PlayerAlertStores.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"

#include "engine/ui/Graphic.h"

namespace islandtest {
namespace {

using Norvik::TermLookup;
using Norvik::Player::PlayerIsland;

Norvik::DialogConfirm* Dialog() { return Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>(); }


struct ButtonsCase {
    const char* name;
    std::int64_t uid;
    // The first four flags are compared with button visibility, but governor is compared with
    // whether the hero button is interactable.
    bool visit, sell, developeUp, abandon, governor;
    const char* value;   // island value text; null: anything but "???"
};

class IslandInfoWindowTest : public IslandSceneTest {
protected:
    // Returns at once when uid is already managed, because pressing the selected cell again would
    // lead back to the world view. From the map it taps the marker, otherwise it presses the
    // owned-list cell. A failed ASSERT leaves only this helper, so the calling test carries on
    // after it.
    void ManageIsland(std::int64_t uid) {
        if (Scene()->ViewMode() == ViewModeKind::Manage && SelectedUid() == uid) return;
        if (Scene()->ViewMode() == ViewModeKind::World) {
            ASSERT_TRUE(TapMarker(uid));
        } else {
            auto* cell = Own().FindOne(uid);
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(Press(cell->View()->m_button.Get()));
            // 1.2 seconds at 60 frames a second is 72 frames, which gives the switch between two
            // islands time to run before the settled check.
            PumpFor(1.2);
        }
        ASSERT_TRUE(PumpSettled());
        ASSERT_EQ(Info().GetId(), uid);
    }
    // The index counts from zero, so the gauge called 4 further down is GaugeTimer(3).
    engine::Text* GaugeTimer(size_t gauge) { return Info().GetView()->m_gauges[gauge].timer.Get(); }
};

TEST_F(IslandInfoWindowTest, ActionsFollowTheIslandStatus) {
    const ButtonsCase cases[] = {
        {"colonised and governed", 101, true, true, false, false, true, nullptr},
        {"being colonised", 102, false, false, true, true, false, "???"},
        {"colonised without governor", 103, true, true, false, false, true, nullptr},
    };
    EnterIslandScene();
    // All cases share one scene: 101 is reached from the map, and the later ones through the owned
    // list because the manage view is then open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManageIsland(c.uid);
        auto* view = Info().GetView();
        EXPECT_EQ(view->BtnVisitOne()->IsVisible(), c.visit);
        EXPECT_EQ(view->BtnSellOne()->IsVisible(), c.sell);
        EXPECT_EQ(view->BtnDevelopeUpOne()->IsVisible(), c.developeUp);
        EXPECT_EQ(view->BtnDevelopeAbandonOne()->IsVisible(), c.abandon);
        if (c.abandon) {
            EXPECT_TRUE(view->BtnDevelopeAbandonOne()->Button()->interactable());
        }
        EXPECT_EQ(view->BtnHero()->interactable(), c.governor);
        const auto& value = view->m_effects[0].number->text();
        if (c.value) {
            EXPECT_EQ(value, c.value);
        } else {
            EXPECT_NE(value, "???");
        }
    }
    // The colonising island's banner counts its steps against ten; a finished one names itself and keeps
    // the fill it had.
    ManageIsland(102);
    // Held by reference, so the checks after each later ManageIsland call read the same banner
    // again.
    auto& progress = Manage().m_islandDesign->m_view->m_progress;
    // Island 102 has a cur_size of 4 and a max_size of 8, so "4/10" and a fill of 0.4 show that
    // the banner divides by ten steps and not by the island's size.
    EXPECT_EQ(progress.label->text(), "4/10");
    EXPECT_FLOAT_EQ(progress.gage->fillAmount(), 0.4f);
    Manage().m_islandDesign->DevelopeProgress(true, 10, 10);
    EXPECT_EQ(progress.label->text(), TermLookup::GetValue("toast_colonize_result"));
    EXPECT_FLOAT_EQ(progress.gage->fillAmount(), 0.4f);
    ManageIsland(101);
    EXPECT_FALSE(progress.root->activeSelf());

    // Ten steps done: the colonisation can no longer be given up.
    auto colonising = PlayerIsland::Instance().GetInfoOrNullById(102);
    colonising->cur_size = 10;
    PlayerIsland::Instance().UpdateInfo(colonising, true);
    // Island 101 is managed at this point, so this is a real switch and the window is filled again
    // from the edited record.
    ManageIsland(102);
    // The status is still "O", so the button stays visible; the ten finished steps only make it
    // not interactable.
    EXPECT_TRUE(Info().GetView()->BtnDevelopeAbandonOne()->IsVisible());
    EXPECT_FALSE(Info().GetView()->BtnDevelopeAbandonOne()->Button()->interactable());
    EXPECT_EQ(progress.label->text(), TermLookup::GetValue("toast_colonize_result"));
}

// Answers the three cost queries with 9101 in place of the sample replies, so each one is refused.
class IslandCostRefusedTest : public IslandInfoWindowTest {
protected:
    std::string ExtraReplies() const override {
        return R"({"IslandCost_Sell": {"status": 9101}, "IslandCost_GiveupDevelopment": {"status": 9101},
                   "IslandCost_Development": {"status": 9101}})";
    }
};

struct RefusalCase {
    const char* name;
    std::int64_t uid;
    // A pointer to the view's getter rather than to a button, so the button is looked up only
    // after ManageIsland has brought up the island of that case.
    Norvik::UIButtonOne* (Norvik::Island::IslandInfoWindowView::*button)() const;
    // The logged line ends with the status the server answered, hence 9101 here and 100 for
    // requests that succeed.
    const char* request;
};

TEST_F(IslandCostRefusedTest, ARefusedCostQueryOpensNothingAndChangesNothing) {
    using View = Norvik::Island::IslandInfoWindowView;
    const RefusalCase cases[] = {
        {"sell", 101, &View::BtnSellOne, "query IslandCost_Sell 9101"},
        {"abandon", 102, &View::BtnDevelopeAbandonOne, "query IslandCost_GiveupDevelopment 9101"},
        {"colonise", 102, &View::BtnDevelopeUpOne, "query IslandCost_Development 9101"},
    };
    EnterIslandScene();
    // Read once the term table has loaded: before, every status reads as the missing-term fallback.
    const std::string refusal = Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(9101));
    EXPECT_EQ(refusal, Norvik::TermLookup::GetValue("toast_please_reconnect"));
    // Without this check the toast comparison could pass with both sides reading the missing-term
    // fallback.
    EXPECT_NE(refusal, Norvik::TermLookup::kMissing);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the last case 102 is still managed from the one before, so this returns at once and
        // the press goes to a window that has already met a refusal.
        ManageIsland(c.uid);
        ASSERT_TRUE(Press((Info().GetView()->*c.button)()));
        ASSERT_TRUE(Pump([&] { return Requested(c.request) && Settled(); }));
        EXPECT_TRUE(ToastShown(refusal));
        // The sell window may not have been created at all, so null counts as not shown.
        EXPECT_TRUE(Info().GetSellWindow() == nullptr || !Info().GetSellWindow()->IsShow());
        EXPECT_EQ(PlayerIsland::Instance().Count(), 4);
        EXPECT_EQ(Scene()->ViewMode(), ViewModeKind::Manage);
        EXPECT_EQ(SelectedUid(), c.uid);
        const auto methods = GraphQLMethods();
        // The log is read from its start, so this also covers the earlier cases: no refused query
        // may be followed by an island mutation.
        EXPECT_EQ(std::count_if(methods.begin(), methods.end(), [](const std::string& m) { return m.starts_with("mutation Island"); }), 0);
    }
}

TEST_F(IslandInfoWindowTest, HarvestAsksFirstThenListsTheReclaimAndEmptiesTheStocks) {
    EnterIslandScene();
    ManageIsland(101);
    auto* harvest = Info().GetView()->BtnHarvestOne();
    // Both stocks of 101 start at 4000 against a minimum of 1000, so the harvest is ready.
    ASSERT_TRUE(harvest->Button()->interactable());
    ASSERT_TRUE(Press(harvest));
    auto* dialog = Dialog();
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    EXPECT_EQ(dialog->GetViewMode(), Norvik::ViewMode::ConfirmNote);
    EXPECT_EQ(dialog->GetNoteLabel()->text(), TermLookup::GetValue("popup_collect_resource"));
    EXPECT_FALSE(Requested("mutation Island_TakeResourceAll 100"));
    World().Step(2);
    // A tap where the player sees OK reaches it: the shared dialog lies over the island's windows.
    ASSERT_TRUE(engine::testing::Tap(World(), dialog->GetBtnOk()->gameObject()));
    // The same dialog shows the question and then the result, so IsShow alone could not tell them
    // apart. Waiting for the logged mutation as well makes sure the second showing is meant.
    ASSERT_TRUE(Pump([&] { return Requested("mutation Island_TakeResourceAll 100") && Settled() && dialog->IsShow(); }));

    // The reply held gold and the second element only: two tiles, gold first.
    EXPECT_EQ(dialog->GetViewMode(), Norvik::ViewMode::ConfirmReclaim);
    std::vector<Norvik::DialogConfirmOne*> tiles;
    for (auto* tile : dialog->TilesUnder(dialog->Content())) {
        // Inactive tiles under the content are skipped, so only those the player sees are counted.
        if (tile->gameObject().activeSelf()) tiles.push_back(tile);
    }
    ASSERT_EQ(tiles.size(), 2u);
    auto reads = [](Norvik::DialogConfirmOne* tile, const std::string& text) {
        for (auto* label : tile->gameObject().GetComponentsInChildren<engine::Text>(true)) {
            if (label->text() == text) return true;
        }
        return false;
    };
    EXPECT_TRUE(reads(tiles[0], "1,500"));
    // The sample item table has no row for the elements, so the second tile shows no amount of its own.
    EXPECT_FALSE(reads(tiles[1], "1,500"));
    auto island = PlayerIsland::Instance().GetInfoOrNullById(101);
    EXPECT_EQ(island->b_0_take_cur, 0);
    EXPECT_EQ(island->b_1_take_cur, 0);
    EXPECT_FALSE(Norvik::Player::PlayerAlertIsland::Instance().IsOn(101, Norvik::Player::PlayerAlertItemKind::Island_FullResouces));
}

TEST_F(IslandInfoWindowTest, HarvestBeforeTheStocksAreReadyOnlyTellsSo) {
    EnterIslandScene();
    auto island = PlayerIsland::Instance().GetInfoOrNullById(101);
    // Far below the minimum, so the game timer cannot make it ready while the view zooms in.
    island->b_1_take_min = 9000;
    PlayerIsland::Instance().UpdateInfo(island, true);
    ManageIsland(101);
    // The other stock is still above its minimum; one stock below its own is enough to disable the
    // harvest.
    EXPECT_FALSE(Info().GetView()->BtnHarvestOne()->Button()->interactable());
    // The tutorial presses it from code whatever its state.
    Info().OnClick_HarvestResource();
    EXPECT_TRUE(ToastShown(TermLookup::GetValue("toast_resource_notenough")));
    EXPECT_FALSE(Dialog()->IsShow());
}

TEST_F(IslandInfoWindowTest, GaugesCountDownToFullOnTheGameClock) {
    EnterIslandScene();
    auto* timer = World().FindObjectOfType<Norvik::GameTimer>();
    ASSERT_NE(timer, nullptr);
    // Production held still first, so the countdown can be read exactly.
    timer->Pause = true;
    auto island = PlayerIsland::Instance().GetInfoOrNullById(101);
    // Production may have added to the stock while the scene opened, so it is set back to 4000
    // once the timer is held.
    island->b_0_take_cur = 4000;
    ManageIsland(101);
    // Gauge 4 is the city hall's stock: 6 s of production left.
    EXPECT_TRUE(Pump([&] { return GaugeTimer(3)->text() == "00:00:06"; }, std::chrono::seconds(5)));
    // Written to the record without UpdateInfo, so the open window has to pick up the amount by
    // itself. With a maximum of 10000, 6000 missing read as 6 seconds, so 5000 missing must read
    // as 5.
    island->b_0_take_cur = 5000;
    EXPECT_TRUE(Pump([&] { return GaugeTimer(3)->text() == "00:00:05"; }, std::chrono::seconds(5)));
    timer->Pause = false;
    EXPECT_TRUE(Pump([&] { return GaugeTimer(3)->text() == "FULL"; }, std::chrono::seconds(5)));
    EXPECT_EQ(GaugeTimer(3)->color(), engine::Color(1, 0, 0, 1));
    // The refinery's stocks have no cap on this island: no countdown, no fill.
    EXPECT_EQ(GaugeTimer(0)->text(), "");
    EXPECT_FALSE(Info().GetView()->m_gauges[0].gage->gameObject().activeSelf());
}

} // namespace
} // namespace islandtest
