/*
 * Drives the ranking window from the profile against a running world and checks what its rows
 * show. The test plants known figures in the signed-in empire, opens the window by its button, and
 * waits for the ranking request and then for three visible rows before reading any text. The
 * listed rows are compared with a table, the player's own row with the planted figures.
 */
#include "LobbyWindowFixture.h"

#include "lobby/MyInfoRankWindow.h"

#include "core/HelperColor.h"
#include "core/TermLookup.h"
#include "player/PlayerEmpire.h"

#include "engine/ui/Graphic.h"

namespace lobwintest {
namespace {

using namespace Norvik::Lobby;
using Norvik::HelperColor;

class MyInfoRankWindowTest : public LobbyWindowTest {};

TEST_F(MyInfoRankWindowTest, ListsTheRankingUnderTheOwnRow) {
    SignInToLobby();
    auto* empire = Norvik::Player::PlayerEmpire::Instance();
    // The figures go into a copy that UpdateInfo then hands over, so the info object in force is
    // not altered in place.
    auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>(*empire->GetInfo());
    info->war_score = 17;
    info->worth = 4321;
    // A rank of 0 means no rank: the own row must show it as "-", not as "0".
    info->rank = 0;
    empire->UpdateInfo(info, true);
    auto* holder = OpenProfile();
    ASSERT_TRUE(holder);
    auto* window = holder->InfoWindow()->m_totalRank.Get();
    // Taken before the tap, so that AwaitCall waits for a new request and not for an earlier one.
    const auto before = CountOf("query RankList_ByCount 100");
    ASSERT_TRUE(TapName(holder->InfoWindow()->gameObject(), "BtnTotalRank"));
    ASSERT_TRUE(AwaitCall("query RankList_ByCount 100", before));
    ASSERT_TRUE(Pump([&] { return Shown(window) && window->GetAllOnes(false).size() == 3; }, 5s));
    Frames(10);

    const auto rows = window->GetAllOnes(false);
    struct Case {
        std::string rank, name, victory, score, colour;
    };
    const Case cases[] = {
        {"1", "Halvard", "40", "9100", "#B5B6C9"},
        {"2", "Sigrun", "22", "7400", "#A8A9C0"},
        {"-", "Unranked", "0", "0", "#B5B6C9"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto& row = rows[i]->gameObject();
        EXPECT_EQ(TextOf(row, "Rank"), cases[i].rank);
        EXPECT_EQ(TextOf(row, "Name"), cases[i].name);
        EXPECT_EQ(TextOf(row, "Victory"), cases[i].victory);
        EXPECT_EQ(TextOf(row, "Score"), cases[i].score);
        EXPECT_EQ(rows[i]->m_view->m_background->color(), HelperColor::Make(cases[i].colour, 1.0f));
    }
    // The own row shows the empire's war score and worth in the same columns.
    auto& own = window->m_myRank->gameObject();
    EXPECT_EQ(TextOf(own, "Name"), info->name);
    EXPECT_EQ(TextOf(own, "Rank"), "-");
    EXPECT_EQ(TextOf(own, "Victory"), "17");
    EXPECT_EQ(TextOf(own, "Score"), "4321");
    const std::string lastUpdate = TextOf(window->gameObject(), "LastUpdate");
    // The label may hold more than the update text, so it is searched rather than compared whole.
    EXPECT_NE(lastUpdate.find(MyInfoRankWindow::GetLastUpdate()), std::string::npos) << lastUpdate;
    EXPECT_EQ(MyInfoRankWindow::GetLastUpdate().size(), 10u);
}

} // namespace
} // namespace lobwintest
