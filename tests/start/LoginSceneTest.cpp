#include "start/BootFixture.h"

#include "lobby/MainScene.h"

#include "StandinServer.h"

#include "core/GameController.h"
#include "core/HelperDateTime.h"
#include "core/TermLookup.h"
#include "network/HttpGet.h"
#include "player/PlayerAccount.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerPolicy.h"
#include "player/PlayerSetting.h"
#include "start/AgreementPanel.h"
#include "start/Intro.h"
#include "start/LoginOwnPanel.h"
#include "start/RaceIntroduce.h"
#include "start/RaceOwnPanel.h"
#include "start/ServerOwnPanel.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace boottest {
namespace {

using Norvik::SceneKind;
using Norvik::SceneLoader;
using namespace Norvik::Start;
using Norvik::Player::PlayerAccount;

class LoginSceneTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        waitForReplies = true;
        StartServer();
        MakePack({}, server->Service().BaseUrl() + "/content");
    }
    void TearDown() override {
        server.reset();
        BootTest::TearDown();
    }

    void StartServer(uint16_t port = 0) {
        standin::StandinConfig config;
        config.port = port;
        config.worldFolder = NORVIK_STANDIN_WORLD;
        config.dataFolder = m_dir / "standin";
        config.contentFolder = m_dir / "served";
        server = std::make_unique<standin::StandinServer>(config);
        ASSERT_TRUE(server->IsListening()) << server->Error();
        Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
        Norvik::Network::HttpUrlInfo::SetPort(server->Port());
    }

    // A second start of the client: a new world over the same preferences and data folder.
    void Restart() {
        m_world.reset();
        Norvik::SingletonRegistry::ResetAllForTests();
        m_world = std::make_unique<engine::testing::TestWorld>();
        ASSERT_TRUE(engine::AssetSystem::Get().Configure({m_dir / "pack", m_dir / "cache", server->Service().BaseUrl() + "/content", 10s}));
    }

    // Boots and answers the download prompt of the terms documents, until the login scene runs.
    void BootToLogin() {
        Boot();
        ASSERT_TRUE(Pump([&] { return ShownDialog() != nullptr || LoginActive(); }));
        if (auto* dialog = ShownDialog()) {
            ASSERT_TRUE(engine::testing::Click(*dialog->BtnYes()));
        }
        ASSERT_TRUE(Pump([&] { return LoginActive() && Scene() != nullptr; }));
    }

    LoginScene* Scene() { return World().FindObjectOfType<LoginScene>(); }
    Norvik::DialogConfirm* Confirm() {
        auto* dialog = World().FindObjectOfType<Norvik::DialogConfirm>(true);
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }
    bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    bool Lobby() {
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        return SceneLoader::IsActiveScene(SceneKind::Main) && !SceneLoader::IsLoaded(SceneKind::Login) && lobby && lobby->IsMenuShown();
    }

    // Taps through the way a player does; each tap must reach its button.
    void TapOn(engine::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(Pump([&] { return !engine::ButtonClickLock::IsLocked() && Shown(c); }));
        ASSERT_TRUE(engine::testing::Tap(World(), c->gameObject())) << c->gameObject().GetName();
    }
    void TapButton(Norvik::UIButtonOne* b) { TapOn(b ? b->Button() : nullptr); }

    void AgreeToTerms() {
        auto* terms = Scene()->m_agreement.Get();
        ASSERT_TRUE(Pump([&] { return Shown(terms) || Scene()->IsTapToStart(); }));
        if (!Shown(terms)) return;
        EXPECT_FALSE(terms->BtnAgree()->Button()->interactable());
        TapOn(terms->FullOne()->BtnCheck());
        TapButton(terms->BtnAgree());
    }

    void TapToStartAndPickChannel(size_t row = 0) {
        ASSERT_TRUE(Pump([&] { return Scene()->IsTapToStart(); }));
        TapOn(Scene()->m_btnTapToStart.Get());
        auto* servers = Scene()->m_serverOwn.Get();
        ASSERT_TRUE(Pump([&] { return Shown(servers) && servers->GetOneArray().size() > row; }));
        TapOn(servers->GetOneArray()[row]->Button());
        TapButton(servers->BtnGameStart());
    }

    void AnswerConfirm(bool yes) {
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        auto* dialog = Confirm();
        TapButton(yes ? dialog->GetBtnYes() : dialog->GetBtnNo());
    }

    void SignInAsGuest() {
        auto* login = Scene()->m_loginOwn.Get();
        ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
        TapOn(login->Entry(Norvik::LoginKind::Guest)->m_button.Get());
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        TapButton(Confirm()->GetBtnOk());
    }

    // Picks the Arvon card, skips the typing, confirms, and waits for the commander-name panel.
    void ChooseSide() {
        auto* race = Scene()->m_raceOwn.Get();
        ASSERT_TRUE(Pump([&] { return Shown(race->Cards()); }));
        auto cards = race->Cards()->gameObject().GetComponentsInChildren<RaceOwnOne>(false);
        ASSERT_EQ(cards.size(), 2u);
        TapOn(cards[0]->m_view->RaceButton());
        auto* intro = race->Cards()->m_introduce.Get();
        ASSERT_TRUE(Pump([&] { return intro->IsPlaying() && intro->m_btnDone->Button()->interactable(); }));
        EXPECT_FALSE(Shown(intro->m_btnConfirm.Get()));
        EXPECT_FALSE(intro->m_btnClose->interactable());
        // Done shows the whole description at once; Confirm comes with the complete text.
        TapButton(intro->m_btnDone.Get());
        EXPECT_TRUE(intro->IsMessageCompleted());
        EXPECT_EQ(intro->m_message->text(), Norvik::TermLookup::GetValue("race_axis_desc"));
        TapButton(intro->m_btnConfirm.Get());
        ASSERT_TRUE(Pump([&] { return Shown(race->Empire()); }));
    }

    void NameCommander(const std::string& name) {
        auto* empire = Scene()->m_raceOwn->Empire();
        empire->m_input->SetText(name);
        TapButton(empire->m_btnOk.Get());
    }

    std::vector<std::string> GraphQLMethods() const {
        std::vector<std::string> out;
        for (auto& line : server->Service().RequestLog())
            if (line.starts_with("  ")) out.push_back(line.substr(2));
        return out;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : server->Service().RequestLog()) n += l == line;
        return n;
    }

    std::unique_ptr<standin::StandinServer> server;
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
    ASSERT_EQ(Norvik::Player::PlayerHero::Instance().GetInfoList().size(), 1u);
    EXPECT_EQ(Norvik::Player::PlayerHero::Instance().GetInfoList()[0]->uid, 9001);
    // The channel's "add_hour" moves standard time.
    EXPECT_EQ(Norvik::HelperDateTime::OffsetHourForStdNow(), 9);
    EXPECT_EQ(PlayerAccount::Instance().EmpireName, "Arvonia1");
    EXPECT_FALSE(SceneLoader::IsLoaded(SceneKind::Login));
    EXPECT_FALSE(engine::ButtonClickLock::IsLocked());
    for (const char* call : {"POST /v1/register", "POST /v1/guestjoin"}) EXPECT_EQ(Count(call), 1) << call;
    const auto methods = GraphQLMethods();
    for (const char* m : {"mutation Empire_Create 100", "mutation Empire_SelectChannel 100", "query EmpireInfo 100", "query TutorialList 100",
                          "query SettingInfo 100", "mutation Hero_GetFreeScoutInfo 100", "query Event_List 100", "query NoticeInfoList 100",
                          "query BanList 100", "query FriendInfoList 100", "query BannerInfoList 100"})
        EXPECT_NE(std::find(methods.begin(), methods.end(), m), methods.end()) << m;

    // Second start: the stored account logs in quickly, the empire exists, no side choice.
    Restart();
    const size_t before = server->Service().RequestLog().size();
    BootToLogin();
    EXPECT_FALSE(Shown(Scene()->m_agreement.Get()));   // agreed before
    TapToStartAndPickChannel();
    ASSERT_TRUE(Pump([&] { return Lobby() || Shown(Scene() ? Scene()->m_raceOwn->Cards() : nullptr); }));
    EXPECT_TRUE(Lobby());
    const auto log = server->Service().RequestLog();
    std::vector<std::string> logins;
    for (size_t i = before; i < log.size(); ++i)
        if (log[i].starts_with("POST /v1/")) logins.push_back(log[i]);
    EXPECT_EQ(logins, (std::vector<std::string>{"POST /v1/quicklogin", "POST /v1/snslist"}));
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->name, "Arvonia1");
}

