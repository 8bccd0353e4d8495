// The result panels on their own, in the signed-in lobby: the experience steps of a hero, the summary's
// count figures, the reward card pages and the empire copy of each war kind.
#include "WarModeFixture.h"

#include "war/WarBattleExp.h"
#include "war/WarBattleResultWindow.h"
#include "war/WarBattleReward.h"
#include "war/WarBattleSummary.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerWarBattle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace wartest {

using namespace Norvik::War;
using Norvik::Player::PlayerWarBattleResult;
using Norvik::Player::PlayerWarBattleResultFleet;
using Norvik::Player::PlayerWarKind;

// Feeds hand-built results straight to the result panels, so no battle has to be fought first.
// SetUp signs in and waits out the scene change, and Built relies on that because it hangs a new
// window under the lobby's main scene. The summary and reward tests drive panels of such a window,
// while the experience and empire tests call static functions that work on the signed-in player's
// data. The cases of a table share one window or one player store, so state carries over from one
// case to the next.
class WarBattleResultPanelsTest : public WarModeTest {
protected:
    void SetUp() override {
        WarModeTest::SetUp();
        SignInToLobby();
        // Built dereferences the lobby scene without a null check, so the change to it has to be
        // over before a test body runs.
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
    }
    // A result window of its own, under the lobby.
    WarBattleResultWindow& Built() {
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        auto& root = WarBattleResultWindow::Build(*lobby->gameObject().scene(), &lobby->gameObject());
        root.SetActive(true);
        return *root.GetComponent<WarBattleResultWindow>();
    }
};

