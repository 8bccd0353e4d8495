/*
 * Runs the fleet scene's start, mode changes and close as chains of callbacks and routines.
 * `Start` readies the manage window, then `Show` prepares the dashboard and `DoShow` waits for it
 * to appear before marking the scene shown. `SetViewMode` closes the window of the other mode and
 * enters the new one from that close's callback. After a wait, code that touches the scene first
 * checks its `Ref`, since the scene may have ended meanwhile.
 */
#include "fleet/FleetScene.h"

#include "fleet/FleetDashBoardWindow.h"
#include "fleet/FleetManageWindow.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Norvik::Fleet {

using Player::PlayerSelect;

namespace {

// The mode colours: the five frames and the three captions.
constexpr const char* kManageFrame = "#173059";
constexpr const char* kManageCaption = "#00AEEF";
constexpr const char* kMakeFrame = "#BC0707";
constexpr const char* kMakeCaption = "#FFC682";

} // namespace

void FleetScene::Start() { StartRoutine(DoStart()); }

engine::Routine FleetScene::DoStart() {
    engine::Ref<FleetScene> self(this);
    m_viewMode = FleetViewMode::DashBoard;
    engine::CallFlag manageDone;
    // Without a manage window the flag is set by hand, as nothing else would raise it for the wait
    // below.
    if (auto* manage = m_fleetManage.Get()) manage->Init(manageDone.Raise());
    else manageDone.Set();
    co_await engine::UntilCalled(manageDone, self, m_fleetManage);
    if (!self) co_return;
    Show({});
}

void FleetScene::Show(Callback completed) {
    if (auto* dashBoard = m_dashBoard.Get()) dashBoard->Init();
    // The base gets no callback; `completed` goes to `DoShow` instead, so it fires after the
    // roster has appeared.
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine FleetScene::DoShow(Callback completed) {
    engine::Ref<FleetScene> self(this);
    // Only once the roster stands may the player go back, use the bar or press a button.
    engine::Routine show = DoShowFirstWindow(m_dashBoard, true);
    co_await std::move(show);
    if (!self) co_return;
    m_shown = true;
    if (completed) completed();
    co_await DoTutorial();
}

BaseScene::Callback FleetScene::ChangeDone() {
    // A newer change may cut an older one's animation short, so only the newest chain's end counts.
    const int serial = ++m_changeSerial;
    // With changes 1 and 2 running, the end of 1 finds serial 2 and does nothing; only the end of
    // 2 makes both counters equal.
    engine::Ref<FleetScene> self(this);
    return [self, serial] {
        if (auto* me = self.Get(); me && me->m_changeSerial == serial) me->m_changeDone = serial;
    };
}

void FleetScene::SetViewMode(FleetViewMode viewMode, InfoPtr fleetInfo) {
    // Set at once, before any animation, so `GetViewMode` names the target mode while panels still
    // move.
    m_viewMode = viewMode;
    engine::Ref<FleetScene> self(this);
    if (viewMode == FleetViewMode::DashBoard) {
        auto done = ChangeDone();
        auto showDashBoard = [self, done] {
            auto* me = self.Get();
            auto* dashBoard = me ? me->m_dashBoard.Get() : nullptr;
            if (dashBoard) dashBoard->Show(done, true);
            else done();
        };
        if (auto* manage = m_fleetManage.Get()) manage->Close(std::move(showDashBoard), true);
        else showDashBoard();
        return;
    }
    // Other modes leave before `ChangeDone` raises the serial; a serial with no chain to finish it
    // would keep `IsChangingMode` true.
    if (viewMode != FleetViewMode::Manage && viewMode != FleetViewMode::Make) return;
    auto done = ChangeDone();
    auto enter = [self, viewMode, fleetInfo = std::move(fleetInfo), done] {
        if (auto* me = self.Get()) {
            if (viewMode == FleetViewMode::Manage) me->EnterManage(fleetInfo);
            else me->EnterMake(fleetInfo);
        }
        // Called right after the manage window is told to show, without waiting for its animation,
        // whereas the dashboard branch hands `done` to `Show`.
        done();
    };
    if (auto* dashBoard = m_dashBoard.Get()) dashBoard->Close(std::move(enter), true);
    else enter();
}

void FleetScene::EnterManage(InfoPtr fleetInfo) {
    // Falls back from the given fleet to the one saved on entering Make, then to the fleet at
    // index 0. With none, the selection stays as it was and the window gets a null fleet.
    InfoPtr fleet = fleetInfo ? std::move(fleetInfo) : m_saveFleetInfo;
    if (!fleet) fleet = Player::PlayerFleet::Instance().GetInfoOrNullByIndex(0);
    // Forced: the panels redraw even when the fleet is the one already selected.
    if (fleet) PlayerSelect::Instance().Fleet.SetValueAndForceNotify(fleet);
    ApplyModeColors(FleetViewMode::Manage);
    if (auto* manage = m_fleetManage.Get()) {
        manage->SetInfo(FleetViewMode::Manage, fleet);
        manage->Show({}, true);
    }
}

void FleetScene::EnterMake(InfoPtr fleetInfo) {
    auto& select = PlayerSelect::Instance();
    // Saved before the empty fleet replaces the selection, so a later Manage entry without a fleet
    // can return to it.
    m_saveFleetInfo = select.Fleet.Value();
    select.Fleet.SetValue(Player::PlayerFleet::Empty());
    ApplyModeColors(FleetViewMode::Make);
    if (auto* manage = m_fleetManage.Get()) {
        manage->SetInfo(FleetViewMode::Make, std::move(fleetInfo));
        manage->Show({}, true);
    }
}

void FleetScene::ApplyModeColors(FleetViewMode viewMode) {
    // The choice below treats whatever is not Manage as Make, so other modes must leave here.
    if (viewMode != FleetViewMode::Manage && viewMode != FleetViewMode::Make) return;
    const bool manage = viewMode == FleetViewMode::Manage;
    const engine::Color frame = HelperColor::Make(manage ? kManageFrame : kMakeFrame, 1.0f);
    const engine::Color caption = HelperColor::Make(manage ? kManageCaption : kMakeCaption, 1.0f);
    for (auto* image : {m_fleetFrame.Get(), m_statusFrame.Get(), m_weaponResFrame.Get(), m_weaponEvaFrame.Get(), m_ownFrame.Get()}) {
        if (image) image->SetColor(frame);
    }
    for (auto* text : {m_statusText.Get(), m_weaponResText.Get(), m_weaponEvaText.Get()}) {
        if (text) text->SetColor(caption);
    }
}

engine::Routine FleetScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<FleetScene> self(this);
    if (m_viewMode == FleetViewMode::DashBoard) {
        engine::CallFlag closed;
        if (auto* dashBoard = m_dashBoard.Get()) dashBoard->Close(closed.Raise(), true);
        else closed.Set();
        co_await engine::UntilCalled(closed, self, m_dashBoard);
    } else if (auto* manage = m_fleetManage.Get(); manage && manage->IsShow()) {
        // Leaving from the manage view does not wait for its panels.
        manage->Close({}, true);
    }
    // Uses the routine's own copy of the callback and touches no member, so it needs no check of
    // `self` after the wait.
    if (completed) completed();
}

} // namespace Norvik::Fleet
