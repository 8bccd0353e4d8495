/*
 * Exercises the title chooser that opens from the profile: which title may be applied, what
 * applying sends, how new-title badges are cleared, and how progress is turned into a percentage.
 * Each test signs in, opens the window through OpenTitles, and finds a cell by its title type,
 * since the order of the cells is not relied on. A test that needs other progress has to start its
 * changed world before signing in. Badges live in a store shared by the profile and the cells, so
 * one touch must show in both.
 */
#include "StandinService.h"
#include "LobbyWindowFixture.h"

#include "lobby/MyInfoTitleWindow.h"

#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerTitle.h"
#include "ui/UIButtonOne.h"

#include "engine/fs/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace lobwintest {
namespace {

using namespace Norvik::Lobby;

class MyInfoTitleWindowTest : public LobbyWindowTest {
protected:
    // The sample world with its title progress replaced by `titleReply`.
    void StartWorldWithTitles(const std::string& titleReply) {
        // The copy lies in the test's own folder, so the shared sample world stays as it was.
        const std::filesystem::path world = m_dir / "world";
        std::filesystem::copy(standin::SampleWorldFolder(), world, std::filesystem::copy_options::recursive);
        // The text is pasted in as it stands, so `titleReply` must itself be a complete JSON
        // value.
        engine::fs::WriteAll(world / "replies" / "zz_titles.json", R"({"TitleInfoList": )" + titleReply + "}");
        StartServer(world);
    }

    // Returns null only when the profile does not open. The other checks are EXPECTs, because a
    // gtest ASSERT cannot be used in a method that returns a value, so the window may come back
    // after a failed wait. It waits for exactly two cells, so a world with another number of
    // titles would fail here.
    MyInfoTitleWindow* OpenTitles() {
        auto* holder = OpenProfile();
        if (!holder) return nullptr;
        const auto before = CountOf("query TitleInfoList 100");
        EXPECT_TRUE(TapName(holder->gameObject(), "BtnChangeTitle"));
        auto* window = holder->InfoWindow()->m_changeTitle.Get();
        EXPECT_TRUE(AwaitCall("query TitleInfoList 100", before));
        // The cells come from the pool, a few frames after the window has appeared.
        EXPECT_TRUE(Pump([&] { return Shown(window) && Cells(*window).size() == 2; }, 5s));
        Frames(10);
        return window;
    }

    static std::vector<MyInfoTitleOne*> Cells(MyInfoTitleWindow& window) {
        return window.gameObject().GetComponentsInChildren<MyInfoTitleOne>(false);
    }
    // Cells without info are passed over, and null comes back when no cell has the type, so check
    // the result before using it.
    static MyInfoTitleOne* CellOfType(MyInfoTitleWindow& window, int type) {
        for (auto* one : Cells(window))
            if (one->Info() && one->Info()->type == type) return one;
        return nullptr;
    }
    // A missing button counts as disabled, so a false result alone does not prove that the button
    // is there.
    static bool ApplyEnabled(MyInfoTitleWindow& window) {
        auto* apply = window.View().m_apply.Get();
        return apply && apply->Button()->interactable();
    }
};

TEST_F(MyInfoTitleWindowTest, ApplyIsOfferedOnlyForAnotherUnlockedTitleAndPutsItOnTheProfile) {
    SignInToLobby();
    auto* window = OpenTitles();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->m_infoCur);
    EXPECT_EQ(window->m_infoCur->type, 3) << "the title on show is the default one";

    struct Case {
        const char* name;
        int type;
        bool apply;
        bool currentRoot, completedRoot;
        std::string percent;
    };
    const Case cases[] = {
        // The title on show, its last rank complete: only the completed part, nothing to apply.
        {"shown title", 3, false, false, true, "100%"},
        // Rank 20 under way, so rank 10 is achieved: both parts, progress 3 of 7.
        {"another unlocked title", 5, true, true, true, "42%"},
    };
    // Both cases run on the same window and their order matters: the last one leaves title type 5
    // selected, and the apply step further down acts on that selection.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cell = CellOfType(*window, c.type);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(engine::testing::Tap(World(), cell->gameObject()));
        EXPECT_EQ(ApplyEnabled(*window), c.apply);
        EXPECT_EQ(window->View().m_currentRoot->activeSelf(), c.currentRoot);
        EXPECT_EQ(window->View().m_completedRoot->activeSelf(), c.completedRoot);
        EXPECT_EQ(TextOf(window->gameObject(), "Percent"), c.percent);
        EXPECT_TRUE(cell->m_fxSelected->activeSelf());
    }
    EXPECT_EQ(TextOf(window->gameObject(), "TitleName"), "Cadet");

    std::vector<int> shownTitles;
    // Every non-null info published from here on is recorded. The check below looks through the
    // whole list, so title 10 is found even if a later refresh publishes another one.
    auto sub = Norvik::Player::PlayerEmpire::Instance()->RxInfo().Subscribe([&](const Norvik::Player::PlayerEmpire::InfoPtr& info) {
        if (info) shownTitles.push_back(info->show_title);
    });
    const auto before = CountOf("mutation Title_SetDefault 100");
    // Both counts are taken before the tap, because the empire query may follow the mutation
    // before the first wait has ended.
    const auto refreshes = CountOf("query EmpireInfo 100");
    ASSERT_TRUE(engine::testing::Tap(World(), window->View().m_apply->gameObject()));
    ASSERT_TRUE(AwaitCall("mutation Title_SetDefault 100", before));
    ASSERT_TRUE(AwaitCall("query EmpireInfo 100", refreshes));
    Frames(40);
    // The rank sent is the one achieved (10), not the one under way (20).
    EXPECT_NE(std::find(shownTitles.begin(), shownTitles.end(), 10), shownTitles.end());
    // A successful apply also closes the chooser; the test does not close it itself.
    EXPECT_FALSE(Shown(window));
}

