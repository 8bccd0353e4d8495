/*
 * Tests the account window of the profile against a running login server: link states, change of
 * account, empire reset, e-mail registration and linking a platform account. Requests are counted
 * by their path, and a test takes the count before an action and then waits for it to rise or
 * checks that it stays the same. Some tests first prepare the server with direct posts, so that
 * the client learns of the change only through its own requests. Tests that leave the account end
 * at the login scene with the account record cleared.
 */
#include "LobbyWindowFixture.h"
#include "support/ShownText.h"

#include "lobby/MyInfoManageAccountWindow.h"

#include "core/HelperColor.h"
#include "core/GameCommon.h"
#include "core/TermLookup.h"
#include "player/PlayerAccount.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerSetting.h"
#include "player/PlayerSocial.h"
#include "player/PlayerTitle.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/json/Json.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace lobwintest {
namespace {

using namespace Norvik::Lobby;
using Norvik::HelperColor;
using Norvik::TermLookup;

class MyInfoManageAccountWindowTest : public LobbyWindowTest {
protected:
    // Opens the profile, taps through to the account window and waits until that opening has asked
    // for the link states. Gives null when the profile does not open, so callers check the result
    // before use. Failures are reported with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    MyInfoManageAccountWindow* OpenAccount() {
        auto* holder = OpenProfile();
        if (!holder) return nullptr;
        // Counted before the tap, so the wait below cannot be met by a request from an earlier
        // opening.
        const auto before = RequestsOf("POST /v1/snslist");
        EXPECT_TRUE(TapName(holder->gameObject(), "BtnAccount"));
        auto* window = holder->gameObject().GetComponentInChildren<MyInfoManageAccountWindow>(true);
        EXPECT_TRUE(Pump([&] { return RequestsOf("POST /v1/snslist") > before && Shown(window); }, 10s));
        Frames(40);
        return window;
    }

    // Presses OK on the shared confirm dialog once it shows `term`.
    bool ConfirmOk(const char* term) {
        auto* dialog = Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>();
        // The dialog is shared by many questions, so being visible is not enough; the text has to
        // match too. This keeps two questions in a row apart, as when linking is followed by an
        // offer to sign in. False means that the question did not come up within five seconds.
        const bool asked = Pump([&] { return dialog->IsShow() && ShowsText(TermLookup::GetValue(term)); }, 5s);
        if (!asked) return false;
        Frames(30);
        // The shared dialog lies on the persistent scene's canvas, whose order against the lobby's
        // windows is the lobby's layout; its button is pressed directly.
        const bool pressed = engine::testing::Click(*dialog->GetBtnOk()->Button());
        Frames(30);
        return pressed;
    }

    // Posts a login form to the stand-in server and returns the reply's JSON.
    boost::json::value PostLogin(const std::string& call, const engine::net::HttpFormFields& fields) {
        // Goes past the game's own windows and needs only the running server, so it also works
        // before sign-in. A body that cannot be parsed gives a null JSON value, which callers have
        // to rule out before they look inside.
        std::string body;
        bool done = false;
        engine::net::Http().Send(engine::net::HttpRequest::PostForm(server->Service().BaseUrl() + "/v1/" + call, fields),
                                 [&](const engine::net::HttpResponse& r) {
                                     body = r.body;
                                     done = true;
                                 });
        EXPECT_TRUE(Pump([&] { return done; }, 10s));
        auto parsed = engine::json::Parse(body);
        return parsed ? *parsed : boost::json::value();
    }

    // A missing button, or one without its inner button, counts as not interactable.
    static bool Interactable(const Norvik::UIButtonOne* button) { return button && button->Button() && button->Button()->interactable(); }
};

