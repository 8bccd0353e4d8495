/*
 * Builds the mission window and runs its four tabs. Build lays out the toggles, labels, badges and
 * tab windows, and Start writes the texts and subscribes to the toggles and the alert store. Show
 * blurs the background and, once the base window is up, DoShow fetches the four mission lists in
 * one call, fills the tabs and opens the daily one. From then on OnToggle opens and closes tabs,
 * until Close clears them. One index order ties the arrays, Tab and the alert flags together:
 * daily, weekly, main, commander.
 */
#include "mail/MissionWindow.h"

#include "mail/MailWidgets.h"

#include "core/BackgroundController.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionMultiQuery.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Mail {

using namespace Lobby::widgets;
using widgets::CentreTabLabel;
using widgets::MakeWindowFrame;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}


// Creates one tab window of type W under the panel, writes its object into `root` and returns the
// component. The tab is left inactive, so nothing of it is seen until OnToggle shows it.
template <class W>
W& BuildTab(engine::Scene& scene, const char* name, engine::GameObject* parent, bool withPoints, engine::Ref<engine::GameObject>& root) {
    // The tab fills the panel below the tabs; the daily and weekly tabs keep their point bar on top, the list under it.
    constexpr engine::Vector2 kTab{1360, 590};
    constexpr float kGap = 10;
    auto& go = MakeRect(scene, name, parent, {0, -85, kTab.x, kTab.y});
    root = &go;
    auto& tab = go.AddComponent<W>();
    tab.SetUseBackButtonStack(false);
    tab.SetVisibleNaviBackButton(false);
    const float barRoom = withPoints ? MissionPointPanel::kHeight + kGap : 0.f;
    // Lowering the centre by half of what the height loses keeps the list's bottom edge in place
    // and frees the room at the top for the point bar. Without a bar barRoom is 0 and the list
    // fills the tab.
    auto& scroll = MakeScroll(scene, "Scroll", &go, {0, -barRoom / 2, kTab.x, kTab.y - barRoom});
    if (withPoints) {
        tab.m_pointPanel = &MissionPointPanel::Build(scene, &go);
        tab.m_pointPanel->gameObject().rectTransform()->SetAnchoredPosition({0, (kTab.y - MissionPointPanel::kHeight) / 2});
    }
    auto& layout = scroll.content()->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 10;
    tab.SetScrollView(&scroll);
    tab.SetOnePrefab(MissionOne::kPrefabAddress);
    go.SetActive(false);
    return tab;
}

}   // namespace

MissionWindow& MissionWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Wide rather than tall, so the whole window stands below the top bar at its own size.
    const auto frame = MakeWindowFrame(scene, kPrefabAddress, parent, {1400, 780});
    auto& root = *frame.root;
    auto& panel = *frame.panel;
    auto& w = root.AddComponent<MissionWindow>();
    auto& view = w.m_view;
    view.m_caption = &MakeLabel(scene, "Caption", &panel, {0, 345, 600, 60}, Popups::widgets::TextRole::Title);
    view.m_closeButton = &MakeButton(scene, "BtnClose", &panel, {640, 345, 80, 80});
    auto& tabs = MakeRect(scene, "Tabs", &panel, {0, 265, 1360, 80});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    static constexpr const char* kNames[] = {"TabDay", "TabWeekly", "TabMain", "TabCommander"};
    for (int i = 0; i < MissionWindowView::kTabs; ++i) {
        // The centres fall at -510, -170, 170 and 510; at a width of 330 this leaves gaps of 10
        // between the tabs.
        auto& t = MakeToggle(scene, kNames[i], &tabs, {-510.0f + 340.0f * static_cast<float>(i), 0, 330, 80});
        t.SetGroup(&group);
        CentreTabLabel(t);
        view.m_toggles[static_cast<std::size_t>(i)] = &t;
        view.m_labels[static_cast<std::size_t>(i)] = t.gameObject().GetComponentInChildren<engine::Text>(true);
        view.m_badges[static_cast<std::size_t>(i)] = &widgets::MakeTabBadge(scene, t);
    }
    // Permits a state with no tab on, so the group does not force a choice before DoShow selects
    // the daily tab.
    group.allowSwitchOff = true;
    // The root indices here must follow the order of kNames above and of the cases in Tab, or a
    // toggle would open another tab's window.
    w.m_dayWindow = &BuildTab<MissionDayWindow>(scene, "MissionDayWindow", &panel, true, view.m_roots[0]);
    w.m_weeklyWindow = &BuildTab<MissionWeeklyWindow>(scene, "MissionWeeklyWindow", &panel, true, view.m_roots[1]);
    w.m_mainWindow = &BuildTab<MissionMainWindow>(scene, "MissionMainWindow", &panel, false, view.m_roots[2]);
    w.m_commanderWindow = &BuildTab<MissionCommanderWindow>(scene, "MissionCommanderWindow", &panel, false, view.m_roots[3]);
    return w;
}

