#include "start/BootFixture.h"
#include "support/DrawnText.h"

#include "lobby/MainScene.h"

#include "StandinServer.h"

#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "core/GameController.h"
#include "core/Helper.h"
#include "core/HelperDateTime.h"
#include "core/SinglePool.h"
#include "core/TermLookup.h"
#include "hero/AideSingle.h"
#include "network/HttpGet.h"
#include "player/PlayerAccount.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerPolicy.h"
#include "player/PlayerSetting.h"
#include "start/AgreementPanel.h"
#include "start/Intro.h"
#include "start/LoginEmail.h"
#include "start/LoginProcess.h"
#include "start/LoginOwnPanel.h"
#include "start/RaceIntroduce.h"
#include "start/RaceOwnPanel.h"
#include "start/ServerOwnPanel.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageOne.h"
#include "ui/UIMover.h"
#include "ui/UIButtonOne.h"
#include "ui/ToastSimpleBox.h"
#include "data/TextTables.h"
#include "engine/testing/UiTestHelpers.h"
#include "ui/WaitingSingle.h"
#include "support/TestServer.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace boottest {
namespace {

using Norvik::SceneKind;
using Norvik::SceneLoader;
using namespace Norvik::Start;
using Norvik::Player::PlayerAccount;

// Texts of the login's refusal terms, added to the sample term table so each refusal reads as its own.
const std::pair<const char*, const char*> kLoginTerms[] = {
    {"toast_fail", "Signing in failed."},
    {"toast_login_noinfo", "There is no such account."},
    {"toast_register_used", "That address is registered already."},
    {"toast_usersns_already", "That sign-in belongs to another account."},
    {"toast_login_inputerror", "The address or password is wrong."},
    {"toast_login_disconnectother", "You signed in on another device."},
    {"toast_please_reconnect", "Please connect again."},
    {"toast_login_redo", "Sign in again?"},
    {"msg_guest_fail", "The guest sign-in failed."},
    {"result_fail_googleplay_reg", "Linking the games account failed."},
};

// A failed ASSERT in one of these helpers returns from that helper and not from the test that
// called it. The test runs on and later steps may fail as well, so the first failure reported is
// the one to read.
class LoginSceneTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        waitForReplies = true;
        // The order counts: the server has to be listening before its address can go into the
        // pack, and the pack has to be on disk before the terms can be added to its tables.
        StartServer();
        MakePack({}, server->Service().BaseUrl() + "/content");
        AddLoginTerms();
    }

    void AddLoginTerms() {
        // The same texts go into each table folder that has a term file, so a refusal reads the
        // same whichever of these folders the client uses.
        for (const auto& entry : fs::directory_iterator(m_dir / "pack" / "Table")) {
            const fs::path file = entry.path() / "info_term.json";
            if (!fs::exists(file)) continue;
            auto table = engine::json::Parse(*engine::fs::ReadAll(file));
            ASSERT_TRUE(table && table->is_object());
            auto& terms = table->as_object()["term"].as_object();
            for (const auto& [key, text] : kLoginTerms) terms[key] = text;
            ASSERT_TRUE(engine::fs::WriteAll(file, engine::json::Serialize(*table)));
        }
    }

    // Pumps frames like the boot fixture and notes every toast text as it comes on screen.
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds realTimeout = 20s) {
        // Toasts are recorded before the condition is asked, so a condition that uses Toasted sees
        // a toast that came up in the same frame. A bare World().Step() records nothing.
        return BootTest::Pump([&] {
            RecordToasts();
            return pred();
        }, realTimeout);
    }
    // Compares the text on a toast object with the last one seen on that object, so a toast that
    // stays up is noted once. A label that shows "A" for ten frames and then "B" adds two entries,
    // not eleven. The same text put on the same object twice in a row counts once.
    void RecordToasts() {
        for (auto* one : World().FindObjectsOfType<Norvik::ToastMessageOne>()) {
            auto* view = one->View();
            auto* label = view ? view->m_message.Get() : nullptr;
            if (!label || label->text().empty()) continue;
            auto& last = m_toastOf[one];
            if (last != label->text()) toasts.push_back(label->text());
            last = label->text();
        }
    }
    bool Toasted(const std::string& text) const { return std::find(toasts.begin(), toasts.end(), text) != toasts.end(); }
    void TearDown() override {
        // The server works in folders below m_dir, so it is stopped before the base fixture takes
        // its own state down.
        server.reset();
        BootTest::TearDown();
    }

    // Port 0 lets the system choose a free port; a given port lets a new server answer where the
    // client already looks for it. The data folder is the same on each call, so a server started
    // later in a test works on the folder of the one before. The lowest password cost keeps the
    // e-mail sign-ins quick.
    void StartServer(uint16_t port = 0, const fs::path& world = standin::SampleWorldFolder()) {
        standin::StandinConfig config;
        config.passwordCost = standin::StandinPasswordCost::Minimum();
        config.port = port;
        config.worldFolder = world;
        config.dataFolder = m_dir / "standin";
        config.contentFolder = m_dir / "served";
        server = std::make_unique<standin::StandinServer>(config);
        ASSERT_TRUE(server->IsListening()) << server->Error();
        // Host and port are global settings of the client, so they have to follow the server each
        // time one is started.
        Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
        Norvik::Network::HttpUrlInfo::SetPort(server->Port());
    }

    // A second start of the client: a new world over the same preferences and data folder.
    void Restart() {
        // The old world goes first, then the singletons are cleared, then the new world is made.
        // In another order, components of the second start could meet instances that belong to the
        // first.
        m_world.reset();
        Norvik::SingletonRegistry::ResetAllForTests();
        m_world = std::make_unique<engine::testing::TestWorld>();
        ASSERT_TRUE(engine::AssetSystem::Get().Configure({m_dir / "pack", m_dir / "cache", server->Service().BaseUrl() + "/content", 10s}));
    }

    // Boots and answers the download prompt of the terms documents, until the login scene runs.
    void BootToLogin() {
        Boot();
        // Either the prompt or the login scene itself ends the wait, which makes this step usable
        // for a first start and for a restart that has nothing left to download.
        ASSERT_TRUE(Pump([&] { return ShownDialog() != nullptr || LoginActive(); }));
        if (auto* dialog = ShownDialog()) {
            ASSERT_TRUE(engine::testing::Click(*dialog->BtnYes()));
        }
        // An active login scene is not enough: the later steps use Scene() without a null check,
        // so its component has to be found as well.
        ASSERT_TRUE(Pump([&] { return LoginActive() && Scene() != nullptr; }));
    }

    LoginScene* Scene() { return World().FindObjectOfType<LoginScene>(); }
    // The search can also turn up a dialog that exists but is not showing; that one is reported as
    // null, so callers can treat a non-null result as a question on screen.
    Norvik::DialogConfirm* Confirm() {
        auto* dialog = World().FindObjectOfType<Norvik::DialogConfirm>(true);
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }
    // Null counts as not shown, so a wait may name a component that has not been made yet.
    bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    // Counts as reached once the main scene is active, the login scene is unloaded and the menu is
    // up. A scene change that is half done still gives false, so a test that waits for this does
    // not look at a client in between.
    bool Lobby() {
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        return SceneLoader::IsActiveScene(SceneKind::Main) && !SceneLoader::IsLoaded(SceneKind::Login) && lobby && lobby->IsMenuShown();
    }

    // Taps through the way a player does; each tap must reach its button.
    void TapOn(engine::Component* c) {
        // Waits until the shared click lock is open and the component is visible, then sends a
        // real tap at it. Whether the button is interactable is not looked at here; tests that
        // care about that wait for it or check it themselves.
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(Pump([&] { return !engine::ButtonClickLock::IsLocked() && Shown(c); }));
        ASSERT_TRUE(engine::testing::Tap(World(), c->gameObject())) << c->gameObject().GetName();
    }
    // A missing button is passed on as null, which TapOn reports as a failure instead of a crash.
    void TapButton(Norvik::UIButtonOne* b) { TapOn(b ? b->Button() : nullptr); }

    void AgreeToTerms() {
        auto* terms = Scene()->m_agreement.Get();
        // On a start where the terms were agreed before, the scene goes straight to the tap
        // prompt, and the step then ends without a tap.
        ASSERT_TRUE(Pump([&] { return Shown(terms) || Scene()->IsTapToStart(); }));
        if (!Shown(terms)) return;
        // Agree is off while the required rows are unticked; the agree-all row then ticks them
        // with a single tap.
        EXPECT_FALSE(terms->BtnAgree()->Button()->interactable());
        TapOn(terms->FullOne()->BtnCheck());
        TapButton(terms->BtnAgree());
    }

    void TapToStartAndPickChannel(size_t row = 0) {
        ASSERT_TRUE(Pump([&] { return Scene()->IsTapToStart(); }));
        // The player may tap anywhere: here near a corner of the screen, far from the prompt.
        ASSERT_TRUE(Pump([&] { return !engine::ButtonClickLock::IsLocked(); }));
        // One tenth of the prompt's centre on both axes: a centre at (640, 360) would put the tap
        // at (64, 36).
        const engine::Vector2 middle = engine::testing::ScreenCenterOf(*Scene()->m_tapToStart.Get());
        engine::testing::TapAt(World(), {middle.x * 0.1f, middle.y * 0.1f});
        auto* servers = Scene()->m_serverOwn.Get();
        // The panel may be up before its rows are there, so the wait asks for more rows than the
        // index that is used next.
        ASSERT_TRUE(Pump([&] { return Shown(servers) && servers->GetOneArray().size() > row; }));
        TapOn(servers->GetOneArray()[row]->Button());
        TapButton(servers->BtnGameStart());
    }

    // Serves the dialogs that have a yes and a no button; the guest warning has an OK button and
    // is answered in SignInAsGuest. The dialog is awaited because it may come up some frames after
    // the tap that leads to it.
    void AnswerConfirm(bool yes) {
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        auto* dialog = Confirm();
        TapButton(yes ? dialog->GetBtnYes() : dialog->GetBtnNo());
    }

    // A first run up to the sign-in entries of the freshly registered device.
    void ToSignInEntries() {
        BootToLogin();
        AgreeToTerms();
        TapToStartAndPickChannel();
        // Yes accepts a new account and so sends the registration of the device; the entries open
        // after the server has answered it.
        AnswerConfirm(true);
        ASSERT_TRUE(Pump([&] { return Scene()->m_loginOwn->OwnRoot()->activeInHierarchy(); }));
    }

    void SignInAsGuest() {
        auto* login = Scene()->m_loginOwn.Get();
        ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
        TapOn(login->Entry(Norvik::LoginKind::Guest)->m_button.Get());
        // The guest entry does not sign in at once. It puts up a warning first, and the sign-in
        // call follows the OK of that dialog.
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        TapButton(Confirm()->GetBtnOk());
    }

    // Picks the Arvon card, skips the typing, confirms, and waits for the commander-name panel.
    void ChooseSide() {
        auto* race = Scene()->m_raceOwn.Get();
        ASSERT_TRUE(Pump([&] { return Shown(race->Cards()); }));
        // The tests rely on the order of the cards: index 0 is Arvon, index 1 is Tessal.
        auto cards = race->Cards()->gameObject().GetComponentsInChildren<RaceOwnOne>(false);
        ASSERT_EQ(cards.size(), 2u);
        TapOn(cards[0]->m_view->RaceButton());
        auto* intro = race->Cards()->m_introduce.Get();
        // The done button becomes usable some time after the introduction has begun to play, so
        // both are awaited. Confirm and close are still off at that point, which the next two
        // checks hold fast.
        ASSERT_TRUE(Pump([&] { return intro->IsPlaying() && intro->m_btnDone->Button()->interactable(); }));
        EXPECT_FALSE(Shown(intro->m_btnConfirm.Get()));
        EXPECT_FALSE(intro->m_btnClose->interactable());
        // Done shows the whole description at once; Confirm comes with the complete text.
        TapButton(intro->m_btnDone.Get());
        EXPECT_TRUE(intro->IsMessageCompleted());
        EXPECT_EQ(intro->m_message->text(), Norvik::TermLookup::GetValue("race_axis_desc"));
        TapButton(intro->m_btnConfirm.Get());
        // The first side choice plays the opening battle; its talk is read through a line at a time.
        ASSERT_TRUE(Pump([&] {
            ReadTalkLine();
            return Shown(race->Empire());
        }, 60s));
    }

    void NameCommander(const std::string& name) {
        auto* empire = Scene()->m_raceOwn->Empire();
        // The text is put into the field directly, without key presses. What becomes of the name
        // is left to the caller, since both the client's rule and the server may refuse it.
        empire->m_input->SetText(name);
        TapButton(empire->m_btnOk.Get());
    }

    // A new guest up to the commander-name panel.
    void ToCommanderName() {
        BootToLogin();
        AgreeToTerms();
        TapToStartAndPickChannel();
        AnswerConfirm(true);
        SignInAsGuest();
        ChooseSide();
    }

    // GraphQL calls stand in the request log as lines indented by two spaces, and the indent is
    // cut off. "  query EmpireInfo 100" becomes "query EmpireInfo 100", so a test compares the
    // kind of call, its method and the number logged with it.
    std::vector<std::string> GraphQLMethods() const {
        std::vector<std::string> out;
        for (auto& line : server->Service().RequestLog())
            if (line.starts_with("  ")) out.push_back(line.substr(2));
        return out;
    }
    // Compares whole lines and adds 1 for each match. The log runs from the start of the current
    // server, so after a client restart the calls of the first start are counted too.
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : server->Service().RequestLog()) n += l == line;
        return n;
    }

    std::unique_ptr<standin::StandinServer> server;
    // Toast texts in the order they came up. A test clears the list before an action whose toast
    // it waits for, so that an older toast with the same text cannot end the wait early.
    std::vector<std::string> toasts;
    // The last text seen on a toast object, keyed by its address. Clearing the toasts leaves this
    // map alone, so a text that is still on screen is not noted a second time after the clear.
    std::map<const void*, std::string> m_toastOf;
};

