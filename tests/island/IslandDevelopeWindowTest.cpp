/*
 * Runs the colonisation window against the test server: a taken island grows step by step through
 * the OK button, and the view, the island records and the server's call log are checked once the
 * answers are in. The window is opened in a fixed order, with the island selected first, its cost
 * queried next and the window shown only when that cost is in hand. Colours on the cost rows come
 * from the local empire record, while the success of a step is decided by the server's answer.
 */
#include "IslandWorld.h"

#include "island/IslandDevelopeWindow.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerSelect.h"

namespace islandtest {
namespace {

using Norvik::Island::IslandDevelopeWindow;
using Norvik::Player::PlayerIslandStatus;
using Norvik::Player::PlayerSelect;

// Plays the part of the window's opener and counts how often the window reports that it has
// closed.
class IslandDevelopeWindowTest : public IslandWorldTest {
protected:
    // Opens the window the way the island detail window does: cost query, `SetInfo`, `OnClosed`, `Show`.
    IslandDevelopeWindow* OpenFor(std::int64_t islandId) {
        // The selection must be in place before OK is pressed, because a step is asked for the
        // selected island; the refusal test relies on this to redirect a step.
        PlayerSelect::Instance().Island.SetValue(Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(islandId));
        auto* window = Open<IslandDevelopeWindow>(IslandDevelopeWindow::kPrefabAddress);
        if (!window) return nullptr;
        std::optional<Norvik::Network::IslandCostDevelopment> cost;
        bool refused = false;
        auto query = std::make_shared<Norvik::Network::HttpAction_Island_CostDevelopment>(window, islandId);
        query->OnCompleted(
            [&cost](const Norvik::Network::HttpResponse& response) {
                // The pointer form of `any_cast` gives null for another type, so an answer that
                // carries no cost leaves `cost` empty.
                if (const auto* extra = std::any_cast<Norvik::Network::HttpAction_Island_CostDevelopment::Extra>(&response.extra))
                    cost = extra->cost;
            },
            [&refused](Norvik::Network::HttpStatusCode) { refused = true; });
        query->RequestAsync();
        // A refusal ends the wait at once instead of letting it run out. Both outcomes return null
        // before the window has received a cost or been shown.
        if (!Settle([&] { return cost.has_value() || refused; }) || !cost) return nullptr;
        window->SetInfo(*cost);
        window->OnClosed = [this] { ++closedCalls; };
        window->Show({}, false);
        World().Step(2);
        return window;
    }
    // Signs in, takes an island for colonising and opens the window for it; null when a step fails.
    IslandDevelopeWindow* OpenForATakenIsland(std::int64_t& id) {
        SignIn();
        auto& owner = Canvas().AddComponent<MapStandIn>();
        // Written even when the window fails to open afterwards; 0 means that no island could be
        // taken.
        id = TakeIsland(owner);
        return id ? OpenFor(id) : nullptr;
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
    // A missing label gives the clear colour, which is never equal to red.
    static engine::Color Color(const engine::Ref<engine::Text>& t) { return t ? t->color() : engine::Color::Clear(); }
    static constexpr engine::Color kRed{1, 0, 0, 1};
    int closedCalls = 0;
};

// The text number is one above the size already reached: size 0 shows text 01 and size 9 shows
// text 10. Size 10 is complete and takes the result text. Sizes outside 0 to 10 have no text and
// give the number followed by a space.
TEST_F(IslandDevelopeWindowTest, StepTextsFollowTheColonisationSize) {
    Norvik::InfoTermTable::SetTerms({{"popup_msg_colonize_01", "first"}, {"popup_msg_colonize_10", "tenth"}, {"toast_colonize_result", "done"}});
    struct Case {
        const char* name;
        int curSize;
        const char* expected;
    } cases[] = {{"start", 0, "first"}, {"last step", 9, "tenth"}, {"complete", 10, "done"}, {"beyond", 12, "12 "}, {"negative", -1, "-1 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IslandDevelopeWindow::GetMessageByDevelopePercent(c.curSize), c.expected);
    }
}

TEST_F(IslandDevelopeWindowTest, TenStepsThroughOkColoniseTheIslandAndTheLastClosesTheWindow) {
    SignIn();
    auto& map = Canvas().AddComponent<MapStandIn>();
    Norvik::Island::IslandWorldWindowLink::Set(&map);
    Norvik::Island::IslandOwnWindowLink::Set(&map);
    const std::int64_t id = TakeIsland(map);
    ASSERT_NE(id, 0);
    auto* window = OpenFor(id);
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    EXPECT_EQ(Text(view.m_subTitle), "popup_msg_colonize_01");
    EXPECT_EQ(Text(view.m_gold), "1,200");
    EXPECT_NE(Color(view.m_gold), kRed);
    EXPECT_EQ(Text(view.m_elements[1]->needNumber), "400");
    EXPECT_EQ(Color(view.m_elements[1]->needNumber), kRed) << "200 of the second ore held, 400 needed";
    EXPECT_EQ(Text(view.m_elements[1]->ownNumber), "200");

    // Short of gold the number turns red, and OK still goes to the server.
    Norvik::Player::PlayerEmpire::Instance()->GetInfo()->gold = 100;
    // The gold was written straight into the record, so the view is told to redraw before its
    // colour is read.
    window->UpdateView();
    EXPECT_EQ(Color(view.m_gold), kRed);
    EXPECT_TRUE(view.m_btnOk->Button()->interactable());

    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Press(view.m_btnOk.Get()));
        // Waiting for the size to reach `step` pairs each press with its answer, which is why the
        // call log must show exactly ten steps at the end.
        ASSERT_TRUE(Settle([&] { return Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(id)->cur_size == step; }));
        // The size is now 1, so the text moves on to number 02.
        if (step == 1) {
            EXPECT_EQ(Text(view.m_subTitle), "popup_msg_colonize_02");
        }
        if (step < 10) {
            EXPECT_TRUE(window->gameObject().activeSelf());
        }
    }
    // The window may still be closing when the last answer arrives, so its disappearance is waited
    // for.
    EXPECT_TRUE(Pump([&] { return !window->gameObject().activeSelf(); }));
    EXPECT_EQ(Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(id)->status, PlayerIslandStatus::Normal);
    EXPECT_TRUE(Toasted("toast_colonize_result"));
    // The map hears of the island once, when it is finished, and not after the nine steps before
    // that.
    EXPECT_EQ(map.refreshed, std::vector<std::int64_t>{id});
    EXPECT_EQ(map.reloads, 1);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(window->Cost().has_value()) << "the next opener must hand a new cost";
    EXPECT_EQ(CountMethod("mutation Island_ProgressDevelopment 100"), 10);
}

TEST_F(IslandDevelopeWindowTest, EveryCostRowShowsTheCostRedOnlyWhileLessIsHeld) {
    std::int64_t id = 0;
    auto* window = OpenForATakenIsland(id);
    ASSERT_NE(window, nullptr);
    auto& view = *window->GetView();
    auto& empire = *Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    // The sample cost: 5 action points, 1,200 gold, 800 mineral, 10, 400 and 0 of the three ores.
    struct Row {
        const char* name;
        // Points at a stock field of the empire record, so the loop can set and vary any row's
        // stock without a branch for each kind.
        int Norvik::Player::PlayerEmpireInfo::*held;
        engine::Text* number;   // the cost
        // Null for action points, gold and mineral, whose rows are checked by their cost alone.
        engine::Text* own;      // what is held, for the ores
    };
    const Row rows[] = {
        {"action points", &Norvik::Player::PlayerEmpireInfo::a_point, view.m_aPoint.Get(), nullptr},
        {"gold", &Norvik::Player::PlayerEmpireInfo::gold, view.m_gold.Get(), nullptr},
        {"mineral", &Norvik::Player::PlayerEmpireInfo::mineral, view.m_mineral.Get(), nullptr},
        {"first ore", &Norvik::Player::PlayerEmpireInfo::element1, view.m_elements[0]->needNumber.Get(), view.m_elements[0]->ownNumber.Get()},
        {"second ore", &Norvik::Player::PlayerEmpireInfo::element2, view.m_elements[1]->needNumber.Get(), view.m_elements[1]->ownNumber.Get()},
        {"third ore", &Norvik::Player::PlayerEmpireInfo::element3, view.m_elements[2]->needNumber.Get(), view.m_elements[2]->ownNumber.Get()},
    };
    struct Case {
        // An index into `rows`, so reordering that table changes what the cases test.
        size_t row;
        int held;
        const char* cost;
        const char* own;
        bool red;
    };
    // Rows with a cost are tried just short of it, exactly at it and above it: 9 of the first ore
    // against 10 is red, 10 is not. The third ore costs 0, so holding 0 is already enough and it
    // has no short case.
    const Case cases[] = {
        {0, 4, "5", nullptr, true},           {0, 5, "5", nullptr, false},          {0, 6, "5", nullptr, false},
        {1, 1199, "1,200", nullptr, true},    {1, 1200, "1,200", nullptr, false},   {1, 1201, "1,200", nullptr, false},
        {2, 799, "800", nullptr, true},       {2, 800, "800", nullptr, false},      {2, 50'000, "800", nullptr, false},
        {3, 9, "10", "9", true},              {3, 10, "10", "10", false},           {3, 12'345, "10", "12,345", false},
        {4, 399, "400", "399", true},         {4, 400, "400", "400", false},        {4, 401, "400", "401", false},
        {5, 0, "0", "0", false},              {5, 7, "0", "7", false},
    };
    const engine::Color red{1, 0, 0, 1};
    for (const auto& c : cases) {
        const Row& row = rows[c.row];
        SCOPED_TRACE(::testing::Message() << row.name << " with " << c.held << " held");
        ASSERT_TRUE(row.number);
        // Plenty of everything else, so only this row can be short.
        for (const auto& other : rows) empire.*other.held = 1'000'000;
        // Must come after the loop that fills the stocks, or the amount under test would be
        // overwritten with the million.
        empire.*row.held = c.held;
        window->UpdateView();
        EXPECT_EQ(row.number->text(), c.cost);
        EXPECT_EQ(row.number->color() == red, c.red) << "the cost's colour";
        if (c.own) {
            ASSERT_TRUE(row.own);
            EXPECT_EQ(row.own->text(), c.own);
        }
        for (const auto& other : rows) {
            // Compares addresses, so exactly the row under test is left out.
            if (&other == &row) continue;
            EXPECT_NE(other.number->color(), red) << other.name << " is held in plenty";
        }
    }
}

TEST_F(IslandDevelopeWindowTest, ARefusedStepLeavesTheIslandAndTheWindowAsTheyWere) {
    std::int64_t id = 0;
    auto* window = OpenForATakenIsland(id);
    ASSERT_NE(window, nullptr);
    // An island the server does not know: the step is refused.
    auto stranger = std::make_shared<Norvik::Player::PlayerIslandInfo>(*Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(id));
    // Changes a copy, so the taken island's own record stays as it is. Starting from size 3 makes
    // both a reset to 0 and an unwanted step to 4 visible.
    stranger->uid = 42;
    stranger->cur_size = 3;
    Norvik::Player::PlayerIsland::Instance().AddInfo(stranger);
    PlayerSelect::Instance().Island.SetValue(stranger);
    ASSERT_TRUE(Press(window->GetView()->m_btnOk.Get()));
    // The island does not change on a refusal, so the call log is what tells that the answer has
    // come.
    ASSERT_TRUE(Settle([&] { return CountMethod("mutation Island_ProgressDevelopment 2501") == 1; }));
    EXPECT_EQ(Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(42)->cur_size, 3);
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(Norvik::Network::ToStatus(2501))));
}

TEST_F(IslandDevelopeWindowTest, ARefusedCostQueryGivesTheOpenerNothingToShow) {
    // The server that refuses the cost query is started before sign-in, so the whole session runs
    // against it.
    StartServer(WorldWith({"IslandCost_Development"}));
    SignIn();
    auto& owner = Canvas().AddComponent<MapStandIn>();
    const std::int64_t id = TakeIsland(owner);
    ASSERT_NE(id, 0);
    // The window object is created before the query, but without a cost `OpenFor` returns ahead of
    // `SetInfo` and `Show`.
    EXPECT_EQ(OpenFor(id), nullptr);
    EXPECT_EQ(CountMethod("query IslandCost_Development 2500"), 1) << ::testing::PrintToString(GraphQLMethods());
    EXPECT_EQ(Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(id)->cur_size, 0);
}

} // namespace
} // namespace islandtest
