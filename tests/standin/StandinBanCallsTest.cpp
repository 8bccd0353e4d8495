// The block-list calls against the stand-in: the empire's list starts from the sample world's and keeps
// what its blocks and unblocks changed.
#include "StandinClientCalls.h"

#include "network/actions/HttpActionFriend.h"
#include "player/PlayerFriendBan.h"

namespace boottest {
namespace {

class StandinBanCalls : public StandinClientCalls {
protected:
    static std::vector<std::string> Names() { return Player::PlayerFriendBan::Instance().GetUserNameList(); }
    std::vector<std::string> ServerNames() {
        Player::PlayerFriendBan::Instance().Clear();
        EXPECT_EQ(Status<HttpAction_Friend_BanList>(), kSuccess);
        return Names();
    }
};

TEST_F(StandinBanCalls, BlocksAndUnblocksAreKept) {
    SignInToLobby();
    EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Grimnir", "<b>Ulf</b>"}));
    ASSERT_EQ(Status<HttpAction_Friend_BanAdd>("Eirik"), kSuccess);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Grimnir", "<b>Ulf</b>", "Eirik"}));
    ASSERT_EQ(Status<HttpAction_Friend_BanAdd>("Eirik"), kSuccess) << "blocking twice lists the name once";
    ASSERT_EQ(Status<HttpAction_Friend_BanRemove>("Grimnir"), kSuccess);
    EXPECT_EQ(ServerNames(), (std::vector<std::string>{"<b>Ulf</b>", "Eirik"}));
    EXPECT_EQ(Status<HttpAction_Friend_BanAdd>(Empire().name), 121) << "nobody blocks themselves";
}

} // namespace
} // namespace boottest