TEST_F(LoginSceneTest, FirstRunAsGuestReachesTheLobbyAndASecondStartLogsInQuickly) {
    BootToLogin();
    AgreeToTerms();
    EXPECT_TRUE(Norvik::Player::PlayerPolicy::IsRequireAgreesWithUrl(Norvik::Network::HttpServerInfo::Instance().GetTerms()));
    TapToStartAndPickChannel();
    AnswerConfirm(true);       // a new account
    SignInAsGuest();
    ChooseSide();
    NameCommander("Arvonia1");
    ASSERT_TRUE(Pump([&] { return Lobby(); }));

    // The full state is applied: the empire record of the new empire, the hero list of the sample world.
    auto* empire = Norvik::Player::PlayerEmpire::Instance();
    ASSERT_TRUE(empire && empire->GetInfo());
    EXPECT_EQ(empire->GetInfo()->name, "Arvonia1");
    EXPECT_EQ(empire->GetInfo()->side, 1);
    ASSERT_EQ(Norvik::Player::PlayerHero::Instance().GetInfoList().size(), 8u);
    EXPECT_EQ(Norvik::Player::PlayerHero::Instance().GetInfoList()[0]->uid, 9001);
    // The channel's "add_hour" moves standard time.
    EXPECT_EQ(Norvik::HelperDateTime::OffsetHourForStdNow(), 9);
    EXPECT_EQ(PlayerAccount::Instance().EmpireName, "Arvonia1");
    EXPECT_FALSE(SceneLoader::IsLoaded(SceneKind::Login));
    EXPECT_FALSE(engine::ButtonClickLock::IsLocked());
    // Exactly one of each: a tap that counted twice or a call that was sent again would show up
    // here as 2.
    for (const char* call : {"POST /v1/register", "POST /v1/guestjoin"}) EXPECT_EQ(Count(call), 1) << call;
    // These calls are checked for presence, so their order and further calls between them are free
    // to change.
    const auto methods = GraphQLMethods();
    for (const char* m : {"mutation Empire_Create 100", "mutation Empire_SelectChannel 100", "query EmpireInfo 100", "query TutorialList 100",
                          "query SettingInfo 100", "mutation Hero_GetFreeScoutInfo 100", "query Event_List 100", "query NoticeInfoList 100",
                          "query BanList 100", "query FriendInfoList 100", "query BannerInfoList 100"})
        EXPECT_NE(std::find(methods.begin(), methods.end(), m), methods.end()) << m;

    // Second start: the stored account logs in quickly, the empire exists, no side choice.
    Restart();
    // The server and its log live on while the client restarts, so the lines from this index on
    // belong to the second start.
    const size_t before = server->Service().RequestLog().size();
    BootToLogin();
    EXPECT_FALSE(Shown(Scene()->m_agreement.Get()));   // agreed before
    TapToStartAndPickChannel();
    // Accepts the wrong outcome as well, so a side picker that comes up by mistake fails at the
    // next line and not after the full timeout. Scene() is null once the login scene is unloaded,
    // hence the test inside the condition.
    ASSERT_TRUE(Pump([&] { return Lobby() || Shown(Scene() ? Scene()->m_raceOwn->Cards() : nullptr); }));
    EXPECT_TRUE(Lobby());
    const auto log = server->Service().RequestLog();
    std::vector<std::string> logins;
    for (size_t i = before; i < log.size(); ++i)
        if (log[i].starts_with("POST /v1/")) logins.push_back(log[i]);
    // The list has to match exactly: a register or guestjoin here would mean that the stored
    // account was not used. GraphQL lines do not begin with the POST prefix and so fall out of the
    // comparison.
    EXPECT_EQ(logins, (std::vector<std::string>{"POST /v1/quicklogin", "POST /v1/snslist"}));
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->name, "Arvonia1");
}

