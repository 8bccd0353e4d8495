// The chat dashboard, its channel list, the user profile and the user search, driven through their
// buttons by the signed-in client while a peer talks on the stand-in's relay.
#include "support/DrawnText.h"
#include "support/HeardEffects.h"
#include "support/StandinChatClient.h"
#include "support/StandinWorld.h"

#include "chat/BlockListWindow.h"
#include "chat/ChatChannelWindow.h"
#include "chat/ChatDashboardWindow.h"
#include "chat/FriendChoiceWindow.h"
#include "chat/UserProfileWindow.h"
#include "chat/UserReportWindow.h"
#include "chat/UserSearchWindow.h"
#include "chat/WebSocketMgr.h"
#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "core/VerifyFormat.h"
#include "popups/ShareWindows.h"
#include "player/PlayerAccount.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerFriend.h"
#include "player/PlayerFriendBan.h"
#include "ui/ToastMessageComplete.h"
#include "ui/UIButtonOne.h"

#include "support/ShownText.h"

#include "engine/json/Json.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chattest {
namespace {

using namespace Norvik;
using namespace Norvik::Chat;
using Player::PlayerChatChannelKind;

class ChatWindowsTest : public boottest::StandinWorldTest {
protected:
    // Signs in, opens the dashboard with the HUD's chat button and connects a peer of the same side and
    // channel named `peerName`.
    void OpenWithPeer(const std::string& peerName = "Peer") {
        SignInToLobby();
        auto* mgr = WebSocketMgr::Instance();
        ASSERT_TRUE(mgr);
        ASSERT_TRUE(Pump([&] { return mgr->IsOpen(); }));
        own = *server->Service().EmpireByAccessToken(Player::PlayerAccount::Instance().AccessToken);
        peer = std::make_unique<testsupport::RawChatClient>(*server, testsupport::MakeChatEmpire(*server, peerName, own.side, own.channel));
        ASSERT_TRUE(peer->Frame(0).has_value());
        auto* bar = GameCommon::Instance()->GetGameStatus();
        ASSERT_TRUE(engine::testing::Click(*bar->m_view->ChatButton()));
        dashboard = World().FindObjectOfType<ChatDashboardWindow>(true);
        ASSERT_TRUE(dashboard);
        ASSERT_TRUE(Pump([&] { return dashboard->IsShow(); }));
        ASSERT_TRUE(LineShown("Connected to the race chat."));
    }
    // Lets new cells start.
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) World().Step();
    }
    ChatWindow& Chat() { return *dashboard->GetChatWindow(); }
    ChatChannelWindow& Channels() { return *dashboard->ChannelWindow(); }

    // The message texts of the chat window's shown cells, in order.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (auto* one : Chat().GetAllOnes(false)) out.push_back(one->View()->m_msgLabel->text());
        return out;
    }
    bool LineShown(const std::string& text) {
        return Pump([&] {
            const auto lines = Lines();
            return std::find(lines.begin(), lines.end(), text) != lines.end();
        });
    }
    ChatOne* CellOf(const std::string& text) {
        for (auto* one : Chat().GetAllOnes(false))
            if (one->View()->m_msgLabel->text() == text) return one;
        return nullptr;
    }
    // Types `text` and presses the send button.
    void Send(const std::string& text) {
        Chat().m_inputMsg->SetText(text);
        ASSERT_TRUE(engine::testing::Click(*Chat().m_view->GetBtnSubmit()->Button()));
        EXPECT_EQ(Chat().m_inputMsg->text(), "");
    }
    // The texts of the chat lines the peer received.
    std::vector<std::string> PeerTexts() {
        std::vector<std::string> out;
        for (const auto& frame : peer->Frames()) {
            const auto value = engine::json::Parse(frame);
            if (value && value->is_object() && value->as_object().contains("text")) out.push_back(engine::json::GetString(*value, "text"));
        }
        return out;
    }
    bool PeerGot(const std::string& text) {
        return Pump([&] {
            const auto texts = PeerTexts();
            return !texts.empty() && texts.back() == text;
        });
    }
    void PeerSays(const std::string& text) { peer->Send(R"({"flag":5,"text":")" + text + R"(","language_code":"en"})"); }

    standin::StandinEmpire own;
    std::unique_ptr<testsupport::RawChatClient> peer;
    ChatDashboardWindow* dashboard = nullptr;
};

