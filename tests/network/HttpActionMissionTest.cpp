/*
 * Runs the claim and list calls of the daily, weekly, commander and main missions against canned
 * replies, then checks the mission stores, the empire's amounts and the tiles handed back. The
 * fixture's SetUp loads six table rows and brings four missions to status "C", the state from
 * which the claims below start. A test builds a call, passes it to Run with the reply text, and
 * reads the outcome through Find, which hides which of the four stores holds an id. The stores are
 * shared singletons, so tests that loop over cases reset what an earlier case may have changed.
 */
#include "network/actions/HttpActionMission.h"

#include "CallFixture.h"
#include "player/TableFixture.h"

#include "data/MissionTables.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"
#include "ui/DialogConfirmItem.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerMissionCommander;
using Norvik::Player::PlayerMissionDay;
using Norvik::Player::PlayerMissionInfo;
using Norvik::Player::PlayerMissionMain;
using Norvik::Player::PlayerMissionWeekly;
using Tiles = Norvik::Player::PlayerRewardUtil::Tiles;

namespace {

// Item tiles as (id, count), heroes as (-picture id, 0), gremlins as (-uid, 1).
std::vector<std::pair<int, int>> Entries(const Tiles& tiles) {
    // Keeps the order of the tiles, so callers can compare order as well as content. The sign
    // keeps the kinds apart: item 501 with count 5 gives (501, 5), while the hero with picture
    // 10021 gives (-10021, 0). A tile of another kind adds no entry, so it shows up only as a
    // shorter list.
    std::vector<std::pair<int, int>> out;
    for (const auto& tile : tiles) {
        if (auto* item = dynamic_cast<const Norvik::DialogConfirmItemRewardItem*>(tile.get())) out.emplace_back(item->id, item->cnt);
        else if (auto* hero = dynamic_cast<const Norvik::DialogConfirmItemRewardHero*>(tile.get())) out.emplace_back(-hero->info.img_idx, 0);
        else if (auto* gremlin = dynamic_cast<const Norvik::DialogConfirmItemRewardGremlin*>(tile.get()))
            out.emplace_back(-static_cast<int>(gremlin->info.uid), 1);
    }
    return out;
}

// Ids 11 and 12 are daily, 21 weekly, 31 commander, 40 and 41 main. Mission 41 has a table row but
// gets no record here, which lets a test watch the server open it.
class HttpActionMission : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        Norvik::Testing::LoadRows<Norvik::MissionDataTable>(R"([
            {"id":11,"use":1,"category":3,"type":1,"num":3},{"id":12,"use":1,"category":3,"type":2,"num":5},
            {"id":21,"use":1,"category":4,"type":1,"num":9},{"id":31,"use":1,"category":5,"type":1,"num":2},
            {"id":40,"use":1,"category":2,"type":7,"num":1},{"id":41,"use":1,"category":2,"type":7,"num":2}])");
        // The main mission's record is added by hand, whereas 11, 21 and 31 must already have
        // records once the rows are loaded, because SetStatus asserts that they exist.
        PlayerMissionInfo main;
        main.mission_id = 40;
        main.status = "C";
        PlayerMissionMain::Instance().AddInfo(main);
        for (std::int64_t id : {11, 21, 31}) SetStatus(id, "C");
    }
    // The record of a mission in whichever store holds it.
    static std::shared_ptr<PlayerMissionInfo> Find(std::int64_t id) {
        // The stores are asked in turn and the first hit ends the search, so an id must not be
        // used by two mission groups.
        std::shared_ptr<PlayerMissionInfo> info;
        if (PlayerMissionDay::Instance().FindInfoById(id, info) || PlayerMissionWeekly::Instance().FindInfoById(id, info) ||
            PlayerMissionCommander::Instance().FindInfoById(id, info) || PlayerMissionMain::Instance().FindInfoById(id, info))
            return info;
        return nullptr;
    }
    static void SetStatus(std::int64_t id, const char* status) {
        auto info = Find(id);
        // A fatal assertion leaves only this helper, not its caller; it is here to keep the next
        // line from dereferencing null.
        ASSERT_NE(info, nullptr) << id;
        info->status = status;
    }
    static PlayerMissionDay::RxInfo& Entry(std::int64_t id) {
        // The id must be held by one of the four stores: the main store is the last resort, its
        // answer is not tested, and the entry is dereferenced at once.
        PlayerMissionDay::RxInfoPtr entry;
        if (!PlayerMissionDay::Instance().FindRxInfoById(id, entry) && !PlayerMissionWeekly::Instance().FindRxInfoById(id, entry) &&
            !PlayerMissionCommander::Instance().FindRxInfoById(id, entry))
            PlayerMissionMain::Instance().FindRxInfoById(id, entry);
        return *entry;
    }
};

} // namespace

