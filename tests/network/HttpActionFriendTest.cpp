/*
 * Each test runs friend, block-list, profile or ranking calls through the fixture's Run with a
 * canned reply, then reads the player stores to see what the reply changed. The stores are
 * singletons that outlive a single call, so the table-driven tests clear and seed them at the top
 * of every round. A success is run with just a body, a refusal with an error code and a body.
 * Heard counters attached to a list entry show whether a call also notified the observers of that
 * entry.
 */
#include "network/actions/HttpActionFriend.h"

#include "CallFixture.h"

#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpireProfile.h"
#include "player/PlayerFriend.h"
#include "player/PlayerFriendBan.h"
#include "player/PlayerRank.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerFriend;
using Norvik::Player::PlayerFriendBan;
using Kind = Norvik::Player::PlayerFriendListKind;

namespace {

// The defaults give an empty status and both hearts at 0, so a status or heart seen after a call
// must have come from the reply unless the test seeded it.
PlayerFriend::InfoPtr Friend(const std::string& name, const std::string& status = "", int sendHeart = 0, int receiveHeart = 0) {
    auto info = std::make_shared<PlayerFriend::Info>();
    info->name = name;
    info->status = status;
    info->send_heart = sendHeart;
    info->receive_heart = receiveHeart;
    return info;
}

class HttpActionFriend : public CallTest {
protected:
    PlayerFriend& Friends() { return PlayerFriend::Instance(); }
    std::vector<std::string> Names(Kind kind) { return Friends().GetUserNameList(kind); }
    // The name must already be in the list: a missing one is reported with its text, but the
    // expectation does not stop the function before the entry is dereferenced. An ASSERT cannot be
    // used here because the function returns a value.
    PlayerFriend::RxInfo& Entry(Kind kind, const std::string& name) {
        PlayerFriend::RxInfoPtr entry;
        EXPECT_TRUE(Friends().FindRxInfoByFriendName(kind, name, entry)) << name;
        return *entry;
    }
};

} // namespace

// The refill clears the own, received, sent and recommended lists even when the reply has no
// member for them: with an empty object, the seeded Old and Gone must both disappear.
TEST_F(HttpActionFriend, FriendListRefillsFourListsAndKeepsTheSearch) {
    struct Case {
        const char* name;
        const char* data;
        std::vector<std::string> own, recieve, send, recommand;
    };
    const Case cases[] = {
        {"every list",
         R"({"friend":[{"name":"Ava","level":12,"send_heart":1},{"name":"Bo"}],"receive_friend":[{"name":"Cy"}],
             "send_friend":[{"name":"Di"}],"recommand_friend":[{"name":"Ed"},{"name":"Fa"}]})",
         {"Ava", "Bo"}, {"Cy"}, {"Di"}, {"Ed", "Fa"}},
        {"lists left out stay empty", R"({"friend":[{"name":"Ava"}]})", {"Ava"}, {}, {}, {}},
        {"nothing", R"({})", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Badges outlive a round. The first case badges Cy, and without this reset the second
        // case, which expects no badge, would still find it on.
        Norvik::Player::PlayerAlertFriend::Instance().SetOff(Norvik::Player::PlayerAlertItemKind::Friend_NewRecieve);
        for (auto kind : {Kind::Own, Kind::Recieve, Kind::Send, Kind::Recommand}) Friends().Clear(kind);
        // Old and Gone are in none of the replies, so their absence afterwards proves the lists
        // were replaced and not appended to.
        Friends().AddInfo(Kind::Own, Friend("Old"));
        Friends().AddInfo(Kind::Send, Friend("Gone"));
        Friends().Clear(Kind::Search);
        // Search results come from a different call, so this entry has to survive the refill in
        // all the cases.
        Friends().AddInfo(Kind::Search, Friend("Found"));
        ASSERT_TRUE(Run(std::make_shared<HttpAction_Friend_InfoList>(screen), c.data).success);
        EXPECT_EQ(Names(Kind::Own), c.own);
        EXPECT_EQ(Names(Kind::Recieve), c.recieve);
        EXPECT_EQ(Names(Kind::Send), c.send);
        EXPECT_EQ(Names(Kind::Recommand), c.recommand);
        EXPECT_EQ(Names(Kind::Search), std::vector<std::string>{"Found"});
        // Every received request is badged.
        EXPECT_EQ(Norvik::Player::PlayerAlertFriend::Instance().IsOn(PlayerFriend::Info::HashName("Cy")), !c.recieve.empty());
    }
}

