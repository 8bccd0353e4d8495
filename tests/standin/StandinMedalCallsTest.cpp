// The medal exchange against the stand-in: each purchase costs 200 of the empire's medals and grants the
// offer's reward from the world file; what it changed is kept across a restart, and an empire short of
// medals is refused without change.
#include "StandinClientCalls.h"

#include "network/actions/HttpActionInventory.h"
#include "player/PlayerGiftBox.h"

#include <algorithm>

namespace boottest {
namespace {

using Medal = HttpAction_Buy_ItemByMedal;

class StandinMedalCalls : public StandinClientCalls {};

TEST_F(StandinMedalCalls, EachOfferCostsItsMedalsAndGrantsItsReward) {
    SignInToLobby();
    ASSERT_EQ(Empire().medal, 1000) << "the sample empire holds medals";
    const int64_t credit = Empire().credit;
    const int crates = Items(480);
    const size_t heroes = Player::PlayerHero::Instance().GetInfoList().size();

    auto bought = Send(std::make_shared<Medal>(Owner(), 1));
    ASSERT_EQ(bought.status, kSuccess);
    const auto* reward = std::any_cast<Medal::Reward>(&bought.extra);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->statusCount, 5001);
    ASSERT_EQ(reward->reward_list.size(), 3u) << "a hero, then two items";
    EXPECT_EQ(reward->reward_list[0]->kind, DialogRewardKind::Hero);
    EXPECT_EQ(Empire().medal, 800);
    EXPECT_EQ(Items(480), crates + 1);

    ASSERT_EQ(Send(std::make_shared<Medal>(Owner(), 3)).status, kSuccess);
    EXPECT_EQ(Empire().medal, 600);
    EXPECT_EQ(Empire().credit, credit + 50);

    // Kept by the server: a restart over the same database answers the same state.
    Restart();
    Reload();
    EXPECT_EQ(Empire().medal, 600);
    EXPECT_EQ(Items(480), crates + 1);
    EXPECT_EQ(Player::PlayerHero::Instance().GetInfoList().size(), heroes + 1);
}

TEST_F(StandinMedalCalls, ShortOfMedalsOrAnUnknownOfferIsRefusedWithoutChange) {
    SignInToLobby();
    struct Case {
        int64_t offer;
        int status;
        int64_t medal;
    };
    // Five purchases spend the thousand medals; the sixth is short.
    const Case cases[] = {{2, kSuccess, 800}, {2, kSuccess, 600}, {2, kSuccess, 400}, {7, 1104, 400},
                          {2, kSuccess, 200}, {2, kSuccess, 0},   {2, 151, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer * 1000 + c.status);
        EXPECT_EQ(Send(std::make_shared<Medal>(Owner(), c.offer)).status, c.status);
        Player::PlayerEmpire::Instance()->GetInfo()->medal = -1;
        ASSERT_EQ(Status<HttpAction_Empire_Info>(), kSuccess);
        EXPECT_EQ(Empire().medal, c.medal);
    }
}

// A reward the server sends by mail (status 5002) costs the medals and waits in the mailbox, where
// claiming it hands the offer's reward out once.
TEST_F(StandinMedalCalls, ARewardSentByMailWaitsInTheMailbox) {
    SignInToLobby();
    Restart(R"({"BuyShopItemByMedal": {"price": 200, "offers": {"2": {"status": 5002,
        "item": [{"item_id": 480, "item_cnt": 3}], "resource": [{"res_id": 1, "res_cnt": 5000}]}}}})");
    ASSERT_EQ(Status<HttpAction_GiftBox_InfoList>(), kSuccess);
    auto& box = Player::PlayerGiftBox::Instance();
    std::vector<int64_t> before;
    for (const auto& mail : box.GetInfoList()) before.push_back(mail->uid);
    const int crates = Items(480);

    auto bought = Send(std::make_shared<Medal>(Owner(), 2));
    ASSERT_EQ(bought.status, kSuccess);
    const auto* reward = std::any_cast<Medal::Reward>(&bought.extra);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->statusCount, 5002);
    EXPECT_TRUE(reward->reward_list.empty()) << "nothing handed out directly";
    EXPECT_EQ(Items(480), crates);

    ASSERT_EQ(Status<HttpAction_GiftBox_InfoList>(), kSuccess);
    ASSERT_EQ(box.GetInfoList().size(), before.size() + 1);
    Player::PlayerGiftBox::InfoPtr sent;
    for (const auto& mail : box.GetInfoList())
        if (std::find(before.begin(), before.end(), mail->uid) == before.end()) sent = mail;
    ASSERT_NE(sent, nullptr);
    EXPECT_GT(sent->uid, *std::max_element(before.begin(), before.end())) << "a fresh mail id";
    EXPECT_EQ(sent->cont_type, 201);
    EXPECT_EQ(sent->message, "title_medal_exchange");
    ASSERT_EQ(sent->reward_list.item.size(), 1u);
    EXPECT_EQ(sent->reward_list.item[0].item_id, 480);
    EXPECT_EQ(sent->reward_list.item[0].item_cnt, 3);
    ASSERT_EQ(sent->reward_list.resource.size(), 1u);
    EXPECT_EQ(sent->reward_list.resource[0].res_cnt, 5000);

    // Kept over a restart, and claimed once.
    Restart(R"({"BuyShopItemByMedal": {"price": 200, "offers": {}}})");
    ASSERT_EQ(Status<HttpAction_Empire_Info>(), kSuccess);
    EXPECT_EQ(Empire().medal, 800);
    ASSERT_EQ(Status<HttpAction_GiftBox_GetItem>(sent->uid), kSuccess);
    EXPECT_EQ(Items(480), crates + 3);
    EXPECT_NE(Status<HttpAction_GiftBox_GetItem>(sent->uid), kSuccess);
}

} // namespace
} // namespace boottest
