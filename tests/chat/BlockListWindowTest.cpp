// The block list and the friend choice against the stand-in: the sample world's blocked players and
// friends, picked and confirmed through the windows' own buttons.
#include "ChatWindowsFixture.h"

#include "chat/BlockListWindow.h"
#include "chat/FriendChoiceWindow.h"
#include "network/actions/HttpActionFriend.h"
#include "player/PlayerFriend.h"
#include "player/PlayerFriendBan.h"

#include "engine/ui/RichText.h"

namespace chatwintest {
namespace {

using namespace Norvik::Chat;
using Norvik::Player::PlayerChatChannelKind;
using Norvik::Player::PlayerFriendBan;

// The label colour the unblock button must have while it can't be pressed. Each channel is a
// fraction of 255, so 0xAE (174) gives about 0.68; the last value leaves it fully opaque.
const engine::Color kGrey{0xAE / 255.0f, 0xAE / 255.0f, 0xAE / 255.0f, 1};

// Collects names in the order of the window's rows, skipping a row whose reference no longer
// resolves or that is hidden. Without the IsShow test, a row that exists but is not displayed
// would count as a listed player. It is a template because the block list and the friend choice
// are different window classes with the same row interface.
template <class W>
std::vector<std::string> ShownNames(const W& window) {
    std::vector<std::string> out;
    for (const auto& ref : window.Ones())
        if (auto* one = ref.Get(); one && one->IsShow()) out.push_back(one->Name());
    return out;
}

class BlockListWindowTest : public ChatWindowsTest {};

// Opens the window three times against one server, so the list shrinks from two names to one to
// none, and each opening depends on the unblock before it.
TEST_F(BlockListWindowTest, ShowsTheBlockedPlayersAndUnblocksThePickedOneOnce) {
    SignInToLobby();
    auto& window = BanUsersWindow::Build(*Canvas().scene(), &Canvas());
    // Taken before Show, so that the wait below is measured against the calls already made and an
    // earlier query can't stand for this one.
    auto before = CountOf("query BanList 100");
    window.Show({}, false);
    ASSERT_TRUE(AwaitCall("query BanList 100", before));
    Frames(3);
    ASSERT_TRUE(Shown(&window));
    EXPECT_EQ(window.TitleLabel()->text(), "Blocked players");
    EXPECT_EQ(ShownNames(window), (std::vector<std::string>{"Grimnir", "<b>Ulf</b>"}));
    EXPECT_FALSE(window.IsEmptyShown());
    // The row is looked up by the raw name, while its label must carry the escaped one; comparing
    // the label with the raw text would let the name be drawn as bold.
    auto* ulf = window.FindOneByName("<b>Ulf</b>");
    ASSERT_TRUE(ulf);
    EXPECT_EQ(ulf->NoteLabel()->text(), engine::ui::EscapeRichText("<b>Ulf</b>")) << "a name is never markup";
    auto* submit = window.SubmitButton();
    EXPECT_EQ(submit->Label()->text(), "Unblock");
    // Nothing is picked yet, so the button is unusable and its label grey; the first pick turns
    // both around.
    EXPECT_FALSE(Usable(submit));
    EXPECT_EQ(submit->Label()->color(), kGrey);

    auto* grimnir = window.FindOneByName("Grimnir");
    ASSERT_TRUE(TapOn(grimnir->Button()));
    EXPECT_TRUE(grimnir->IsSelected());
    EXPECT_TRUE(Usable(submit));
    EXPECT_EQ(submit->Label()->color(), engine::Color::White());
    // Picking a second row drops the first, as one player is unblocked at a time. Grimnir is then
    // picked again, so the request must follow the latest choice and not the first or the last
    // row.
    ASSERT_TRUE(TapOn(ulf->Button()));
    EXPECT_FALSE(grimnir->IsSelected());
    EXPECT_TRUE(ulf->IsSelected());
    ASSERT_TRUE(TapOn(grimnir->Button()));

    // A double tap sends one unblock.
    before = CountOf("mutation Ban_Unregistration 100");
    ASSERT_TRUE(TapOn(submit));
    EXPECT_FALSE(Usable(submit)) << "the unblock is on its way";
    // Calls the handler directly, since the button is already unusable and a tap would not show
    // whether the handler itself refuses a second request.
    window.OnClick_Submit();
    ASSERT_TRUE(AwaitCall("mutation Ban_Unregistration 100", before));
    // The wait above ends with the first request. These extra frames give a second one time to
    // arrive before the count is compared; without them the check could pass too early.
    Frames(20);
    EXPECT_EQ(CountOf("mutation Ban_Unregistration 100"), before + 1);
    EXPECT_EQ(server->Service().LastArguments("Ban_Unregistration"), (std::vector<std::string>{"BName=Grimnir"}));
    EXPECT_TRUE(Toasted("Grimnir is no longer blocked."));
    // The client's own store has to drop the name too, not just the server.
    EXPECT_FALSE(PlayerFriendBan::Instance().ExistsName("Grimnir"));
    EXPECT_TRUE(Pump([&] { return !Shown(&window); }, 5s)) << "a successful unblock closes the window";

    // Opening again loads the list anew: the server kept the change.
    before = CountOf("query BanList 100");
    window.Show({}, false);
    ASSERT_TRUE(AwaitCall("query BanList 100", before));
    Frames(3);
    EXPECT_EQ(ShownNames(window), (std::vector<std::string>{"<b>Ulf</b>"}));
    // The selection belongs to one opening: Grimnir was picked when the window closed, yet the
    // button starts unusable again.
    EXPECT_FALSE(Usable(submit)) << "nothing is selected after reopening";
    ASSERT_TRUE(TapOn(window.FindOneByName("<b>Ulf</b>")->Button()));
    before = CountOf("mutation Ban_Unregistration 100");
    ASSERT_TRUE(TapOn(submit));
    ASSERT_TRUE(AwaitCall("mutation Ban_Unregistration 100", before));
    ASSERT_TRUE(Pump([&] { return !Shown(&window); }, 5s));

    // Both names are gone by now, so the window opens with no rows, the empty notice and an
    // unusable button.
    window.Show({}, false);
    ASSERT_TRUE(Pump([&] { return Shown(&window); }, 5s));
    Frames(3);
    EXPECT_TRUE(ShownNames(window).empty());
    EXPECT_TRUE(window.IsEmptyShown());
    EXPECT_FALSE(Usable(submit));
}

// Confirms four times in effect-free and effective ways: with no pick, with a changed pick and
// with no friends at all; one whisper may come out of it.
TEST_F(BlockListWindowTest, FriendChoiceOpensAWhisperWithTheConfirmedFriendOnly) {
    SignInToLobby();
    auto& window = ChoiceUsersWindow::Build(*Canvas().scene(), &Canvas());
    auto before = CountOf("query FriendInfoList 100");
    // The test requests the friends itself and hands them over with SetInfos; the answer fills the
    // store that GetInfoList reads below.
    std::make_shared<Norvik::Network::HttpAction_Friend_InfoList>(&window)->RequestAsync();
    ASSERT_TRUE(AwaitCall("query FriendInfoList 100", before));
    std::vector<std::string> opened;
    // Records each call as "kind:name:portrait", so one string comparison covers all three
    // arguments, as in "1:Sigrun:1031".
    window.SetDashboard([&](PlayerChatChannelKind kind, const std::string& name, int portrait) {
        opened.push_back(std::to_string(static_cast<int>(kind)) + ":" + name + ":" + std::to_string(portrait));
    });
    const auto own = Norvik::Player::PlayerFriend::Instance().GetInfoList(Norvik::Player::PlayerFriendListKind::Own);
    window.SetInfos(own);
    window.Show({}, false);
    Frames(2);
    EXPECT_EQ(window.TitleLabel()->text(), "Whisper to a friend");
    EXPECT_EQ(ShownNames(window), (std::vector<std::string>{"Halvard", "Sigrun"}));
    EXPECT_FALSE(window.IsEmptyShown());

    // Confirming without a choice only closes.
    ASSERT_TRUE(TapOn(window.SubmitButton()));
    ASSERT_TRUE(Pump([&] { return !Shown(&window); }, 5s));
    EXPECT_TRUE(opened.empty());

    window.SetInfos(own);
    window.Show({}, false);
    Frames(2);
    ASSERT_TRUE(TapOn(window.FindOneByName("Halvard")->Button()));
    ASSERT_TRUE(TapOn(window.FindOneByName("Sigrun")->Button()));
    // Sigrun's tap took the selection over, so the confirm must pass her name and not Halvard's.
    EXPECT_FALSE(window.FindOneByName("Halvard")->IsSelected());
    ASSERT_TRUE(TapOn(window.SubmitButton()));
    ASSERT_TRUE(Pump([&] { return !Shown(&window); }, 5s));
    // The whole list is compared, so this also shows that the confirm opened one whisper and not
    // two.
    EXPECT_EQ(opened, (std::vector<std::string>{"1:Sigrun:1031"}));

    // No friends: the empty notice, and confirming opens nothing.
    window.SetInfos({});
    window.Show({}, false);
    Frames(2);
    EXPECT_TRUE(window.IsEmptyShown());
    EXPECT_EQ(window.TitleLabel()->text(), "Whisper to a friend");
    // Unlike the unblock button, this one is pressed with nothing picked and must still close the
    // window.
    ASSERT_TRUE(TapOn(window.SubmitButton()));
    ASSERT_TRUE(Pump([&] { return !Shown(&window); }, 5s));
    EXPECT_EQ(opened.size(), 1u);
}

} // namespace
} // namespace chatwintest