TEST_F(MyInfoManageAccountWindowTest, ShowsTheLinkStatesTheServerReportsOnEachOpening) {
    SignInToLobby();
    auto* window = OpenAccount();
    ASSERT_TRUE(window);
    struct Case {
        const char* row;
        const char* guestTerm;     // before the link
        const char* guestColour;
        const char* linkedTerm;    // after the account was linked to the social network
        const char* linkedColour;
    };
    // Linking changes two of the three rows: the guest row gets another text but keeps its red,
    // and the linked network turns yellow. The row of the other platform must stay the same, which
    // shows that the states are not mixed up.
    const Case cases[] = {
        {"RowGuest", "info_guestplaying", "#FF0000", "info_notuse", "#FF0000"},
        {"RowGooglePlay", "info_disconnected", "#AEAEAE", "info_disconnected", "#AEAEAE"},
        {"RowFacebook", "info_disconnected", "#AEAEAE", "info_connected", "#FFFF00"},
    };
    // Used before and after the link, with the flag choosing the column. A failed ASSERT leaves
    // only this lambda, so the test itself goes on.
    auto check = [&](bool linked) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.row) + (linked ? " linked" : " guest"));
            auto* row = engine::testing::FindByName(window->gameObject(), c.row);
            ASSERT_TRUE(row);
            auto* status = engine::testing::FindByName(*row, "Status")->GetComponent<engine::Text>();
            EXPECT_EQ(status->text(), TermLookup::GetValue(linked ? c.linkedTerm : c.guestTerm));
            EXPECT_EQ(status->color(), HelperColor::Make(linked ? c.linkedColour : c.guestColour, 1.0f));
        }
    };
    check(false);
    EXPECT_EQ(TextOf(*engine::testing::FindByName(window->gameObject(), "RowGuest"), "Title"), "Guest");
    // The e-mail row is hidden when the window wakes.
    EXPECT_FALSE(engine::testing::FindByName(window->gameObject(), "RowEmail")->activeSelf());

    // The link is made elsewhere; the window reads the flags again when it opens.
    bool linked = false;
    const auto& account = Norvik::Player::PlayerAccount::Instance();
    // Posted directly with the player's own token, so the server has the link while the open
    // window knows nothing of it.
    engine::net::Http().Send(engine::net::HttpRequest::PostForm(server->Service().BaseUrl() + "/v1/snsregister",
                                                                {{"access_token", account.AccessToken}, {"type", "3"}, {"id", "fb-1"}, {"sns_token", "fb-credential"}}),
                             [&](const engine::net::HttpResponse& r) { linked = r.error == engine::net::HttpErrorKind::None; });
    ASSERT_TRUE(Pump([&] { return linked; }, 10s));
    ASSERT_TRUE(TapName(window->gameObject(), "BtnClose"));
    Frames(40);
    // Taken again after the close, so only the request of the second opening ends the wait.
    const auto before = RequestsOf("POST /v1/snslist");
    window->Show();
    ASSERT_TRUE(Pump([&] { return RequestsOf("POST /v1/snslist") > before && Shown(window); }, 10s));
    Frames(40);
    check(true);

    // An account linked to the social network already: the row only plays its sound.
    const auto registers = RequestsOf("POST /v1/snsregister");
    ASSERT_TRUE(TapName(window->gameObject(), "RowFacebook"));
    Frames(10);
    // The row was tapped while linked, so an unchanged count proves that no second registration
    // went out.
    EXPECT_EQ(RequestsOf("POST /v1/snsregister"), registers);
}

// The empire name at the top of the window is the player's own text, shown as typed.
TEST_F(MyInfoManageAccountWindowTest, ShowsAnEmpireNameWithMarkupAsTyped) {
    SignInToLobby();
    auto* empire = Norvik::Player::PlayerEmpire::Instance();
    auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>(*empire->GetInfo());
    info->name = testsupport::kHostileName;
    // Stored before the window opens, so the label is filled from this name.
    empire->UpdateInfo(info, true);
    auto* window = OpenAccount();
    ASSERT_TRUE(window);
    const auto* label = engine::testing::FindByName(window->gameObject(), "EmpireName")->GetComponent<engine::Text>();
    EXPECT_EQ(testsupport::ShownText(*label), testsupport::kHostileName);
    // The first check compares the visible characters; this one makes sure that no part of the
    // name was taken as formatting.
    EXPECT_FALSE(testsupport::AnyMarkupApplied(*label));
}

