// The shared share window with a hero payload longer than a chat line may be: to the race, to a friend
// picked in the friend picker, and refused for a name that is no friend. A peer on the stand-in's relay
// receives what is posted.
#include "ChatWindowsFixture.h"

#include "chat/ShareFriendsWindow.h"
#include "chat/ShareTargetWindow.h"
#include "core/GameCommon.h"
#include "core/VerifyFormat.h"
#include "player/PlayerHero.h"
#include "player/PlayerShare.h"

#include "engine/json/Json.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace chatwintest {
namespace {

using namespace Norvik::Chat;
using Norvik::Player::PlayerChatChannelKind;

// Needs SignInWithChat before its helpers are used: the payload is built from the signed-in
// player's heroes, and the peer hears lines through the chat connection.
class ShareTargetWindowTest : public ChatWindowsTest {
protected:
    ShareTargetWindow& Window() {
        auto* w = Norvik::GameCommon::Instance()->GetShareTargetWindow().Get<ShareTargetWindow>();
        EXPECT_NE(w, nullptr) << "the persistent scene holds no share window";
        return *w;
    }
    // Uses the first hero of the player's list. With no heroes the expectation fails and an empty
    // string comes back, so front() is not called on an empty list.
    std::string HeroPayload() {
        const auto heroes = Norvik::Player::PlayerHero::Instance().GetInfoList();
        EXPECT_FALSE(heroes.empty());
        return heroes.empty() ? std::string() : Norvik::Player::PlayerShareHeroInfo::Create(*heroes.front()).ToChat();
    }
    // The peer's frames of `flag` (race line 9, whisper 13) from index `from` on, as texts.
    static std::vector<std::string> TextsOf(const testsupport::RawChatClient& peer, int flag, size_t from = 0) {
        std::vector<std::string> out;
        // One copy serves the whole loop, so its bound and indexes refer to the same list. Frames
        // that do not parse are skipped, as are those of another flag.
        const auto frames = peer.Frames();
        for (size_t i = from; i < frames.size(); ++i) {
            auto parsed = engine::json::Parse(frames[i]);
            if (parsed && engine::json::GetInt(*parsed, "flag") == flag) out.push_back(engine::json::GetString(*parsed, "text"));
        }
        return out;
    }
};

TEST_F(ShareTargetWindowTest, PostsAHeroPayloadUnchangedToTheRaceAndToAPickedFriend) {
    SignInWithChat();
    auto peer = Peer("Halvard");
    ASSERT_TRUE(peer);
    const std::string payload = HeroPayload();
    // Guards the premise of the test: with a short payload, a window that cut the text to the
    // length of a chat line would still pass.
    ASSERT_GT(Norvik::VerifyFormat::Utf16Length(payload), 60) << "the payload must be longer than a chat line";
    auto& window = Window();

    ASSERT_TRUE(ShareTargetWindow::Offer(payload, "popup_title_hero_share", "popup_msg_hero_share"));
    ASSERT_TRUE(Pump([&] { return Shown(&window); }, 5s));
    Frames(20);
    const auto& v = window.View();
    EXPECT_EQ(v.m_titleLabel->text(), "Share hero");
    EXPECT_EQ(v.m_noteLabel->text(), "Show this hero in the chat?");
    EXPECT_EQ(v.m_raceCaption->text(), "Race chat");
    EXPECT_EQ(v.m_friendCaption->text(), "Whisper");
    EXPECT_FALSE(v.m_raceToggleLabel->text().empty());
    EXPECT_TRUE(v.m_tgRace->isOn());
    EXPECT_FALSE(v.m_tgFriend->isOn());
    EXPECT_EQ(v.m_btnShare->Label()->text(), "Share");
    EXPECT_TRUE(Usable(v.m_btnShare.Get())) << "the race needs no name";

    ASSERT_TRUE(TapOn(v.m_btnShare.Get()));
    ASSERT_TRUE(Pump([&] { return !TextsOf(*peer, 9).empty(); }, 5s));
    // Comparing the whole list checks two things at once: the payload arrived unchanged, and it
    // was posted once.
    EXPECT_EQ(TextsOf(*peer, 9), (std::vector<std::string>{payload}));
    ASSERT_TRUE(Pump([&] { return !Shown(&window); }, 5s));
    EXPECT_TRUE(window.Payload().empty());

    // Again, to a friend from the picker: the window starts on the race once more.
    ASSERT_TRUE(ShareTargetWindow::Offer(payload, "popup_title_hero_share", "popup_msg_hero_share"));
    ASSERT_TRUE(Pump([&] { return Shown(&window); }, 5s));
    Frames(20);
    EXPECT_TRUE(v.m_tgRace->isOn());
    EXPECT_EQ(window.Channel(), PlayerChatChannelKind::RACE);
    // Counted before the tap, so that AwaitCall waits for the query this tap causes and is not
    // satisfied by an earlier one.
    const auto before = CountOf("query FriendInfoList 100");
    ASSERT_TRUE(TapOn(v.m_btnFriends.Get()));
    ASSERT_TRUE(AwaitCall("query FriendInfoList 100", before));
    auto* picker = window.FriendsWindow();
    ASSERT_TRUE(Pump([&] { return Shown(picker); }, 5s));
    Frames(20);
    EXPECT_EQ(picker->TitleLabel()->text(), "Share with a friend");
    ASSERT_NE(picker->FindOneByName("Sigrun"), nullptr);
    auto* halvard = picker->FindOneByName("Halvard");
    ASSERT_TRUE(halvard);
    // Tapping the row picks the friend; the share window takes the name over when the picker is
    // submitted.
    ASSERT_TRUE(TapOn(halvard->Button()));
    ASSERT_TRUE(TapOn(picker->SubmitButton()));
    ASSERT_TRUE(Pump([&] { return !Shown(picker); }, 5s));
    // Submitting the picker moves the share window from race to whisper by itself: the channel,
    // both toggles and the name field change together, without a tap on the whisper toggle.
    EXPECT_EQ(window.Channel(), PlayerChatChannelKind::WHISPER);
    EXPECT_TRUE(v.m_tgFriend->isOn());
    EXPECT_FALSE(v.m_tgRace->isOn());
    EXPECT_EQ(v.m_inputMsg->text(), "Halvard");
    EXPECT_EQ(v.m_inputMsg->textComponent()->color(), Norvik::VerifyFormat::kGreen);
    ASSERT_TRUE(TapOn(v.m_btnShare.Get()));
    ASSERT_TRUE(Pump([&] { return !TextsOf(*peer, 13).empty(); }, 5s));
    // The first share reached this peer as flag 9, so reading from index 0 with flag 13 finds just
    // the whisper.
    EXPECT_EQ(TextsOf(*peer, 13), (std::vector<std::string>{payload}));
    ASSERT_TRUE(Pump([&] { return !Shown(&window); }, 5s));
}

TEST_F(ShareTargetWindowTest, RefusesANameOutsideTheFriendList) {
    SignInWithChat();
    auto peer = Peer("Eirik");
    ASSERT_TRUE(peer);
    const std::string payload = HeroPayload();
    auto& window = Window();
    ASSERT_TRUE(ShareTargetWindow::Offer(payload, "popup_title_hero_share", "popup_msg_hero_share"));
    ASSERT_TRUE(Pump([&] { return Shown(&window); }, 5s));
    Frames(20);
    const auto& v = window.View();
    ASSERT_TRUE(engine::testing::Tap(World(), v.m_tgFriend->gameObject()));
    EXPECT_EQ(window.Channel(), PlayerChatChannelKind::WHISPER);
    EXPECT_FALSE(Usable(v.m_btnShare.Get())) << "a whisper needs a name";

    struct Case {
        const char* name;
        std::string text;
        bool usable;
    };
    // The button follows the form of the name, not the friend list: "E" and "Ei rik!" leave it
    // disabled, while "Eirik" is well formed and enables it. That he is no friend comes out when
    // the share is attempted.
    const Case cases[] = {{"one letter", "E", false}, {"symbols", "Ei rik!", false}, {"not a friend", "Eirik", true}};
    const size_t framesBefore = peer->Frames().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        v.m_inputMsg->SetText(c.text);
        EXPECT_EQ(Usable(v.m_btnShare.Get()), c.usable);
        // Calls the handler directly, since a disabled button would not pass a tap on. This way
        // the handler's own refusal is tested for the first two names as well.
        window.OnClick_Share();
        EXPECT_TRUE(Shown(&window)) << "the window stays open";
    }
    EXPECT_TRUE(Toasted("Share only with a name from your friend list."));
    // A frame that should not come cannot be waited for, so some time passes before the peer's
    // count is compared with the one taken before the loop.
    Frames(30);
    EXPECT_EQ(peer->Frames().size(), framesBefore) << "nothing reached the named player";
    // A refusal keeps the payload, so the player can correct the name and share again.
    EXPECT_EQ(window.Payload(), payload);
    ASSERT_TRUE(TapOn(v.m_btnCancel.Get()));
    ASSERT_TRUE(Pump([&] { return !Shown(&window); }, 5s));
    // Closing by Cancel clears the name and returns to the race, so the next offer does not start
    // with an old target.
    EXPECT_EQ(v.m_inputMsg->text(), "");
    EXPECT_TRUE(v.m_tgRace->isOn());
}

} // namespace
} // namespace chatwintest