TEST_F(WarBattleResultPanelsTest, HeroExperienceRunsLevelByLevel) {
    // The sample heroes: 9001 at level 1 with 0, 9002 at level 12 with 6,900 (level rows up to 30).
    struct Case {
        // The exp here is the hero's total after the battle, not the gain: 9002 goes from 6,900 to
        // 7,900. An expected step reads level, total reached, start and end inside the level, and
        // the level's width. Level 12 is 1,200 wide and begins at 6,600, so the hero starts 300
        // in, fills it at 7,800 and has 100 left for level 13.
        const char* name;
        std::int64_t uid;
        std::int64_t exp;
        std::vector<WarReportHeroExp> expected;
    };
    const std::vector<Case> cases = {
        {"no gain", 9001, 0, {{1, 0, 0, 0, 100}}},
        {"part of a level", 9001, 60, {{1, 60, 0, 60, 100}}},
        {"two levels", 9001, 350, {{1, 100, 0, 100, 100}, {2, 300, 0, 200, 200}, {3, 350, 0, 50, 300}}},
        {"from inside a level", 9002, 7900, {{12, 7800, 300, 1200, 1200}, {13, 7900, 0, 100, 1300}}},
        {"unknown hero", 12345, 500, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WarReportFleet::GetHeroExpList({c.uid, 0, c.exp}), c.expected) << c.name;
    // Past the last level row the steps stop there.
    const auto capped = WarReportFleet::GetHeroExpList({9002, 0, 1000000});
    // Levels 12 to 30 make 19 steps. The assert also keeps back() off an empty list. Level 30
    // begins at 43,500 and is 3,000 wide, so the last total is 46,500 and the rest of the million
    // is dropped.
    ASSERT_EQ(capped.size(), 19u);
    EXPECT_EQ(capped.back(), (WarReportHeroExp{30, 46500, 0, 3000, 3000}));
}

TEST_F(WarBattleResultPanelsTest, SummaryCountsFromStartToResult) {
    auto& window = Built();
    auto& info = *window.m_infoWindow;
    struct Case {
        int start, remain;
        float f;
        const char* initial;
        const char* number;
        const char* percent;
        float gauge;
    };
    // Halves of a ship go to the even count; the share destroyed is cut to whole percent.
    const std::vector<Case> cases = {
        {10, 5, 0.5f, "10 / 10", "8 / 10", "25%", 0.75f},   // 7.5 ships
        {10, 7, 0.5f, "10 / 10", "8 / 10", "15%", 0.85f},   // 8.5 ships
        {10, 10, 0.7f, "10 / 10", "10 / 10", "0%", 1.0f},   // nothing lost
        {12, 0, 1.0f, "12 / 12", "0 / 12", "100%", 0.0f},   // everything lost
        {2000, 1000, 1.0f, "2,000 / 2,000", "1,000 / 2,000", "50%", 0.5f},
        {0, 0, 1.0f, "0 / 0", "0 / 0", "0%", 1.0f},         // no fleets: both shares 0
    };
    for (const auto& c : cases) {
        PlayerWarBattleResult result;
        result.fleet.emplace();
        PlayerWarBattleResultFleet fleet;
        fleet.start_upkeep = c.start;
        fleet.remain_upkeep = c.remain;
        // With a start of 0 the fleet record is present but its list stays empty, which is the
        // no-fleets case.
        if (c.start > 0) result.fleet->my_fleets.push_back(fleet);
        info.SetUp(result);
        auto& row = *info.m_myOne;
        // Before any factor is set, the row stands at the full starting count with nothing
        // destroyed.
        EXPECT_EQ(TextOf(row.m_view->m_shipLeftNumber), c.initial);
        EXPECT_EQ(TextOf(row.m_view->m_shipDestroyPercent), "0%");
        row.SetFactor(c.f);
        EXPECT_EQ(TextOf(row.m_view->m_shipLeftNumber), c.number) << c.start << "/" << c.remain;
        EXPECT_EQ(TextOf(row.m_view->m_shipDestroyPercent), c.percent) << c.start << "/" << c.remain;
        if (c.start > 0) { EXPECT_FLOAT_EQ(row.m_view->m_shipLeftGage->fillAmount(), c.gauge) << c.start << "/" << c.remain; }
    }
}

TEST_F(WarBattleResultPanelsTest, RewardCardsComeInPagesOfFive) {
    auto& window = Built();
    struct Case {
        int drops;
        std::vector<int> pages;
    };
    // Gold and mineral come first; then the drops.
    const std::vector<Case> cases = {{-2, {}}, {3, {5}}, {5, {5, 2}}};
    for (const auto& c : cases) {
        Norvik::Player::PlayerWarBattleReward reward;
        // A negative count leaves the resources at their defaults and adds no drops. No cards are
        // expected then, but the confirm button still has to appear and end the loop.
        if (c.drops < 0) reward.resources = Norvik::Player::PlayerWarBattleRewardResources{};
        else reward.resources = Norvik::Player::PlayerWarBattleRewardResources{.gold = 800, .mineral = 400, .element1 = 0};
        for (int i = 0; i < c.drops; ++i) reward.drop_list.push_back({1011, i + 1, false});
        auto& panel = *window.m_rewardWindow;
        auto& own = *panel.m_own;
        // The summary is opened again for each case because the last page's button closes it along
        // with the cards.
        window.m_infoWindow->Show({}, false);
        panel.Init();
        panel.SetUp(&reward);
        panel.Show({}, false);
        std::vector<int> pages;
        for (;;) {
            ASSERT_TRUE(Pump([&] { return own.m_okButton->gameObject().activeInHierarchy(); }));
            const auto cards = own.GetRewardArray(false);
            for (auto* card : cards) EXPECT_TRUE(card->IsFaceUp());
            if (!cards.empty()) {
                pages.push_back(static_cast<int>(cards.size()));
                // The grid takes as many columns as the page has cards, so a page stays on one
                // row.
                EXPECT_EQ(own.m_rewardOwn->constraintCount, static_cast<int>(cards.size()));
            }
            // Read before the click, since the click may turn the page and change the label.
            const bool last = TextOf(own.m_okBtnLabel) == Term("button_confirm");
            if (!last) { EXPECT_EQ(TextOf(own.m_okBtnLabel), Term("button_next")); }
            if (pages.size() == 1 && c.drops == 3) {
                EXPECT_EQ(TextOf(cards[0]->m_view->m_itemNumber), "800");
                EXPECT_EQ(TextOf(cards[2]->m_view->m_itemName), "Egg");
            }
            ASSERT_TRUE(engine::testing::Click(*own.m_okButton.Get()));
            if (last) break;
        }
        EXPECT_EQ(pages, c.pages) << c.drops;
        // The last page's button closes the cards and the summary.
        EXPECT_TRUE(Pump([&] { return !panel.IsShow() && !window.m_infoWindow->IsShow(); }));
    }
}

TEST_F(WarBattleResultPanelsTest, EmpireCopyTakesTheElementsOnlyFromARaceTile) {
    PlayerWarBattleResult result;
    result.empire = Norvik::Player::PlayerWarBattleResultEmpire{.gold = 1, .mineral = 2, .element1 = 3, .element2 = 4, .element3 = 5,
                                                                 .a_point = 6, .max_planet = 7, .level = 10, .exp = 9, .max_ap = 10, .credit = 11};
    auto* empire = Norvik::Player::PlayerEmpire::Instance();
    // A copy of the values, taken before the first update, so later updates can't alter what the
    // elements are compared with.
    const auto before = *empire->GetInfo();
    // RaceTile has to come last: the store isn't reset between kinds, and once the elements are
    // overwritten the other kinds would no longer match the earlier values.
    for (auto kind : {PlayerWarKind::RaceRevenge, PlayerWarKind::Campaign, PlayerWarKind::RaceTile}) {
        WarBattleResultWindow::EmpireUpdate(kind, result);
        const auto& now = *empire->GetInfo();
        EXPECT_EQ(now.gold, 1);
        EXPECT_EQ(now.credit, 11);
        EXPECT_EQ(now.max_planet, 7);
        EXPECT_EQ(now.element1, kind == PlayerWarKind::RaceTile ? 3 : before.element1) << static_cast<int>(kind);
        EXPECT_EQ(now.element3, kind == PlayerWarKind::RaceTile ? 5 : before.element3) << static_cast<int>(kind);
    }
    // No empire record: nothing changes.
    const auto record = empire->GetInfo();
    WarBattleResultWindow::EmpireUpdate(PlayerWarKind::RaceTile, PlayerWarBattleResult{});
    EXPECT_EQ(empire->GetInfo(), record);
}

} // namespace wartest