TEST_F(MyInfoManageAccountWindowTest, ChangeOfAccountClearsThePlayerAndTheNextStartShowsTheLoginScene) {
    SignInToLobby();
    // Saved first, so there is a stored text to compare with after the log-out.
    Norvik::Player::PlayerSetting::Save();
    const std::string settings = engine::Prefs::Default().GetString(Norvik::Player::PlayerSetting::KeySavedData);
    auto* window = OpenAccount();
    ASSERT_TRUE(window);
    ASSERT_FALSE(Norvik::Player::PlayerAccount::Instance().UUID().empty());
    Norvik::Player::PlayerTitle::InfoPtr title;
    // Title 20 shows that the store holds loaded data. Without this, finding title 10 after the
    // log-out could also mean that nothing had ever been loaded.
    ASSERT_TRUE(Norvik::Player::PlayerTitle::Instance().FindInfoByType(5, title));
    ASSERT_EQ(title->title_id, 20) << "the sample world's titles were not loaded";

    ASSERT_TRUE(TapName(window->gameObject(), "BtnChange"));
    Frames(40);
    auto* confirm = window->m_confirmWindow.Get();
    ASSERT_TRUE(Shown(confirm));
    EXPECT_EQ(confirm->GetMode(), MyInfoResetConfirmWindow::Mode::LogOut);
    EXPECT_EQ(TextOf(confirm->gameObject(), "Title"), TermLookup::GetValue("popup_relogin"));
    // Both buttons follow the agree box.
    for (bool expected : {false, true, false, true}) {
        SCOPED_TRACE(expected);
        if (expected != confirm->m_togglAgree->isOn()) {
            ASSERT_TRUE(engine::testing::Tap(World(), confirm->m_togglAgree->gameObject()));
        }
        EXPECT_EQ(Interactable(confirm->m_btnAgree.Get()), expected);
        EXPECT_EQ(Interactable(confirm->m_btnCancel.Get()), expected);
    }

    // Kept for the end of the test, where it shows that the next start sent no quick login.
    const auto quickLogins = RequestsOf("POST /v1/quicklogin");
    ASSERT_TRUE(engine::testing::Tap(World(), confirm->m_btnAgree->gameObject()));
    // Waits for the main scene to be unloaded as well, because the checks below look at what must
    // be gone together with the lobby.
    ASSERT_TRUE(Pump([&] { return LoginActive() && !Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Main); }, 20s));
    // A change of account tells the server nothing.
    EXPECT_EQ(CountOf("mutation Empire_Reset 100"), 0u);
    // What the log-out clears: the account record and the player's stores (titles back at their first
    // rank); what it keeps: the device's settings.
    EXPECT_TRUE(Norvik::Player::PlayerAccount::Instance().UUID().empty());
    ASSERT_TRUE(Norvik::Player::PlayerTitle::Instance().FindInfoByType(5, title));
    EXPECT_EQ(title->title_id, 10);
    EXPECT_EQ(title->cur, 0);
    EXPECT_EQ(engine::Prefs::Default().GetString(Norvik::Player::PlayerSetting::KeySavedData), settings);
    EXPECT_EQ(MyInfoAccountInfoLink::Get(), nullptr) << "the profile holder outlived the lobby";

    Restart();
    Boot();
    // Quitting also ends the wait, so a start that gives up fails at the check below and does not
    // use up the whole time. The extra frames leave room for a late sign-in to show itself.
    ASSERT_TRUE(Pump([&] { return LoginActive() || Quit(); }, 20s));
    Frames(120);
    EXPECT_TRUE(LoginActive());
    EXPECT_EQ(RequestsOf("POST /v1/quicklogin"), quickLogins) << "the cleared account signed in again";
}