// A new guest on the commander-name panel, for the tests of its refusals.
class LoginNameTest : public LoginSceneTest {
protected:
    LoginEmpire* Panel() { return Scene()->m_raceOwn->Empire(); }
};

TEST_F(LoginNameTest, NamesBreakingTheRuleAreRefusedBeforeAnyCall) {
    ToCommanderName();
    struct Case {
        const char* name;
        std::string text;
    };
    // The length cases differ by script: eleven Latin letters are too many, and so are nine Hangul
    // syllables, while eight syllables pass further down. The markup and the tab are short enough
    // to pass by length, so they show that characters are checked too.
    const Case cases[] = {
        {"one character", "a"},
        {"markup", "<b>Bold</b>"},
        {"control character", "Name\tTab"},
        {"only spaces", "     "},
        {"a space inside", "Two Words"},
        {"eleven letters", "Abcdefghijk"},
        {"nine syllables", "\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00"},
    };
    auto* panel = Panel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->m_input->SetText(c.text);
        EXPECT_FALSE(panel->m_btnOk->Button()->interactable());
        // Calls the handler directly, past the disabled button, so the handler's own check is
        // tested as well. The three steps give a call time to go out if one were made.
        panel->OnClick_Ok();
        World().Step(3);
    }
    for (const auto& line : server->Service().RequestLog()) EXPECT_EQ(line.find("Empire_Create"), std::string::npos) << line;
    EXPECT_TRUE(Shown(panel));
    // Two letters and eight syllables are valid.
    panel->m_input->SetText("Ab");
    EXPECT_TRUE(panel->m_btnOk->Button()->interactable());
    panel->m_input->SetText("\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00");
    EXPECT_TRUE(panel->m_btnOk->Button()->interactable());
}

TEST_F(LoginNameTest, ATakenNameKeepsThePanelWithTheMarkerAndAnotherNameGoesOn) {
    // Another account takes the name straight in the server's store. "Taken1" keeps the client's
    // own name rule, so the refusal has to come from the server's reply.
    auto other = server->Service().Store().Register();
    ASSERT_TRUE(other);
    int64_t taken = 0;
    ASSERT_EQ(server->Service().Store().CreateEmpire(other->userIdx, "Taken1", 2, 1, taken), standin::StoreResult::Saved);
    ToCommanderName();
    NameCommander("Taken1");
    auto* panel = Panel();
    ASSERT_TRUE(Pump([&] { return panel->m_nameInUse->activeSelf(); }));
    EXPECT_TRUE(Shown(panel));
    // An id still at 0 shows that the refused name left no empire on the account.
    EXPECT_EQ(PlayerAccount::Instance().EmpireId, 0);
    // The button has to be usable again after the refusal, or the second name could not be sent
    // from the same panel.
    EXPECT_TRUE(panel->m_btnOk->Button()->interactable());
    NameCommander("Fresh1");
    ASSERT_TRUE(Pump([&] { return Lobby(); }));
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->name, "Fresh1");
}

TEST_F(LoginSceneTest, AnAccountWithoutAnEmpireOnItsChannelGetsTheSidePicker) {
    BootToLogin();
    AgreeToTerms();
    TapToStartAndPickChannel();
    AnswerConfirm(true);
    SignInAsGuest();
    auto* race = Scene()->m_raceOwn.Get();
    ASSERT_TRUE(Pump([&] { return Shown(race->Cards()); }));
    // Back on the side choice returns to the channel list; game start then logs in quickly.
    engine::Input::Get().PressKey(engine::Input::BackKey);
    // The key stays down for two frames and is then released, as with a real press; left down, it
    // would still be held in the frames that follow.
    World().Step(2);
    engine::Input::Get().ReleaseKey(engine::Input::BackKey);
    ASSERT_TRUE(Pump([&] { return Shown(Scene()->m_serverOwn.Get()); }));
    // Going back clears the selection, so a row has to be picked again before game start.
    EXPECT_EQ(Scene()->m_serverOwn->Selected(), nullptr);
    auto* servers = Scene()->m_serverOwn.Get();
    TapOn(servers->GetOneArray()[0]->Button());
    TapButton(servers->BtnGameStart());
    ASSERT_TRUE(Pump([&] { return Shown(race->Cards()); }));
    EXPECT_EQ(Count("POST /v1/quicklogin"), 1);
    const auto methods = GraphQLMethods();
    // In the first-run test, where the account gets an empire, this call is logged with 100. Here
    // the account has none on the channel, the call is logged with 121, and the side picker comes
    // up again.
    EXPECT_NE(std::find(methods.begin(), methods.end(), "mutation Empire_SelectChannel 121"), methods.end());
    EXPECT_FALSE(PlayerAccount::Instance().HaveEmpire());
}

// A return to login drops what the session held: after signing in again the client holds exactly what it
// held after the first sign-in, and the call that was still on its way when it returned is gone.
TEST_F(LoginSceneTest, SigningInAgainAfterAReturnToLoginHoldsNoMoreThanTheFirstSignIn) {
    // Counts taken at one moment in the lobby. If a later set is larger, something of the earlier
    // session was kept.
    struct Held {
        size_t calls, scenes, persistent, singletons, objects;
    };
    auto held = [&] {
        return Held{Norvik::Network::HttpAction::LiveCount(), World().Scenes().sceneCount(), World().Scenes().PersistentScene().rootCount(),
                    Norvik::SingletonRegistry::Count(), World().FindObjectsOfType<engine::Transform>(true).size()};
    };
    // An answered call may lead to another one, so a single wait is not enough. Three rounds of
    // waiting and twenty frames let such chains run out, and the last wait makes sure that the
    // counts are not taken with a call open.
    auto settle = [&] {
        // The lobby's own first calls and their replies, counted in frames, not in time.
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(Pump(CallsAnswered));
            World().Step(20);
        }
        ASSERT_TRUE(Pump(CallsAnswered));
    };
    // A call whose reply changes nothing in the player's data, so the counts are affected by its
    // lifetime alone.
    struct Pending : Norvik::Network::HttpAction {
        using HttpAction::HttpAction;
        Norvik::HttpRequestKind Kind() const override { return Norvik::HttpRequestKind::Island_Info; }
        void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
    };
    auto backToLoginAndIn = [&] {
        // A call still on its way when the player goes back to login.
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        auto call = std::make_shared<Pending>(lobby);
        call->SetDataParams(Norvik::Network::HttpRequestDataParams().SetMethodType("query").SetMethod("SettingInfo"));
        call->RequestAsync()->OnCompleted([](const Norvik::Network::HttpResponse&) {});
        // The test keeps a weak pointer and gives up its own share on the next line. From then on
        // the client's owners alone keep the call alive, so an expired pointer proves that they
        // have let go.
        std::weak_ptr<Norvik::Network::HttpAction> dropped = call;
        call.reset();
        Norvik::GameController::Instance()->GoLoginSceneWithStop();
        ASSERT_TRUE(Pump([&] { return LoginActive() && Scene() != nullptr; }));
        TapToStartAndPickChannel();
        ASSERT_TRUE(Pump([&] { return Lobby(); }));
        // Settled in the same way as the first sign-in, so that both sets of counts are taken at
        // the same point.
        settle();
        EXPECT_TRUE(dropped.expired()) << "the dropped call still has " << dropped.use_count() << " owners";
    };

    ToCommanderName();
    NameCommander("Arvonia2");
    ASSERT_TRUE(Pump([&] { return Lobby(); }));
    settle();
    // The baseline is taken after the first sign-in has come to rest; taken earlier, calls that
    // are normal at the start would read as a difference.
    const Held first = held();
    // Two rounds are compared with the same first set, so what is left behind once and what piles
    // up with each return both show.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        backToLoginAndIn();
        const Held again = held();
        EXPECT_EQ(again.calls, first.calls);
        EXPECT_EQ(again.scenes, first.scenes);
        EXPECT_EQ(again.persistent, first.persistent);
        EXPECT_EQ(again.singletons, first.singletons);
        EXPECT_EQ(again.objects, first.objects);
    }
}

