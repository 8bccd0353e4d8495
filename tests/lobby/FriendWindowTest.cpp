#include "StandinService.h"
#include "LobbyWindowFixture.h"

#include "lobby/FriendWindow.h"

#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/VerifyFormat.h"
#include "data/TextTables.h"
#include "player/PlayerFriend.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"

namespace lobwintest {
namespace {

using namespace Norvik::Lobby;
using Norvik::VerifyFormat;
namespace fs = std::filesystem;

class FriendWindowTest : public LobbyWindowTest {
protected:
    // Shows the window and returns it once the friend list was requested and the window is
    // visible; null if it could not be opened. The request is counted before Show, so an earlier
    // call of the same kind is not taken for this one. The 40 frames give the window time to
    // appear.
    FriendWindow* OpenFriends() {
        auto* go = Open("FriendWindow");
        auto* window = go ? go->GetComponent<FriendWindow>() : nullptr;
        if (!window) return nullptr;
        const auto before = CountOf("query FriendInfoList 100");
        window->Show();
        EXPECT_TRUE(AwaitCall("query FriendInfoList 100", before));
        Frames(40);
        EXPECT_TRUE(Shown(window));
        return window;
    }

    // Reads the names in cell order from the cells and not from their labels, so markup comes back
    // unescaped.
    template <class One>
    static std::vector<std::string> ShownNames(const FriendOneWindow<One>& tab) {
        std::vector<std::string> names;
        for (auto* one : tab.GetAllOnes(false)) names.push_back(one->NickName());
        return names;
    }

