/*
 * Requests the summary of one battle by its history id and checks whether it arrives as the extra
 * value of the completed response. Each case registers a reply, pumps until the callback has run,
 * then inspects both the request that was sent and the extra. A summary that is absent, null or of
 * the wrong form leaves no battle attached, though the call still completes.
 */
#include "network/actions/HttpActionShare.h"

#include "NetworkFixture.h"

#include "player/PlayerShare.h"

#include <gtest/gtest.h>

#include <any>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::ResponseShare;
using testsupport::TestReply;

namespace {

class HttpActionShare : public NetworkTest {};

TEST_F(HttpActionShare, SummaryRidesOnTheReplyOnlyWhenTheServerSendsIt) {
    struct Case {
        const char* name;
        const char* data;
        bool attached;
    };
    // The first case also covers an escaped quote in a name, a null entry inside a fleet list and
    // a null list. In the last one, text where "win" should be a number drops the whole summary
    // instead of attaching a partly filled one.
    const Case cases[] = {
        {"summary", R"({"battle_result": {"attacker_empire_name": "A\"<b>", "defender_empire_name": "D", "win": 1,
                        "attacker_fleets": [{"fleet_body": 101, "fleet_number": 10, "fleet_destroy": 4}, null],
                        "defender_fleets": null}})",
         true},
        {"no summary", R"({})", false},
        {"null summary", R"({"battle_result": null})", false},
        {"summary of the wrong form", R"({"battle_result": {"win": "yes"}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        server.OnGraphQL("WarShare_BattleResult", TestReply::Ok(GameReply("WarShare_BattleResult", 100, c.data)));
        std::any extra;
        bool done = false;
        // The id is 2^53 + 1, which a double cannot hold. Had it passed through one, the body
        // would contain a number ending in 992 and the search below would fail.
        auto call = std::make_shared<HttpAction_Chat_ShareBattle>(screen, 9007199254740993LL);
        call->RequestAsync()->OnCompleted([&](const HttpResponse& r) {
            extra = r.extra;
            done = true;
        });
        ASSERT_TRUE(Pump([&] { return done; }));
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_NE(server.Requests()[0].body.find("9007199254740993"), std::string::npos) << "the 64-bit history id";
        EXPECT_NE(server.Requests()[0].body.find("query"), std::string::npos);
        const auto* battle = std::any_cast<ResponseShare::Battle>(&extra);
        ASSERT_EQ(battle != nullptr, c.attached);
        if (!battle) continue;
        EXPECT_EQ(battle->attacker_empire_name, "A\"<b>");
        ASSERT_EQ(battle->attacker_fleets.size(), 2u);
        // The null entry keeps its place as an empty optional, so the list still has two elements.
        EXPECT_FALSE(battle->attacker_fleets[1].has_value());
        // Ten ships less four destroyed leave 6; the empty fleet adds nothing.
        EXPECT_EQ(Norvik::Player::PlayerShareBattleInfo::Create(*battle).attackEmpire.shipCur, 6);
    }
}

} // namespace
} // namespace nettest