TEST_F(LoginSceneTest, AStoredAccountUnknownToTheServerRegistersAnewWithoutAsking) {
    BootToLogin();
    AgreeToTerms();
    ASSERT_TRUE(Pump([&] { return Scene()->IsTapToStart(); }));
    TapOn(Scene()->m_btnTapToStart.Get());
    auto* servers = Scene()->m_serverOwn.Get();
    ASSERT_TRUE(Pump([&] { return !servers->GetOneArray().empty(); }));
    TapOn(servers->GetOneArray()[0]->Button());
    // The region's record holds a device id the server does not know.
    PlayerAccount::Instance().SetUUID("no-such-device");
    TapButton(servers->BtnGameStart());
    auto* login = Scene()->m_loginOwn.Get();
    ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
    // A first run asks about a new account at this point. Here the device did have an account, so
    // the registration goes ahead without the question.
    EXPECT_EQ(Confirm(), nullptr);
    // One quick login is tried with the unknown id, and a single registration follows it, which
    // also puts a new id in place of the old one.
    EXPECT_EQ(Count("POST /v1/quicklogin"), 1);
    EXPECT_EQ(Count("POST /v1/register"), 1);
    EXPECT_NE(PlayerAccount::Instance().UUID(), "no-such-device");
}

TEST_F(LoginSceneTest, AServerThatDropsMidLoginOffersTheRetryAndASecondAttemptWorks) {
    BootToLogin();
    AgreeToTerms();
    TapToStartAndPickChannel();
    // The port is noted before the server goes. The client keeps the address it has, so the new
    // server has to listen on the same port for the retry to reach it.
    const uint16_t port = server->Port();
    // The server is gone before the question is answered, so the registration that follows the yes
    // finds nobody listening.
    server.reset();
    AnswerConfirm(true);
    auto* queue = Norvik::Network::HttpGet::Instance();
    ASSERT_NE(queue, nullptr);
    ASSERT_TRUE(Pump([&] { return queue->View().IsRetryShown(); }, 40s));
    StartServer(port);
    ASSERT_TRUE(queue->View().PressRetry());
    auto* login = Scene()->m_loginOwn.Get();
    ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
    // The call sent again by the retry finished the registration, so the device id is there
    // without a second pass through the channel list.
    EXPECT_TRUE(PlayerAccount::Instance().HaveUUID());
    SignInAsGuest();
    ChooseSide();
    NameCommander("Retried1");
    ASSERT_TRUE(Pump([&] { return Lobby(); }));
}

TEST_F(LoginSceneTest, TermsRowsTickOneByOneOrAllAndAgreeStoresEachAnswer) {
    // The recorder takes the place of the web view and notes which file it is told to open and in
    // what frame.
    auto web = std::make_shared<engine::platform::RecordingWebView>();
    engine::platform::Platform::SetWebView(web);
    BootToLogin();
    auto* terms = Scene()->m_agreement.Get();
    ASSERT_TRUE(Pump([&] { return Shown(terms); }));
    auto rows = terms->GetOneList(false);
    // The English reader's two documents by number (the Korean copy of the terms of service is not
    // shown), then the one push consent.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->No, 1);
    EXPECT_EQ(rows[1]->No, 2);
    EXPECT_TRUE(rows[2]->IsAd);
    EXPECT_FALSE(rows[2]->BtnMoreInfo()->interactable());
    auto* agree = terms->BtnAgree()->Button();
    // Rows 0 and 1 are the required ones. Agree is still off before the first tick and before the
    // second, and comes on after both.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(agree->interactable()) << i;
        TapOn(rows[i]->BtnCheck());
    }
    EXPECT_TRUE(agree->interactable());       // the push row does not matter
    // The push row is still unticked, so the agree-all row stays off although the agreement could
    // already be given.
    EXPECT_FALSE(terms->FullOne()->IsOn());
    TapOn(terms->FullOne()->BtnCheck());
    for (auto* row : rows) EXPECT_TRUE(row->IsOn());
    TapOn(terms->FullOne()->BtnCheck());      // agree-all never turns rows off
    EXPECT_TRUE(rows[2]->IsOn());
    // Unticking a single row takes the agree-all mark back, while the other rows keep theirs.
    TapOn(rows[2]->BtnCheck());
    EXPECT_FALSE(terms->FullOne()->IsOn());
    // Reading a document ticks its row.
    TapOn(rows[0]->BtnCheck());
    // Row 0 was ticked, so the tap has unticked it and agree is off again. This sets up the check
    // that opening the document ticks the row without a tap on its box.
    EXPECT_FALSE(agree->interactable());
    TapOn(rows[0]->BtnMoreInfo());
    auto* detail = terms->DetailPanel();
    ASSERT_TRUE(Shown(detail));
    // The web view shows the stored document itself, from the downloaded-files folder, inside its frame.
    const fs::path document = fs::weakly_canonical(m_dir / "data" / "en" / "terms_of_service.txt");
    EXPECT_EQ(web->LastArgs("OpenFile"), std::vector<std::string>{document.string()});
    EXPECT_TRUE(web->IsOpen());
    EXPECT_EQ(web->OpenedFile(), document);
    EXPECT_TRUE(web->DocumentText().starts_with("Terms of service of the stand-in server.")) << web->DocumentText();
    EXPECT_EQ(detail->OpenedUrl(), "file://" + document.string());
    EXPECT_EQ(web->Frame(), detail->m_webViewRect->rectTransform()->WorldRect());
    // Two empty rectangles would be equal too, so the width shows that the match above means a
    // frame with room in it.
    EXPECT_GT(web->Frame().width, 0);
    TapOn(detail->m_btnClose.Get());
    EXPECT_FALSE(web->IsOpen());
    EXPECT_TRUE(rows[0]->IsOn());
    TapButton(terms->BtnAgree());
    ASSERT_TRUE(Pump([&] { return Scene()->IsTapToStart(); }));
    // The answers are stored in the order of the rows: the two documents agreed, the push consent
    // refused, as the rows stood when agree was pressed.
    const auto& stored = Norvik::Player::PlayerPolicy::Infos();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_TRUE(stored[0].agree && stored[1].agree);
    EXPECT_FALSE(stored[2].agree);
    EXPECT_FALSE(Norvik::Player::PlayerSetting::IsNotiApFull());   // push consent refused
}

TEST_F(LoginSceneTest, TheBootSetsUpTheGamesPlatformAndTheSocialSdkOnce) {
    auto games = std::make_shared<engine::platform::RecordingGamesPlatform>();
    // Both recorders are installed before the boot, because the managers reach for the platform
    // while the game starts and calls made earlier would not be noted.
    engine::platform::Platform::SetGamesPlatform(games);
    auto social = std::make_shared<engine::platform::RecordingSocialLogin>();
    engine::platform::Platform::SetSocialLogin(social);
    BootToLogin();
    EXPECT_EQ(games->CountOf("Initialize"), 1u);
    EXPECT_EQ(games->LastArgs("Initialize"), (std::vector<std::string>{"true", "false", "true", "true"}));
    EXPECT_EQ(games->CountOf("Activate"), 1u);
    EXPECT_EQ(social->CountOf("Init"), 1u);
    EXPECT_EQ(social->CountOf("ActivateApp"), 1u);
    EXPECT_TRUE(social->IsInitialized());
    ASSERT_NE(Norvik::Start::FacebookManager::Instance(), nullptr);
    // The persistent objects must hold a single manager of each kind; a second one would be a
    // leftover from a scene that was loaded again.
    EXPECT_EQ(World().FindObjectsOfType<Norvik::Start::FacebookManager>().size(), 1u);
    EXPECT_EQ(World().FindObjectsOfType<Norvik::Start::GooglePlayGamesManager>().size(), 1u);
}

TEST_F(LoginSceneTest, ATermsDocumentNameThatLeavesTheDownloadFolderOpensNothing) {
    auto web = std::make_shared<engine::platform::RecordingWebView>();
    engine::platform::Platform::SetWebView(web);
    BootToLogin();
    auto* terms = Scene()->m_agreement.Get();
    ASSERT_TRUE(Pump([&] { return Shown(terms); }));
    ASSERT_TRUE(engine::fs::WriteAll(m_dir / "secret.txt", "not a terms document"));
    fs::create_directories(m_dir / "data" / "en");
    // The link lies in the download folder under an ordinary name but leads to a file outside it.
    // The name alone does not show this; the target has to be resolved to find out.
    fs::create_symlink(m_dir / "secret.txt", m_dir / "data" / "en" / "link.txt");
    auto* detail = terms->DetailPanel();
    // Different ways to leave the folder: steps up after a valid part, steps up at the start, an
    // absolute path and the link. The name with the doubled slash would lead to a document inside
    // the folder, so there the form of the name is what is refused.
    const char* names[] = {"en/../../secret.txt", "../secret.txt", "en//terms_of_service.txt", "/etc/hostname", "en/link.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        detail->Show(name, "title");
        // The recorder is the same for the whole loop, so a count of 0 also covers the names tried
        // before this one.
        EXPECT_EQ(web->CountOf("OpenFile"), 0u);
        EXPECT_FALSE(web->IsOpen());
        EXPECT_TRUE(detail->OpenedUrl().empty());
        EXPECT_TRUE(capture.Contains("refused"));
        detail->Close();
    }
}

