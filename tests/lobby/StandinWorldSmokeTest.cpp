#include "support/StandinWorld.h"

#include "player/PlayerEmpire.h"

namespace boottest {
namespace {

TEST_F(StandinWorldTest, SignsInAsANewGuestAndReachesTheLobbyWithTheSampleState) {
    SignInToLobby();
    auto* empire = Norvik::Player::PlayerEmpire::Instance();
    ASSERT_TRUE(empire && empire->GetInfo());
    EXPECT_FALSE(empire->GetInfo()->name.empty());
    const auto methods = GraphQLMethods();
    EXPECT_NE(std::find(methods.begin(), methods.end(), "query EmpireInfo 100"), methods.end());
}

} // namespace
} // namespace boottest