// Sending the call is not enough to move a record: accept takes effect on status F and refuse on
// status A, and the swapped letters change nothing. A refused request stays in the received list
// with its new status, and an accepted one stays there too while also joining the own list.
TEST_F(HttpActionFriend, AnswersToRequestsMoveRecordsByTheirReplyStatus) {
    struct Case {
        const char* name;
        // A factory instead of a finished action, so that each action is built inside its own
        // round, after the lists have been seeded.
        std::function<std::shared_ptr<HttpAction>()> make;
        // Null marks a refusal by the server; the loop then supplies its own error code and body.
        const char* data;
        std::vector<std::string> own, recieve;
        std::string cyStatus;   // the received request's status afterwards
        int cyHeard;            // notifications of its received entry
    };
    const Case cases[] = {
        {"accepted", [&] { return std::make_shared<HttpAction_Friend_Accept>(screen, "Cy"); }, R"({"friend":[{"name":"Cy","status":"F"}]})",
         {"Ava", "Cy"}, {"Cy", "Di"}, "F", 1},
        {"accept answered with another status", [&] { return std::make_shared<HttpAction_Friend_Accept>(screen, "Cy"); },
         R"({"friend":[{"name":"Cy","status":"A"}]})", {"Ava"}, {"Cy", "Di"}, "", 0},
        {"refused", [&] { return std::make_shared<HttpAction_Friend_Reject>(screen, "Cy"); }, R"({"friend":[{"name":"Cy","status":"A"}]})",
         {"Ava"}, {"Cy", "Di"}, "A", 1},
        {"refuse answered with another status", [&] { return std::make_shared<HttpAction_Friend_Reject>(screen, "Cy"); },
         R"({"friend":[{"name":"Cy","status":"F"}]})", {"Ava"}, {"Cy", "Di"}, "", 0},
        {"deleted", [&] { return std::make_shared<HttpAction_Friend_Delete>(screen, "Ava"); }, R"({"friend":[{"name":"Ava","status":"D"}]})",
         {}, {"Cy", "Di"}, "", 0},
        {"delete without the record", [&] { return std::make_shared<HttpAction_Friend_Delete>(screen, "Ava"); }, R"({})", {"Ava"},
         {"Cy", "Di"}, "", 0},
        {"refused by the server", [&] { return std::make_shared<HttpAction_Friend_Accept>(screen, "Cy"); }, nullptr, {"Ava"}, {"Cy", "Di"},
         "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto kind : {Kind::Own, Kind::Recieve, Kind::Send}) Friends().Clear(kind);
        Friends().AddInfo(Kind::Own, Friend("Ava"));
        Friends().AddInfo(Kind::Recieve, Friend("Cy"));
        Friends().AddInfo(Kind::Recieve, Friend("Di"));
        // Ava is in both the own and the sent list, so the delete case can show that just the own
        // entry goes.
        Friends().AddInfo(Kind::Send, Friend("Ava"));
        // Attached after the seeding, so the count holds what the call itself notifies and not the
        // adding of the records.
        Heard<PlayerFriend::InfoPtr> heard(Entry(Kind::Recieve, "Cy"));
        // The refused round still carries a body that would accept Cy. The unchanged lists
        // therefore show that code 611 keeps the body from being applied.
        const auto out = c.data ? Run(c.make(), c.data) : Run(c.make(), 611, R"({"friend":[{"name":"Cy","status":"F"}]})");
        EXPECT_EQ(out.failed, c.data ? 0 : 611);
        EXPECT_EQ(Names(Kind::Own), c.own);
        EXPECT_EQ(Names(Kind::Recieve), c.recieve);
        EXPECT_EQ(Names(Kind::Send), std::vector<std::string>{"Ava"}) << "deleting a friend leaves the other lists alone";
        PlayerFriend::InfoPtr cy;
        ASSERT_TRUE(Friends().FindInfoByFriendName(Kind::Recieve, "Cy", cy));
        EXPECT_EQ(cy->status, c.cyStatus);
        EXPECT_EQ(heard.count, c.cyHeard);
    }
    // An accepted request is one record in both lists.
    for (auto kind : {Kind::Own, Kind::Recieve}) Friends().Clear(kind);
    Friends().AddInfo(Kind::Recieve, Friend("Cy"));
    Run(std::make_shared<HttpAction_Friend_Accept>(screen, "Cy"), R"({"friend":[{"name":"Cy","status":"F"}]})");
    PlayerFriend::InfoPtr own, received;
    ASSERT_TRUE(Friends().FindInfoByFriendName(Kind::Own, "Cy", own));
    ASSERT_TRUE(Friends().FindInfoByFriendName(Kind::Recieve, "Cy", received));
    // This compares pointers, not contents: a status written through one list is seen through the
    // other.
    EXPECT_EQ(own, received);
}

// The invited record is looked up among the recommended players. If it is there, the same object
// is put into the sent list and takes the reply's status; if not, the call still succeeds and the
// sent list stays as it was.
TEST_F(HttpActionFriend, InviteMovesOnlyARecommendedPlayerToTheSentList) {
    Friends().AddInfo(Kind::Recommand, Friend("Ed"));
    Heard<PlayerFriend::InfoPtr> heard(Entry(Kind::Recommand, "Ed"));
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Friend_Invite>(screen, "Ed"), R"({"friend":[{"name":"Ed","status":"N"}]})").success);
    EXPECT_EQ(Names(Kind::Send), std::vector<std::string>{"Ed"});
    // Both entries hold the same object, so the N checked next is visible from the recommended
    // list too, whose observer is notified once.
    EXPECT_EQ(Entry(Kind::Send, "Ed").Value(), Entry(Kind::Recommand, "Ed").Value());
    EXPECT_EQ(Entry(Kind::Send, "Ed").Value()->status, "N");
    EXPECT_EQ(heard.count, 1);

    // A player found by search is not recommended: the sent-request list call brings it in.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Friend_Invite>(screen, "Zed"), R"({"friend":[{"name":"Zed","status":"N"}]})").success);
    EXPECT_EQ(Names(Kind::Send), std::vector<std::string>{"Ed"});
    // This call replaces the sent list: Ed is not in the reply and drops out, leaving Zed alone.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Friend_RequestList>(screen), R"({"send_friend":[{"name":"Zed"}]})").success);
    EXPECT_EQ(Names(Kind::Send), std::vector<std::string>{"Zed"});

    // Old must be gone after the first search, since a reply with results replaces the previous
    // ones.
    Friends().AddInfo(Kind::Search, Friend("Old"));
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Friend_Search>(screen, "Z", 2), R"({"find_friend":[{"name":"Zed"},{"name":"Zoe"}]})").success);
    EXPECT_EQ(Names(Kind::Search), (std::vector<std::string>{"Zed", "Zoe"}));
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Friend_Search>(screen, "Q", 1), R"({})").success);
    EXPECT_EQ(Names(Kind::Search), (std::vector<std::string>{"Zed", "Zoe"})) << "a reply without results keeps the last ones";
}