TEST_F(MyInfoManageAccountWindowTest, EmpireResetReturnsToTheLoginSceneOnlyAfterTheServerAccepted) {
    SignInToLobby();
    auto* window = OpenAccount();
    ASSERT_TRUE(window);
    ASSERT_TRUE(TapName(window->gameObject(), "BtnReset"));
    Frames(40);
    auto* confirm = window->m_confirmWindow.Get();
    ASSERT_TRUE(Shown(confirm));
    EXPECT_EQ(confirm->GetMode(), MyInfoResetConfirmWindow::Mode::DeleteEmpire);
    EXPECT_EQ(TextOf(confirm->gameObject(), "Desc"), TermLookup::GetValue("popup_msg_accountreset"));
    // The agree button follows this box, so it has to be ticked before the button is tapped.
    ASSERT_TRUE(engine::testing::Tap(World(), confirm->m_togglAgree->gameObject()));
    ASSERT_TRUE(engine::testing::Tap(World(), confirm->m_btnAgree->gameObject()));
    // Directly after the tap the lobby must still be there; the login scene may come only once the
    // reset call has reached the server.
    EXPECT_FALSE(LoginActive());
    ASSERT_TRUE(AwaitCall("mutation Empire_Reset 100", 0));
    ASSERT_TRUE(Pump([&] { return LoginActive(); }, 20s));
    EXPECT_TRUE(Norvik::Player::PlayerAccount::Instance().UUID().empty());
}