TEST_F(HttpActionMission, RewardClaimsMarkTheMissionCreditResourcesAndListTheTiles) {
    struct Case {
        const char* name;
        std::int64_t mission;
        std::function<std::shared_ptr<HttpAction>()> make;
    };
    const Case cases[] = {
        {"daily", 11, [&] { return std::make_shared<HttpAction_MissionDaily_GetReward>(screen, 11); }},
        {"weekly", 21, [&] { return std::make_shared<HttpAction_MissionWeekly_GetReward>(screen, 21); }},
        {"main", 40, [&] { return std::make_shared<HttpAction_MissionMain_GetReward>(screen, 40); }},
        {"commander", 31, [&] { return std::make_shared<HttpAction_MissionCommander_GetReward>(screen, 31); }},
    };
    // Item 501 comes twice and mineral is zero, to show that equal items are merged and that an
    // amount of zero gets no tile.
    const char* reward = R"({"item":[{"item_id":501,"item_cnt":2},{"item_id":601,"item_cnt":1},{"item_id":501,"item_cnt":3}],
                             "resources":{"gold":100,"mineral":0,"credit":5},"hero":[{"uid":77,"img_idx":10021}],"gremlin":[{"uid":88}]})";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empire record outlives a case, so the amounts start afresh each time; otherwise the
        // second claim would end at 1200 gold instead of 1100.
        empire->gold = 1000;
        empire->mineral = 10;
        empire->credit = 20;
        Heard<std::shared_ptr<PlayerMissionInfo>> heard(Entry(c.mission));
        int empireHeard = 0;
        auto sub = Norvik::Player::PlayerEmpire::Instance()->RxInfo().SubscribeChanges([&](const auto&) { ++empireHeard; });
        const auto out = Run(c.make(), reward);
        ASSERT_TRUE(out.success);
        EXPECT_EQ(Find(c.mission)->status, "R");
        EXPECT_EQ(heard.count, 1);
        const auto* tiles = std::any_cast<Tiles>(&out.extra);
        ASSERT_NE(tiles, nullptr);
        // Item 501 is summed to 2 + 3 = 5 at its first place. Then come 601, gold as tile 5001
        // with 100, credit as tile 4001 with 5, the hero and the gremlin.
        EXPECT_EQ(Entries(*tiles), (std::vector<std::pair<int, int>>{{501, 5}, {601, 1}, {5001, 100}, {4001, 5}, {-10021, 0}, {-88, 1}}));
        EXPECT_EQ(empire->gold, 1100);
        EXPECT_EQ(empire->mineral, 10);
        EXPECT_EQ(empire->credit, 25);
        // Gold and credit both change, yet the empire's observers are told once for the whole
        // reward.
        EXPECT_EQ(empireHeard, 1);
    }
}

