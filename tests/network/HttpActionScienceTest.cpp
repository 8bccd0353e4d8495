/*
 * Sends the science upgrade and list calls with prepared replies and checks what they change in
 * the two science stores and in the empire record. The set-up seeds one reinforcement chain and
 * two linked technology nodes, which the tests then update through the replies. The stores are
 * singletons and the empire is shared by the cases of a test, so the table-driven test restores
 * its starting values before each call.
 */
#include "network/actions/HttpActionScience.h"

#include "CallFixture.h"

#include "player/PlayerScienceReinforce.h"
#include "player/PlayerScienceTechnology.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerScienceReinforce;
using Norvik::Player::PlayerScienceTechnology;
using Norvik::Player::ScienceTechnologyStateKind;

namespace {

class HttpActionScience : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        auto chain = std::make_shared<PlayerScienceReinforce::Info>();
        chain->research_id = 10100;
        chain->current = 5;
        chain->level = 2;
        Reinforce().AddInfo(chain);
        // Node 9001 is open and points to 9002, which is locked and has 0 as its next id.
        // Finishing the first can therefore be seen to open the second.
        for (auto [id, next] : {std::pair{9001, 9002}, {9002, 0}}) {
            auto node = std::make_shared<PlayerScienceTechnology::Info>();
            node->item_id = id;
            node->next_id_1 = next;
            node->state = id == 9001 ? ScienceTechnologyStateKind::Open : ScienceTechnologyStateKind::Lock;
            Technology().AddInfo(node);
        }
    }
    static PlayerScienceReinforce& Reinforce() { return PlayerScienceReinforce::Instance(); }
    static PlayerScienceTechnology& Technology() { return PlayerScienceTechnology::Instance(); }
};

} // namespace

TEST_F(HttpActionScience, ReinforcementTakesTheReplyForTheSentChainAndReportsTheLevelBefore) {
    struct Case {
        const char* name;
        int status;
        const char* data;
        // These are the values expected after the call: aPoint is the empire's action points and
        // heard the number of change notifications for the chain. An empty levelBefore means that
        // no Extra is attached.
        int current, level, aPoint, heard;
        std::optional<int> levelBefore;
    };
    // The chain id that was sent picks the record: a reply naming 20200 still writes current 7 and
    // level 2 to chain 10100. The reported level is the empire's, not the chain's; it is 17 with
    // an empire in the reply and 0 without one. An empty reply still attaches an Extra but
    // notifies nobody, while a refusal attaches none.
    const Case cases[] = {
        {"full reply", 100, R"({"reinforce":{"research_id":10100,"current":0,"level":3},"empire":{"a_point":12,"level":40,"gold":1}})", 0, 3,
         12, 1, 17},
        {"reply naming another chain", 100, R"({"reinforce":{"research_id":20200,"current":7,"level":2}})", 7, 2, 50, 1, 0},
        {"empty reply", 100, R"({})", 5, 2, 50, 0, 0},
        {"refused", 1201, R"({"reinforce":{"research_id":10100,"current":9,"level":9},"empire":{"a_point":0}})", 5, 2, 50, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer is taken before the call and read after it, so the checks below also require
        // the stored record to be changed in place.
        auto chain = Reinforce().GetInfoOrNull(10100);
        chain->current = 5;
        chain->level = 2;
        empire->a_point = 50;
        // Level 17 and gold 300 differ from the 40 and 1 in the full reply, so copying more than
        // the action points would show.
        empire->level = 17;
        empire->gold = 300;
        Heard<PlayerScienceReinforce::InfoPtr> heard(*Reinforce().GetRxInfoById(10100));
        const auto out = Run(std::make_shared<HttpAction_Science_Reinforce_Upgrade>(screen, 10100, 5), c.status, c.data);
        EXPECT_EQ(chain->current, c.current);
        EXPECT_EQ(chain->level, c.level);
        EXPECT_EQ(heard.count, c.heard);
        EXPECT_EQ(empire->a_point, c.aPoint);
        EXPECT_EQ(empire->level, 17) << "only the action points are taken";
        EXPECT_EQ(empire->gold, 300);
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing, so one check covers both outcomes.
        const auto* extra = std::any_cast<HttpAction_Science_Reinforce_Upgrade::Extra>(&out.extra);
        ASSERT_EQ(extra != nullptr, c.levelBefore.has_value());
        if (extra) {
            EXPECT_EQ(extra->level, *c.levelBefore);
        }
    }
}

TEST_F(HttpActionScience, ResearchCompletesTheNodeOnlyWithTheEmpireInTheReply) {
    empire->gold = 500;
    empire->mineral = 400;
    // This reply names the node but has no empire, so the call succeeds and yet 9001 stays open
    // and the gold stays at 500.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Science_Technology_Upgrade>(screen, 9001), R"({"technology":{"item_id":9001}})").success);
    EXPECT_EQ(Technology().GetInfoOrNull(9001)->state, ScienceTechnologyStateKind::Open);
    EXPECT_EQ(empire->gold, 500);

    ASSERT_TRUE(Run(std::make_shared<HttpAction_Science_Technology_Upgrade>(screen, 9001),
                    R"({"empire":{"a_point":3,"gold":200,"mineral":100,"element1":1,"element2":2,"element3":3,"credit":999}})")
                    .success);
    EXPECT_EQ(Technology().GetInfoOrNull(9001)->state, ScienceTechnologyStateKind::Done);
    // The reply mentions no node at all; 9002 is opened locally by following next_id_1 of the
    // completed 9001.
    EXPECT_EQ(Technology().GetInfoOrNull(9002)->state, ScienceTechnologyStateKind::Open);
    EXPECT_EQ(empire->gold, 200);
    EXPECT_EQ(empire->mineral, 100);
    EXPECT_EQ(empire->element3, 3);
    EXPECT_EQ(empire->credit, 0) << "diamonds are not part of a research reply";
}

TEST_F(HttpActionScience, ListsCorrectTheLocallyBuiltStores) {
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Science_Reinforce_List>(screen), R"({"research":[{"research_id":10100,"current":8,"level":6}]})").success);
    EXPECT_EQ(Reinforce().GetInfoOrNull(10100)->level, 6);
    // The technology list carries bare ids without a state. Being listed is enough to be done, so
    // 9002 goes from locked to done without having been open.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Science_Technology_List>(screen), R"({"technology":[{"item_id":9002}]})").success);
    EXPECT_EQ(Technology().GetInfoOrNull(9002)->state, ScienceTechnologyStateKind::Done);
}

} // namespace nettest
