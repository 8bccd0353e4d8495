/*
 * Runs the island scene's start, its switches between world and manage view, and its closing as
 * routines that wait for several panels at once. A `Join` counts the outstanding steps, and a
 * missing panel counts as finished so that no wait hangs on it. `Start` prepares the world, then
 * the manage window, and then shows the scene. `SetViewMode` updates the shared selection before
 * it starts the change, and map input stays locked while the scene starts or a view change runs.
 */
#include "island/IslandScene.h"

#include "island/IslandDesignWindow.h"
#include "island/IslandInfoWindow.h"
#include "island/IslandOwnWindow.h"
#include "island/IslandWidgets.h"
#include "island/IslandWorldWindow.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/HelperCoroutine.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerSelect.h"
#include "ui/IslandDiscoverButton.h"
#include "ui/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"

#include <functional>
#include <initializer_list>
#include <memory>

namespace Norvik::Island {

using Player::PlayerAlertIsland;
using Player::PlayerSelect;

namespace {

// A join of parallel steps: the returned callback is handed to each; `Done` reads true once all ran.
struct Join {
    // The count is shared, so copies of the join and the steps it hands out all lower the same
    // number. With `Join(2)`, the first step leaves 1 and the second leaves 0, which makes `Done`
    // true.
    explicit Join(int count) : left(std::make_shared<int>(count)) {}
    std::function<void()> Step() const {
        auto l = left;
        return [l] { --*l; };
    }
    bool Done() const { return *left <= 0; }
    std::shared_ptr<int> left;
};

// Null both without a button and for a button that has no mover; callers then count the move as
// done.
UIMover* MoverOf(IslandDiscoverButton* button) { return button ? button->GetComponent<UIMover>() : nullptr; }

// Starts `step` on each of `panels` in order with one of `join`'s calls; a missing panel's call is made at once.
void StepPanels(const Join& join, std::initializer_list<BaseWindow*> panels, const std::function<void(BaseWindow&, BaseWindow::Action)>& step) {
    for (auto* panel : panels) {
        if (panel) step(*panel, join.Step());
        else join.Step()();
    }
}

} // namespace

// ---- IslandManageWindow ----

void IslandManageWindow::Start() {
    // The panels start hidden; `DoShow` brings them up when the manage view opens.
    if (auto* own = m_islandOwn.Get()) own->gameObject().SetActive(false);
    if (auto* info = m_islandInfo.Get()) info->gameObject().SetActive(false);
    if (auto* design = m_islandDesign.Get()) design->gameObject().SetActive(false);
}

void IslandManageWindow::Init(Action completed) {
    Join join(3);
    // Each panel gets its own copy of this callback, but the copies share one count, so
    // `completed` waits for the last of the three, in whatever order they finish.
    auto next = [join, completed = std::move(completed)] {
        join.Step()();
        if (join.Done() && completed) completed();
    };
    if (auto* info = m_islandInfo.Get()) info->Init(next);
    else next();
    if (auto* own = m_islandOwn.Get()) own->Init(next);
    else next();
    if (auto* design = m_islandDesign.Get()) design->Init(next);
    else next();
}

void IslandManageWindow::Show(Action completed, bool ani) {
    (void)ani;
    // The frame appears at once and without animation; only the panels inside it animate.
    BaseWindow::Show({}, false);
    HelperCoroutine::Start(DoShow(std::move(completed)));
}

engine::Routine IslandManageWindow::DoShow(Action completed) {
    engine::Ref<IslandManageWindow> self(this);
    Join join(3);
    StepPanels(join, {m_islandInfo.Get(), m_islandOwn.Get(), m_islandDesign.Get()}, [](BaseWindow& panel, Action done) { panel.Show(std::move(done), true); });
    while (!join.Done() && self) co_await engine::NextFrame();
    // Also reached when the window was destroyed during the wait, so a caller that joins on this
    // callback is not left waiting.
    if (completed) completed();
}

void IslandManageWindow::Close(Action completed, bool ani) {
    (void)ani;
    // Closing the scene from the world view also comes here with the window already hidden, so
    // completion is reported at once.
    if (!gameObject().activeSelf()) {
        if (completed) completed();
        return;
    }
    HelperCoroutine::Start(DoClose(std::move(completed)));
}

engine::Routine IslandManageWindow::DoClose(Action completed) {
    engine::Ref<IslandManageWindow> self(this);
    Join join(3);
    StepPanels(join, {m_islandInfo.Get(), m_islandOwn.Get()}, [](BaseWindow& panel, Action done) { panel.Close(std::move(done), true); });
    // The design panel is made ready again rather than closed.
    StepPanels(join, {m_islandDesign.Get()}, [](BaseWindow& panel, Action done) { panel.Init(std::move(done)); });
    while (!join.Done() && self) co_await engine::NextFrame();
    // The frame goes last, because hiding it earlier would take its panels away in the middle of
    // their closing animation.
    if (auto* me = self.Get()) me->BaseWindow::Close({}, false);
    if (completed) completed();
}

void IslandManageWindow::PlayBackButton() {
    if (auto* scene = m_islandMain.Get()) scene->SetViewMode(ViewModeKind::World, nullptr);
}

// ---- IslandScene ----

void IslandScene::Start() {
    engine::Ref<IslandScene> self(this);
    m_alertChanged = PlayerAlertIsland::Instance().evtStatusChanged.Subscribe([self] {
        if (auto* me = self.Get()) me->RefreshDiscoverNewMark();
    });
    // Stays locked until `DoShow` has brought up the world window and the discover button's entry
    // has begun.
    IslandWorldWindow::UNLOCK_INPUT = false;
    StartRoutine(DoStart());
}

void IslandScene::RefreshDiscoverNewMark() {
    if (auto* discover = m_discoverOne.Get()) discover->SetIsNewIcon(IsExplorationDoneMarked());
}

engine::Routine IslandScene::DoStart() {
    engine::Ref<IslandScene> self(this);
    engine::CallFlag worldDone;
    if (auto* world = m_worldWindow.Get()) world->Init(worldDone.Raise());
    else worldDone.Set();
    // The manage window is not prepared until the world window has reported back, so the two never
    // initialise side by side.
    co_await engine::UntilCalled(worldDone, self, m_worldWindow);
    if (!self) co_return;
    engine::CallFlag manageDone;
    if (auto* manage = m_islandManage.Get()) manage->Init(manageDone.Raise());
    else manageDone.Set();
    co_await engine::UntilCalled(manageDone, self, m_islandManage);
    if (!self) co_return;
    Show({});
}

void IslandScene::Show(Callback completed) {
    // The base class gets no callback; `completed` goes to the routine, which calls it once the
    // world window is up.
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine IslandScene::DoShow(Callback completed) {
    engine::Ref<IslandScene> self(this);
    m_viewModeKind = ViewModeKind::World;
    auto& select = PlayerSelect::Instance();
    select.VIEW_MODE_MANAGE = false;
    const auto islands = Player::PlayerIsland::Instance().GetInfoList();
    // The first island in the list is preselected; with no islands the selection is cleared.
    select.Island.SetValue(islands.empty() ? nullptr : islands.front());
    engine::CallFlag shown;
    if (auto* world = m_worldWindow.Get()) world->Show(shown.Raise(), true);
    else shown.Set();
    co_await engine::UntilCalled(shown, self, m_worldWindow);
    if (!self) co_return;
    if (auto* mover = MoverOf(m_discoverOne.Get())) mover->Enter({}, true, engine::Ease::Linear);
    IslandWorldWindow::UNLOCK_INPUT = true;
    RestoreControls();
    m_shown = true;
    // Called before the tutorial, so whoever waits for the scene does not wait for the tutorial as
    // well.
    if (completed) completed();
    co_await DoTutorial();
}

// Three cases: another mode starts a view change, manage while already managing only swaps the
// island and moves the map to it, and world while already in the world view does nothing.
void IslandScene::SetViewMode(ViewModeKind mode, Player::PlayerIsland::InfoPtr info) {
    auto& select = PlayerSelect::Instance();
    if (mode != m_viewModeKind) {
        // A change asked for while another runs is dropped, not queued.
        if (m_doingFunction) return;
        // Set before the animation begins, so `ViewMode` reports the target view during the whole
        // change.
        m_viewModeKind = mode;
        m_doingFunction = true;
        engine::Ref<IslandScene> self(this);
        auto done = [self] {
            if (auto* me = self.Get()) me->m_doingFunction = false;
        };
        if (mode == ViewModeKind::World) {
            // The world view has no managed island, so `info` is ignored here and the selection is
            // cleared.
            select.Island.SetValue(nullptr);
            select.VIEW_MODE_MANAGE = false;
            StartRoutine(DoChangeView(ViewModeKind::World, std::move(done)));
        } else {
            select.Island.SetValue(std::move(info));
            select.VIEW_MODE_MANAGE = true;
            StartRoutine(DoChangeView(ViewModeKind::Manage, std::move(done)));
        }
        return;
    }
    if (mode == ViewModeKind::Manage) {
        select.Island.SetValue(std::move(info));
        if (auto* world = m_worldWindow.Get()) world->MoveToSelectedOne({});
    }
}

engine::Routine IslandScene::DoChangeView(ViewModeKind mode, Callback completed) {
    engine::Ref<IslandScene> self(this);
    const bool toManage = mode == ViewModeKind::Manage;
    IslandWorldWindow::UNLOCK_INPUT = false;
    // One step for the map's zoom and one for the manage window. They run side by side, and the
    // slower one sets the length of the change.
    Join join(2);
    if (auto* world = m_worldWindow.Get()) {
        if (toManage) world->ZoomIn(join.Step());
        else world->ZoomOut(join.Step());
    } else {
        join.Step()();
    }
    if (auto* manage = m_islandManage.Get()) {
        if (toManage) manage->Show(join.Step(), true);
        else manage->Close(join.Step(), true);
    } else {
        join.Step()();
    }
    while (!join.Done() && self) co_await engine::NextFrame();
    // This clears `m_doingFunction`, and it comes before the unlock so that the first tap
    // afterwards is not dropped as a change still running.
    if (completed) completed();
    IslandWorldWindow::UNLOCK_INPUT = true;
}

engine::Routine IslandScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<IslandScene> self(this);
    // The discover button slides out while the manage window closes; `completed` waits for both.
    Join join(2);
    if (auto* mover = MoverOf(m_discoverOne.Get())) mover->Exit(join.Step(), true, engine::Ease::Linear);
    else join.Step()();
    if (auto* manage = m_islandManage.Get()) manage->Close(join.Step(), true);
    else join.Step()();
    while (!join.Done() && self) co_await engine::NextFrame();
    if (completed) completed();
}

} // namespace Norvik::Island
