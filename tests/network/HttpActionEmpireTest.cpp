/*
 * Checks how the raw empire query copies its reply into the signed-in player's empire record. Each
 * test stores a fresh record with known values, scripts the server's reply, sends the call and
 * then compares the record. The record is shared through the PlayerEmpire singleton, so SignedIn()
 * has to run before Send(). The pointer it returns stays the stored record, which lets the tests
 * read the changes straight from it.
 */
#include "network/actions/HttpActionEmpire.h"

#include "NetworkFixture.h"

#include "player/PlayerEmpire.h"

#include <gtest/gtest.h>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerEmpire;
using testsupport::TestReply;

namespace {

class HttpActionEmpireInfoRaw : public NetworkTest {
protected:
    std::shared_ptr<PlayerEmpire::Info> SignedIn() {
        auto info = std::make_shared<PlayerEmpire::Info>();
        // These values are non-zero so that a field the reply leaves alone can be told from one
        // that was reset to its default.
        info->name = "Nordholm";
        info->gold = 100;
        info->level = 12;
        info->a_point = 3;
        info->buff_list = {PlayerEmpire::Buff{{}, 5000, 1, 10}};
        PlayerEmpire::Instance()->UpdateInfo(info, true);
        return info;
    }
    // Sends the call and waits for its success callback.
    bool Send() {
        bool done = false;
        // Only the success callback sets the flag, so Send() reports whether that callback ran and
        // not what the reply changed.
        std::make_shared<HttpAction_Empire_InfoRaw>(screen)->RequestAsync()->OnCompleted([&](const HttpResponse&) { done = true; });
        return Pump([&] { return done; });
    }
};

TEST_F(HttpActionEmpireInfoRaw, CopiesTheShortRecordIntoTheCurrentOneAndTellsObservers) {
    auto info = SignedIn();
    int notified = 0;
    auto sub = PlayerEmpire::Instance()->RxInfo().SubscribeChanges([&](const auto&) { ++notified; });
    server.OnGraphQL("Empire_RawInfo", TestReply::Ok(GameReply("Empire_RawInfo", 100, R"({"empire":{"gold":5,"mineral":6,"credit":7,"medal":8,
        "a_point":9,"max_ap":10,"element1":11,"element2":12,"element3":13,"system_buff_list":[{"remain_time":900,"buff_type":4,"buff_ratio":5}]}})")));
    ASSERT_TRUE(Send());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].GraphQLMethod(), "Empire_RawInfo");
    EXPECT_EQ(server.Requests()[0].body.find("mutation"), std::string::npos);
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo(), info) << "changed in place";
    EXPECT_EQ(info->gold, 5);
    EXPECT_EQ(info->mineral, 6);
    EXPECT_EQ(info->credit, 7);
    EXPECT_EQ(info->medal, 8);
    EXPECT_EQ(info->a_point, 9);
    EXPECT_EQ(info->max_ap, 10);
    EXPECT_EQ(info->element3, 13);
    ASSERT_EQ(info->system_buff_list.size(), 1u);
    EXPECT_EQ(info->system_buff_list[0].remain_time, 900);
    EXPECT_EQ(info->level, 12) << "other fields stay";
    EXPECT_EQ(info->buff_list.size(), 1u);
    EXPECT_EQ(notified, 1);
}

TEST_F(HttpActionEmpireInfoRaw, MissingMembersReadAsDefaultsAndABadReplyChangesNothing) {
    struct Case {
        const char* name;
        const char* data;
        int gold;
        int a_point;
    };
    // A member missing from a valid empire is written as its default: the first case turns a_point
    // from 3 into 0. One member of the wrong type rejects the whole reply, so the last case keeps
    // a_point at 3 although the reply holds a usable 1.
    const Case cases[] = {
        {"only gold", R"({"empire":{"gold":5}})", 5, 0},
        {"no empire", R"({})", 100, 3},
        {"empire of the wrong form", R"({"empire":[1,2]})", 100, 3},
        {"a member of the wrong form", R"({"empire":{"gold":"lots","a_point":1}})", 100, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case keeps the values of one case out of the next.
        auto info = SignedIn();
        server.OnGraphQL("Empire_RawInfo", TestReply::Ok(GameReply("Empire_RawInfo", 100, c.data)));
        ASSERT_TRUE(Send()) << "the success callback runs either way";
        EXPECT_EQ(info->gold, c.gold);
        EXPECT_EQ(info->a_point, c.a_point);
        EXPECT_EQ(info->level, 12);
    }
}

} // namespace
} // namespace nettest