TEST_F(ChatWindowsTest, RaceLinesComeAndGoThroughTheChatWindow) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPeer());
    EXPECT_EQ(Chat().ChannelKind, PlayerChatChannelKind::RACE);
    EXPECT_FALSE(Chat().m_view->GetBtnExit()->Button()->interactable());
    EXPECT_EQ(Chat().m_view->m_placeholder->text(), "Up to 60 characters");
    EXPECT_EQ(Chat().m_view->m_btnSubmit->gameObject().GetComponentInChildren<engine::Text>(true)->text(), "Send");

    PeerSays("hello from the peer");
    ASSERT_TRUE(LineShown("hello from the peer"));
    auto* cell = CellOf("hello from the peer");
    EXPECT_EQ(cell->View()->m_headerLeftLabel->text(), "Peer");
    EXPECT_EQ(cell->View()->m_headerLeftLabel->color(), HelperColor::Make("#FFCD56", 1.0f));
    EXPECT_FALSE(cell->View()->GetBtnBody()->interactable());

    // 60 units go and come back as the own line; 61 units, "a" and a blank line do not go.
    const std::string sixty(60, 'x');
    Send(sixty);
    ASSERT_TRUE(PeerGot(sixty));
    ASSERT_TRUE(LineShown(sixty));
    EXPECT_EQ(CellOf(sixty)->View()->m_headerRightLabel->text(), own.name);
    EXPECT_EQ(CellOf(sixty)->View()->m_headerRightLabel->color(), HelperColor::Make("#beffcc", 1.0f));
    Send(std::string(61, 'y'));
    Send("a");
    Send("   ");
    // A sample abuse word twice: both masked by as many stars.
    Send("evil and evil again");
    ASSERT_TRUE(PeerGot("**** and **** again"));
    const auto texts = PeerTexts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.size() == 61 || t == "a"; }), 0);
    // Markup in a peer's line shows as text.
    PeerSays("<color=red>loud</color>");
    ASSERT_TRUE(Pump([&] { return Lines().size() >= 4; }));
    EXPECT_TRUE(LineShown(engine::ui::EscapeRichText("<color=red>loud</color>")));

    // A shared battle shows its display text and opens its card when tapped.
    const std::string share = R"(#share {"kind":2,"isWin":true,"attackEmpire":{"nickName":"Ann"},"defenseEmpire":{"nickName":"Bea"}})";
    peer->Send(engine::json::Serialize(boost::json::object{{"flag", 5}, {"text", share}, {"language_code", "en"}}));
    ChatOne* shared = nullptr;
    ASSERT_TRUE(Pump([&] {
        const auto all = Chat().GetAllOnes(false);
        shared = all.empty() ? nullptr : all.back();
        return shared && shared->Info() && shared->Info()->msg == share;
    }));
    Frames();
    EXPECT_NE(shared->View()->m_msgLabel->text(), share);
    auto* card = GameCommon::Instance()->GetShareBattleWindow().Get<Popups::ShareBattleWindow>();
    ASSERT_TRUE(card);
    ASSERT_TRUE(engine::testing::Click(*shared->View()->GetBtnBody()));
    ASSERT_TRUE(Pump([&] { return card->IsShow(); }));
}

// A sender's name is another player's text: markup in it shows as typed in the line's header.
TEST_F(ChatWindowsTest, ASenderNameWithMarkupShowsAsTyped) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPeer(testsupport::kHostileName));
    PeerSays("hello");
    ASSERT_TRUE(LineShown("hello"));
    const auto& header = *CellOf("hello")->View()->m_headerLeftLabel.Get();
    EXPECT_EQ(testsupport::ShownText(header), testsupport::kHostileName);
    EXPECT_FALSE(testsupport::AnyMarkupApplied(header));
}

