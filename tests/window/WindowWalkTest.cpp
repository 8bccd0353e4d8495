// A first run in a real window on a private Xvfb display, against the in-process stand-in server, reached
// through clicks in the window: the start-up prompt, the terms, tap-to-start, the server list, the sign-in
// panel with its new-account and guest dialogs, the side cards and the side introduction, the opening
// battle (skipped through its own button), the commander name, the lobby with the notice board it opens on entry, and the bare lobby with its menus once the
// entry popups are closed through their own buttons. At every stop each visible label that lies on the screen shows its text with letters
// drawn inside its rectangle: some pixels there differ from the colour the rectangle mostly has.
#include "walk/ScreenWalk.h"
#include "window/WindowFixture.h"

#include "battle/WarBattlePrologue.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "fleet/FleetAllWindow.h"
#include "fleet/FleetDashBoardWindow.h"
#include "fleet/FleetScene.h"
#include "island/IslandInfoWindow.h"
#include "island/IslandScene.h"
#include "island/IslandWorldWindow.h"
#include "player/PlayerIsland.h"
#include "mail/DailyComplexWindow.h"
#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "lobby/MyInfoWindow.h"
#include "lobby/NoticeWindow.h"
#include "start/AgreementPanel.h"
#include "start/LoginOwnPanel.h"
#include "start/LoginScene.h"
#include "start/RaceIntroduce.h"
#include "start/RaceOwnPanel.h"
#include "start/ServerOwnPanel.h"
#include "ui/BaseWindow.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/net/HttpService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using namespace windowtest;
using namespace std::chrono_literals;
using engine::Rect;

// The share of pixels inside a screen rectangle that differ from the colour most of them have.
float LetteredShare(const engine::window::WindowFrontEnd& window, const engine::window::FramePixels& frame, Rect screen) {
    const Vector2 a = window.ScreenToWindow({screen.x, screen.yMax()});
    const Vector2 b = window.ScreenToWindow({screen.xMax(), screen.y});
    const float k = frame.width / std::max(1.0f, window.DrawableSize().x);
    std::map<std::tuple<int, int, int>, int> counts;
    int total = 0;
    for (int y = static_cast<int>(a.y * k) + 1; y < static_cast<int>(b.y * k) - 1; ++y) {
        for (int x = static_cast<int>(a.x * k) + 1; x < static_cast<int>(b.x * k) - 1; ++x) {
            const engine::Color c = frame.At(x, y);
            ++counts[{static_cast<int>(c.r * 50), static_cast<int>(c.g * 50), static_cast<int>(c.b * 50)}];
            ++total;
        }
    }
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    return total ? static_cast<float>(total - most) / total : 0;
}