// A new guest on the commander-name panel, for the tests of its refusals.
class LoginNameTest : public LoginSceneTest {
protected:
    void ToCommanderName() {
        BootToLogin();
        AgreeToTerms();
        TapToStartAndPickChannel();
        AnswerConfirm(true);
        SignInAsGuest();
        ChooseSide();
    }
    LoginEmpire* Panel() { return Scene()->m_raceOwn->Empire(); }
};

TEST_F(LoginNameTest, NamesBreakingTheRuleAreRefusedBeforeAnyCall) {
    ToCommanderName();
    struct Case {
        const char* name;
        std::string text;
    };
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
    auto other = server->Service().Store().Register();
    ASSERT_TRUE(server->Service().Store().CreateEmpire(other.userIdx, "Taken1", 2, 1));
    ToCommanderName();
    NameCommander("Taken1");
    auto* panel = Panel();
    ASSERT_TRUE(Pump([&] { return panel->m_nameInUse->activeSelf(); }));
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(PlayerAccount::Instance().EmpireId, 0);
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
    World().Step(2);
    engine::Input::Get().ReleaseKey(engine::Input::BackKey);
    ASSERT_TRUE(Pump([&] { return Shown(Scene()->m_serverOwn.Get()); }));
    EXPECT_EQ(Scene()->m_serverOwn->Selected(), nullptr);
    auto* servers = Scene()->m_serverOwn.Get();
    TapOn(servers->GetOneArray()[0]->Button());
    TapButton(servers->BtnGameStart());
    ASSERT_TRUE(Pump([&] { return Shown(race->Cards()); }));
    EXPECT_EQ(Count("POST /v1/quicklogin"), 1);
    const auto methods = GraphQLMethods();
    EXPECT_NE(std::find(methods.begin(), methods.end(), "mutation Empire_SelectChannel 121"), methods.end());
    EXPECT_FALSE(PlayerAccount::Instance().HaveEmpire());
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
    EXPECT_EQ(Confirm(), nullptr);
    EXPECT_EQ(Count("POST /v1/quicklogin"), 1);
    EXPECT_EQ(Count("POST /v1/register"), 1);
    EXPECT_NE(PlayerAccount::Instance().UUID(), "no-such-device");
}