// A line reads as a message: its words light on the bubble's faint wash over the dark window, the
// system line's too, and the sender's portrait is seen through the tap area laid over it.
TEST_F(ChatWindowsTest, ALineShowsItsWordsLightAndTheSendersPortrait) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPeer());
    PeerSays("hello");
    ASSERT_TRUE(LineShown("hello"));
    Frames();
    // The completion banners of the sign-in (missions done, titles earned) pass over the window one after
    // another; the window is looked at once none has run for a second and a half.
    int quiet = 0;
    ASSERT_TRUE(Pump([&] {
        auto* banner = ToastMessageComplete::Instance();
        quiet = banner && banner->IsRunning() ? 0 : quiet + 1;
        return quiet > 90;
    }, std::chrono::seconds(20)));
    for (const char* text : {"hello", "Connected to the race chat."}) {
        SCOPED_TRACE(text);
        auto drawn = testsupport::FindDrawnText(World(), *CellOf(text)->View()->m_msgLabel.Get());
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->Readable()) << "contrast " << drawn->Contrast();
        EXPECT_GT(drawn->color.r, 0.8f);
    }
    const engine::Image* icon = CellOf("hello")->View()->m_otherHero.icon.Get();
    ASSERT_TRUE(icon && icon->sprite());
    const engine::DrawList list = engine::BuildDrawList(World());
    const auto at = std::find_if(list.commands.begin(), list.commands.end(), [&](const engine::DrawCommand& c) { return c.object == &icon->gameObject(); });
    ASSERT_NE(at, list.commands.end());
    const engine::Vector2 centre = at->rect.center();
    for (auto c = at + 1; c != list.commands.end(); ++c) {
        if (c->kind != engine::DrawKind::Text && c->rect.Contains(centre)) {
            EXPECT_LT(c->color.a, 0.5f) << (c->object ? c->object->GetName() : "?") << " is drawn over the portrait";
        }
    }
}

// The whisper channels the sign-in reads from the history file are in the store before the channel list
// first shows: the list has their cells too, once each.
TEST_F(ChatWindowsTest, WhisperChannelsHeldBeforeTheListFirstShowsHaveTheirCells) {
    SignInToLobby();
    auto& store = Player::PlayerChatChannel::Instance();
    store.AddInfo(PlayerChatChannelKind::WHISPER, "Kept", 0, 0);
    store.AddInfo(PlayerChatChannelKind::WHISPER, "Also kept", 0, 2);
    auto* bar = GameCommon::Instance()->GetGameStatus();
    ASSERT_TRUE(engine::testing::Click(*bar->m_view->ChatButton()));
    dashboard = World().FindObjectOfType<ChatDashboardWindow>(true);
    ASSERT_TRUE(dashboard);
    ASSERT_TRUE(Pump([&] { return dashboard->IsShow(); }));
    Frames();
    std::vector<std::string> titles;
    for (auto* one : Channels().GetAllOnes(false)) titles.push_back(one->View()->m_title->text());
    EXPECT_EQ(titles, (std::vector<std::string>{"Kept", "Also kept"}));
    EXPECT_EQ(Channels().FindOne(PlayerChatChannelKind::WHISPER, "Also kept")->View()->m_unreadLabel->text(), "2");
}

TEST_F(ChatWindowsTest, AWhisperFromANewPartnerAddsACellThatClearsWhenSelected) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPeer());
    peer->Send(R"({"flag":9,"target_name":")" + own.name + R"(","text":"psst"})");
    ChatChannelOne* cell = nullptr;
    ASSERT_TRUE(Pump([&] { return (cell = Channels().FindOne(PlayerChatChannelKind::WHISPER, "Peer")) && cell->IsShow(); }));
    EXPECT_EQ(cell->View()->m_title->text(), "Peer");
    EXPECT_TRUE(cell->View()->m_unreadRoot->activeSelf());
    EXPECT_EQ(cell->View()->m_unreadLabel->text(), "1");
    EXPECT_EQ(Channels().GetAllOnes(false).back(), cell);
    // The race window does not show the whisper.
    const auto raceLines = Lines();
    EXPECT_TRUE(std::find(raceLines.begin(), raceLines.end(), "psst") == raceLines.end());
    Frames();

    ASSERT_TRUE(engine::testing::Click(*cell->View()->m_button.Get()));
    EXPECT_EQ(Chat().ChannelKind, PlayerChatChannelKind::WHISPER);
    EXPECT_EQ(Chat().ChannelName, "Peer");
    EXPECT_TRUE(Chat().m_view->GetBtnExit()->Button()->interactable());
    EXPECT_EQ(Player::PlayerChatChannel::Instance().GetInfo(PlayerChatChannelKind::WHISPER, "Peer")->unreadCount, 0);
    EXPECT_FALSE(cell->View()->m_unreadRoot->activeSelf());
    ASSERT_TRUE(LineShown("psst"));

    // While selected a further whisper counts in the store, the cell keeps its counter hidden.
    peer->Send(R"({"flag":9,"target_name":")" + own.name + R"(","text":"again"})");
    ASSERT_TRUE(LineShown("again"));
    EXPECT_EQ(Player::PlayerChatChannel::Instance().GetInfo(PlayerChatChannelKind::WHISPER, "Peer")->unreadCount, 1);
    EXPECT_FALSE(cell->View()->m_unreadRoot->activeSelf());
    // The race header counts the race lines while a whisper is shown.
    PeerSays("race news");
    ASSERT_TRUE(Pump([&] { return Channels().m_view->m_raceUnreadCountRoot->activeSelf(); }));
    EXPECT_EQ(Channels().m_view->m_raceUnreadCount->text(), "1");

    // Leaving goes back to the race channel and the cell leaves the list.
    ASSERT_TRUE(engine::testing::Click(*Chat().m_view->GetBtnExit()->Button()));
    EXPECT_EQ(Chat().ChannelKind, PlayerChatChannelKind::RACE);
    EXPECT_FALSE(cell->IsShow());
    EXPECT_FALSE(Channels().m_view->m_raceUnreadCountRoot->activeSelf());
}