// A send call copies send_heart and a receive call copies receive_heart, even when the record
// carries both. The single-friend calls touch the named friend alone, while the call for all goes
// through the records of the reply.
TEST_F(HttpActionFriend, HeartsCopyTheirFlagAndCountTheFriendPointsEarned) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<HttpAction>()> make;
        const char* data;
        // Hearts start at 1 and the reply sets 0, so a 0 here marks a flag that was copied. In
        // "send to one" Bo stays at 1 although the reply has a record for him; in "send to all" he
        // drops to 0.
        int avaSend, avaReceive, boSend;
        int avaHeard;
        // The points gained by the call, or no value when the call should attach no extra result.
        std::optional<int> earned;
    };
    // Nobody is not a friend in the store and must not be added. The friend_point of 130 is the
    // new total, not the gain.
    const char* both = R"({"friend":[{"name":"Ava","send_heart":0,"receive_heart":0},{"name":"Bo","send_heart":0},{"name":"Nobody"}],
                           "empire":{"friend_point":130}})";
    const Case cases[] = {
        {"send to one", [&] { return std::make_shared<HttpAction_Friend_SendHeart>(screen, "Ava"); }, both, 0, 1, 1, 1, 30},
        {"send to all", [&] { return std::make_shared<HttpAction_Friend_SendHeartAll>(screen); }, both, 0, 1, 0, 1, 30},
        {"receive", [&] { return std::make_shared<HttpAction_Friend_ReceiveHeart>(screen, "Ava"); }, both, 1, 0, 1, 1, 30},
        {"without the empire", [&] { return std::make_shared<HttpAction_Friend_SendHeart>(screen, "Ava"); },
         R"({"friend":[{"name":"Ava","send_heart":0}]})", 0, 1, 1, 1, std::nullopt},
        {"refused", [&] { return std::make_shared<HttpAction_Friend_SendHeart>(screen, "Ava"); }, nullptr, 1, 1, 1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Friends().Clear(Kind::Own);
        Friends().AddInfo(Kind::Own, Friend("Ava", "F", 1, 1));
        Friends().AddInfo(Kind::Own, Friend("Bo", "F", 1, 1));
        // The gain is the reply's total minus the total held before the call, 130 - 100 = 30.
        // Without this reset the second case would start from 130 and earn 0.
        empire->friend_point = 100;
        Heard<PlayerFriend::InfoPtr> heard(Entry(Kind::Own, "Ava"));
        const auto out = c.data ? Run(c.make(), c.data) : Run(c.make(), 1401, both);
        PlayerFriend::InfoPtr ava, bo;
        ASSERT_TRUE(Friends().FindInfoByFriendName(Kind::Own, "Ava", ava));
        ASSERT_TRUE(Friends().FindInfoByFriendName(Kind::Own, "Bo", bo));
        EXPECT_EQ(ava->send_heart, c.avaSend);
        EXPECT_EQ(ava->receive_heart, c.avaReceive);
        EXPECT_EQ(bo->send_heart, c.boSend);
        EXPECT_EQ(heard.count, c.avaHeard);
        EXPECT_EQ(Names(Kind::Own), (std::vector<std::string>{"Ava", "Bo"})) << "a reply record not in the list is not added";
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing. All three heart calls report their gain in this one type, so receivers need
        // a single cast.
        const auto* extra = std::any_cast<HttpAction_Friend_SendHeart::Extra>(&out.extra);
        // Once this holds, a non-null extra implies that earned has a value, which the next block
        // dereferences.
        ASSERT_EQ(extra != nullptr, c.earned.has_value());
        if (extra) {
            EXPECT_EQ(extra->count, *c.earned);
        }
        EXPECT_EQ(empire->friend_point, c.earned ? 130 : 100);
    }
}

