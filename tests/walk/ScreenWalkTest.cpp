// Walks the built screens as a new player reaches them, through their own buttons, against the stand-in
// server: the start-up prompt, the terms, tap-to-start and the server list, the sign-in entries and their
// dialog, the side cards and the side introduction, the commander name, the lobby with the windows it
// opens on entry, and the lobby's side-menu windows. At every stop each visible label must show a text
// (not the missing-term fallback, not nothing) and every shown window must lie within the screen.
#include "walk/ScreenWalk.h"

#include "support/StandinWorld.h"

#include "lobby/BattleReportPopup.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "lobby/NoticeWindow.h"
#include "start/AgreementPanel.h"
#include "start/LoginOwnPanel.h"
#include "start/RaceIntroduce.h"
#include "start/RaceOwnPanel.h"
#include "start/ServerOwnPanel.h"
#include "ui/BaseWindow.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace boottest {
namespace {

using namespace Norvik::Start;
using namespace std::chrono_literals;

class ScreenWalkTest : public StandinWorldTest {
protected:
    LoginScene* Login() { return World().FindObjectOfType<LoginScene>(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    Norvik::DialogConfirm* Confirm() {
        auto* dialog = World().FindObjectOfType<Norvik::DialogConfirm>(true);
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }

    // A few frames for fades and slides to settle, then every visible label and shown window of the world.
    void Stop(const std::string& screen) {
        Settle();
        int labels = 0;
        World().ForEachLiveObject([&](engine::GameObject& go) {
            if (go.transform().parent() || !go.activeInHierarchy()) return;
            labels += audit.Labels(screen, go);
        });
        EXPECT_GT(labels, 0) << screen << ": no visible label at all";
        for (auto* window : World().FindObjectsOfType<Norvik::BaseWindow>()) {
            if (!window->gameObject().activeInHierarchy()) continue;
            audit.Fits(screen, window->gameObject(), walk::ReferenceScreen());
        }
        visited.push_back(screen);
    }
    void Settle() { Pump([] { return false; }, 600ms); }

    void TapOn(engine::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(Pump([&] { return !engine::ButtonClickLock::IsLocked() && Shown(c); })) << c->gameObject().GetName();
        ASSERT_TRUE(engine::testing::Tap(World(), c->gameObject())) << c->gameObject().GetName();
    }
    void TapButton(Norvik::UIButtonOne* b) { TapOn(b ? b->Button() : nullptr); }

    // ---- one function per screen: each opens its screen through its own buttons and stops there ----

    void StartUpPrompt() {
        Boot();
        ASSERT_TRUE(Pump([&] { return ShownDialog() != nullptr || LoginActive(); }));
        if (auto* dialog = ShownDialog()) {
            Stop("start-up prompt");
            TapOn(dialog->BtnYes());
        }
        ASSERT_TRUE(Pump([&] { return LoginActive() && Login() != nullptr; }, 30s));
    }

    void Terms() {
        auto* terms = Login()->m_agreement.Get();
        ASSERT_TRUE(Pump([&] { return Shown(terms) || Login()->IsTapToStart(); }));
        ASSERT_TRUE(Shown(terms)) << "a first run shows the terms";
        Stop("terms");
        TapOn(terms->FullOne()->BtnCheck());
        TapButton(terms->BtnAgree());
    }

    void ServerList() {
        ASSERT_TRUE(Pump([&] { return Login()->IsTapToStart(); }));
        Stop("tap to start");
        TapOn(Login()->m_btnTapToStart.Get());
        auto* servers = Login()->m_serverOwn.Get();
        ASSERT_TRUE(Pump([&] { return Shown(servers) && !servers->GetOneArray().empty(); }));
        TapOn(servers->GetOneArray()[0]->Button());
        Stop("server list");
        TapButton(servers->BtnGameStart());
    }

    void NewAccountDialog() {
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        Stop("new account dialog");
        TapButton(Confirm()->GetBtnYes());
    }

    void SignInEntries() {
        auto* login = Login()->m_loginOwn.Get();
        ASSERT_TRUE(Pump([&] { return login->OwnRoot()->activeInHierarchy(); }));
        Stop("sign-in entries");
        TapOn(login->Entry(Norvik::LoginKind::Guest)->m_button.Get());
        ASSERT_TRUE(Pump([&] { return Confirm() != nullptr; }));
        Stop("guest dialog");
        TapButton(Confirm()->GetBtnOk());
    }

    void SideChoice() {
        auto* race = Login()->m_raceOwn.Get();
        ASSERT_TRUE(Pump([&] { return Shown(race->Cards()); }));
        Stop("side choice");
        auto cards = race->Cards()->gameObject().GetComponentsInChildren<RaceOwnOne>(false);
        ASSERT_EQ(cards.size(), 2u);
        TapOn(cards[0]->m_view->RaceButton());
        auto* intro = race->Cards()->m_introduce.Get();
        ASSERT_TRUE(Pump([&] { return intro->IsPlaying() && intro->m_btnDone->Button()->interactable(); }));
        TapButton(intro->m_btnDone.Get());
        Stop("side introduction");
        TapButton(intro->m_btnConfirm.Get());
    }

    void CommanderName() {
        auto* empire = Login()->m_raceOwn->Empire();
        ASSERT_TRUE(Pump([&] { return Shown(empire); }));
        Stop("commander name");
        empire->m_input->SetText("Walker");
        TapButton(empire->m_btnOk.Get());
    }

    // The lobby, and the windows it opens by itself on entry (the notice board, the defence report),
    // each closed through its own close button.
    void Lobby() {
        ASSERT_TRUE(Pump([&] { return LobbyActive() || Quit(); }, 40s)) << "the lobby never became active";
        ASSERT_TRUE(Pump([&] { return Shown(World().FindObjectOfType<Norvik::Lobby::NoticeWindow>()); }));
        auto* notices = World().FindObjectOfType<Norvik::Lobby::NoticeWindow>();
        ASSERT_TRUE(Pump([&] { return notices->IsFilled(); }));
        Stop("lobby notice board");
        TapOn(notices->m_closeButton.Get());
        ASSERT_TRUE(Pump([&] { return Shown(World().FindObjectOfType<Norvik::Lobby::BattleReportPopup>()); }));
        auto* report = World().FindObjectOfType<Norvik::Lobby::BattleReportPopup>();
        Stop("defence report");
        ASSERT_TRUE(report->View() && report->View()->BtnClose());
        TapOn(report->View()->BtnClose());
        // Whatever else the entry shows (promotions, level-up) closes through the back-button stack.
        for (int i = 0; i < 5 && OpenWindow(); ++i) {
            Stop("lobby entry window " + OpenWindow()->gameObject().GetName());
            OpenWindow()->Close({}, false);
            Settle();
        }
        Stop("lobby");
    }

    // A side-menu button of the lobby opens its window; the walk stops there and closes it again.
    void LobbySideWindow(const std::string& screen, Norvik::Lobby::MainMenuSubOne* one) {
        ASSERT_NE(one, nullptr) << screen;
        TapOn(one->Button());
        ASSERT_TRUE(Pump([&] { return OpenWindow() != nullptr; }, 10s)) << screen << " never opened";
        Stop(screen);
        OpenWindow()->Close({}, false);
        Settle();
    }

    // A shown popup window; the lobby's own menus are windows too but stay.
    Norvik::BaseWindow* OpenWindow() {
        for (auto* window : World().FindObjectsOfType<Norvik::BaseWindow>())
            if (window->gameObject().activeInHierarchy() && !window->gameObject().GetName().starts_with("MainMenu")) return window;
        return nullptr;
    }

    walk::ScreenAudit audit;
    std::vector<std::string> visited;
};

TEST_F(ScreenWalkTest, EveryScreenOfAFirstRunShowsReadableLabelsWithinTheScreen) {
    StartUpPrompt();
    const engine::Rect reference = walk::ReferenceScreen();
    ASSERT_EQ(engine::Screen::Get().width(), static_cast<int>(reference.width)) << "the walk runs on the reference screen";
    ASSERT_EQ(engine::Screen::Get().height(), static_cast<int>(reference.height));
    Terms();
    ServerList();
    NewAccountDialog();
    SignInEntries();
    SideChoice();
    CommanderName();
    Lobby();
    auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuSubOwn>();
    ASSERT_NE(menu, nullptr);
    LobbySideWindow("notices from the side menu", menu->m_notice.Get());
    LobbySideWindow("friends", menu->m_friend.Get());
    LobbySideWindow("options", menu->m_option.Get());

    EXPECT_GE(visited.size(), 13u);
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

} // namespace
} // namespace boottest