TEST_F(ChatWindowsTest, TheChannelListSoundsAsTogglesNotAsTabs) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPeer());
    peer->Send(R"({"flag":9,"target_name":")" + own.name + R"(","text":"psst"})");
    ChatChannelOne* cell = nullptr;
    ASSERT_TRUE(Pump([&] { return (cell = Channels().FindOne(PlayerChatChannelKind::WHISPER, "Peer")) && cell->IsShow(); }));
    std::vector<int> heard;
    testsupport::HearEffects(World(), heard);
    const auto count = [&](SfxKind kind) { return std::count(heard.begin(), heard.end(), static_cast<int>(kind)); };
    struct Step {
        const char* name;
        engine::Button* button;
        PlayerChatChannelKind shown;
    };
    const Step steps[] = {
        {"a whisper cell", cell->View()->m_button.Get(), PlayerChatChannelKind::WHISPER},
        {"the race header", Channels().m_view->m_raceButton.Get(), PlayerChatChannelKind::RACE},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        heard.clear();
        ASSERT_TRUE(engine::testing::Tap(World(), step.button->gameObject()));
        EXPECT_EQ(Chat().ChannelKind, step.shown);
        EXPECT_EQ(count(SfxKind::ui_btn_toggle), 1);
        EXPECT_EQ(count(SfxKind::ui_btn_tab), 0);
    }
}

TEST_F(ChatWindowsTest, AProfileTalksAndBlocks) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPeer());
    PeerSays("look at me");
    ASSERT_TRUE(LineShown("look at me"));
    Frames();
    auto* profile = GameCommon::Instance()->GetUserProfileWindow().Get<UserProfileWindow>();
    ASSERT_TRUE(profile);
    ASSERT_TRUE(engine::testing::Click(*CellOf("look at me")->View()->GetBtnOther()));
    ASSERT_TRUE(Pump([&] { return profile->IsShow(); }));
    Frames();
    EXPECT_EQ(profile->View()->m_userNickLabel->text(), "Peer");
    EXPECT_EQ(profile->View()->m_fleetShipLabel->text(), "Fleet scale");
    // The peer is a friend (the channel's empires are): add-friend and block are off.
    EXPECT_FALSE(profile->m_btnAddFriend->Button()->interactable());
    EXPECT_FALSE(profile->m_btnBanUser->Button()->interactable());
    EXPECT_TRUE(profile->m_btnReport->Button()->interactable());

    // Talk closes the profile, then opens the whisper channel.
    ASSERT_TRUE(engine::testing::Click(*profile->m_btnTalk->Button()));
    ASSERT_TRUE(Pump([&] { return !profile->IsShow() && Chat().ChannelKind == PlayerChatChannelKind::WHISPER; }));
    EXPECT_EQ(Chat().ChannelName, "Peer");
    ASSERT_TRUE(Channels().FindOne(PlayerChatChannelKind::WHISPER, "Peer"));
    EXPECT_TRUE(Player::PlayerChatChannel::Instance().GetInfo(PlayerChatChannelKind::WHISPER, "Peer"));

    // A stranger's profile: the request and the block go once however often tapped.
    ASSERT_TRUE(engine::testing::Click(*Chat().m_view->GetBtnExit()->Button()));
    Player::PlayerFriend::Instance().Clear(Player::PlayerFriendListKind::Own);
    Chat().Requeset_EmpireProfile("Peer");
    ASSERT_TRUE(Pump([&] { return profile->IsShow(); }));
    ASSERT_TRUE(profile->m_btnBanUser->Button()->interactable());
    const size_t framesBefore = server->ChatMessageCount();
    ASSERT_TRUE(engine::testing::Click(*profile->m_btnBanUser->Button()));
    EXPECT_FALSE(engine::testing::Click(*profile->m_btnBanUser->Button()));
    ASSERT_TRUE(Toasted("Peer is blocked."));
    EXPECT_EQ(CountMethod("mutation Ban_Registration 100"), 1);
    EXPECT_TRUE(Player::PlayerFriendBan::Instance().ExistsName("Peer"));
    EXPECT_FALSE(profile->m_btnAddFriend->Button()->interactable());
    // The block list frame went to the relay.
    ASSERT_TRUE(Pump([&] { return server->ChatMessageCount() == framesBefore + 1; }));

    // The blocked peer's next line is dropped; a line after it from another shows.
    ASSERT_TRUE(engine::testing::Click(*profile->m_btnClose->Button()));
    PeerSays("you cannot hear me");
    testsupport::RawChatClient other(*server, testsupport::MakeChatEmpire(*server, "Other", own.side, own.channel));
    ASSERT_TRUE(other.Frame(0).has_value());
    other.Send(R"({"flag":5,"text":"but me","language_code":"en"})");
    ASSERT_TRUE(LineShown("but me"));
    EXPECT_EQ(CellOf("you cannot hear me"), nullptr);
}