    // A missing button counts as not interactable, so a check for false alone does not prove that
    // the button exists; the tests also check the same buttons for true or tap them.
    static bool Interactable(const Norvik::UIButtonOne* button) { return button && button->Button() && button->Button()->interactable(); }
};

TEST_F(FriendWindowTest, OpensOnTheOwnListAndSendsHeartsToAll) {
    SignInToLobby();
    auto* window = OpenFriends();
    ASSERT_TRUE(window);
    auto* own = window->m_ownWindow.Get();
    ASSERT_TRUE(Shown(own));
    EXPECT_FALSE(Shown(window->m_addWindow.Get()));
    EXPECT_EQ(ShownNames(*own), (std::vector<std::string>{"Halvard", "Sigrun"}));
    // Two friends in the sample world out of a limit of 30; later tests expect 3/30 after
    // accepting one and 1/30 after deleting one.
    EXPECT_EQ(TextOf(window->gameObject(), "Count"), "2/30");
    EXPECT_FALSE(own->IsEmptyShown());
    const auto chosen = Norvik::HelperColor::Make("#F5A924", 1.0f);
    const auto other = Norvik::HelperColor::Make("#000000", 1.0f);
    EXPECT_EQ(window->m_tabOwnLabel->color(), chosen);
    EXPECT_EQ(window->m_tabAddLabel->color(), other);

    auto* halvard = own->FindOne("Halvard");
    auto* sigrun = own->FindOne("Sigrun");
    ASSERT_TRUE(halvard && sigrun);
    // Halvard can still be sent a heart and Sigrun cannot, so the send-to-all button has exactly
    // one friend left to serve.
    EXPECT_TRUE(Interactable(halvard->m_send.Get()));
    EXPECT_FALSE(Interactable(sigrun->m_send.Get()));
    // A blank name must match no cell.
    EXPECT_EQ(own->FindOne("  "), nullptr);

    auto* sendAll = own->m_sendAll.Get();
    ASSERT_TRUE(sendAll && sendAll->gameObject().activeSelf());
    const auto before = CountOf("mutation Friend_HeartAll 100");
    ASSERT_TRUE(engine::testing::Tap(World(), sendAll->gameObject()));
    ASSERT_TRUE(AwaitCall("mutation Friend_HeartAll 100", before));
    Frames(2);
    // The reply took Halvard's heart, so the cell redraws and the send-to-all button goes.
    EXPECT_FALSE(sendAll->gameObject().activeSelf());
    EXPECT_FALSE(Interactable(halvard->m_send.Get()));
}

TEST_F(FriendWindowTest, AnOwnRowShowsPortraitLevelNameGiftReceivedAndRemoveSideBySideInsideTheRow) {
    SignInToLobby();
    auto* window = OpenFriends();
    ASSERT_TRUE(window);
    auto* own = window->m_ownWindow.Get();
    ASSERT_TRUE(own);
    for (const char* name : {"Halvard", "Sigrun"}) {
        SCOPED_TRACE(name);
        auto* one = own->FindOne(name);
        ASSERT_TRUE(one);
        // World rectangles are used because the parts may sit under different parents, where local
        // positions could not be compared.
        auto rectOf = [](const engine::Component* c) { return c->gameObject().rectTransform()->WorldRect(); };
        const engine::Rect row = one->gameObject().rectTransform()->WorldRect();
        // Left to right, each ending before the next begins.
        const std::pair<const char*, engine::Rect> parts[] = {
            {"portrait", rectOf(one->m_portrait.Get())}, {"level", rectOf(one->m_level.Get())},
            {"name", rectOf(one->m_name.Get())},         {"gift", rectOf(one->m_send.Get())},
            {"received", rectOf(one->m_receive.Get())},  {"remove", rectOf(one->m_delete.Get())},
        };
        // Every part must lie within the row horizontally, and from the second on it must start at
        // or after the right edge of the one before; touching edges are allowed. The order of the
        // array is therefore the order on screen.
        for (size_t i = 0; i < std::size(parts); ++i) {
            SCOPED_TRACE(parts[i].first);
            EXPECT_GE(parts[i].second.x, row.x);
            EXPECT_LE(parts[i].second.xMax(), row.xMax());
            if (i > 0) {
                EXPECT_LE(parts[i - 1].second.xMax(), parts[i].second.x) << "overlaps " << parts[i - 1].first;
            }
        }
        // Index 3 is the gift button, the first of the buttons from the left; reordering the array
        // would change what this compares.
        EXPECT_LE(rectOf(one->m_recentTime.Get()).xMax(), parts[3].second.x) << "the time under the name stays left of the buttons";
    }
}

TEST_F(FriendWindowTest, SearchSendsOnlyValidNames) {
    SignInToLobby();
    auto* window = OpenFriends();
    ASSERT_TRUE(window);
    ASSERT_TRUE(TapName(window->gameObject(), "TabAdd"));
    Frames(5);
    auto* add = window->m_addWindow.Get();
    ASSERT_TRUE(Shown(add));
    EXPECT_FALSE(Shown(window->m_ownWindow.Get()));
    EXPECT_EQ(window->m_tabAddLabel->color(), Norvik::HelperColor::Make("#F5A924", 1.0f));
    EXPECT_EQ(window->m_tabOwnLabel->color(), Norvik::HelperColor::Make("#000000", 1.0f));
    // The recommended players are listed until a search; a name is never read as markup.
    const std::string markup = "<color=red>Loki</color>";
    // The third name is stored as markup and is compared raw here, whereas its label below must
    // hold the escaped form.
    EXPECT_EQ(ShownNames(*add), (std::vector<std::string>{"Eirik", "Brynja", markup}));
    auto* loki = add->FindOne(markup);
    ASSERT_TRUE(loki);
    EXPECT_EQ(loki->m_name->text(), engine::ui::EscapeRichText(markup));
    EXPECT_NE(loki->m_name->text(), markup);
    auto& search = *add->m_search.Get();
    auto* submit = add->m_submit.Get();

    struct Case {
        const char* name;
        std::string text;
        bool valid;
        engine::Color colour;
    };
    // Texts that are too short disable the button but keep the white colour, since the player may
    // still be typing. Overlong names and forbidden characters get the refused colour, and a valid
    // name the green one. The valid case comes last because its search replaces the recommended
    // list.
    const Case cases[] = {
        {"empty", "", false, engine::Color::White()},
        {"one character", "E", false, engine::Color::White()},
        {"overlong", "Eirikssonnnnn", false, VerifyFormat::kRefused},
        {"markup", "<b>Eirik</b>", false, VerifyFormat::kRefused},
        {"quote and brace", "Ei\"}rik", false, VerifyFormat::kRefused},
        {"valid", "Eirik", true, VerifyFormat::kGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        search.SetText(c.text);
        EXPECT_EQ(Interactable(submit), c.valid);
        EXPECT_EQ(search.textComponent()->color(), c.colour);
        const auto before = CountOf("mutation Friend_Find 100");
        // The tap is made for invalid names as well; the unchanged request count is what proves
        // that the disabled button sent nothing.
        ASSERT_TRUE(engine::testing::Tap(World(), submit->gameObject()));
        if (!c.valid) {
            Frames(5);
            EXPECT_EQ(CountOf("mutation Friend_Find 100"), before) << "an invalid name reached the server";
            continue;
        }
        // While the search runs the button cannot be pressed again.
        EXPECT_FALSE(Interactable(submit));
        ASSERT_TRUE(AwaitCall("mutation Friend_Find 100", before));
        Frames(2);
        EXPECT_TRUE(Interactable(submit));
        // The result replaces the three recommended players with the one that was found.
        EXPECT_EQ(ShownNames(*add), (std::vector<std::string>{"Eirik"}));
    }

    // A text put into the field without its change event is checked again when the button is pressed.
    search.SetText("Eirik");
    search.SetTextWithoutNotify("<i>x</i>");
    const auto before = CountOf("mutation Friend_Find 100");
    ASSERT_TRUE(Interactable(submit));
    ASSERT_TRUE(engine::testing::Tap(World(), submit->gameObject()));
    Frames(5);
    EXPECT_EQ(CountOf("mutation Friend_Find 100"), before);
}

TEST_F(FriendWindowTest, InvitingDisablesTheCellAtOnceAndAcceptingRefillsTheOwnList) {
    SignInToLobby();
    auto* window = OpenFriends();
    ASSERT_TRUE(window);
    ASSERT_TRUE(TapName(window->gameObject(), "TabAdd"));
    Frames(5);
    auto* eirik = window->m_addWindow->FindOne("Eirik");
    ASSERT_TRUE(eirik);
    ASSERT_TRUE(Interactable(eirik->m_invite.Get()));
    const auto requests = CountOf("mutation Friend_Request 100");
    ASSERT_TRUE(engine::testing::Tap(World(), eirik->m_invite->gameObject()));
    // Read before waiting for the reply, so the button has to be disabled by the tap itself;
    // otherwise a second tap could send the invitation twice.
    EXPECT_FALSE(Interactable(eirik->m_invite.Get())) << "the invite button waited for the server";
    ASSERT_TRUE(AwaitCall("mutation Friend_Request 100", requests));
    // The list of requests is fetched anew after the invitation, and the store knows Eirik as
    // invited from then on. The button must stay disabled after that refresh.
    ASSERT_TRUE(Pump([&] { return CountOf("query Friend_RequestList 100") > 0; }, 5s));
    EXPECT_TRUE(Norvik::Player::PlayerFriend::Instance().ExistsName(Norvik::Player::PlayerFriendListKind::Send, "Eirik"));
    EXPECT_FALSE(Interactable(eirik->m_invite.Get()));

    ASSERT_TRUE(TapName(window->gameObject(), "TabRecieve"));
    Frames(5);
    auto* torvald = window->m_recieveWindow->FindOne("Torvald");
    ASSERT_TRUE(torvald && Shown(window->m_recieveWindow.Get()));
    const auto accepts = CountOf("mutation Friend_Acceptance 100");
    ASSERT_TRUE(engine::testing::Tap(World(), torvald->m_accept->gameObject()));
    ASSERT_TRUE(AwaitCall("mutation Friend_Acceptance 100", accepts));
    // Long enough for the accepted cell to collapse and be switched off.
    Frames(40);
    EXPECT_FALSE(torvald->gameObject().activeSelf()) << "the accepted request stayed";
    // The count rises from 2 to 3 while the received tab is still open, so it does not depend on
    // the own list being shown.
    EXPECT_EQ(TextOf(window->gameObject(), "Count"), "3/30");
    ASSERT_TRUE(TapName(window->gameObject(), "TabOwn"));
    Frames(5);
    // The new friend appears behind the existing two once the own tab is opened again.
    EXPECT_EQ(ShownNames(*window->m_ownWindow.Get()), (std::vector<std::string>{"Halvard", "Sigrun", "Torvald"}));
}

TEST_F(FriendWindowTest, DeletingAFriendAsksFirstThenCollapsesItsCell) {
    SignInToLobby();
    auto* window = OpenFriends();
    ASSERT_TRUE(window);
    auto* sigrun = window->m_ownWindow->FindOne("Sigrun");
    ASSERT_TRUE(sigrun);
    // The dialog is shared through GameCommon and exists before it is shown, so the pointer can be
    // taken ahead of the tap and polled.
    auto* dialog = Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>();
    ASSERT_TRUE(engine::testing::Tap(World(), sigrun->m_delete->gameObject()));
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }, 5s));
    Frames(30);
    // Thirty frames after the question appeared there must still be no request: the deletion hangs
    // on the answer, not on the tap.
    EXPECT_EQ(CountOf("mutation Friend_Delete 100"), 0u) << "deleted before the player agreed";
    // The dialog lies on the persistent scene's canvas; its button is pressed directly.
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnYes()->Button()));
    // Zero serves as the earlier count because the check above has just established it.
    ASSERT_TRUE(AwaitCall("mutation Friend_Delete 100", 0));
    Frames(5);
    EXPECT_TRUE(sigrun->gameObject().activeSelf()) << "the cell should shrink, not vanish";
    // After 5 frames the cell is still active while it shrinks; 40 more bring the collapse to its
    // end and switch it off.
    Frames(40);
    EXPECT_FALSE(sigrun->gameObject().activeSelf());
    EXPECT_FALSE(Norvik::Player::PlayerFriend::Instance().ExistsName(Norvik::Player::PlayerFriendListKind::Own, "Sigrun"));
    EXPECT_EQ(TextOf(window->gameObject(), "Count"), "1/30");
}

