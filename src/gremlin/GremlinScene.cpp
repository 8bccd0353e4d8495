/*
 * Runs the gremlin scene, in which a dashboard of three tabbed lists and a manage view take turns
 * on screen. GremlinScene prepares both windows, waits a frame, then opens the dashboard and goes
 * on to the tutorial. Later switches go through GremlinScene::SetViewMode, which the windows reach
 * through their reference to the scene. The dashboard keeps its tab badges in step with three
 * alert stores, and its lists open after the window has appeared and close after it has gone.
 * Leaving the scene waits for the dashboard to close before the selected gremlin is cleared.
 */
#include "gremlin/GremlinScene.h"

#include "gremlin/GremlinDesignWindow.h"
#include "gremlin/GremlinInfoWindow.h"
#include "gremlin/GremlinRoster.h"

#include "hero/HeroSceneWidgets.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Gremlin {

using namespace Hero::widgets;

namespace {

void Colour(engine::Text* title, bool shown) {
    PaintTab(title, shown, GremlinDashBoardWindowView::kTabOn, GremlinDashBoardWindowView::kTabOff);
}

} // namespace

// ---- dashboard

void GremlinDashBoardWindowView::Start() {
    SetText(m_allListTitle.Get(), TermLookup::GetValue("tab_gremlins"));
    SetText(m_partsTitle.Get(), TermLookup::GetValue("tab_gremlinparts"));
    SetText(m_pendantTitle.Get(), TermLookup::GetValue("tab_pendants"));
}

void GremlinDashBoardWindow::Start() {
    // The callbacks hold this reference and test it on each call, so one that arrives after the
    // window is gone does nothing. AddTo ties each subscription to the window as well.
    engine::Ref<GremlinDashBoardWindow> self(this);
    if (auto* view = m_view.Get()) {
        const std::pair<engine::Toggle*, void (GremlinDashBoardWindow::*)(bool)> tabs[] = {
            {view->m_gremlinToggle.Get(), &GremlinDashBoardWindow::OnToggle_Gremlin},
            {view->m_partsToggle.Get(), &GremlinDashBoardWindow::OnToggle_Parts},
            {view->m_pendantToggle.Get(), &GremlinDashBoardWindow::OnToggle_Pendant}};
        for (auto [toggle, handler] : tabs) {
            if (!toggle) continue;
            // `handler = handler` makes a real copy: a structured binding can't be captured by
            // plain name before C++20, and the loop variable is gone by the time the toggle fires.
            toggle->onValueChanged.Subscribe([self, handler = handler](bool on) {
                if (auto* me = self.Get()) (me->*handler)(on);
            }).AddTo(*this);
        }
    }
    // Badge changes while the dashboard is hidden count too: it shows them when it comes back.
    auto refresh = [self] {
        if (auto* me = self.Get()) me->RefreshAlerts();
    };
    // One callback serves all three stores, because RefreshAlerts reads all of them again
    // whichever one changed.
    Player::PlayerAlertGremlinOwn::Instance().evtStatusChanged.Subscribe(refresh).AddTo(*this);
    Player::PlayerAlertGremlinPart::Instance().evtStatusChanged.Subscribe(refresh).AddTo(*this);
    Player::PlayerAlertGremlinPendant::Instance().evtStatusChanged.Subscribe(refresh).AddTo(*this);
}

// Runs in two passes, so every list is initialised before the first is closed. They close without
// animation and stay hidden until Show or a tab opens one.
void GremlinDashBoardWindow::Init(Action completed) {
    BaseBehaviour* lists[] = {m_gremlinAllList.Get(), m_partsAllList.Get(), m_pendantAllList.Get()};
    for (auto* list : lists)
        if (list) list->Init();
    for (auto* list : lists)
        if (list) list->Close({}, false);
    BaseBehaviour::Init(std::move(completed));
}

// The badges are brought up to date before the window appears. The gremlin list opens only in the
// base's completion callback, and `completed` runs after that call without waiting for the list's
// own animation.
void GremlinDashBoardWindow::Show(Action completed, bool ani) {
    RefreshAlerts();
    engine::Ref<GremlinDashBoardWindow> self(this);
    BaseDashBoardWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get())
                if (auto* all = me->m_gremlinAllList.Get()) all->Show({}, true);
            if (completed) completed();
        },
        ani);
}

void GremlinDashBoardWindow::Close(Action completed, bool ani) {
    engine::Ref<GremlinDashBoardWindow> self(this);
    // Shared by both paths below. It starts closing the lists that are open and then reports
    // completion at once, not when their animations end.
    auto closeLists = [self, completed = std::move(completed)] {
        if (auto* me = self.Get()) {
            // The cast gives the braced list one pointer type to deduce.
            for (auto* list : {static_cast<BaseBehaviour*>(me->m_gremlinAllList.Get()), me->m_partsAllList.Get(), me->m_pendantAllList.Get()})
                if (list && list->IsShow()) list->Close({}, true);
        }
        if (completed) completed();
    };
    // A hidden dashboard, as when the manage view is up, still closes its lists and calls back
    // straight away. GremlinScene::DoClose waits for that callback.
    if (!IsShow()) {
        closeLists();
        return;
    }
    BaseDashBoardWindow::Close(std::move(closeLists), ani);
}