class WindowWalkTest : public WindowFixture {
protected:
    Norvik::Start::LoginScene* Login() { return World().FindObjectOfType<Norvik::Start::LoginScene>(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    Norvik::DialogConfirm* Confirm() {
        auto* dialog = World().FindObjectOfType<Norvik::DialogConfirm>(true);
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }
    // A shown popup window; the lobby's own menus are windows too but stay.
    std::vector<Norvik::BaseWindow*> OpenWindows() {
        std::vector<Norvik::BaseWindow*> out;
        for (auto* w : World().FindObjectsOfType<Norvik::BaseWindow>())
            if (w->gameObject().activeInHierarchy() && !w->gameObject().GetName().starts_with("MainMenu")) out.push_back(w);
        return out;
    }
    Norvik::BaseWindow* OpenWindow() {
        for (auto* w : World().FindObjectsOfType<Norvik::BaseWindow>())
            if (w->gameObject().activeInHierarchy() && !w->gameObject().GetName().starts_with("MainMenu")) return w;
        return nullptr;
    }
    // Whether some shown label reads `text`.
    bool ShowsText(const std::string& text) {
        for (auto* label : World().FindObjectsOfType<engine::Text>())
            if (label->gameObject().activeInHierarchy() && label->text() == text) return true;
        return false;
    }
    void ClickButton(Norvik::UIButtonOne* b) { Click(b ? b->Button() : nullptr); }

    static bool Within(const engine::Transform& t, const engine::Transform& root) {
        for (const engine::Transform* p = &t; p; p = p->parent())
            if (p == &root) return true;
        return false;
    }
    // Whether an opaque graphic drawn after `label` lies over its middle: a dialog or window above it.
    bool Covered(engine::Text& label) {
        const bool target = label.raycastTarget();
        label.SetRaycastTarget(true);
        const auto hits = World().Service<engine::EventSystem>().RaycastAll(engine::testing::ScreenCenterOf(label.gameObject()));
        label.SetRaycastTarget(target);
        const auto self = std::find_if(hits.begin(), hits.end(), [&](const engine::RaycastResult& hit) { return hit.graphic == &label; });
        if (self == hits.end()) return false;
        return std::any_of(hits.begin(), self, [&](const engine::RaycastResult& hit) {
            return hit.graphic && hit.graphic->color().a >= 0.9f && !Within(hit.gameObject->transform(), label.transform());
        });
    }

    // A toast slides in and out through its mask on its own clock, so a frame can catch its letters
    // outside the mask; its texts are read by the headless walks instead.
    static bool InToast(const engine::Text& label) {
        for (const auto* t = &label.gameObject().transform(); t; t = t->parent())
            if (t->gameObject().GetName() == "ToastMessageBox") return true;
        return false;
    }

    // Settles, then checks the letters of every visible label on the screen in one captured frame.
    void Stop(const std::string& screen, std::chrono::milliseconds settle = 1s) {
        WindowPump([] { return false; }, settle);
        const auto frame = window->Capture();
        const Rect shown = walk::ReferenceScreen();
        int checked = 0;
        World().ForEachLiveObject([&](engine::GameObject& go) {
            if (go.transform().parent() || !go.activeInHierarchy()) return;
            for (auto* label : walk::ScreenAudit::VisibleLabels(go)) {
                const Rect r = label->gameObject().rectTransform()->WorldRect();
                const bool onScreen = r.x >= shown.x && r.y >= shown.y && r.xMax() <= shown.xMax() && r.yMax() <= shown.yMax();
                if (label->text().empty() || label->color().a <= 0 || !onScreen || Covered(*label) || InToast(*label)) continue;
                ++checked;
                const float share = LetteredShare(*window, frame, r);
                EXPECT_GT(share, 0.002f) << screen << ": " << walk::PathOf(label->gameObject()) << " (\"" << label->text()
                                         << "\") has no letters drawn in its rectangle";
            }
        });
        EXPECT_GT(checked, 0) << screen << ": no label was checked";
        visited.push_back(screen);
    }

    // The popups the lobby opens by itself after the notice board, each closed through its own button:
    // the defence report, the promotion cards, then whatever else the entry shows (closed with the back key).
    void EntryPopups() {
        Norvik::Lobby::BattleReportPopup* report = nullptr;
        // A calendar with a day to take opens the daily hub first; it is closed through its own button.
        Norvik::Mail::DailyComplexWindow* hub = nullptr;
        ASSERT_TRUE(WindowPump([&] {
            hub = World().FindObjectOfType<Norvik::Mail::DailyComplexWindow>();
            report = World().FindObjectOfType<Norvik::Lobby::BattleReportPopup>();
            return Shown(hub) || Shown(report);
        }, 10s)) << "neither the daily hub nor the defence report showed";
        if (Shown(hub)) {
            WindowPump([] { return false; }, 100ms);   // the hub binds its buttons on its first frame
            Stop("daily hub");
            Click(hub->m_view.m_btnClose->Button());
        }
        ASSERT_TRUE(WindowPump([&] {
            report = World().FindObjectOfType<Norvik::Lobby::BattleReportPopup>();
            return Shown(report);
        }, 10s)) << "the defence report never showed";
        ASSERT_TRUE(report->View() && report->View()->BtnClose());
        Stop("defence report");
        Click(report->View()->BtnClose());
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        auto* ads = lobby->AdPopupWindow();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(WindowPump([&] { return ads->IsActive(); }, 10s)) << "the promotion never showed";
        for (int i = 0; i < 5 && ads->IsActive(); ++i) {
            auto shown = ads->GetOneArray(false);
            ASSERT_FALSE(shown.empty());
            Stop("promotion card " + std::to_string(i + 1));
            Click(shown[0]->m_btnClose.Get());
            WindowPump([&] { return !ads->IsActive() || ads->GetOneArray(false).size() < shown.size(); }, 5s);
        }
        ASSERT_FALSE(ads->IsActive()) << "the promotion did not close through its button";
        for (int i = 0; i < 5; ++i) {
            WindowPump([&] { return OpenWindow() != nullptr || lobby->IsEntryDone(); }, 10s);
            auto* open = OpenWindow();
            if (!open) break;
            // Level-up and results windows close through the back button, as a player closes them.
            Stop("lobby entry window " + open->gameObject().GetName());
            PressBackKey();
            WindowPump([&] { return OpenWindow() != open; }, 5s);
        }
        ASSERT_TRUE(WindowPump([&] { return lobby->IsEntryDone() && !OpenWindow(); }, 10s)) << "the lobby entry never finished";
    }

    // One tap of the back key: down for a couple of frames. (Held, the key repeats every 0.3 s, and a
    // second back in the lobby asks whether to quit; a tap within 0.3 s of the last one is not taken.)
    void PressBackKey() {
        // Past the last tap's 0.3 s on the game's clock as well as in real time: frames run on the game's
        // clock, and a slow (sanitized, loaded) window runs few of them in 400 ms, which had dropped the tap.
        const double since = engine::Time::unscaledTime();
        const auto until = std::chrono::steady_clock::now() + 400ms;
        WindowPump([&] { return engine::Time::unscaledTime() - since > 0.4 && std::chrono::steady_clock::now() >= until; }, 10s);
        int frames = 0;
        PushKey(SDLK_ESCAPE, true);
        WindowPump([&] { return ++frames > 2; });
        PushKey(SDLK_ESCAPE, false);
        frames = 0;
        WindowPump([&] { return ++frames > 2; });
    }

    // Opens a window through `button` in the window, stops on it, and closes it with the back key.
    void VisitWindow(const std::string& screen, const engine::Component* button,
                     const std::function<void(Norvik::BaseWindow&)>& inside = {}) {
        const auto before = OpenWindows();
        auto isNew = [&](Norvik::BaseWindow* w) { return std::find(before.begin(), before.end(), w) == before.end(); };
        Click(button);
        Norvik::BaseWindow* opened = nullptr;
        ASSERT_TRUE(WindowPump([&] {
            for (auto* w : OpenWindows())
                if (isNew(w)) opened = w;
            return opened != nullptr;
        }, 10s)) << screen << " never opened";
        Stop(screen);
        if (inside) inside(*opened);
        PressBackKey();
        ASSERT_TRUE(WindowPump([&] {
            const auto open = OpenWindows();
            return std::find(open.begin(), open.end(), opened) == open.end();
        }, 20s)) << screen << " did not close on the back key";
    }

    bool FleetSettled() {
        auto* fleets = World().FindObjectOfType<Norvik::Fleet::FleetScene>();
        return fleets && fleets->IsShown() && !fleets->IsChangingMode() && !Norvik::GameController::Instance()->IsChangingScene() &&
               engine::net::Http().ActiveCount() == 0;
    }

    // The fleet menu's roster, a fleet's manage view from its row, then back to the lobby with the back key.
    void FleetScreens() {
        auto* main = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(main && main->FleetOne());
        Click(main->FleetOne()->Button());
        ASSERT_TRUE(WindowPump([&] { return FleetSettled(); }, 20s)) << "the fleet scene never showed";
        Stop("fleet roster");
        auto* fleets = World().FindObjectOfType<Norvik::Fleet::FleetScene>();
        Norvik::Fleet::FleetAllOne* row = nullptr;
        for (auto* one : fleets->GetDashBoard()->GetAllList()->GetOneArray())
            if (!row && one->gameObject().activeInHierarchy() && one->IsManage()) row = one;
        ASSERT_NE(row, nullptr) << "the sample fleets have no row";
        Click(row->View()->m_button.Get());
        ASSERT_TRUE(WindowPump([&] { return FleetSettled() && fleets->GetViewMode() == Norvik::FleetViewMode::Manage; }, 10s))
            << "the manage view never showed";
        Stop("fleet manage");
        PressBackKey();
        ASSERT_TRUE(WindowPump([&] { return FleetSettled() && fleets->GetViewMode() == Norvik::FleetViewMode::DashBoard; }, 10s));
        PressBackKey();
        ASSERT_TRUE(WindowPump([&] { return LobbyActive() && !Norvik::GameController::Instance()->IsChangingScene(); }, 20s))
            << "back did not return to the lobby";
        WindowPump([] { return false; }, 1s);
    }

    // The lobby's windows a player opens first: the profile from the top bar and the options from it, the
    // friends from the side menu; the fleet scene; then the island world map from the main menu.
    void LobbyWindowsAndIslands() {
        auto* status = Norvik::GameCommon::Instance()->GetGameStatus();
        ASSERT_TRUE(status && status->m_view);
        VisitWindow("player info", status->m_view->UserButton(), [&](Norvik::BaseWindow& profile) {
            auto* info = dynamic_cast<Norvik::Lobby::MyInfoWindow*>(&profile);
            ASSERT_NE(info, nullptr);
            VisitWindow("options", info->View().m_option.Get());
        });
        auto* sub = World().FindObjectOfType<Norvik::Lobby::MainMenuSubOwn>();
        ASSERT_NE(sub, nullptr);
        VisitWindow("friends", sub->m_friend->Button());
        FleetScreens();
        // Back in the lobby, the daily hub opens again while a calendar still has a day to take.
        if (WindowPump([&] { return Shown(World().FindObjectOfType<Norvik::Mail::DailyComplexWindow>()); }, 2s)) {
            WindowPump([] { return false; }, 100ms);   // the hub binds its buttons on its first frame
            Click(World().FindObjectOfType<Norvik::Mail::DailyComplexWindow>()->m_view.m_btnClose->Button());
        }
        auto* main = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(main && main->IslandOne());
        Click(main->IslandOne()->Button());
        ASSERT_TRUE(WindowPump([&] {
            auto* islands = World().FindObjectOfType<Norvik::Island::IslandScene>();
            return islands && islands->IsShown() && !Norvik::GameController::Instance()->IsChangingScene() &&
                   engine::net::Http().ActiveCount() == 0;
        }, 20s)) << "the island scene never showed";
        Stop("island world map");
        // The home island's marker opens its detail.
        auto* islands = World().FindObjectOfType<Norvik::Island::IslandScene>();
        const auto owned = Norvik::Player::PlayerIsland::Instance().GetInfosByStatus({Norvik::Player::PlayerIslandStatus::Normal});
        ASSERT_FALSE(owned.empty());
        auto* marker = islands->GetWorld()->FindOne(owned.front()->uid);
        ASSERT_NE(marker, nullptr);
        Click(marker->View()->m_touchButton.Get());
        ASSERT_TRUE(WindowPump([&] {
            auto* info = islands->GetManage()->GetInfoPanel();
            return info && info->gameObject().activeInHierarchy() && engine::net::Http().ActiveCount() == 0;
        }, 10s)) << "the island detail never showed";
        Stop("island detail");
    }

    std::vector<std::string> visited;
};

TEST_F(WindowWalkTest, AFirstRunToTheLobbyDrawsEveryLabelsLetters) {
    Boot();
    ASSERT_TRUE(WindowPump([&] { return ShownDialog() != nullptr; })) << "the start-up prompt never showed";
    Stop("start-up prompt");
    Click(ShownDialog()->BtnYes());

    Norvik::Start::AgreementPanel* terms = nullptr;
    ASSERT_TRUE(WindowPump([&] {
        terms = LoginActive() && Login() ? Login()->m_agreement.Get() : nullptr;
        return terms && terms->gameObject().activeInHierarchy() && !engine::ButtonClickLock::IsLocked();
    }, 30s)) << "the terms never showed";
    Stop("terms");
    Click(terms->FullOne()->BtnCheck());
    ASSERT_TRUE(WindowPump([&] { return terms->BtnAgree()->Button()->interactable(); }, 15s));
    Click(terms->BtnAgree()->Button());

    ASSERT_TRUE(WindowPump([&] { return Login()->IsTapToStart(); }, 10s)) << "tap-to-start never showed";
    Stop("tap to start");
    Click(Login()->m_btnTapToStart.Get());

    auto* servers = Login()->m_serverOwn.Get();
    ASSERT_TRUE(WindowPump([&] { return servers->gameObject().activeInHierarchy() && !servers->GetOneArray().empty(); }, 10s));
    Stop("server list");
    Click(servers->GetOneArray()[0]->Button());
    ClickButton(servers->BtnGameStart());

    ASSERT_TRUE(WindowPump([&] { return Confirm() != nullptr; }, 10s)) << "the new-account dialog never showed";
    Stop("new account dialog");
    ClickButton(Confirm()->GetBtnYes());

    auto* login = Login()->m_loginOwn.Get();
    ASSERT_TRUE(WindowPump([&] { return login->OwnRoot()->activeInHierarchy(); }, 10s)) << "the sign-in panel never showed";
    Stop("sign-in entries");
    Click(login->Entry(Norvik::LoginKind::Guest)->m_button.Get());
    ASSERT_TRUE(WindowPump([&] { return Confirm() != nullptr; }, 10s)) << "the guest dialog never showed";
    Stop("guest dialog");
    ClickButton(Confirm()->GetBtnOk());

    auto* race = Login()->m_raceOwn.Get();
    ASSERT_TRUE(WindowPump([&] { return Shown(race->Cards()); }, 10s)) << "the side cards never showed";
    Stop("side choice");
    auto cards = race->Cards()->gameObject().GetComponentsInChildren<Norvik::Start::RaceOwnOne>(false);
    ASSERT_EQ(cards.size(), 2u);
    Click(cards[0]->m_view->RaceButton());
    auto* intro = race->Cards()->m_introduce.Get();
    ASSERT_TRUE(WindowPump([&] { return intro->IsPlaying() && intro->m_btnDone->Button()->interactable(); }, 10s));
    ClickButton(intro->m_btnDone.Get());
    Stop("side introduction");
    ClickButton(intro->m_btnConfirm.Get());

    // The opening battle follows the first side choice; a player may skip it with its own button.
    auto prologue = [&] { return World().FindObjectOfType<Norvik::War::WarBattlePrologue>(); };
    ASSERT_TRUE(WindowPump([&] { return prologue() && prologue()->IsPlaying() && !engine::ButtonClickLock::IsLocked(); }, 10s))
        << "the opening battle never played";
    Click(prologue()->m_btnSkip.Get());
    ASSERT_TRUE(WindowPump([&] { return Confirm() != nullptr; }, 15s)) << "the opening battle's skip asked nothing";
    ClickButton(Confirm()->GetBtnOk());

    auto* empire = race->Empire();
    ASSERT_TRUE(WindowPump([&] { return Shown(empire); }, 10s)) << "the commander name never showed";
    // The side's welcome toast comes with it and leaves after a few seconds.
    const std::string joined = Norvik::TermLookup::GetValue("toast_select_empire");
    ASSERT_TRUE(WindowPump([&] { return ShowsText(joined); }, 15s)) << "no welcome toast";
    Stop("welcome toast", 300ms);
    Stop("commander name");
    // Typed as a player does: a click focuses the field, and the letters come as the window's text events.
    Click(empire->m_input.Get());
    ASSERT_TRUE(WindowPump([&] { return empire->m_input->isFocused(); }, 15s)) << "the name field took no focus";
    PushText("Walker");
    ASSERT_TRUE(WindowPump([&] { return empire->m_input->text() == "Walker"; }, 15s)) << "typed: " << empire->m_input->text();
    ASSERT_TRUE(WindowPump([&] { return empire->m_btnOk->Button()->interactable(); }, 15s)) << "the typed name was refused";
    Stop("commander name typed");
    ClickButton(empire->m_btnOk.Get());

    ASSERT_TRUE(WindowPump([&] { return LobbyActive(); }, 40s)) << "the lobby never became active";
    auto* notices = World().FindObjectOfType<Norvik::Lobby::NoticeWindow>();
    ASSERT_TRUE(WindowPump([&] {
        notices = World().FindObjectOfType<Norvik::Lobby::NoticeWindow>();
        return Shown(notices) && notices->IsFilled();
    }, 20s)) << "the notice board never showed";
    Stop("lobby notice board");
    Click(notices->m_closeButton.Get());
    EntryPopups();
    EXPECT_TRUE(Shown(World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>())) << "the lobby's main menu is not shown";
    EXPECT_TRUE(Shown(World().FindObjectOfType<Norvik::Lobby::MainMenuSubOwn>())) << "the lobby's side menu is not shown";
    Stop("lobby");
    LobbyWindowsAndIslands();
    EXPECT_GE(visited.size(), 23u);
}

} // namespace
