// The medal exchange against the stand-in: each purchase costs 200 of the empire's medals and grants the
// offer's reward from the world file; what it changed is kept across a restart, and an empire short of
// medals is refused without change.
#include "StandinClientCalls.h"

#include "network/actions/HttpActionInventory.h"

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

} // namespace
} // namespace boottest