// Every dialog of the road to the sign-in shows its note and its button labels, drawn readably on the
// dialog (dark on the light panel and buttons); the channel list shows the names the server sent.
TEST_F(LoginSceneTest, TheDialogsAndTheChannelListShowTheirTextsReadably) {
    // Looks for the label in what was drawn and not in the object tree. A label that is active but
    // lies under something else, or whose colour is close to its ground, fails here although its
    // text is right.
    auto expectDrawn = [&](const engine::Text* label, const std::string& text) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->gameObject().GetName() + " \"" + text + "\"");
        // An empty expected text would match an empty label and prove nothing, which could happen
        // if a term were missing from the table.
        ASSERT_FALSE(text.empty());
        auto drawn = testsupport::FindDrawnText(World(), *label);
        ASSERT_TRUE(drawn.has_value()) << "not drawn";
        EXPECT_EQ(drawn->text, text);
        EXPECT_FALSE(drawn->covered) << "drawn over by " << drawn->coveredBy;
        EXPECT_GE(drawn->Contrast(), 0.4f) << "text and ground look alike";
    };
    // A missing button or a button without a child named Label gives null, which the first check
    // of expectDrawn reports.
    auto labelOf = [](engine::Component* button) -> engine::Text* {
        auto* go = button ? engine::testing::FindByName(button->gameObject(), "Label") : nullptr;
        return go ? go->GetComponent<engine::Text>() : nullptr;
    };

    // The download prompt of the start scene.
    Boot();
    ASSERT_TRUE(WaitForDialog());
    auto* prompt = ShownDialog();
    World().Step(2);
    const std::string update = Norvik::InfoBasicTable::GetValue("msg_update4");
    // The table text has a placeholder that is filled in before it is shown, so the part before
    // the first brace is compared. Of a text such as "Load {0} MB" that would be "Load ". Without
    // a brace, find returns npos and both texts are compared whole.
    EXPECT_EQ(prompt->NoteLabel()->text().substr(0, update.find('{')), update.substr(0, update.find('{')));
    expectDrawn(prompt->NoteLabel(), prompt->NoteLabel()->text());
    expectDrawn(labelOf(prompt->BtnYes()), Norvik::InfoBasicTable::GetValue("msg_button_ok"));
    expectDrawn(labelOf(prompt->BtnNo()), Norvik::InfoBasicTable::GetValue("msg_button_cancel"));
    ASSERT_TRUE(engine::testing::Click(*prompt->BtnYes()));
    ASSERT_TRUE(Pump([&] { return LoginActive() && Scene() != nullptr; }));
    AgreeToTerms();

    // The quit question of the back key on the login scene, once the consent toast has gone.
    auto* toast = engine::testing::FindByName(World(), "ToastSimpleBox");
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(Pump([&] { return !engine::testing::FindByName(*toast, "Panel")->activeSelf(); }, 10s));
    ASSERT_TRUE(Pump([&] { return Scene()->IsTapToStart() && !engine::ButtonClickLock::IsLocked(); }));
    auto& input = engine::Input::Get();
    input.PressKey(engine::Input::BackKey);
    World().Step();
    input.ReleaseKey(engine::Input::BackKey);
    ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
    // Thirty frames let the dialog come to rest before the colours on screen are measured.
    World().Step(30);
    expectDrawn(Confirm()->GetNoteLabel(), Norvik::TermLookup::GetValue("msg_quit_ask"));
    expectDrawn(labelOf(Confirm()->GetBtnOk()), Norvik::TermLookup::GetValue("button_confirm"));
    TapOn(Confirm()->GetBtnClose());
    ASSERT_TRUE(Pump([&] { return Confirm() == nullptr; }));
    // Cancelled, the question leaves the login scene as it was: without the top bar.
    ASSERT_NE(Norvik::GameCommon::Instance()->GetGameStatus(), nullptr);
    EXPECT_FALSE(Norvik::GameCommon::Instance()->GetGameStatus()->IsShow());

    // The channel list: one row per name of the stand-in's channel list, in order.
    ASSERT_TRUE(Pump([&] { return Scene()->IsTapToStart(); }));
    TapOn(Scene()->m_btnTapToStart.Get());
    auto* servers = Scene()->m_serverOwn.Get();
    ASSERT_TRUE(Pump([&] { return Shown(servers) && servers->GetOneArray().size() == 2; }));
    World().Step(2);
    // Rows count from 0 and the channel names from 1, so row 0 has to read "Channel 1".
    for (size_t i = 0; i < 2; ++i) expectDrawn(servers->GetOneArray()[i]->m_txtName.Get(), "Channel " + std::to_string(i + 1));
    TapOn(servers->GetOneArray()[0]->Button());
    // The name is checked once more with its row selected, so it has to stay readable in that
    // state as well.
    expectDrawn(servers->GetOneArray()[0]->m_txtName.Get(), "Channel 1");
    TapButton(servers->BtnGameStart());

    // The new-account question and the guest warning.
    ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
    World().Step(30);
    expectDrawn(Confirm()->GetNoteLabel(), Norvik::TermLookup::GetValue("popup_msg_new_account"));
    expectDrawn(labelOf(Confirm()->GetBtnYes()), Norvik::TermLookup::GetValue("button_confirm"));
    expectDrawn(labelOf(Confirm()->GetBtnNo()), Norvik::TermLookup::GetValue("button_cancel"));
    TapButton(Confirm()->GetBtnYes());
    auto* login = Scene()->m_loginOwn.Get();
    ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
    TapOn(login->Entry(Norvik::LoginKind::Guest)->m_button.Get());
    ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
    // The sign-in kind's toast passes over the warning first.
    ASSERT_TRUE(Pump([&] {
        const auto toasts = World().FindObjectsOfType<Norvik::ToastMessageOne>();
        return std::none_of(toasts.begin(), toasts.end(), [](auto* one) { return one->gameObject().activeInHierarchy(); });
    }, 10s));
    // The table text goes through ReplaceNewline for the comparison, because the dialog shows it
    // in that form and not as it is stored.
    expectDrawn(Confirm()->GetNoteLabel(), Norvik::Helper::ReplaceNewline(Norvik::TermLookup::GetValue("warning_guestplay_android")));
    expectDrawn(labelOf(Confirm()->GetBtnOk()), Norvik::TermLookup::GetValue("button_confirm"));
}