void GremlinDashBoardWindow::SetViewMode(int viewMode, std::shared_ptr<Player::PlayerGremlinInfo> info) {
    // The number is cast without a check, so it must match GremlinScene::ViewMode; a value with no
    // case there changes nothing.
    if (auto* scene = m_main.Get()) scene->SetViewMode(static_cast<GremlinScene::ViewMode>(viewMode), std::move(info));
}

void GremlinDashBoardWindow::GoMaker() {
    auto* controller = GameController::Instance();
    if (auto* scene = m_main.Get(); scene && controller) controller->ChangeSceneAsync(*scene, SceneKind::GremlinMaker);
}

void GremlinDashBoardWindow::RefreshAlerts() {
    auto* view = m_view.Get();
    if (!view) return;
    SetActive(view->m_gremlinNew.Get(), Player::PlayerAlertGremlinOwn::Instance().IsOnAny());
    SetActive(view->m_partsNew.Get(), Player::PlayerAlertGremlinPart::Instance().IsOnAny());
    SetActive(view->m_pendantNew.Get(), Player::PlayerAlertGremlinPendant::Instance().IsOnAny());
}

// Acts only when the list's state differs from the toggle. Switching on a tab whose list is
// already open plays the sound but neither reopens it nor repaints the title; switching off is
// silent.
void GremlinDashBoardWindow::OnToggle(BaseBehaviour* list, engine::Text* title, bool value) {
    if (value) {
        SfxManager::Play(SfxKind::ui_btn_tab);
        if (!list || list->IsShow()) return;
        list->Show({}, true);
        Colour(title, true);
    } else if (list && list->IsShow()) {
        list->Close({}, true);
        Colour(title, false);
    }
}

void GremlinDashBoardWindow::OnToggle_Gremlin(bool value) {
    OnToggle(m_gremlinAllList.Get(), m_view ? m_view->m_allListTitle.Get() : nullptr, value);
}
void GremlinDashBoardWindow::OnToggle_Parts(bool value) { OnToggle(m_partsAllList.Get(), m_view ? m_view->m_partsTitle.Get() : nullptr, value); }
void GremlinDashBoardWindow::OnToggle_Pendant(bool value) {
    OnToggle(m_pendantAllList.Get(), m_view ? m_view->m_pendantTitle.Get() : nullptr, value);
}

// ---- manage view

void GremlinManageWindow::PlayBackButton() {
    // Goes through the scene, so the manage view closes and the dashboard returns in one step.
    if (auto* scene = m_gremlinMain.Get()) scene->SetViewMode(GremlinScene::ViewMode::DashBoard, nullptr);
}

// The three panels are held by a more general type. Each getter gives null when its slot is empty
// or holds another class, so callers must check the result.
GremlinInfoWindow* GremlinManageWindow::GetInfoPanel() const { return dynamic_cast<GremlinInfoWindow*>(m_heroInfo.Get()); }
GremlinDesignWindow* GremlinManageWindow::GetDesignPanel() const { return dynamic_cast<GremlinDesignWindow*>(m_heroDesign.Get()); }
GremlinOwnWindow* GremlinManageWindow::GetGremlinOwn() const { return dynamic_cast<GremlinOwnWindow*>(m_heroOwn.Get()); }

// ---- scene

void GremlinScene::Start() { StartRoutine(DoStart()); }

engine::Routine GremlinScene::DoStart() {
    engine::Ref<GremlinScene> self(this);
    if (auto* dashBoard = m_dashBoard.Get()) dashBoard->Init();
    if (auto* manage = m_manage.Get()) manage->Init();
    co_await engine::NextFrame();
    // The scene may have gone during the frame's wait, hence the test before touching it.
    if (self) Show({});
}

void GremlinScene::Show(Callback completed) {
    (void)completed;
    BaseScene::Show({});
    StartRoutine(DoShow());
}

engine::Routine GremlinScene::DoShow() {
    engine::Ref<GremlinScene> self(this);
    engine::Routine show = DoShowFirstWindow(m_dashBoard, true);
    co_await std::move(show);
    if (!self) co_return;
    // Set only once the first window's opening routine has finished, and before the tutorial
    // begins.
    m_shown = true;
    co_await DoTutorial();
}

void GremlinScene::SetViewMode(ViewMode viewMode, std::shared_ptr<Player::PlayerGremlinInfo> info) {
    (void)info;
    auto* dashBoard = m_dashBoard.Get();
    auto* manage = m_manage.Get();
    // In both cases the incoming window is shown before the outgoing one is closed. Neither call
    // is waited for, so the two animations can overlap.
    switch (viewMode) {
    case ViewMode::Manage:
        if (manage) manage->Show({}, true);
        if (dashBoard) dashBoard->Close({}, true);
        break;
    case ViewMode::DashBoard:
        if (manage) manage->Close({}, true);
        if (dashBoard) dashBoard->Show({}, true);
        break;
    }
}

engine::Routine GremlinScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<GremlinScene> self(this);
    engine::CallFlag closed;
    // With no dashboard nobody would raise the flag, so it is set by hand; otherwise the wait
    // below would have nothing to end it.
    if (auto* dashBoard = m_dashBoard.Get()) dashBoard->Close(closed.Raise(), true);
    else closed.Set();
    co_await engine::UntilCalled(closed, self);
    // Cleared after the wait, so the selection stays in place while the dashboard closes. From
    // here on only the global selection and the routine's own `completed` are used, so the scene
    // itself need not be alive.
    Player::PlayerSelect::Instance().Gremlin.SetValue(nullptr);
    if (completed) completed();
}

} // namespace Norvik::Gremlin