TEST_F(MyInfoManageAccountWindowTest, EmailFormSendsOnlyWellFormedAddresses) {
    SignInToLobby();
    auto* window = OpenAccount();
    ASSERT_TRUE(window);
    auto* form = window->m_registerAccountWindow.Get();
    // Opened directly, without going through a row of the account window.
    form->Show();
    Frames(40);
    struct Case {
        const char* name;
        std::string email, pw;
        bool valid;
    };
    // Each refused case breaks one rule and keeps the other field well formed: an address without
    // an at sign, a password of one character, one of three blanks that is long enough, and an
    // address with angle brackets. The last case passes with a password of two characters.
    const Case cases[] = {
        {"two-character address", "ab", "pw", false},
        {"one-character password", "ab@c.de", "p", false},
        {"blank password", "ab@c.de", "   ", false},
        {"markup address", "<b>@c.de", "pw", false},
        {"well formed", "a@b.c", "pw", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->m_inputEmail->SetText(c.email);
        form->m_inputPw->SetText(c.pw);
        EXPECT_EQ(Interactable(form->m_btnOkOne.Get()), c.valid);
        const auto before = RequestsOf("POST /v1/emailregister");
        // Tapped in the refused cases too, so the test covers the request itself and not just the
        // look of the button.
        ASSERT_TRUE(engine::testing::Tap(World(), form->m_btnOkOne->gameObject()));
        if (!c.valid) {
            Frames(5);
            EXPECT_EQ(RequestsOf("POST /v1/emailregister"), before);
            continue;
        }
        // The button is locked while the request is under way, which keeps a second tap from
        // sending the form twice.
        EXPECT_FALSE(Interactable(form->m_btnOkOne.Get()));
        // Both conditions are needed: no active request is also true before anything was sent, and
        // a higher count alone does not mean that the answer has arrived.
        ASSERT_TRUE(Pump([&] { return RequestsOf("POST /v1/emailregister") > before && engine::net::Http().ActiveCount() == 0; }, 10s));
        Frames(2);
        EXPECT_TRUE(Interactable(form->m_btnOkOne.Get()));
        EXPECT_TRUE(Shown(form)) << "the form closed after the request";
    }
    // A text set without its change event is filtered again on OK.
    form->m_inputEmail->SetTextWithoutNotify("no-at-sign");
    const auto before = RequestsOf("POST /v1/emailregister");
    ASSERT_TRUE(engine::testing::Tap(World(), form->m_btnOkOne->gameObject()));
    Frames(5);
    EXPECT_EQ(RequestsOf("POST /v1/emailregister"), before);
}

TEST_F(MyInfoManageAccountWindowTest, AnAddressOfAnotherAccountIsRefusedWithItsTextAndNothingStored) {
    SignInToLobby();
    // Another player's account holds the address already (an e-mail sign-up without a device account).
    bool joined = false;
    engine::net::Http().Send(engine::net::HttpRequest::PostForm(server->Service().BaseUrl() + "/v1/emailregister", {{"email", "taken@b.cd"}, {"passwd", "pw"}}),
                             [&](const engine::net::HttpResponse& r) { joined = r.error == engine::net::HttpErrorKind::None; });
    // The address has to be taken before the form is sent, or the server would simply accept it.
    ASSERT_TRUE(Pump([&] { return joined; }, 10s));
    auto* window = OpenAccount();
    ASSERT_TRUE(window);
    auto* form = window->m_registerAccountWindow.Get();
    form->Show();
    Frames(40);
    form->m_inputEmail->SetText("taken@b.cd");
    form->m_inputPw->SetText("secret");
    const auto before = RequestsOf("POST /v1/emailregister");
    ASSERT_TRUE(engine::testing::Tap(World(), form->m_btnOkOne->gameObject()));
    ASSERT_TRUE(Pump([&] { return RequestsOf("POST /v1/emailregister") > before && engine::net::Http().ActiveCount() == 0; }, 10s));
    Frames(5);
    // The refusal has three visible effects: its text is shown, the form stays open and the button
    // works again, so the player can try another address.
    EXPECT_TRUE(ShowsText(TermLookup::GetValue("msg_login_email_already")));
    EXPECT_TRUE(Shown(form));
    EXPECT_TRUE(Interactable(form->m_btnOkOne.Get()));
    const auto& account = Norvik::Player::PlayerAccount::Instance();
    // Both the flag and the address are checked, since either one left behind would make the
    // account look registered.
    EXPECT_FALSE(account.registerStatus.email);
    EXPECT_TRUE(account.Email.empty());
}

TEST_F(MyInfoManageAccountWindowTest, LinkingTheGamesPlatformAnnouncesTheLinkAndClosesTheWindow) {
    SignInToLobby();
    auto* window = OpenAccount();
    ASSERT_TRUE(window);
    std::vector<Norvik::LoginKind> announced;
    // Subscribed before the row is tapped, so no announcement can be missed.
    auto sub = Norvik::Player::PlayerSocial::Instance().evtConnectChanged.Subscribe([&](Norvik::LoginKind kind) { announced.push_back(kind); });
    const auto before = RequestsOf("POST /v1/snsregister");
    ASSERT_TRUE(TapName(window->gameObject(), "RowGooglePlay"));
    ASSERT_TRUE(ConfirmOk("msg_connect_googleplay"));
    // The announcement may follow the request by some frames, so the wait covers both.
    ASSERT_TRUE(Pump([&] { return RequestsOf("POST /v1/snsregister") > before && !announced.empty(); }, 10s));
    Frames(40);
    // Compared as a list, so a second announcement of the same link would fail too.
    EXPECT_EQ(announced, std::vector<Norvik::LoginKind>{Norvik::LoginKind::Google_Play});
    EXPECT_FALSE(Shown(window));
}

TEST_F(MyInfoManageAccountWindowTest, APlatformAccountOfAnotherPlayerOffersToSignInWithIt) {
    // Another game account holds the platform's player already.
    const auto other = PostLogin("register", {});
    // The token lies at data, login, data, accessToken in the reply. The pointer is null when the
    // reply is no object or the last key is missing; the next line ends the test in either case.
    const auto* token = other.is_object() ? other.at("data").at("login").at("data").as_object().if_contains("accessToken") : nullptr;
    ASSERT_TRUE(token && token->is_string());
    // Type "0" is the platform that RowGooglePlay links, while the social network above used "3".
    PostLogin("snsregister", {{"access_token", std::string(token->as_string())}, {"type", "0"}, {"id", "desktop-player"}, {"sns_token", "platform-credential"}});

    SignInToLobby();
    auto* window = OpenAccount();
    ASSERT_TRUE(window);
    std::vector<Norvik::LoginKind> announced;
    auto sub = Norvik::Player::PlayerSocial::Instance().evtConnectChanged.Subscribe([&](Norvik::LoginKind kind) { announced.push_back(kind); });
    ASSERT_TRUE(TapName(window->gameObject(), "RowGooglePlay"));
    ASSERT_TRUE(ConfirmOk("msg_connect_googleplay"));
    // The second question comes only after the server has refused the link because another account
    // holds that player. Agreeing gives up the current account and leads to the login scene.
    ASSERT_TRUE(ConfirmOk("msg_login_googleplay"));
    ASSERT_TRUE(Pump([&] { return LoginActive(); }, 20s));
    // No link was made for this account, so nothing may be announced, and its record is cleared
    // for the sign-in that follows.
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(Norvik::Player::PlayerAccount::Instance().UUID().empty());
}

} // namespace
} // namespace lobwintest