TEST(ServerOwnOneTest, StatusTextsAndColours) {
    // This source returns the key itself as the text, so the test sees which term was asked for
    // and needs no table.
    Norvik::TermLookup::SetSource([](std::string_view key) { return std::string(key); });
    struct Case {
        int status;
        std::string text;
        bool green;
    };
    // A positive status n asks for the term numbered n - 1, and the number stops at 4: status 2
    // gives pop_1, while 5 and 9 both give pop_4. Zero and negative values have no term and come
    // back as the number itself, in the other colour.
    const Case cases[] = {{1, "pop_0", true}, {2, "pop_1", true}, {4, "pop_3", true}, {5, "pop_4", true}, {9, "pop_4", true},
                          {0, "0", false}, {-3, "-3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const auto [text, color] = ServerOwnOne::GetStatus(c.status);
        EXPECT_EQ(text, c.text);
        // Green is full in both colours, so the red part tells them apart: 0 for a status with a
        // term, 1 for the others.
        EXPECT_EQ(color.r, c.green ? 0.0f : 1.0f);
        EXPECT_EQ(color.g, 1.0f);
    }
    // The term source is global, so it is taken out again before other tests look up terms.
    Norvik::TermLookup::SetSource(nullptr);
}

// The side cards on the manual clock: selecting one fades both titles and the prompt out in 0.5 s and the
// other card's flag in 1 s while the own flag glides to the centre; closing the introduction undoes it
// with the same timings.
TEST_F(LoginSceneTest, SideCardsFadeAndGlideWithTheirTimings) {
    ToSignInEntries();
    auto* login = Scene()->m_loginOwn.Get();
    TapOn(login->Entry(Norvik::LoginKind::Guest)->m_button.Get());
    ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
    TapButton(Confirm()->GetBtnOk());
    auto* race = Scene()->m_raceOwn.Get();
    ASSERT_TRUE(Pump([&] { return Shown(race->Cards()); }));
    auto cards = race->Cards()->gameObject().GetComponentsInChildren<RaceOwnOne>(false);
    ASSERT_EQ(cards.size(), 2u);
    auto* arvon = cards[0]->m_view.Get();
    auto* tessal = cards[1]->m_view.Get();
    // The Arvon card's view holds the very flag that the Tessal card shows, which is how a tap on
    // one card can fade the flag of the other.
    ASSERT_EQ(arvon->m_otherFlag.Get(), tessal->m_flag.Get());
    const float homeX = arvon->m_flag->gameObject().transform().position().x;
    // The flag glides to x = 0. If it already stood there, the position checks below would pass
    // without any movement.
    ASSERT_NE(homeX, 0.0f);

    // No alpha is negative, so this mark cannot be mistaken for one of the exact values 0 and 1
    // that are also used in the checks.
    constexpr float kMid = -1;   // strictly between shown and hidden
    struct Check {
        double at;                 // seconds since the card changed
        float titles;              // both titles and the prompt
        float otherFlag;
        std::optional<float> flagX;
    };
    auto expect = [&](const char* phase, const std::vector<Check>& checks) {
        double now = 0;
        for (const auto& c : checks) {
            SCOPED_TRACE(testing::Message() << phase << " at " << c.at << " s");
            // The times in a check count from the start of its phase, while Advance takes a step,
            // so the difference is passed on. Checks at 0.2, 0.6 and 1.1 advance the clock by 0.2,
            // 0.4 and 0.5.
            World().Advance(c.at - now);
            now = c.at;
            for (auto* text : {arvon->m_title.Get(), tessal->m_title.Get(), arvon->m_chooseText.Get()}) {
                const float a = text->color().a;
                if (c.titles == kMid) {
                    EXPECT_GT(a, 0.0f) << text->gameObject().GetName();
                    EXPECT_LT(a, 1.0f) << text->gameObject().GetName();
                } else {
                    EXPECT_FLOAT_EQ(a, c.titles) << text->gameObject().GetName();
                }
            }
            const float flag = tessal->m_flag->color().a;
            if (c.otherFlag == kMid) {
                EXPECT_GT(flag, 0.0f);
                EXPECT_LT(flag, 1.0f);
            } else {
                EXPECT_FLOAT_EQ(flag, c.otherFlag);
            }
            // The position is checked where a value is given; at 0.2 s the flag is still on its
            // way and its exact place is left open.
            if (c.flagX) {
                EXPECT_NEAR(arvon->m_flag->gameObject().transform().position().x, *c.flagX, 0.01f);
            }
        }
    };

    TapOn(arvon->RaceButton());
    EXPECT_TRUE(cards[0]->IsSelected());
    EXPECT_TRUE(cards[0]->EffectSlot()->activeSelf());
    // The times are set around the two durations. At 0.2 s both fades are under way, at 0.6 s the
    // titles are done while the flag still fades, and at 1.1 s both have ended.
    expect("selected", {{0.2, kMid, kMid, std::nullopt}, {0.6, 0, kMid, 0.0f}, {1.1, 0, 0, 0.0f}});

    // Closing the introduction deselects the card.
    auto* intro = race->Cards()->m_introduce.Get();
    ASSERT_TRUE(Pump([&] { return intro->m_btnDone->Button()->interactable(); }));
    TapButton(intro->m_btnDone.Get());
    TapOn(intro->m_btnClose.Get());
    // The wait ends as soon as the card is no longer selected, and the second set of times counts
    // from there. A longer wait would use up part of the 0.2 s before the first check.
    ASSERT_TRUE(Pump([&] { return !cards[0]->IsSelected(); }));
    EXPECT_FALSE(cards[0]->EffectSlot()->activeSelf());
    expect("deselected", {{0.2, kMid, kMid, std::nullopt}, {0.6, 1, kMid, homeX}, {1.1, 1, 1, homeX}});
}

// The side's aide stands in the introduction while it plays, under that side's focus rectangle; the
// other card brings the other aide; closing sends the figure back to the hero pool.
TEST_F(LoginSceneTest, TheAideStandsInTheIntroductionAndGoesBackToThePool) {
    using Norvik::Hero::AideSingle;
    ToSignInEntries();
    SignInAsGuest();
    auto* race = Scene()->m_raceOwn.Get();
    ASSERT_TRUE(Pump([&] { return Shown(race->Cards()); }));
    auto cards = race->Cards()->gameObject().GetComponentsInChildren<RaceOwnOne>(false);
    ASSERT_EQ(cards.size(), 2u);
    auto* intro = race->Cards()->m_introduce.Get();
    EXPECT_EQ(AideSingle::Current(), nullptr);

    struct Case {
        RaceOwnOne* card;
        Norvik::EmpireSideKind side;
        Norvik::UIMover* focus;
    };
    // The second card is tapped while the first introduction is still open, so this covers the
    // change from one aide to the other without closing in between.
    const Case cases[] = {{cards[0], Norvik::EmpireSideKind::Arvon, intro->m_focusArvon.Get()},
                          {cards[1], Norvik::EmpireSideKind::Tessal, intro->m_focusTessal.Get()}};
    engine::GameObject* previous = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        TapOn(c.card->m_view->RaceButton());
        ASSERT_TRUE(Pump([&] {
            // The new figure may come later than the tap, and until then the old one can still be
            // there. The side and the parent are therefore part of the condition, not just the
            // presence of an actor.
            auto* aide = intro->Actor();
            return intro->IsPlaying() && aide && aide->GetEmpireSide() == c.side && aide->gameObject().parent() == &c.focus->gameObject();
        }));
        auto* aide = intro->Actor();
        EXPECT_EQ(aide, AideSingle::Current());
        EXPECT_TRUE(aide->gameObject().activeInHierarchy());
        if (previous) {
            // The sides have separate figures, so the object must differ from the last one, and
            // the earlier figure has to be switched off and not left standing beside the new one.
            EXPECT_NE(previous, &aide->gameObject());
            EXPECT_FALSE(previous->activeSelf()) << "the other side's aide went back to the pool";
        }
        previous = &aide->gameObject();
    }

    ASSERT_TRUE(Pump([&] { return intro->m_btnDone->Button()->interactable(); }));
    TapButton(intro->m_btnDone.Get());
    TapOn(intro->m_btnClose.Get());
    ASSERT_TRUE(Pump([&] { return !intro->m_root->activeSelf() && intro->Actor() == nullptr; }));
    auto* pool = Norvik::SinglePoolManager::GetPool(Norvik::SinglePoolKind::Hero);
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(AideSingle::Current(), nullptr);
    // The last aide is still the current one after closing. It is switched off and hangs under the
    // root of the pool, which shows that it was handed back and not destroyed.
    EXPECT_EQ(&AideSingle::Current()->gameObject(), previous);
    EXPECT_FALSE(previous->activeSelf());
    EXPECT_EQ(previous->parent(), pool->RootGo());
    EXPECT_EQ(intro->m_focusTessal->gameObject().GetComponentsInChildren<AideSingle>(true).size(), 0u);
}

// The social roads of a freshly registered device: the provider's credential travels with its id, and a
// sign-in without one links nothing.
struct SocialCase {
    const char* name;
    Norvik::LoginKind entry;
    std::string userId;
    std::string credential;   // what the provider gives; empty: none
    bool linked;              // the id ends up linked to the new account
};

class LoginSocialTest : public LoginSceneTest, public ::testing::WithParamInterface<SocialCase> {};