TEST_F(LoginSceneTest, AServerThatDropsMidLoginOffersTheRetryAndASecondAttemptWorks) {
    BootToLogin();
    AgreeToTerms();
    TapToStartAndPickChannel();
    const uint16_t port = server->Port();
    server.reset();
    AnswerConfirm(true);
    auto* queue = Norvik::Network::HttpGet::Instance();
    ASSERT_NE(queue, nullptr);
    ASSERT_TRUE(Pump([&] { return queue->View().IsRetryShown(); }, 40s));
    StartServer(port);
    ASSERT_TRUE(queue->View().PressRetry());
    auto* login = Scene()->m_loginOwn.Get();
    ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
    EXPECT_TRUE(PlayerAccount::Instance().HaveUUID());
    SignInAsGuest();
    ChooseSide();
    NameCommander("Retried1");
    ASSERT_TRUE(Pump([&] { return Lobby(); }));
}

TEST_F(LoginSceneTest, TermsRowsTickOneByOneOrAllAndAgreeStoresEachAnswer) {
    BootToLogin();
    auto* terms = Scene()->m_agreement.Get();
    ASSERT_TRUE(Pump([&] { return Shown(terms); }));
    auto rows = terms->GetOneList(false);
    // Three documents by number, then the one push consent.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->No, 1);
    EXPECT_TRUE(rows[3]->IsAd);
    EXPECT_FALSE(rows[3]->BtnMoreInfo()->interactable());
    auto* agree = terms->BtnAgree()->Button();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(agree->interactable()) << i;
        TapOn(rows[i]->BtnCheck());
    }
    EXPECT_TRUE(agree->interactable());       // the push row does not matter
    EXPECT_FALSE(terms->FullOne()->IsOn());
    TapOn(terms->FullOne()->BtnCheck());
    for (auto* row : rows) EXPECT_TRUE(row->IsOn());
    TapOn(terms->FullOne()->BtnCheck());      // agree-all never turns rows off
    EXPECT_TRUE(rows[3]->IsOn());
    TapOn(rows[3]->BtnCheck());
    EXPECT_FALSE(terms->FullOne()->IsOn());
    // Reading a document ticks its row.
    TapOn(rows[0]->BtnCheck());
    EXPECT_FALSE(agree->interactable());
    TapOn(rows[0]->BtnMoreInfo());
    auto* detail = terms->DetailPanel();
    ASSERT_TRUE(Shown(detail));
    EXPECT_EQ(detail->OpenedUrl(), "file://" + (m_dir / "data" / "en" / "terms_of_service.txt").string());
    TapOn(detail->m_btnClose.Get());
    EXPECT_TRUE(rows[0]->IsOn());
    TapButton(terms->BtnAgree());
    ASSERT_TRUE(Pump([&] { return Scene()->IsTapToStart(); }));
    const auto& stored = Norvik::Player::PlayerPolicy::Infos();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_TRUE(stored[0].agree && stored[1].agree && stored[2].agree);
    EXPECT_FALSE(stored[3].agree);
    EXPECT_FALSE(Norvik::Player::PlayerSetting::IsNotiApFull());   // push consent refused
}