void MissionWindow::Start() {
    SetText(m_view.m_caption.Get(), Term("button_mission"));
    static constexpr const char* kTerms[] = {"sub_mission_daily", "sub_mission_weekly", "sub_mission_main", "sub_mission_user"};
    for (int i = 0; i < MissionWindowView::kTabs; ++i) SetText(m_view.m_labels[static_cast<std::size_t>(i)].Get(), Term(kTerms[i]));
    if (auto* close = m_view.m_closeButton.Get()) close->SetLabel("X");
    OnClick(m_view.m_closeButton.Get(), *this, [this] { Close({}, true); });
    // The handlers hold a Ref and check it on each call, so one that runs after the window is gone
    // does nothing. AddTo ties the subscriptions to the window's lifetime.
    engine::Ref<MissionWindow> self(this);
    Player::PlayerAlertMission::Instance()
        .evtStatusChanged
        .Subscribe([self] {
            if (auto* me = self.Get()) me->RefreshVisibleAlertAtTaps();
        })
        .AddTo(*this);
    m_wired = true;
    // DoShow opens the daily tab by switching its toggle on, which reaches OnToggle through these
    // subscriptions.
    for (int i = 0; i < MissionWindowView::kTabs; ++i)
        if (auto* toggle = m_view.m_toggles[static_cast<std::size_t>(i)].Get())
            toggle->onValueChanged
                .Subscribe([self, i](bool on) {
                    if (auto* me = self.Get()) me->OnToggle(i, on);
                })
                .AddTo(*this);
}

// Returns the tab's window through its common base, or null for an index outside 0 to 3 or a
// window that no longer exists; callers check for null.
MissionOneWindow* MissionWindow::Tab(int tab) const {
    switch (tab) {
    case 0: return m_dayWindow.Get();
    case 1: return m_weeklyWindow.Get();
    case 2: return m_mainWindow.Get();
    case 3: return m_commanderWindow.Get();
    default: return nullptr;
    }
}

void MissionWindow::OnToggle_Day(bool on) { OnToggle(0, on); }
void MissionWindow::OnToggle_Weekly(bool on) { OnToggle(1, on); }
void MissionWindow::OnToggle_Main(bool on) { OnToggle(2, on); }
void MissionWindow::OnToggle_Commander(bool on) { OnToggle(3, on); }

// Handles both halves of a tab change: the toggle going off closes its window, and the one going
// on plays the sound, shows its window, recolours the labels and refreshes the badges.
void MissionWindow::OnToggle(int tab, bool on) {
    auto* window = Tab(tab);
    if (!window) return;
    if (!on) {
        window->Close({}, true);
        return;
    }
    SfxManager::Play(SfxKind::ui_btn_tab);
    engine::Ref<MissionOneWindow> ref(window);
    // The point bar is shown from the completion callback, after the tab itself. The main and
    // commander tabs are built without a bar, hence the null check.
    window->Show(
        [ref] {
            if (auto* w = ref.Get())
                if (auto* panel = w->m_pointPanel.Get()) panel->Show();
        },
        false);
    // Recolours all the labels rather than just the new one, so that the tab left behind turns
    // black again.
    for (int i = 0; i < MissionWindowView::kTabs; ++i)
        if (auto* label = m_view.m_labels[static_cast<std::size_t>(i)].Get())
            label->SetColor(i == tab ? widgets::kOpenTabColour : engine::Color{0, 0, 0, 1});
    RefreshVisibleAlertAtTaps();
}