TEST_P(LoginSocialTest, TheProviderCredentialDecidesWhetherTheIdIsLinked) {
    const auto& c = GetParam();
    auto games = std::make_shared<engine::platform::RecordingGamesPlatform>();
    // Both recorders give the id, but the credential goes to the one that belongs to the tapped
    // entry. A client that asked the wrong provider would get none, and the linked cases would
    // fail.
    games->answers.signIn = {true, c.userId, c.entry == Norvik::LoginKind::Google_Play ? c.credential : "", "", ""};
    engine::platform::Platform::SetGamesPlatform(games);
    auto social = std::make_shared<engine::platform::RecordingSocialLogin>();
    social->answers.signIn = {true, c.userId, "", c.entry == Norvik::LoginKind::Facebook ? c.credential : ""};
    engine::platform::Platform::SetSocialLogin(social);
    // The level is set to Trace so that the search for the credential covers detailed log lines as
    // well. It is global, so the old level is noted here and put back before the end.
    const auto level = engine::Log::GetLevel();
    engine::Log::SetLevel(engine::LogLevel::Trace);
    engine::LogCapture logs;

    ToSignInEntries();
    auto* login = Scene()->m_loginOwn.Get();
    TapOn(login->Entry(c.entry)->m_button.Get());
    const int kind = static_cast<int>(c.entry);
    if (c.linked) {
        // An unknown id: a guest account is made and the id linked; that account has no empire yet.
        ASSERT_TRUE(Pump([&] { return Shown(Scene()->m_raceOwn->Cards()); }));
        EXPECT_EQ(PlayerAccount::Instance().LoginKind, c.entry);
    } else if (c.entry == Norvik::LoginKind::Google_Play) {
        // Both the login and the link are refused: back to the channel list.
        ASSERT_TRUE(Pump([&] { return Shown(Scene()->m_serverOwn.Get()) && Toasted("Linking the games account failed."); }));
    } else {
        // The link is refused: the entries stay.
        ASSERT_TRUE(Pump([&] { return Count("POST /v1/snsregister") == 1 && !engine::net::Http().ActiveCount(); }));
        // The screen does not change in this case, so there is nothing visible to wait for. The
        // wait above ends when the link call is logged and no request is open; these frames let
        // the reply take effect before the entries are checked.
        World().Step(3);
        EXPECT_TRUE(login->OwnRoot()->activeInHierarchy());
        EXPECT_FALSE(Shown(Scene()->m_raceOwn->Cards()));
    }
    // The calls are the same with and without a credential: a login with the id, a guest account,
    // then the link. What differs is the server's answer, which the store shows on the next line.
    for (const char* call : {"POST /v1/snslogin", "POST /v1/guestjoin", "POST /v1/snsregister"}) EXPECT_EQ(Count(call), 1) << call;
    EXPECT_EQ(server->Service().Store().FindBySns(kind, c.userId).has_value(), c.linked);
    engine::Log::SetLevel(level);
    // The cases without a credential have no text to look for in the log.
    if (!c.credential.empty()) {
        EXPECT_FALSE(logs.Contains(c.credential)) << "the credential is never logged";
    }
}

// The case name becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores, so these names have no spaces, unlike the ones used for traces elsewhere.
INSTANTIATE_TEST_SUITE_P(Roads, LoginSocialTest,
                         ::testing::Values(SocialCase{"GamesPlatformWithToken", Norvik::LoginKind::Google_Play, "g-77", "g-id-token-5521", true},
                                           SocialCase{"GamesPlatformWithoutToken", Norvik::LoginKind::Google_Play, "g-78", "", false},
                                           SocialCase{"SocialNetworkWithToken", Norvik::LoginKind::Facebook, "fb-5", "fb-access-8832", true},
                                           SocialCase{"SocialNetworkWithoutToken", Norvik::LoginKind::Facebook, "fb-6", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each refusal the login server gives shows its own text: the device registration, the guest login and,
// over and over through the retry dialog, the quick login.
TEST_F(LoginSceneTest, EachLoginRefusalShowsItsTermText) {
    BootToLogin();
    AgreeToTerms();
    TapToStartAndPickChannel();
    auto* login = Scene()->m_loginOwn.Get();
    auto* servers = Scene()->m_serverOwn.Get();

    // Makes the server refuse the next call of this name with the given status and then go back to
    // normal: the second registration below succeeds without a reset.
    server->Service().RefuseNextLogin("register", 903);
    AnswerConfirm(true);
    // A status without a text of its own.
    ASSERT_TRUE(Pump([&] { return Shown(servers) && Toasted("Please connect again."); }));
    // A refused registration leaves no device id, so the next game start asks the new-account
    // question again and does not try a quick login.
    EXPECT_FALSE(PlayerAccount::Instance().HaveUUID());

    TapOn(servers->GetOneArray()[0]->Button());
    TapButton(servers->BtnGameStart());
    AnswerConfirm(true);
    ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
    server->Service().RefuseNextLogin("guestjoin", 901);
    toasts.clear();
    TapOn(login->Entry(Norvik::LoginKind::Guest)->m_button.Get());
    ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
    TapButton(Confirm()->GetBtnOk());
    ASSERT_TRUE(Pump([&] { return Toasted("The guest sign-in failed."); }));
    EXPECT_FALSE(Toasted("Signing in failed.")) << "the guest road has its own text";
    EXPECT_TRUE(login->OwnRoot()->activeInHierarchy());

    // The stored device now logs in quickly; each refusal toasts its text and offers the retry.
    struct Case {
        int status;
        std::string text;
    };
    // 906 has no text of its own and ends in the same general text as 903 did for the
    // registration; the other statuses have their own.
    const Case cases[] = {
        {901, "Signing in failed."},
        {942, "That address is registered already."},
        {943, "That sign-in belongs to another account."},
        {944, "The address or password is wrong."},
        {991, "You signed in on another device."},
        {906, "Please connect again."},
    };
    TapOn(login->BtnClose());
    ASSERT_TRUE(Pump([&] { return Shown(servers); }));
    TapOn(servers->GetOneArray()[0]->Button());
    // The first round starts from the channel list. Later rounds press yes in the retry dialog
    // that the round before left open, so the cases depend on running in sequence.
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server->Service().RefuseNextLogin("quicklogin", c.status);
        toasts.clear();
        if (first) TapButton(servers->BtnGameStart());
        else TapButton(Confirm()->GetBtnYes());
        first = false;
        // The dialog alone would not do as a sign, since the one from the round before may still
        // be up. The list was cleared, so the text in it belongs to the new refusal.
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr && Toasted(c.text); }));
        EXPECT_EQ(Confirm()->GetNoteLabel()->text(), "Sign in again?");
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), c.text), 1);
    }
    // Unknown to the server is no refusal the player reads: the device registers anew.
    server->Service().RefuseNextLogin("quicklogin", 941);
    toasts.clear();
    TapButton(Confirm()->GetBtnYes());
    // The third registration of this test: the first was refused, the second made the device
    // known, and this one follows the unknown account.
    ASSERT_TRUE(Pump([&] { return Count("POST /v1/register") == 3 && login->OwnRoot()->activeInHierarchy(); }));
    EXPECT_FALSE(Toasted("There is no such account."));
    // Six refusals from the table and the last one with 941 make seven quick logins, so no call
    // was sent twice and none was skipped.
    EXPECT_EQ(Count("POST /v1/quicklogin"), static_cast<int>(std::size(cases)) + 1);
}

