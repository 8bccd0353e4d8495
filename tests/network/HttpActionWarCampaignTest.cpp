/*
 * Exercises the campaign and bounty calls from both ends: the text, kind and dirty mark of what
 * they send, and what the player stores hold after a prepared reply. SetUp supplies an empire with
 * 40 credits and a small set of chapters and rounds, and the tests read the effects back through
 * the singleton stores. The battle calls take their round or opponent from the header in
 * PlayerWarSituation, so that header is set before they are built. Within a test the replies build
 * on one another, so their order matters. A game reply with code 121 is a refusal and leaves the
 * stores alone.
 */
#include "network/actions/HttpActionWarCampaign.h"

#include "CallFixture.h"
#include "core/GameContentLocker.h"
#include "data/CampaignTables.h"
#include "player/PlayerBounty.h"
#include "player/PlayerCampaign.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerPendant.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarSituation.h"
#include "player/TableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerBounty;
using Norvik::Player::PlayerCampaign;
using Norvik::Player::PlayerCampaignRound;
using Norvik::Player::PlayerEmpire;
using Norvik::Player::PlayerPendant;
using Norvik::Player::PlayerWarBattle;
using Norvik::Player::PlayerWarSituation;
using Norvik::Player::PlayerWarSituationHeader;
using Norvik::Testing::LoadRows;

class HttpActionWarCampaignTest : public CallTest {
protected:
    // The base SetUp comes first, and the empire and tables are laid on top of it. The content
    // locker is reset here and again in TearDown, so a test neither starts from the state of an
    // earlier one nor hands its own on.
    void SetUp() override {
        CallTest::SetUp();
        Norvik::GameContentLocker::ResetForTests();
        // Level 30 lies above the level_limit of 1 in the three chapter rows, so the level does
        // not hold a chapter back. The 40 credits differ from the 25, 12 and 7 that later replies
        // bring, which lets a check tell a changed balance from an untouched one.
        auto empire = std::make_shared<PlayerEmpire::Info>();
        empire->level = 30;
        empire->credit = 40;
        PlayerEmpire::Instance()->UpdateInfo(empire, true);
        LoadRows<Norvik::CampaignChapterTable>(R"([{"zone_id": 1, "level_limit": 1}, {"zone_id": 2, "level_limit": 1},
                                                   {"zone_id": 3, "level_limit": 1}])");
        // Chapter 3 holds 120 to 124 without a gap, so round 123 has a neighbour on both sides:
        // 122 to be completed and 124 to stay locked.
        LoadRows<Norvik::CampaignTable>(R"([{"id": 100, "chapter_id": 1}, {"id": 110, "chapter_id": 2}, {"id": 120, "chapter_id": 3},
                                            {"id": 121, "chapter_id": 3}, {"id": 122, "chapter_id": 3}, {"id": 123, "chapter_id": 3},
                                            {"id": 124, "chapter_id": 3}])");
    }
    void TearDown() override {
        Norvik::GameContentLocker::ResetForTests();
        CallTest::TearDown();
    }
};