TEST_F(MyInfoTitleWindowTest, ATitleNotYetAchievedIsGreyAndCannotBeApplied) {
    // Type 5 has only rank 10 here, still at 3 of 7, so no lower rank is achieved that could be
    // applied. Type 3 is complete at 1 of 1 and serves for comparison. There are two entries
    // because OpenTitles waits for two cells.
    StartWorldWithTitles(R"({"title": [{"title_id": 10, "type": 5, "cur": 3, "goal": 7, "status": "N"},
                                        {"title_id": 101, "type": 3, "cur": 1, "goal": 1, "status": "C"}]})");
    SignInToLobby();
    auto* window = OpenTitles();
    ASSERT_TRUE(window);
    auto* locked = CellOfType(*window, 5);
    ASSERT_TRUE(locked);
    // The grey look is a material set on the frame; a normal title has none, which the next check
    // confirms on type 3.
    EXPECT_TRUE(locked->m_view->m_frame->material() != nullptr) << "a locked title is drawn grey";
    EXPECT_EQ(CellOfType(*window, 3)->m_view->m_frame->material(), nullptr);
    ASSERT_TRUE(engine::testing::Tap(World(), locked->gameObject()));
    EXPECT_FALSE(ApplyEnabled(*window));
    EXPECT_FALSE(window->View().m_completedRoot->activeSelf());
    EXPECT_EQ(TextOf(window->gameObject(), "CompletedText"), " ");
    const auto before = CountOf("mutation Title_SetDefault 100");
    // The tap must land on the button even though it is disabled; what counts is that no mutation
    // follows within the next frames.
    ASSERT_TRUE(engine::testing::Tap(World(), window->View().m_apply->gameObject()));
    Frames(10);
    EXPECT_EQ(CountOf("mutation Title_SetDefault 100"), before);
}

TEST_F(MyInfoTitleWindowTest, TouchingABadgedTitleClearsAndSavesItsBadge) {
    SignInToLobby();
    auto& badges = Norvik::Player::PlayerAlertTitle::Instance();
    badges.SetOn(101, 3, Norvik::Player::PlayerAlertItemKind::NewComplete, false);
    // The badge must be in storage before it is cleared. Otherwise the Load at the end would find
    // none even if the touch had saved nothing.
    badges.Save();
    auto* window = OpenTitles();
    ASSERT_TRUE(window);
    // The profile behind the chooser carries a badge of its own, which has to go out together with
    // the cell's.
    auto& profile = window->m_myInfo->gameObject();
    EXPECT_TRUE(engine::testing::FindByName(profile, "TitleNew")->activeSelf());
    auto* badged = CellOfType(*window, 3);
    ASSERT_TRUE(badged);
    EXPECT_TRUE(badged->m_view->m_new->activeSelf());
    EXPECT_FALSE(CellOfType(*window, 5)->m_view->m_new->activeSelf());

    ASSERT_TRUE(engine::testing::Tap(World(), badged->gameObject()));
    EXPECT_FALSE(badged->m_view->m_new->activeSelf());
    EXPECT_FALSE(engine::testing::FindByName(profile, "TitleNew")->activeSelf());
    // Read back from storage: the cleared badge was saved, although nothing was applied.
    badges.Load();
    EXPECT_FALSE(badges.IsOnCategory({3}));
    EXPECT_EQ(CountOf("mutation Title_SetDefault 100"), 0u);
}

TEST_F(MyInfoTitleWindowTest, ProgressIsAWholePercentWithinTheGoal) {
    SignInToLobby();
    auto* window = OpenTitles();
    ASSERT_TRUE(window);
    struct Case {
        const char* name;
        int cur, goal;
        std::string percent;
        bool fill;
    };
    // The percentage is cut, not rounded: 3 of 7 is 42.86 and reads 42%. 9 of 7 would be 128 and
    // is held at 100. A goal of zero or below gives 0% whatever the progress, so there is no
    // division by zero and no negative value.
    const Case cases[] = {
        {"three of seven", 3, 7, "42%", true},
        {"beyond the goal", 9, 7, "100%", true},
        {"nothing yet", 0, 7, "0%", false},
        {"no goal", 3, 0, "0%", false},
        {"negative goal", 3, -2, "0%", false},
    };
    auto* fill = window->View().m_progress->fillRect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called directly on the view, so the odd pairs need no server reply. Each case overwrites
        // the one before, and the fill must go off again after having been on.
        window->View().SetProgress(c.cur, c.goal);
        EXPECT_EQ(TextOf(window->gameObject(), "Percent"), c.percent);
        EXPECT_EQ(fill->gameObject().activeSelf(), c.fill);
    }
}

} // namespace
} // namespace lobwintest
