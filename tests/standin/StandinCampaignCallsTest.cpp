// The stand-in's campaign, bounty and raid calls from the client's own call classes: a bounty run from its
// free starts to a diamond start, a refresh and a quit; the raids' help, give-up and a missing raid; and the
// state kept over a restart of the server on the same database.
#include "StandinClientCalls.h"

#include "network/actions/HttpActionWarCampaign.h"
#include "network/actions/HttpActionWarRaid.h"
#include "player/PlayerBounty.h"
#include "player/PlayerRaid.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarSituation.h"

namespace boottest {

using Norvik::Player::PlayerBounty;
using Norvik::Player::PlayerRaid;

class StandinCampaignCalls : public StandinClientCalls {};

TEST_F(StandinCampaignCalls, BountyFreeStartsThenDiamondsRefreshAndQuit) {
    SignInToLobby();
    auto bounty = [] { return PlayerBounty::Instance().BountyInfo; };
    ASSERT_EQ(Status<HttpAction_WarBounty_Info>(), kSuccess);
    EXPECT_EQ(bounty()->status, "U");
    EXPECT_EQ(bounty()->free_count, 2);

    for (int freeLeft : {1, 0}) {
        SCOPED_TRACE(freeLeft);
        ASSERT_EQ(Status<HttpAction_WarBounty_Start>(0), kSuccess);
        EXPECT_EQ(bounty()->status, "P");
        EXPECT_EQ(bounty()->degree, 1);
        EXPECT_EQ(bounty()->free_count, freeLeft);
        EXPECT_EQ(Status<HttpAction_WarBounty_Start>(0), 1401) << "a run under way does not start again";
        ASSERT_EQ(Status<HttpAction_WarBounty_End>(), kSuccess);
        EXPECT_EQ(bounty()->status, "U");
    }
    ASSERT_EQ(Status<HttpAction_Empire_Info>(), kSuccess);
    const int credit = Empire().credit;
    ASSERT_EQ(Status<HttpAction_WarBounty_Start>(0), kSuccess);
    ASSERT_EQ(Status<HttpAction_Empire_Info>(), kSuccess);
    EXPECT_EQ(Empire().credit, credit - 20) << "without free starts a run costs 20 diamonds";

    // The next step raises the degree; a refresh costs 10 diamonds; a quit with nothing kept hands nothing over.
    ASSERT_EQ(Status<HttpAction_WarBounty_Next>(), kSuccess);
    EXPECT_EQ(bounty()->degree, 2);
    EXPECT_EQ(bounty()->status, "P");
    ASSERT_EQ(Status<HttpAction_WarBounty_RefreshNPC>(), kSuccess);
    EXPECT_EQ(Empire().credit, credit - 30);
    ASSERT_EQ(Status<HttpAction_WarBounty_End>(), kSuccess);
    EXPECT_EQ(PlayerBounty::Instance().RewardPendant, nullptr);
    EXPECT_FALSE(PlayerBounty::Instance().RewardItem.has_value());

    // The run's state lives in the server's database.
    Restart();
    ASSERT_EQ(Status<HttpAction_WarBounty_Info>(), kSuccess);
    EXPECT_EQ(bounty()->status, "U");
    EXPECT_EQ(bounty()->free_count, 0);
}

TEST_F(StandinCampaignCalls, RaidHelpGiveUpAndAMissingRaid) {
    SignInToLobby();
    ASSERT_EQ(Status<HttpAction_WarRaid_InfoList>(), kSuccess);
    ASSERT_EQ(PlayerRaid::Instance().GetInfoList().size(), 2u);
    ASSERT_EQ(Status<HttpAction_WarRaid_Request>(502), kSuccess);
    auto own = PlayerRaid::Instance().GetInfoOrNullById(502);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->request);
    EXPECT_EQ(own->request_time, 0);
    ASSERT_EQ(Status<HttpAction_WarRaid_GiveUp>(502), kSuccess);
    EXPECT_EQ(Status<HttpAction_WarRaid_GiveUp>(502), 1351) << "a raid given up is gone";
    ASSERT_EQ(Status<HttpAction_WarRaid_InfoList>(), kSuccess);
    ASSERT_EQ(PlayerRaid::Instance().GetInfoList().size(), 1u);
    EXPECT_EQ(PlayerRaid::Instance().GetInfoList()[0]->uid, 501);
    ASSERT_EQ(Status<HttpAction_WarRaid_BattleHistory>(501), kSuccess);
    EXPECT_EQ(Norvik::Player::PlayerRaidRecord::Instance().RecordList().size(), 2u);
    ASSERT_EQ(Status<HttpAction_WarCampaign_Info>(), kSuccess);
}

// The extra card draw after a campaign battle costs 10 diamonds a time and answers two items, the first
// gained; a campaign round with a record of its own answers that record (three items and a raid).
TEST_F(StandinCampaignCalls, ExtraCardDrawsCostDiamondsAndARoundAnswersItsOwnRecord) {
    SignInToLobby();
    ASSERT_EQ(Status<HttpAction_Empire_Info>(), kSuccess);
    const int credit = Empire().credit;
    auto& battle = Norvik::Player::PlayerWarBattle::Instance();
    for (int draw = 1; draw <= 2; ++draw) {
        ASSERT_EQ(Status<HttpAction_WarCampaign_MoreGainRewardItem>(102), kSuccess);
        EXPECT_EQ(Empire().credit, credit - 10 * draw);
        ASSERT_EQ(battle.RewardMore().item_list.size(), 2u);
        EXPECT_EQ(battle.RewardMore().item_list[0].item_id, 1031);
        EXPECT_TRUE(battle.RewardMore().item_list[0].gain);
        EXPECT_FALSE(battle.RewardMore().item_list[1].gain);
    }

    using Norvik::Player::PlayerWarSituation;
    using Norvik::Player::PlayerWarSituationHeader;
    PlayerWarSituation::Instance().SetHeader(PlayerWarSituationHeader::CreateForCampaign(102));
    ASSERT_EQ(Status<HttpAction_WarCampaign_BattleNPC>(), kSuccess);
    EXPECT_EQ(battle.Reward().item_list.size(), 3u);
    ASSERT_TRUE(battle.ResultReport().HaveRaidInfo());
    EXPECT_EQ(battle.ResultReport().raid->raid_id, 7);
    PlayerWarSituation::Instance().SetHeader(PlayerWarSituationHeader::CreateForCampaign(101));
    ASSERT_EQ(Status<HttpAction_WarCampaign_BattleNPC>(), kSuccess);
    EXPECT_EQ(battle.Reward().item_list.size(), 2u) << "a round without a record of its own answers the campaign's";
    EXPECT_FALSE(battle.ResultReport().HaveRaidInfo());
}

} // namespace boottest