// The channel list's block-list button, the search window's friend button and the profile's report button
// open their windows: the block list over the stand-in's list, the own friends for a whisper whose confirm
// opens the channel, and the report with the reported name filled in.
TEST_F(ChatWindowsTest, TheChannelListSearchAndProfileOpenTheBlockListFriendChoiceAndReport) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPeer());
    auto* bans = World().FindObjectOfType<BanUsersWindow>(true);
    ASSERT_TRUE(bans);
    EXPECT_FALSE(bans->IsShow());
    ASSERT_TRUE(engine::testing::Click(*Channels().m_view->m_btnBanList->Button()));
    ASSERT_TRUE(Pump([&] { return bans->IsShow(); }));
    Frames();
    EXPECT_EQ(bans->TitleLabel()->text(), "Blocked players");
    EXPECT_NE(bans->FindOneByName("Grimnir"), nullptr);
    ASSERT_TRUE(engine::testing::Click(*bans->CloseButton()->Button()));
    ASSERT_TRUE(Pump([&] { return !bans->IsShow(); }));

    // New whisper, then a friend from the own friends list.
    ASSERT_TRUE(engine::testing::Click(*Channels().m_view->m_btnPrivate->Button()));
    auto* search = World().FindObjectOfType<SearchUserWindow>(true);
    ASSERT_TRUE(Pump([&] { return search->IsShow(); }));
    Frames();
    auto* choice = World().FindObjectOfType<ChoiceUsersWindow>(true);
    ASSERT_TRUE(choice);
    ASSERT_TRUE(engine::testing::Click(*search->View()->m_btnFriends->Button()));
    ASSERT_TRUE(Pump([&] { return !search->IsShow() && choice->IsShow(); }));
    Frames();
    EXPECT_EQ(choice->TitleLabel()->text(), "Whisper to a friend");
    auto* sigrun = choice->FindOneByName("Sigrun");
    ASSERT_TRUE(sigrun);
    EXPECT_NE(choice->FindOneByName("Halvard"), nullptr);
    ASSERT_TRUE(engine::testing::Click(*sigrun->Button()));
    ASSERT_TRUE(engine::testing::Click(*choice->SubmitButton()->Button()));
    ASSERT_TRUE(Pump([&] { return !choice->IsShow() && Chat().ChannelKind == PlayerChatChannelKind::WHISPER; }));
    EXPECT_EQ(Chat().ChannelName, "Sigrun");
    EXPECT_TRUE(Channels().FindOne(PlayerChatChannelKind::WHISPER, "Sigrun"));

    // The peer's profile reports the peer.
    auto* profile = GameCommon::Instance()->GetUserProfileWindow().Get<UserProfileWindow>();
    auto* report = GameCommon::Instance()->GetUserReportWindow().Get<UserReportWindow>();
    ASSERT_TRUE(profile && report);
    Chat().Requeset_EmpireProfile("Peer");
    ASSERT_TRUE(Pump([&] { return profile->IsShow(); }));
    Frames();
    ASSERT_TRUE(engine::testing::Click(*profile->m_btnReport->Button()));
    ASSERT_TRUE(Pump([&] { return !profile->IsShow() && report->IsShow(); }));
    EXPECT_EQ(report->View().m_userNameLabel->text(), "Peer");
    EXPECT_EQ(report->View().m_title->text(), "Report a player");
}

