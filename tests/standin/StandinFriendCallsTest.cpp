#include "StandinClientCalls.h"

#include "network/actions/HttpActionFriend.h"
#include "player/PlayerAccount.h"
#include "player/PlayerEmpireProfile.h"
#include "player/PlayerFriend.h"
#include "support/StandinChatClient.h"

#include "StandinFriends.h"

#include <string>
#include <vector>

namespace boottest {
namespace {

using Player::PlayerFriend;
using Player::PlayerFriendListKind;
using standin::StandinFriends;

// The client's friend calls the chat windows send: the friend list with the channel's other empires, a
// request kept for the sent list, and search and profile by exact name.
class StandinFriendCalls : public StandinClientCalls {
protected:
    static std::vector<std::string> Names(PlayerFriendListKind kind) { return PlayerFriend::Instance().GetUserNameList(kind); }
};

TEST_F(StandinFriendCalls, TheFriendListHoldsTheChannelsEmpiresAndRequestsAreKept) {
    SignInToLobby();
    const auto own = *server->Service().EmpireByAccessToken(Player::PlayerAccount::Instance().AccessToken);
    ASSERT_FALSE(testsupport::MakeChatEmpire(*server, "Near", own.side, own.channel).empty());
    ASSERT_FALSE(testsupport::MakeChatEmpire(*server, "Far", own.side, own.channel + 1).empty());
    ASSERT_EQ(Status<HttpAction_Friend_InfoList>(), kSuccess);
    EXPECT_EQ(Names(PlayerFriendListKind::Own), (std::vector<std::string>{"Halvard", "Sigrun", "Near"}));
    EXPECT_TRUE(Names(PlayerFriendListKind::Send).empty());

    EXPECT_EQ(Status<HttpAction_Friend_Invite>("Nobody"), StandinFriends::kNoUser);
    ASSERT_EQ(Status<HttpAction_Friend_Invite>("Far"), kSuccess);
    ASSERT_EQ(Status<HttpAction_Friend_RequestList>(), kSuccess);
    EXPECT_EQ(Names(PlayerFriendListKind::Send), (std::vector<std::string>{"Far"}));
    ASSERT_EQ(Status<HttpAction_Friend_InfoList>(), kSuccess);
    EXPECT_EQ(Names(PlayerFriendListKind::Send), (std::vector<std::string>{"Far"}));
}

TEST_F(StandinFriendCalls, SearchAndProfileGoByExactName) {
    SignInToLobby();
    EXPECT_EQ(Status<HttpAction_Friend_Search>("halvard", 1), StandinFriends::kNoUser);
    ASSERT_EQ(Status<HttpAction_Friend_Search>("<color=red>Loki</color>", 1), kSuccess);
    EXPECT_EQ(Names(PlayerFriendListKind::Search), (std::vector<std::string>{"<color=red>Loki</color>"}));
    EXPECT_EQ(Status<HttpAction_Empire_Profile>("Ghost"), StandinFriends::kNoUser);
    ASSERT_EQ(Status<HttpAction_Empire_Profile>("Halvard"), kSuccess);
    const auto profile = Player::PlayerEmpireProfile::Instance()->First();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->empire.name, "Halvard");
    EXPECT_EQ(profile->empire.level, 12);
    EXPECT_FALSE(profile->hero.empty());
}

} // namespace
} // namespace boottest
