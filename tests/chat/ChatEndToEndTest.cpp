// The signed-in client on the stand-in's relay, trading race lines and whispers with a peer's raw socket.
#include "support/StandinChatClient.h"
#include "support/StandinWorld.h"

#include "chat/ChatMessages.h"
#include "chat/FileChatManager.h"
#include "chat/WebSocketMgr.h"
#include "player/PlayerAccount.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"
#include "player/PlayerChatWhisper.h"
#include "player/PlayerEmpire.h"
#include "ui/ToastMessageBox.h"
#include "ui/ToastMessageOne.h"

#include "engine/json/Json.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chattest {
namespace {

using namespace Norvik;
using namespace Norvik::Chat;

// Adds two readers of client state to the signed-in world; both can be polled while the world is
// pumped.
class ChatEndToEndTest : public boottest::StandinWorldTest {
protected:
    // Gives "sender:text" for each line. The connect notice has no sender, so it reads ":Connected
    // to the race chat.".
    static std::vector<std::string> RaceTexts() {
        std::vector<std::string> out;
        for (const auto& info : Player::PlayerChatRace::Instance().GetInfoList()) out.push_back(info->senderName + ":" + info->msg);
        return out;
    }
    bool ToastShows(const std::string& text) {
        // Before the toast box exists the answer is simply no, which lets a caller poll this from
        // the start.
        auto* box = ToastMessageBox::Instance();
        if (!box) return false;
        return std::any_of(box->UsedOnes().begin(), box->UsedOnes().end(), [&](auto* one) { return one->View()->m_message->text() == text; });
    }
};

TEST_F(ChatEndToEndTest, TheClientAndAPeerTradeRaceLinesAndWhispers) {
    SignInToLobby();
    auto* mgr = WebSocketMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    // Waits for the notice as well as the open socket. It is line one, so the counts of 2 and 3
    // further down each stand for one more race line.
    ASSERT_TRUE(Pump([&] { return mgr->IsOpen() && RaceTexts() == std::vector<std::string>{":Connected to the race chat."}; }));
    EXPECT_TRUE(FileChatManager::Instance()->IsOpened());
    // Asks the server for its own record of the signed-in empire. Its side and channel are given
    // to the peer, so that both take part in the same race chat.
    const auto own = server->Service().EmpireByAccessToken(Player::PlayerAccount::Instance().AccessToken);
    ASSERT_TRUE(own.has_value());
    ASSERT_EQ(own->name, Player::PlayerEmpire::Instance()->GetInfo()->name);

    const std::string peerToken = testsupport::MakeChatEmpire(*server, "Peer", own->side, own->channel);
    testsupport::RawChatClient peer(*server, peerToken);
    // The peer's first frame must have arrived before it sends anything, so its socket is known to
    // be in use. Frames are counted from 0: the client's race line is number 2, and the whispers
    // are 3 and 4.
    ASSERT_TRUE(peer.Frame(0).has_value());

    // A race line of the peer reaches the client; the client's own comes back to both.
    peer.Send(R"({"flag":5,"text":"hello from the peer","language_code":"en"})");
    ASSERT_TRUE(Pump([&] { return RaceTexts().size() == 2; }));
    EXPECT_EQ(RaceTexts().back(), "Peer:hello from the peer");
    Global::ReqChatMsg line;
    line.text = "hello back";
    line.language_code = "en";
    GlobalChatServer::Instance()->Send(ToFrameText(line));
    ASSERT_TRUE(Pump([&] { return RaceTexts().size() == 3; }));
    EXPECT_EQ(RaceTexts().back(), own->name + ":hello back");
    EXPECT_EQ(engine::json::GetString(*engine::json::Parse(*peer.Frame(2)), "text"), "hello back");

    // Whispers both ways land in the peer's channel and in the history file.
    Global::ReqWhisperMsg whisper;
    whisper.target_name = "Peer";
    whisper.text = "just for you";
    GlobalChatServer::Instance()->Send(ToFrameText(whisper));
    // The client and the peer send over separate sockets without waiting for each other, so either
    // whisper may be relayed first.
    peer.Send(R"({"flag":9,"target_name":")" + own->name + R"(","text":"and for you"})");
    auto& whispers = Player::PlayerChatWhisper::Instance();
    // Both directions are filed under the other person's name, so the client's own whisper counts
    // here as well as the peer's.
    ASSERT_TRUE(Pump([&] { return whispers.GetInfoListBy("Peer").size() == 2; }));
    ASSERT_TRUE(peer.Frame(4).has_value());
    std::vector<std::string> peerWhispers;
    // Frames 3 and 4 may come in either order, as explained above, so the texts are sorted before
    // the comparison.
    for (size_t i : {3u, 4u}) peerWhispers.push_back(engine::json::GetString(*engine::json::Parse(peer.Frames()[i]), "text"));
    std::sort(peerWhispers.begin(), peerWhispers.end());
    EXPECT_EQ(peerWhispers, (std::vector<std::string>{"and for you", "just for you"}));
    // The unread count takes in both whispers, the client's own included, as the channel has not
    // been opened.
    EXPECT_EQ(Player::PlayerChatChannel::Instance().GetInfo(Player::PlayerChatChannelKind::WHISPER, "Peer")->unreadCount, 2);
    EXPECT_EQ(FileChatManager::Instance()->Read().size(), 2u);

    // A whisper to nobody comes back as a toast with the name.
    whisper.target_name = "Nobody";
    GlobalChatServer::Instance()->Send(ToFrameText(whisper));
    // The same message object is sent again with a new target; the name in the toast comes from
    // that target.
    ASSERT_TRUE(Pump([&] { return ToastShows("Nobody is offline or does not exist."); }));
}

} // namespace
} // namespace chattest