TEST_F(HttpActionMission, ClaimsWithoutAReadablePayloadOrAcceptedStatus) {
    // A null `after` means that no store may hold the mission afterwards. `tiles` tells whether
    // the result carries a tile list at all, even an empty one.
    struct Case {
        const char* name;
        std::int64_t mission;
        std::function<std::shared_ptr<HttpAction>()> make;
        int status;
        const char* data;
        const char* after;
        bool tiles;
    };
    const Case cases[] = {
        {"daily without payload", 11, [&] { return std::make_shared<HttpAction_MissionDaily_GetReward>(screen, 11); }, 100, "null", "R", false},
        {"main without payload", 40, [&] { return std::make_shared<HttpAction_MissionMain_GetReward>(screen, 40); }, 100, "null", "C", false},
        {"malformed reward", 11, [&] { return std::make_shared<HttpAction_MissionDaily_GetReward>(screen, 11); }, 100,
         R"({"item":{"item_id":"x"},"resources":{"gold":50}})", "R", true},
        {"refused", 21, [&] { return std::make_shared<HttpAction_MissionWeekly_GetReward>(screen, 21); }, 1501,
         R"({"resources":{"gold":50}})", "C", false},
        {"mission not stored", 99, [&] { return std::make_shared<HttpAction_MissionCommander_GetReward>(screen, 99); }, 100,
         R"({"item":[{"item_id":501,"item_cnt":1}]})", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed because missions are reused: the first case leaves 11 at "R", and "malformed
        // reward" would then pass without its claim doing anything.
        for (std::int64_t id : {11, 21, 31, 40}) SetStatus(id, "C");
        empire->gold = 1000;
        const auto out = Run(c.make(), c.status, c.data);
        if (c.after) {
            EXPECT_EQ(Find(c.mission)->status, c.after);
        } else {
            EXPECT_EQ(Find(c.mission), nullptr);
        }
        EXPECT_EQ(std::any_cast<Tiles>(&out.extra) != nullptr, c.tiles);
        // The case with no stored mission is left out, since its item is readable and its list
        // need not be empty.
        if (const auto* tiles = std::any_cast<Tiles>(&out.extra); tiles && c.after) {
            EXPECT_TRUE(tiles->empty());
        }
        // This also covers the refused claim, whose reply offers 50 gold that status 1501 keeps
        // from being credited.
        EXPECT_EQ(empire->gold, 1000) << "a malformed reward stops before its resources";
    }
}

TEST_F(HttpActionMission, ClaimRepliesCarryTheOtherMissionsProgress) {
    // Starting at "N" makes sure that the "C" found below comes from the reply's "daily" member.
    SetStatus(12, "N");
    ASSERT_TRUE(Run(std::make_shared<HttpAction_MissionDaily_GetReward>(screen, 11),
                    R"({"daily":[{"mission_id":11,"status":"R","cur":3,"goal":3},{"mission_id":12,"status":"C","cur":5,"goal":5}]})")
                    .success);
    EXPECT_EQ(Find(11)->status, "R");
    EXPECT_EQ(Find(12)->status, "C");
    EXPECT_EQ(Find(12)->cur, 5);
}

TEST_F(HttpActionMission, ListsGoThroughTheSharedAppliers) {
    ASSERT_TRUE(Run(std::make_shared<HttpAction_MissionMain_InfoList>(screen), R"({"mission":[{"mission_id":41,"status":"N","cur":1,"goal":2}]})").success);
    ASSERT_NE(Find(41), nullptr) << "the server opened the next mission";
    ASSERT_TRUE(Run(std::make_shared<HttpAction_MissionDaily_InfoList>(screen), R"({"daily":[{"mission_id":12,"status":"C","cur":5}]})").success);
    EXPECT_EQ(Find(12)->status, "C");
    ASSERT_TRUE(Run(std::make_shared<HttpAction_MissionWeekly_InfoList>(screen), R"({"weekly":[{"mission_id":21,"status":"R"}]})").success);
    EXPECT_EQ(Find(21)->status, "R");
    ASSERT_TRUE(Run(std::make_shared<HttpAction_MissionCommander_InfoList>(screen), R"({"commander":[{"mission_id":31,"status":"N","cur":1}]})").success);
    EXPECT_EQ(Find(31)->cur, 1);
    // A list query does not run the reply check of the other lists.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_MissionWeekly_InfoList>(screen), R"({"daily":[{"mission_id":11,"status":"N"}]})").success);
    // SetUp left 11 at "C", and the "N" sent under "daily" is ignored here, whereas a claim's
    // reply does apply that member.
    EXPECT_EQ(Find(11)->status, "C");
}

} // namespace nettest