TEST_F(HttpActionWarCampaignTest, RequestTextsKindsDirtyMarksAndTheTutorialArgument) {
    PlayerWarSituation::Instance().SetHeader(PlayerWarSituationHeader::CreateForCampaign(123));
    // Returns a second lambda that builds the action when it is run, not when the list is written.
    // The inner one copies name and text because these parameters are gone by then; the name is
    // copied as a pointer, which works because string literals are passed. The round is no
    // argument here: it comes from the situation header.
    const auto campaignBattle = [&](const char* name, std::string text) {
        return [=, this] {
            return CallText{name, std::make_shared<HttpAction_WarCampaign_BattleNPC>(screen), HttpRequestKind::WarCampaign_Battle_Npc, text};
        };
    };
    ExpectTexts({
        [&] { return CallText{"campaign", std::make_shared<HttpAction_WarCampaign_Info>(screen), HttpRequestKind::WarCampaign_Info, "query{CampaignInfo }"}; },
        campaignBattle("campaign battle", R"(mutation{Campaign_BattleNPC(RoundID : "123")})"),
        [&] {
            // This call is given its own round, 122, and does not use the 123 in the header.
            return CallText{"bonus cards", std::make_shared<HttpAction_WarCampaign_MoreGainRewardItem>(screen, 122),
                            HttpRequestKind::WarCampaign_MoreGainRewardItem, R"(mutation{Campaign_MoreGainRewardItem(RoundID : "122")})"};
        },
        [&] { return CallText{"bounty", std::make_shared<HttpAction_WarBounty_Info>(screen), HttpRequestKind::WarBounty_Info, "query{BountyInfo }"}; },
        [&] {
            // A step of 0 is still sent, as "0". The campaign battle differs: without a step it
            // leaves the argument out.
            return CallText{"bounty start", std::make_shared<HttpAction_WarBounty_Start>(screen, 0), HttpRequestKind::WarBounty_Start,
                            R"(mutation{Bounty_Start(Tutorial : "0")})"};
        },
        [&] {
            return CallText{"bounty start in the tutorial", std::make_shared<HttpAction_WarBounty_Start>(screen, 1401),
                            HttpRequestKind::WarBounty_Start, R"(mutation{Bounty_Start(Tutorial : "1401")})"};
        },
        [&] {
            return CallText{"new opponents", std::make_shared<HttpAction_WarBounty_RefreshNPC>(screen), HttpRequestKind::WarBounty_RefreshNPC,
                            "mutation{Bounty_RefreshNPC }"};
        },
        [&] { return CallText{"next step", std::make_shared<HttpAction_WarBounty_Next>(screen), HttpRequestKind::WarBounty_Next, "mutation{Bounty_Next }"}; },
        [&] { return CallText{"end", std::make_shared<HttpAction_WarBounty_End>(screen), HttpRequestKind::WarBounty_End, "mutation{Bounty_End }", true}; },
    });
    // 9000000002 is more than a signed 32-bit integer can hold (2147483647), so the id has to stay
    // 64 bits wide from the header to the text.
    PlayerWarSituation::Instance().SetHeader(PlayerWarSituationHeader::CreateForBounty(9000000002LL));
    ExpectTexts({[&] {
        return CallText{"bounty battle", std::make_shared<HttpAction_WarBounty_BattleNPC>(screen), HttpRequestKind::WarBounty_BattleNPC,
                        R"(mutation{Bounty_BattleNPC(NPCNumber : "9000000002")})", true};
    }});

    // The campaign battle names the tutorial step only while one of its two steps runs.
    PlayerWarSituation::Instance().SetHeader(PlayerWarSituationHeader::CreateForCampaign(101));
    // Both fields count: 1061 and 1011 add Tutorial after RoundID while active is true, 1111 does
    // not, and 1011 with active set to false gives the plain text again.
    tutorial.active = true;
    tutorial.activeId = 1061;
    ExpectTexts({campaignBattle("second campaign step", R"(mutation{Campaign_BattleNPC(RoundID : "101" Tutorial : "1061")})")});
    tutorial.activeId = 1011;
    ExpectTexts({campaignBattle("first campaign step", R"(mutation{Campaign_BattleNPC(RoundID : "101" Tutorial : "1011")})")});
    tutorial.activeId = 1111;
    ExpectTexts({campaignBattle("another step", R"(mutation{Campaign_BattleNPC(RoundID : "101")})")});
    tutorial.activeId = 1011;
    tutorial.active = false;
    ExpectTexts({campaignBattle("tutorial hidden", R"(mutation{Campaign_BattleNPC(RoundID : "101")})")});
}

