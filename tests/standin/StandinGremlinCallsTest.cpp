/*
 * Runs the client's gremlin calls end to end: a test signs in, sends HttpActions and checks their
 * status, then reads the Player stores to see what the replies left there. Where a change is made,
 * the server is restarted and the lists are asked again, so the figures have to come from what it
 * kept. SignInToLobby comes first each time, since the checks after it rely on the roster it
 * brings in.
 */
#include "StandinClientCalls.h"

#include "player/PlayerSelect.h"

#include "StandinGremlin.h"

#include <set>

namespace boottest {
namespace {

using standin::StandinGremlin;

// The client's gremlin roster calls against the stand-in: the sample roster it signs in with, a release
// and a slot purchase reaching the stores, and the lists asked again (also after a restart) agreeing.
class StandinGremlinCalls : public StandinClientCalls {
protected:
    std::shared_ptr<Player::PlayerGremlinInfo> Gremlin(int64_t uid) { return Player::PlayerGremlin::Instance().GetInfoOrNull(uid); }
    // Empties the pendant store before asking, so a pendant that went with its gremlin can't
    // linger from an earlier reply. A failed assertion in here ends only this helper; the calling
    // test runs on.
    void ReloadPendants() {
        Player::PlayerPendant::Instance().Clear();
        ASSERT_EQ(Status<HttpAction_Pendant_InfoList>(), kSuccess);
    }
};

TEST_F(StandinGremlinCalls, TheSampleRosterHoldsEachSpeciesAnEggPendantsAndParts) {
    SignInToLobby();
    std::set<int> species;
    for (const auto& info : Player::PlayerGremlin::Instance().GetInfoList()) species.insert(info->option_type1);
    EXPECT_EQ(species, (std::set<int>{11, 13, 14, 22, 23, 24}));
    ASSERT_TRUE(Gremlin(7007));
    EXPECT_EQ(Gremlin(7007)->status, "I");
    // The time left counts down, so it is held between two bounds instead of being compared with
    // one number.
    EXPECT_GT(Gremlin(7007)->remain_time, 0);
    EXPECT_LE(Gremlin(7007)->remain_time, 90000);
    EXPECT_EQ(Worn(7001), 9002);
    std::set<int> mainTypes;
    for (const auto& pendant : Player::PlayerPendant::Instance().GetInfoList()) mainTypes.insert(pendant->main_type);
    EXPECT_EQ(mainTypes, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Items(1034), 4);
    EXPECT_EQ(Items(1134), 7);
    EXPECT_EQ(Empire().level, 10);
    EXPECT_EQ(Empire().gremlin_slot_max, 10);
}

TEST_F(StandinGremlinCalls, AReleaseTakesTheGremlinAndItsPendantAndReturnsTheSampleItems) {
    SignInToLobby();
    EXPECT_EQ(Status<HttpAction_Gremlin_Release>(4242), StandinGremlin::kNoGremlin);
    ASSERT_EQ(Status<HttpAction_Gremlin_Release>(7001), kSuccess);
    EXPECT_FALSE(Gremlin(7001));
    EXPECT_FALSE(Player::PlayerPendant::Instance().GetInfoByAssignId(7001));
    EXPECT_EQ(Items(1034), 5);
    // The rewards carry each stack's new total, not the amount handed back: item 1034 had 4, gains
    // 1 and is reported as 5.
    const auto& rewards = Player::PlayerSelect::Instance().GremlinRewardItems;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].item_id, 1034);
    EXPECT_EQ(rewards[0].item_cnt, 5);
    EXPECT_EQ(rewards[1].item_id, 1111);
    EXPECT_EQ(rewards[1].item_cnt, 2);
    EXPECT_EQ(Status<HttpAction_Gremlin_Release>(7001), StandinGremlin::kNoGremlin);

    Restart();
    Reload();
    ReloadPendants();
    EXPECT_FALSE(Gremlin(7001));
    EXPECT_TRUE(Gremlin(7002));
    EXPECT_FALSE(Player::PlayerPendant::Instance().GetInfoOrNull(7501));
    EXPECT_TRUE(Player::PlayerPendant::Instance().GetInfoOrNull(7502));
    EXPECT_EQ(Items(1034), 5);
    EXPECT_EQ(Items(1111), 2) << "a stack the empire lacked starts with the returned count";
}

TEST_F(StandinGremlinCalls, ASlotPurchaseRaisesTheLimitAndASampleStatusRefuses) {
    SignInToLobby();
    ASSERT_EQ(Status<HttpAction_Gremlin_IncreaseLimit>(), kSuccess);
    EXPECT_EQ(Empire().gremlin_slot_max, 11);
    EXPECT_EQ(Empire().credit, 1400);

    // The limit of 11 must outlive this restart, while the statuses passed in make the next
    // purchase and release refuse. The reload at the end then shows that neither refusal took
    // credit or removed gremlin 7002.
    Restart(R"({"Gremlin_AddSlot": {"status": 151}, "Gremlin_Release": {"status": 127}})");
    Reload();
    EXPECT_EQ(Empire().gremlin_slot_max, 11);
    EXPECT_EQ(Status<HttpAction_Gremlin_IncreaseLimit>(), 151);
    EXPECT_EQ(Status<HttpAction_Gremlin_Release>(7002), 127);
    Reload();
    EXPECT_EQ(Empire().gremlin_slot_max, 11);
    EXPECT_EQ(Empire().credit, 1400);
    EXPECT_TRUE(Gremlin(7002));
}

} // namespace
} // namespace boottest