// The e-mail window's refusals: an unknown address and a wrong password on sign-in, a taken address on
// sign-up; each shows its text, and a refused sign-in moves to the sign-up view.
TEST_F(LoginSceneTest, EmailRefusalsShowTheirTermTexts) {
    auto& store = server->Service().Store();
    const auto other = store.Register();
    ASSERT_TRUE(other);
    ASSERT_EQ(store.SetEmail(other->userIdx, "taken@mail.test", "right-pw"), standin::StoreResult::Saved);
    ToSignInEntries();
    auto* login = Scene()->m_loginOwn.Get();
    // The e-mail entry is content that is hidden; shown, it opens the window.
    login->Entry(Norvik::LoginKind::EMail)->Show();
    TapOn(login->Entry(Norvik::LoginKind::EMail)->m_button.Get());
    auto* email = World().FindObjectOfType<LoginEmail>();
    ASSERT_NE(email, nullptr);

    struct Case {
        const char* name;
        LoginEmail::ViewMode view;
        std::string address, password;
        std::string text;
    };
    // The cases share one window, so each starts in the view the one before left. The first ends
    // on sign-up, the second begins there and stays, and the third has to go back to sign-in.
    const Case cases[] = {
        {"unknown address", LoginEmail::ViewMode::Login, "nobody@mail.test", "pw-1", "There is no such account."},
        {"taken address", LoginEmail::ViewMode::Join, "taken@mail.test", "pw-2", "That address is registered already."},
        {"wrong password", LoginEmail::ViewMode::Login, "taken@mail.test", "wrong-pw", "The address or password is wrong."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The "no" button of a view leads to the other one: m_loginNo opens sign-up and m_joinNo
        // returns to sign-in.
        if (email->GetViewMode() != c.view) TapButton(c.view == LoginEmail::ViewMode::Join ? email->m_loginNo.Get() : email->m_joinNo.Get());
        ASSERT_EQ(email->GetViewMode(), c.view);
        email->m_email->SetText(c.address);
        email->m_passwd->SetText(c.password);
        toasts.clear();
        TapButton(c.view == LoginEmail::ViewMode::Join ? email->m_joinYes.Get() : email->m_loginYes.Get());
        ASSERT_TRUE(Pump([&] { return Toasted(c.text); }));
        // A refused sign-in leaves for the sign-up view with both fields emptied.
        EXPECT_EQ(email->GetViewMode(), LoginEmail::ViewMode::Join);
        // A refused sign-up keeps what was typed, so "pw-2" is still in the field, while after a
        // refused sign-in the field is empty.
        EXPECT_EQ(email->m_passwd->text(), c.view == LoginEmail::ViewMode::Join ? c.password : "");
    }
    // The refused sign-up must not have moved the address to another account.
    EXPECT_EQ(store.FindByEmail("taken@mail.test")->userIdx, other->userIdx);
}

// The typed password goes out with its call and nowhere else: neither the preference stores nor the
// account nor the form hold it after the sign-in, and a log-out wipes a typed one that was never sent.
TEST_F(LoginSceneTest, TheEmailPasswordIsKeptInNoStoreAfterSignInOrLogOut) {
    const std::string secret = "Secret-pw-77";
    auto& store = server->Service().Store();
    const auto owner = store.Register();
    ASSERT_TRUE(owner);
    ASSERT_EQ(store.SetEmail(owner->userIdx, "owner@mail.test", secret), standin::StoreResult::Saved);
    ToSignInEntries();
    auto* login = Scene()->m_loginOwn.Get();
    login->Entry(Norvik::LoginKind::EMail)->Show();
    TapOn(login->Entry(Norvik::LoginKind::EMail)->m_button.Get());
    auto* email = World().FindObjectOfType<LoginEmail>();
    ASSERT_NE(email, nullptr);
    email->m_email->SetText("owner@mail.test");
    email->m_passwd->SetText(secret);
    TapButton(email->m_loginYes.Get());
    auto& account = PlayerAccount::Instance();
    // A finished e-mail sign-in goes back to the channel list, so the login kind is asked for too;
    // it tells this list from the one shown before.
    ASSERT_TRUE(Pump([&] { return account.LoginKind == Norvik::LoginKind::EMail && Shown(Scene()->m_serverOwn.Get()); }));

    // What the stores hold, read back from their files and through the protected store.
    auto stored = [&](const std::string& text) {
        // Both stores are written out first, since a text that was still in memory would be missed
        // by the search through the files.
        engine::Prefs::Default().Save();
        engine::ProtectedPrefs::Default().Save();
        // The protected store is read through its own interface, because its file need not hold
        // the text in plain form and a search of the bytes alone could miss it.
        if (engine::ProtectedPrefs::Default().GetString(PlayerAccount::KeySavedData).find(text) != std::string::npos) return true;
        for (const auto& entry : fs::recursive_directory_iterator(m_dir)) {
            // Matches "prefs" anywhere in the path, so files that SQLite puts beside the database,
            // such as its journal, are searched as well.
            if (!entry.is_regular_file() || entry.path().string().find("prefs") == std::string::npos) continue;
            if (auto bytes = engine::fs::ReadAll(entry.path()); bytes && bytes->find(text) != std::string::npos) return true;
        }
        return false;
    };
    // Without a preference file on disk the search would find nothing and the checks below would
    // pass for the wrong reason.
    EXPECT_TRUE(fs::exists(m_dir / "prefs.sqlite"));
    EXPECT_FALSE(stored(secret));
    EXPECT_EQ(account.Email, "owner@mail.test");
    EXPECT_EQ(account.Passwd, "");
    EXPECT_EQ(email->m_passwd->text(), "") << "the form keeps no copy either";

    const std::string typed = "Typed-pw-88";
    // Set on the account directly and not sent, which stands for a password typed just before the
    // log-out.
    account.Passwd = typed;
    Norvik::GameController::Instance()->GoLoginSceneWithStopAndClearAndSignOut();
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Login) && Scene() != nullptr; }));
    EXPECT_EQ(account.Passwd, "");
    EXPECT_FALSE(stored(secret));
    EXPECT_FALSE(stored(typed));
}

// The busy spinner the persistent scene holds comes up with a social sign-in and goes once its calls have
// answered; a call that takes more than two seconds brings up the request queue's overlay as well.
TEST_F(LoginSceneTest, TheSpinnerCoversASlowSignInAndGoesWithItsReply) {
    // The login server is a loopback front of the stand-in that holds its replies while the test says so.
    testsupport::TestServer front;
    std::mutex mutex;
    std::condition_variable released;
    bool hold = false;
    front.OnRequest([](const testsupport::TestRequest&) { return true; }, [&](const testsupport::TestRequest& r) {
        {
            std::unique_lock lock(mutex);
            // Blocks the thread that serves the request, not the test's own, so frames go on while
            // the reply is held. The condition is asked again after each wake-up, so a wake-up
            // without a release does not let the reply out.
            released.wait(lock, [&] { return !hold; });
        }
        const standin::StandinReply reply = server->Service().Handle({r.method, r.target, r.headers, r.body});
        testsupport::TestReply out;
        out.status = reply.status;
        out.headers = reply.headers;
        out.headers.Add("Content-Type", reply.contentType);
        out.body = reply.body;
        return out;
    });
    // Lets the held replies go, by a call in the test and again when the scope ends. The second
    // matters when an ASSERT returns early: a handler still waiting could keep the front server
    // from shutting down. It is declared after the front server and the locks, so it is destroyed
    // before them. Releasing twice does no harm.
    struct Release {
        std::mutex& mutex;
        std::condition_variable& released;
        bool& hold;
        void operator()() {
            {
                std::lock_guard lock(mutex);
                hold = false;
            }
            released.notify_all();
        }
        ~Release() { (*this)(); }
    } release{mutex, released, hold};

    const fs::path world = m_dir / "world";
    // The world is copied because its info file is changed below, and the sample folder is shared
    // with the other tests.
    fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
    auto info = engine::json::Parse(*engine::fs::ReadAll(world / "info.json"));
    ASSERT_TRUE(info);
    auto& login = info->as_object()["region"].as_array()[0].as_object()["server"].as_object()["login"].as_object();
    login["url"] = "127.0.0.1";
    login["port"] = front.Port();
    ASSERT_TRUE(engine::fs::WriteAll(world / "info.json", engine::json::Serialize(*info)));
    // The running server was started on the sample world, so one is started on the changed copy.
    // It may get another port, so the pack is made again with the new address, and the login
    // terms, deleted with the old pack, are added once more.
    server.reset();
    StartServer(0, world);
    fs::remove_all(m_dir / "pack");
    MakePack({}, server->Service().BaseUrl() + "/content");
    AddLoginTerms();

    auto games = std::make_shared<engine::platform::RecordingGamesPlatform>();
    games->answers.signIn = {true, "g-90", "g-id-token-90", "", ""};
    engine::platform::Platform::SetGamesPlatform(games);
    ToSignInEntries();
    auto* waiting = dynamic_cast<Norvik::WaitingSingle*>(Norvik::GameCommon::Instance()->GetWaiting());
    ASSERT_NE(waiting, nullptr) << "the persistent scene makes the spinner";
    EXPECT_FALSE(waiting->IsShown());
    auto* queue = Norvik::Network::HttpGet::Instance();

    // The count is noted and the hold is set before the tap, so the first request that raises the
    // count is one whose reply is held.
    const size_t before = front.RequestCount();
    {
        std::lock_guard lock(mutex);
        hold = true;
    }
    TapOn(Scene()->m_loginOwn->Entry(Norvik::LoginKind::Google_Play)->m_button.Get());
    ASSERT_TRUE(Pump([&] { return front.RequestCount() > before; }));
    EXPECT_TRUE(waiting->IsShown());
    ASSERT_NE(waiting->WaitingPanel(), nullptr);
    EXPECT_TRUE(waiting->WaitingPanel()->activeSelf()) << "the panel takes the touches meanwhile";
    // Together the two advances make 2.2 s: after 1.0 s the overlay must still be off, and after
    // 1.2 s more the two-second mark is passed and it must be on.
    World().Advance(1.0);
    EXPECT_FALSE(queue->IsShowWaiting()) << "no overlay within two seconds";
    World().Advance(1.2);
    EXPECT_TRUE(queue->IsShowWaiting());
    EXPECT_TRUE(waiting->IsShown());

    release();
    ASSERT_TRUE(Pump([&] { return Shown(Scene()->m_raceOwn->Cards()); }));
    // The spinner may go a little later than the side cards come up, so it gets a wait of its own
    // before the panel and the overlay are checked.
    ASSERT_TRUE(Pump([&] { return !waiting->IsShown(); }));
    EXPECT_FALSE(waiting->WaitingPanel()->activeSelf());
    EXPECT_FALSE(queue->IsShowWaiting());
    EXPECT_EQ(PlayerAccount::Instance().LoginKind, Norvik::LoginKind::Google_Play);
}

} // namespace
} // namespace boottest