TEST_F(HttpActionWarCampaignTest, TheCampaignRoundUnlocksTheStoresAndSavesThePreviousRoundOnce) {
    auto& rounds = PlayerCampaignRound::Instance();
    // Without "round_id" nothing changes.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarCampaign_Info>(screen), "CampaignInfo", R"({"other": 1})"));
    EXPECT_EQ(rounds.Load(), PlayerCampaignRound::NONE);
    // The result of GetInfoOrNull is dereferenced without a check, so the ids used in this test
    // have to be among the rows that SetUp loads.
    EXPECT_FALSE(rounds.GetInfoOrNull(120)->unlocked);

    // A round that opens its chapter saves nothing and stays locked with no progress saved.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarCampaign_Info>(screen), "CampaignInfo", R"({"round_id": 121})"));
    EXPECT_EQ(rounds.Load(), PlayerCampaignRound::NONE);
    EXPECT_FALSE(rounds.GetInfoOrNull(121)->unlocked);
    EXPECT_FALSE(rounds.GetInfoOrNull(121)->newRound);

    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarCampaign_Info>(screen), "CampaignInfo", R"({"round_id": 123})"));
    // Round 123 arrives while nothing is saved, so the round before it, 122, is saved and counts
    // as completed. With that, 123 is unlocked and new, 124 stays locked and chapter 3 is open.
    EXPECT_EQ(rounds.Load(), 122);
    EXPECT_TRUE(rounds.GetInfoOrNull(122)->completed);
    EXPECT_TRUE(rounds.GetInfoOrNull(123)->unlocked);
    EXPECT_TRUE(rounds.GetInfoOrNull(123)->newRound);
    EXPECT_FALSE(rounds.GetInfoOrNull(124)->unlocked);
    EXPECT_TRUE(PlayerCampaign::Instance().GetInfoOrNull(3)->unlocked);

    // A saved round is kept.
    server.ClearRoutes();
    // The round before 124 is 123, but a value is already saved, so Load goes on returning 122.
    // The reply fills an unset value and does not move one that is set.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarCampaign_Info>(screen), "CampaignInfo", R"({"round_id": 124})"));
    EXPECT_EQ(rounds.Load(), 122);
}

TEST_F(HttpActionWarCampaignTest, BonusCardsAndTheirDiamonds) {
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarCampaign_MoreGainRewardItem>(screen, 122), "Campaign_MoreGainRewardItem",
                      R"({"empire": {"uid": 77, "credit": 25}, "reward_item": [{"item_id": 9001, "item_cnt": 2, "gain": true}, null,
                          {"item_id": 9002, "item_cnt": 1}], "daily": []})"));
    // The null between the two cards is dropped: three array entries become a list of two, with
    // item 9002 at index 1. The credits go from the 40 of SetUp to the 25 in the reply's empire.
    const auto& more = PlayerWarBattle::Instance().RewardMore();
    EXPECT_EQ(more.empire.uid, 77);
    ASSERT_EQ(more.item_list.size(), 2u);
    EXPECT_TRUE(more.item_list[0].gain);
    EXPECT_EQ(more.item_list[1].item_id, 9002);
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->credit, 25);

    // A reply without members gives no cards and leaves the diamonds.
    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarCampaign_MoreGainRewardItem>(screen, 122), "Campaign_MoreGainRewardItem", "{}"));
    // The card list is replaced by an empty one, while the credits stay at 25: a missing empire
    // means no update, not a balance of 0.
    EXPECT_TRUE(PlayerWarBattle::Instance().RewardMore().item_list.empty());
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->credit, 25);
}