// Adding goes by the names in the reply and skips those already held, so Cato is not listed twice.
// Removing goes by the name given to the action, which is why a null body is enough.
TEST_F(HttpActionFriend, BlockListAppendsNewNamesAndUnblockNeedsNoReply) {
    auto& bans = PlayerFriendBan::Instance();
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Friend_BanList>(screen), R"({"ban":[{"name":"Cato","hero_img_id":3},{"name":"Dax"}]})").success);
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Friend_BanAdd>(screen, "Eli"), R"({"ban":[{"name":"Cato"},{"name":"Eli"}]})").success);
    EXPECT_EQ(bans.GetUserNameList(), (std::vector<std::string>{"Cato", "Dax", "Eli"}));
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Friend_BanRemove>(screen, "Dax"), "null").success);
    EXPECT_EQ(bans.GetUserNameList(), (std::vector<std::string>{"Cato", "Eli"}));
    Run(std::make_shared<HttpAction_Friend_BanRemove>(screen, "Cato"), 1401, "{}");
    EXPECT_EQ(bans.GetUserNameList(), (std::vector<std::string>{"Cato", "Eli"})) << "a refusal unblocks nobody";
}

// The repeated calls below tell replacing from appending: a second identical reply must leave the
// counts where the first one put them. A reply without the expected member leaves the stored data
// in place.
TEST_F(HttpActionFriend, ProfileAndRankingReplaceTheirStoresOnlyWhenTheReplyCarriesThem) {
    auto* profiles = Norvik::Player::PlayerEmpireProfile::Instance();
    ASSERT_NE(profiles, nullptr);
    auto& ranks = Norvik::Player::PlayerRank::Instance();
    const char* profile = R"({"profile":{"empire":{"name":"Cato","level":31,"show_title":205},"total_upkeep":480,
                              "hero":[{"img_idx":10021,"grade":3,"level":40}]}})";
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Empire_Profile>(screen, "Cato"), profile).success);
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Empire_Profile>(screen, "Cato"), profile).success);
    ASSERT_EQ(profiles->Count(), 1);
    EXPECT_EQ(profiles->First()->empire.level, 31);
    EXPECT_EQ(profiles->First()->total_upkeep, 480);
    ASSERT_EQ(profiles->First()->hero.size(), 1u);
    // The request is for Dax but the reply has no profile, so the store goes on holding Cato.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Empire_Profile>(screen, "Dax"), R"({})").success);
    EXPECT_EQ(profiles->First()->empire.name, "Cato");

    const char* rank = R"({"rank":[{"uid":7,"name":"Ava","rank":1,"point":900},{"uid":3,"name":"Bo","rank":2,"point":800}]})";
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Empire_RankByCount>(screen, 50), rank).success);
    // Two identical replies of two records leave 2 entries, not 4, because ranking by count starts
    // from an empty list.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Empire_RankByCount>(screen, 50), rank).success);
    ASSERT_EQ(ranks.Count(), 2);
    EXPECT_EQ(ranks.GetInfoList()[1]->name, "Bo");
    // Page 2 adds to what is held, 2 + 1 = 3, whereas page 1 below clears first and ends with 1.
    // Pages therefore have to be requested from the first one upward to build a whole ranking.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Empire_RankByPage>(screen, 2), R"({"rank":[{"uid":9,"name":"Cy","rank":3}]})").success);
    EXPECT_EQ(ranks.Count(), 3) << "a later page appends";
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Empire_RankByPage>(screen, 1), R"({"rank":[{"uid":9,"name":"Cy","rank":3}]})").success);
    EXPECT_EQ(ranks.Count(), 1) << "the first page starts afresh";
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Empire_RankByCount>(screen, 50), R"({})").success);
    EXPECT_EQ(ranks.Count(), 1);
}

} // namespace nettest