void MissionWindow::RefreshVisibleAlertAtTaps() {
    const auto flags = Player::PlayerAlertMission::Instance().IsOnTapCategory();
    // Stops at the shorter of the two lists, so a difference in their lengths cannot index past
    // either end.
    for (std::size_t i = 0; i < m_view.m_badges.size() && i < flags.size(); ++i) SetActive(m_view.m_badges[i], flags[i]);
}

void MissionWindow::Show(Action completed, bool ani) {
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(true);
    RefreshVisibleAlertAtTaps();
    if (auto* day = m_dayWindow.Get())
        if (auto* panel = day->m_pointPanel.Get()) panel->SetSlidePoint(100);
    if (auto* weekly = m_weeklyWindow.Get())
        if (auto* panel = weekly->m_pointPanel.Get()) panel->SetSlidePoint(200);
    engine::Ref<MissionWindow> self(this);
    // Held through a pointer because the lambda's captures are const: DoShow can then take the
    // callback by move instead of by copy.
    auto shared = std::make_shared<Action>(std::move(completed));
    BaseNaviWindow::Show(
        [self, shared] {
            if (auto* me = self.Get()) me->StartRoutine(me->DoShow(std::move(*shared)));
        },
        ani);
}

// Runs after the base window has been shown. The order matters: the lists must arrive before the
// tabs are filled, and the tabs be filled before the first one opens. `completed` is called last.
engine::Routine MissionWindow::DoShow(Action completed) {
    auto done = std::make_shared<int>(0);
    auto call = std::make_shared<Network::HttpAction_MultiQuery_Custom>(
        this, std::vector<std::string>{"MissionDailyInfoList", "MissionWeeklyInfoList", "MissionInfoList", "MissionCommanderInfoList"});
    // Just a success callback is given, so a failed call leaves `done` at 0 and the routine
    // waiting, while HttpAction::Close passes the failure to the queue's error dialog. The flag is
    // shared because the callback may outlive this routine.
    call->OnCompleted([done](const Network::HttpResponse&) { *done = 1; });
    call->RequestAsync();
    {
        auto wait = engine::Until([done] { return *done != 0; });
        co_await wait;
    }
    // Read after the wait, because a reply is applied to the player stores before its success
    // callback runs. A store that is not active has its tab hidden.
    const std::array<bool, MissionWindowView::kTabs> active = {
        Player::PlayerMissionDay::Instance().IsActive(), Player::PlayerMissionWeekly::Instance().IsActive(),
        Player::PlayerMissionMain::Instance().IsActive(), Player::PlayerMissionCommander::Instance().IsActive()};
    for (int i = 0; i < MissionWindowView::kTabs; ++i)
        if (auto* toggle = m_view.m_toggles[static_cast<std::size_t>(i)].Get()) toggle->gameObject().SetActive(active[static_cast<std::size_t>(i)]);
    for (int i = 0; i < MissionWindowView::kTabs; ++i)
        if (auto* tab = Tab(i)) tab->SetupOnesAndPoint();
    RefreshVisibleAlertAtTaps();
    m_filled = true;
    if (auto* day = m_view.m_toggles[0].Get()) {
        // Setting a toggle that is already on changes nothing and would raise no event, so in that
        // case the tab is opened by a direct call.
        if (day->isOn())
            OnToggle(0, true);
        else
            day->SetIsOn(true);
    }
    if (completed) completed();
}

// Takes the blur away at once, but clears the tabs in the completion callback, so their content
// stays in place while the window closes. `completed` runs even if the window is gone by then.
void MissionWindow::Close(Action completed, bool ani) {
    SfxManager::Play(SfxKind::ui_btn_back);
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(false);
    engine::Ref<MissionWindow> self(this);
    BaseNaviWindow::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                for (int i = 0; i < MissionWindowView::kTabs; ++i) {
                    auto* tab = me->Tab(i);
                    if (!tab) continue;
                    if (auto* panel = tab->m_pointPanel.Get()) panel->Clear();
                    tab->Clear();
                    // The tabs close without animation, since the window around them has already
                    // closed.
                    tab->Close({}, false);
                }
            }
            if (completed) completed();
        },
        ani);
}

}   // namespace Norvik::Mail