TEST_F(HttpActionWarCampaignTest, TheBountyRunFromInformationToItsEnd) {
    // One run is carried through the whole test: Info fills it, Start and RefreshNPC change parts
    // of it, and End changes its status. The replies must keep this order, because later checks
    // compare with values left by earlier ones, such as uid 5 and degree 1.
    auto& bounty = PlayerBounty::Instance();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBounty_Info>(screen), "BountyInfo",
                      R"({"bounty": {"uid": 5, "status": "P", "degree": 3, "target_id1": 11, "free_count": 2},
                          "pendant": [{"uid": 50001, "grade": 2}, {"uid": 50002, "grade": 3}]})"));
    ASSERT_TRUE(bounty.BountyInfo);
    EXPECT_EQ(bounty.BountyInfo->degree, 3);
    ASSERT_TRUE(bounty.PendantInfoList);
    EXPECT_EQ(bounty.PendantInfoList->size(), 2u);

    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBounty_Start>(screen, 0), "Bounty_Start",
                      R"({"bounty": {"status": "P", "degree": 1, "pendant_id2": 50002, "target_id1": 21, "target_id2": 22,
                          "target_id3": 23, "free_count": 1}, "empire": {"name": "Nordholm", "credit": 12}})"));
    EXPECT_EQ(bounty.BountyInfo->uid, 5);   // only the run's state is copied
    EXPECT_EQ(bounty.BountyInfo->target_id3, 23);
    EXPECT_EQ(bounty.BountyInfo->free_count, 1);
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->name, "Nordholm");

    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBounty_RefreshNPC>(screen), "Bounty_RefreshNPC",
                      R"({"bounty": {"target_id1": 31, "target_id2": 32, "target_id3": 33, "degree": 9}, "empire": {"credit": 7}})"));
    EXPECT_EQ(bounty.BountyInfo->target_id1, 31);
    // The reply says 9, yet the 1 from Bounty_Start stays: a refresh takes over the targets and
    // ignores the degree.
    EXPECT_EQ(bounty.BountyInfo->degree, 1);
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->credit, 7);

    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBounty_End>(screen), "Bounty_End",
                      R"({"bounty": {"status": "W", "degree": 11, "pendant_id1": 50002}, "reward_item": {"item_id": 801, "item_cnt": 2},
                          "reward_pendant": {"uid": 50009, "grade": 4}})"));
    EXPECT_EQ(bounty.BountyInfo->status, "W");
    ASSERT_TRUE(bounty.RewardItem);
    EXPECT_EQ(bounty.RewardItem->item_cnt, 2);
    ASSERT_TRUE(bounty.RewardPendant);
    // The reward pendant reaches two places: RewardPendant for the result, and the pendant store,
    // where it is found by its uid 50009.
    ASSERT_TRUE(PlayerPendant::Instance().GetInfoOrNull(50009));

    // The members missing: no pendant list, no item and no pendant, no run.
    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBounty_End>(screen), "Bounty_End", "{}"));
    // Both rewards were set by the previous End, so null here shows that a missing member clears
    // them. The run is treated the other way round: without "bounty" it keeps its status W.
    EXPECT_FALSE(bounty.RewardItem);
    EXPECT_FALSE(bounty.RewardPendant);
    EXPECT_EQ(bounty.BountyInfo->status, "W");
    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBounty_Info>(screen), "BountyInfo", R"({"bounty": {"status": "U"}})"));
    EXPECT_FALSE(bounty.PendantInfoList);
    server.ClearRoutes();
    // This step stands last because it leaves BountyInfo null, and the checks above dereference
    // that pointer.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_WarBounty_Next>(screen), "Bounty_Next", "{}"));
    EXPECT_FALSE(bounty.BountyInfo);
}

TEST_F(HttpActionWarCampaignTest, ARefusalLeavesTheStoresAsTheyWere) {
    auto& bounty = PlayerBounty::Instance();
    // No reply has delivered a run in this test, so the store must already hold a non-null
    // BountyInfo when the body starts. Degree 4 is a marker to recognise afterwards.
    bounty.BountyInfo->degree = 4;
    // The transport answer is Ok; the refusal is the code 121 inside the game reply. An accepted
    // Bounty_Next with the same empty payload sets BountyInfo to null, so a run that survives with
    // degree 4 shows that the payload was not applied.
    server.OnGraphQL("Bounty_Next", testsupport::TestReply::Ok(GameReply("Bounty_Next", 121, "{}")));
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_WarBounty_Next>(screen)));
    ASSERT_TRUE(bounty.BountyInfo);
    EXPECT_EQ(bounty.BountyInfo->degree, 4);
    // If it were accepted, round 123 would save 122, as in the campaign round test. NONE therefore
    // shows that the round was not applied.
    server.OnGraphQL("CampaignInfo", testsupport::TestReply::Ok(GameReply("CampaignInfo", 121, R"({"round_id": 123})")));
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_WarCampaign_Info>(screen)));
    EXPECT_EQ(PlayerCampaignRound::Instance().Load(), PlayerCampaignRound::NONE);
}

} // namespace nettest