TEST_F(ChatWindowsTest, AFriendRequestGoesOnceAndADeletedNameToastsThatTheUserLeft) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPeer());
    auto* profile = GameCommon::Instance()->GetUserProfileWindow().Get<UserProfileWindow>();
    Chat().Requeset_EmpireProfile("Ghost");
    ASSERT_TRUE(Toasted("Ghost has left the game."));
    EXPECT_FALSE(profile->IsShow());

    // A stranger: the request goes once however often tapped, and the next profile says it was sent.
    Player::PlayerFriend::Instance().Clear(Player::PlayerFriendListKind::Own);
    Chat().Requeset_EmpireProfile("Peer");
    ASSERT_TRUE(Pump([&] { return profile->IsShow(); }));
    Frames();
    auto* label = profile->m_btnAddFriend->gameObject().GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(label->text(), "Add friend");
    ASSERT_TRUE(engine::testing::Click(*profile->m_btnAddFriend->Button()));
    EXPECT_FALSE(engine::testing::Click(*profile->m_btnAddFriend->Button()));
    ASSERT_TRUE(Toasted("Friend request sent to Peer"));
    ASSERT_TRUE(Pump([&] { return Player::PlayerFriend::Instance().ExistsName(Player::PlayerFriendListKind::Send, "Peer"); }));
    EXPECT_EQ(CountMethod("mutation Friend_Request 100"), 1);
    EXPECT_FALSE(profile->m_btnBanUser->Button()->interactable());
    profile->Close({}, false);
    Chat().Requeset_EmpireProfile("Peer");
    ASSERT_TRUE(Pump([&] { return profile->IsShow(); }));
    EXPECT_EQ(label->text(), "Requested");
    EXPECT_FALSE(profile->m_btnAddFriend->Button()->interactable());
    EXPECT_FALSE(profile->m_btnBanUser->Button()->interactable());
}

TEST_F(ChatWindowsTest, TheUserSearchChecksTheNameAndOpensAFoundPlayer) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPeer());
    ASSERT_TRUE(engine::testing::Click(*Channels().m_view->m_btnPrivate->Button()));
    auto* search = World().FindObjectOfType<SearchUserWindow>(true);
    ASSERT_TRUE(search);
    ASSERT_TRUE(Pump([&] { return search->IsShow(); }));
    Frames();
    auto* view = search->View();
    auto* input = view->GetInput();
    auto* button = view->m_btnSearch->Button();
    EXPECT_EQ(view->m_btnSearchLabel->text(), "Find");

    struct Case {
        std::string text;
        bool enabled;
        engine::Color colour;
    };
    for (const Case& c : {Case{"a", false, VerifyFormat::kWhite}, Case{std::string(11, 'b'), false, VerifyFormat::kRefused},
                          Case{"Nobody", true, VerifyFormat::kGreen}}) {
        input->SetText(c.text);
        EXPECT_EQ(button->interactable(), c.enabled) << c.text;
        EXPECT_EQ(input->textComponent()->color(), c.colour) << c.text;
    }
    // An unknown name: refused, the window stays and the button comes back.
    ASSERT_TRUE(engine::testing::Click(*button));
    EXPECT_FALSE(button->interactable());
    ASSERT_TRUE(Toasted("No commander named Nobody was found."));
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(search->IsShow());

    // A found player opens the whisper channel and the window closes.
    input->SetText("Peer");
    ASSERT_TRUE(engine::testing::Click(*button));
    ASSERT_TRUE(Pump([&] { return !search->IsShow() && Chat().ChannelKind == PlayerChatChannelKind::WHISPER; }));
    EXPECT_EQ(Chat().ChannelName, "Peer");
    EXPECT_EQ(CountMethod("mutation Friend_Find 121") + CountMethod("mutation Friend_Find 100"), 2);
}

} // namespace
} // namespace chattest