TEST(ServerOwnOneTest, StatusTextsAndColours) {
    Norvik::TermLookup::SetSource([](std::string_view key) { return std::string(key); });
    struct Case {
        int status;
        std::string text;
        bool green;
    };
    const Case cases[] = {{1, "pop_0", true}, {2, "pop_1", true}, {4, "pop_3", true}, {5, "pop_4", true}, {9, "pop_4", true},
                          {0, "0", false}, {-3, "-3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const auto [text, color] = ServerOwnOne::GetStatus(c.status);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(color.r, c.green ? 0.0f : 1.0f);
        EXPECT_EQ(color.g, 1.0f);
    }
    Norvik::TermLookup::SetSource(nullptr);
}

TEST_F(LoginSceneTest, GamesPlatformSignInLinksANewIdToAGuestAccount) {
    auto games = std::make_shared<engine::platform::RecordingGamesPlatform>();
    games->answers.signIn = {true, "g-77", "token", "", ""};
    engine::platform::Platform::SetGamesPlatform(games);
    BootToLogin();
    AgreeToTerms();
    TapToStartAndPickChannel();
    AnswerConfirm(true);
    auto* login = Scene()->m_loginOwn.Get();
    ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
    TapOn(login->Entry(Norvik::LoginKind::Google_Play)->m_button.Get());
    // An unknown id: a guest account is made and the id linked; the new account has no empire yet.
    ASSERT_TRUE(Pump([&] { return Shown(Scene()->m_raceOwn->Cards()); }));
    EXPECT_EQ(games->CountOf("SignIn"), 1u);
    for (const char* call : {"POST /v1/snslogin", "POST /v1/guestjoin", "POST /v1/snsregister"}) EXPECT_EQ(Count(call), 1) << call;
    EXPECT_TRUE(server->Service().Store().FindBySns(0, "g-77").has_value());
    EXPECT_EQ(PlayerAccount::Instance().LoginKind, Norvik::LoginKind::Google_Play);
}

} // namespace
} // namespace boottest