TEST_F(FriendWindowTest, AFriendsNameReachesTheDeleteQuestionAsPlainText) {
    // The sample world with a friend whose name is markup.
    const std::string markup = "<color=red>Ulf</color>";
    const fs::path world = m_dir / "world";
    // The change is made to a copy in the test's own folder, so the sample world shared with other
    // tests keeps its two friends.
    fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
    auto replies = engine::json::Parse(*engine::fs::ReadAll(world / "replies" / "lobwin.json"));
    ASSERT_TRUE(replies.has_value());
    // The path must match the sample reply: a missing key would yield a null value here, and
    // as_array would then throw.
    auto& friends = replies->as_object()["FriendInfoList"].as_object()["friend"].as_array();
    friends.push_back(boost::json::object{{"name", markup}, {"level", 4}, {"hero_img_id", 1021}, {"recent_time", 60000},
                                          {"send_heart", 0}, {"receive_heart", 0}, {"status", "F"}});
    engine::fs::WriteAll(world / "replies" / "lobwin.json", engine::json::Serialize(*replies));
    // The running server is dropped before another is started on the changed folder, and both
    // happen before signing in, so the session talks to the new one from the start.
    server.reset();
    StartServer(world);

    SignInToLobby();
    auto* window = OpenFriends();
    ASSERT_TRUE(window);
    // The lookup takes the raw name, while the label must show it escaped.
    auto* ulf = window->m_ownWindow->FindOne(markup);
    ASSERT_TRUE(ulf);
    EXPECT_EQ(ulf->m_name->text(), engine::ui::EscapeRichText(markup));
    // Set before the tap, because the question is built from this term with {0} replaced by the
    // friend's name.
    Norvik::InfoTermTable::SetTerms({{"popup_msg_delete_friend", "Remove {0} from your friends?"}});
    auto* dialog = Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>();
    ASSERT_TRUE(engine::testing::Tap(World(), ulf->m_delete->gameObject()));
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }, 5s));
    ASSERT_TRUE(dialog->GetNoteLabel());
    const std::string note = dialog->GetNoteLabel()->text();
    // The escaped name must appear once and whole in the sentence: a second escaping would fail
    // this comparison, and a raw name would fail both this and the next one.
    EXPECT_EQ(note, "Remove " + engine::ui::EscapeRichText(markup) + " from your friends?");
    EXPECT_EQ(note.find(markup), std::string::npos) << "the name reached the note as markup";
}

} // namespace
} // namespace lobwintest
