/*
 * Guides the player through building a fleet, editing a preset and producing its ships, by taps
 * that call the real windows' handlers. A window is fetched only after the tap that opens it, and
 * a missing one mostly travels on as a null target to the click step. DoMakeShip is shared: the
 * preset edit appends it while tutorial 1041 is open, and the ship sequence runs it alone. It
 * judges success by ActiveId, which must therefore name the production's tutorial before the call.
 * Each DoProgress that reaches its end sets the overlay on or off for the lobby that follows.
 */
#include "tutorial/TutorialSequencesFleet.h"

#include "fleet/FleetAllWindow.h"
#include "fleet/FleetDashBoardWindow.h"
#include "fleet/FleetDesignWindow.h"
#include "fleet/FleetInfoWindow.h"
#include "fleet/FleetManageWindow.h"
#include "fleet/FleetOwnOneDrag.h"
#include "fleet/FleetOwnWindow.h"
#include "fleet/FleetPartEquipWindow.h"
#include "fleet/FleetScene.h"
#include "fleet/PresetDesignWindow.h"
#include "fleet/PresetInfoWindow.h"
#include "fleet/PresetScene.h"
#include "fleet/ProduceAllWindow.h"
#include "fleet/ShipOwnWindow.h"
#include "lobby/MainScene.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerTutorial.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace Norvik {

namespace {

// A screen that has just opened fills its cells over the next frames: waits a few seconds at most for
// `ready`; the step after it gives the sequence up when its target is still missing.
engine::Routine DoWaitUntilReady(std::function<bool()> ready) {
    // Measured in unscaled time, so a changed time scale does not stretch the limit. `ready` is
    // polled until it holds or the time is up, and the caller is not told which of the two it was.
    const double deadline = engine::Time::unscaledTime() + 5.0;
    auto done = engine::Until([ready, deadline] { return ready() || engine::Time::unscaledTime() >= deadline; });
    co_await done;
}

Fleet::FleetManageWindow* ManageOf(Fleet::FleetScene* scene) { return scene ? scene->GetManage() : nullptr; }

// Null without a scene or manage window, and also when the info panel is of another type, since
// the dynamic_cast then fails.
Fleet::FleetInfoWindow* InfoOf(Fleet::FleetScene* scene) {
    auto* manage = ManageOf(scene);
    return manage ? dynamic_cast<Fleet::FleetInfoWindow*>(manage->GetInfoPanel()) : nullptr;
}

} // namespace

// ---- A new fleet ----

engine::Routine TutorialSequenceFleetMake::DoPartAssignToFleet(const engine::Camera* camera, Fleet::FleetDesignWindow* designPanel,
                                                               Fleet::FleetDesignPart* part) {
    // The raw pointers are put into handles before the first suspension; the later steps go
    // through the handles alone.
    engine::Ref<engine::Camera> seen(const_cast<engine::Camera*>(camera));
    engine::Ref<Fleet::FleetDesignWindow> design(designPanel);
    engine::Ref<Fleet::FleetDesignPart> slot(part);
    // Kind and device number are read at the tap, and they tell the design window which part
    // choice to open.
    NORVIK_AWAIT(DoClick(seen.Get(), ObjectOf(part ? part->Button() : nullptr), false, ArrowKind::Down, [design, slot] {
        if (design && slot) design->OnClick_FleetPartOwn(slot->Kind(), slot->DeviceNumber());
    }));
    // Moves the running tip while the part choice is open; the caller puts it back to the top
    // after each part.
    SetTipPosition(PositionKind::OverBottom);
    engine::Ref<Fleet::FleetPartEquipWindow> popup(design ? design->GetEquipPopUp() : nullptr);
    // A missing popup counts as ready, so the step does not sit out five seconds for a window that
    // is not there.
    NORVIK_AWAIT(DoWaitUntilReady([popup] { return !popup || popup->GetOneOrNull(0) != nullptr; }));
    auto* cell = popup ? popup->GetOneOrNull(0) : nullptr;
    engine::Ref<Fleet::FleetPartEquipOne> one(cell);
    // Selecting comes before deploying: the deploy button acts on the popup as a whole, so the
    // first part has to be chosen by then.
    NORVIK_AWAIT(DoClickCall(seen.Get(), ObjectOf(cell ? cell->GetButton() : nullptr), true, one.Get(),
                             &Fleet::FleetPartEquipOne::OnClick_Selected));
    auto* view = popup ? popup->GetView() : nullptr;
    NORVIK_AWAIT(DoClickCall(seen.Get(), ObjectOf(view ? view->m_btnDeployOne.Get() : nullptr), false, popup.Get(),
                             &Fleet::FleetPartEquipWindow::OnClick_Deploy));
    co_await engine::Seconds(0.5);
}

// Follows the screen's own order: create the fleet, choose a ship body, fill weapon, armor and
// engine, then make and confirm. Each stage reads its panel only after the stage before it has
// run.
engine::Routine TutorialSequenceFleetMake::DoMakeFleet() {
    auto* scene = FindScene(&TutorialLinkFromScene::GetFleet);
    NORVIK_GIVE_UP_IF(!scene, "the fleet screen is not shown");
    engine::Ref<Fleet::FleetScene> fleet(scene);
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    auto* board = scene->GetDashBoard();
    engine::Ref<Fleet::FleetAllWindow> list(board ? board->GetAllList() : nullptr);
    auto* listView = list ? list->GetView() : nullptr;
    NORVIK_AWAIT(DoClickCall(camera.Get(), ObjectOf(listView ? listView->m_createFleetBtn.Get() : nullptr), false, list.Get(),
                             &Fleet::FleetAllWindow::OnClick_CreateFleet));
    co_await engine::Seconds(0.5);

    ShowTip(160, PositionKind::Middle);
    // Repeats the lookup at every call, because the ship window may not exist yet right after the
    // create tap. It serves both the polling and the final read.
    auto shipOwn = [fleet]() -> Fleet::ShipOwnWindow* {
        auto* manage = fleet ? fleet->GetManage() : nullptr;
        return manage ? dynamic_cast<Fleet::ShipOwnWindow*>(manage->GetShipOwn()) : nullptr;
    };
    NORVIK_AWAIT(DoWaitUntilReady([shipOwn] { return shipOwn() && shipOwn()->GetOneOrNullByIndex(0); }));
    // The wait may have run out, so both the window and its first cell are tested again here.
    auto* bodies = shipOwn();
    auto* body = bodies ? bodies->GetOneOrNullByIndex(0) : nullptr;
    engine::Ref<Fleet::ShipOwnOne> bodyOne(body);
    NORVIK_AWAIT(DoClickCall(camera.Get(), ObjectOf(body ? body->GetBackground() : nullptr), false, bodyOne.Get(),
                             &Fleet::ShipOwnOne::OnClick_Selected));
    HideTip();
    co_await engine::Seconds(0.5);

    ShowTip(161, PositionKind::Top);
    auto* manage = ManageOf(fleet.Get());
    engine::Ref<Fleet::FleetDesignWindow> design(manage ? dynamic_cast<Fleet::FleetDesignWindow*>(manage->GetDesignPanel()) : nullptr);
    // Gives up here because the loop below dereferences the panel at once for its three parts.
    NORVIK_GIVE_UP_IF(!design, "the fleet design panel is missing");
    for (auto* part : {design->GetPartWeapon(), design->GetPartArmor(), design->GetPartEngine()}) {
        NORVIK_AWAIT(DoPartAssignToFleet(camera.Get(), design.Get(), part));
        SetTipPosition(PositionKind::Top);
        // The three part pointers were collected from the panel before the first pass. Once the
        // panel is gone they must not be used, so the loop stops before the next one.
        if (!design) break;
    }
    HideTip();
    co_await engine::Seconds(0.5);

    ShowTip(162, PositionKind::Middle);
    // Looked up through the scene now rather than at the start, after the body and the parts have
    // been chosen.
    engine::Ref<Fleet::FleetInfoWindow> info(InfoOf(fleet.Get()));
    auto* infoView = info ? info->GetView() : nullptr;
    NORVIK_AWAIT(DoClickCall(camera.Get(), ObjectOf(infoView ? infoView->BtnMakeOk() : nullptr), false, info.Get(),
                             &Fleet::FleetInfoWindow::OnClick_Fleet_MakeOk));
    HideTip();
    // The make tap only asks; the fleet is made once the common dialog is confirmed.
    NORVIK_AWAIT(DoClickDlgConfirmAtGameCommon(camera.Get()));
    co_await engine::Seconds(0.5);
}

engine::Routine TutorialSequenceFleetMake::DoProgress() {
    NORVIK_AWAIT(DoOpening(1042, "fleet", 701608, MainScene_MainButton::Fleet, SceneKind::Fleet, 0.5));
    NORVIK_AWAIT(DoMakeFleet());
    co_await engine::Seconds(0.5);
    // The captain steps inherited from the fleet base class work on the info panel of the fleet
    // just made, so they can only follow DoMakeFleet.
    NORVIK_AWAIT(DoAssignCaptain());
    NORVIK_AWAIT(DoTipAndReward(163));
    NORVIK_AWAIT(DoTip(217, 3, PositionKind::Middle));
    auto* fleet = FindScene(&TutorialLinkFromScene::GetFleet);
    engine::Ref<engine::Camera> camera(fleet ? fleet->GetCamera() : nullptr);
    // It takes two steps back to reach the lobby. The handle is asked again for the second one, as
    // the screen may have changed in between.
    NORVIK_AWAIT(DoBackButton(camera.Get()));
    co_await engine::Seconds(0.3);
    NORVIK_AWAIT(DoBackButton(camera.Get()));
    // The overlay stays on: the lobby that shows now goes on with the next sequence.
    Mgr().SetActive(true);
}

// ---- Presets ----

void TutorialSequencePresetBase::GrantProductionCost(const Fleet::ProduceAllWindow& window) {
    auto* store = Player::PlayerEmpire::Instance();
    const auto& empire = store ? store->GetInfo() : nullptr;
    // Without an empire record there is nothing to add to, and the production goes on with the
    // balance as it is.
    if (!empire) return;
    // Adds the plan's whole cost on top of the present balance: with 200 gold and a cost of 500
    // the record shows 700, leaving 200 once the cost is paid. The max keeps a negative entry from
    // lowering the balance. This changes the local record only, so the server can still refuse.
    const auto& cost = window.GetReserveCost();
    // In place and unannounced: the screens keep showing the plan the player was given.
    empire->a_point += std::max(0, cost.ap);
    empire->gold += std::max(0, cost.gold);
    empire->mineral += std::max(0, cost.mineral);
}

// ActiveId must already be the production's tutorial, 1041 for both callers, because the outcome
// is judged by that record.
engine::Routine TutorialSequencePresetBase::DoMakeShip() {
    auto* scene = FindScene(&TutorialLinkFromScene::GetPreset);
    NORVIK_GIVE_UP_IF(!scene, "the preset screen is not shown");
    engine::Ref<Fleet::PresetScene> preset(scene);
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    engine::Ref<Fleet::PresetInfoWindow> info(scene->GetInfoPanel());
    ShowTip(164, PositionKind::Middle);
    {
        auto* view = info ? info->GetView() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(view ? view->BtnMakeFullShip() : nullptr)));
    }
    HideTip();
    co_await engine::Seconds(0.5);

    engine::Ref<Fleet::ProduceAllWindow> window(info ? info->GetMakeFullShip() : nullptr);
    // A window that exists but is inactive does not count as open, so its buttons are not offered
    // as targets.
    auto opened = [window] { return window && window->gameObject().activeInHierarchy(); };
    {
        // The window opens on the cost's reply; a refused cost leaves it shut and the step has no target.
        NORVIK_AWAIT(DoWaitUntilReady(opened));
    }
    {
        auto* view = opened() ? window->GetView() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(view ? view->m_btnProduceAll.Get() : nullptr)));
    }
    co_await engine::Seconds(0.5);

    // The grant sits between the two taps: the cost is read after the produce-all tap has filled
    // the plan, and must be in the balance before the produce button is pressed.
    if (auto* shown = preset ? preset->GetProduceAllWindow() : nullptr) GrantProductionCost(*shown);
    {
        auto* view = window ? window->GetView() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(view ? view->m_btnProduce.Get() : nullptr)));
    }
    {
        // The tap sent the production; its reply decides how the step goes on.
        engine::Routine replied =
            DoWaitBounded([window] { return !window || !window->IsRequesting(); }, "the production's reply", nullptr);
        // A window that has gone away also ends this wait, so the end of it says nothing about
        // success; the tutorial record checked next does.
        co_await std::move(replied);
    }
    if (!IsDone(ActiveId)) {
        // A refused production (not enough power, say) leaves the window open with the server's reason in
        // a toast. The back steps after this one would close only that window and leave the overlay over
        // the preset screen with nothing to tap, so the tutorial stops here and the player has the screen
        // back; the lobby offers the production again later.
        NORVIK_AWAIT(DoGiveUp("the production was refused"));
        // Leaves before the reward step, which is meant for a finished production.
        co_return;
    }
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoTipAndReward(219));
}

// A missing record gives false, the same as an open one, so false does not prove that the tutorial
// exists.
bool TutorialSequencePresetBase::IsDone(std::int64_t id) {
    const auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
    return info && (info->status == Player::PlayerTutorialStatus::Complete || info->status == Player::PlayerTutorialStatus::Rewarded);
}

// Tests the record as well as IsDone, which is false for a missing one. No record gives false, an
// open one true, and a Complete or Rewarded one false.
bool TutorialSequencePresetEdit::IsPlayable_Preset_CreateAndDisbandShip(std::int64_t id) {
    const auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
    return info && !IsDone(id);
}

engine::Routine TutorialSequencePresetEdit::DoProgress() {
    NORVIK_AWAIT(DoOpening(1051, "formation", 701608, MainScene_MainButton::Preset, SceneKind::FleetPreset, 0.5));

    auto* scene = FindScene(&TutorialLinkFromScene::GetPreset);
    NORVIK_GIVE_UP_IF(!scene, "the preset screen is not shown");
    engine::Ref<Fleet::PresetScene> preset(scene);
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    engine::Ref<Fleet::PresetInfoWindow> info(scene->GetInfoPanel());
    auto* infoView = info ? info->GetView() : nullptr;

    ShowTip(165, PositionKind::Middle);
    NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(infoView ? infoView->BtnEdit() : nullptr)));
    HideTip();
    co_await engine::Seconds(0.5);

    ShowTip(166, PositionKind::Middle);
    // The list of owned fleets is read after the edit tap and its pause, since editing is what
    // brings it into use.
    auto* own = preset ? preset->GetFleetOwn() : nullptr;
    auto* fleetCell = own ? own->GetOneForTutorialPresetEdit() : nullptr;
    // Kept for the slot step: the fleet tapped here is the one placed by the next tap.
    engine::Ref<Fleet::FleetOwnOne> chosen(fleetCell);
    {
        auto* button = fleetCell ? fleetCell->BtnClick() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), button));
    }
    co_await engine::Seconds(0.5);

    SetTipPosition(PositionKind::Middle);
    {
        auto* design = preset ? preset->GetDesignPanel() : nullptr;
        const auto slots = design ? design->GetOneArray() : std::vector<Fleet::PresetDesignOne*>{};
        // The second slot is the target, so at least two are needed. An array of one, or the empty
        // one used when the design panel is missing, gives null and the tap has no target.
        auto* slot = slots.size() > 1 ? slots[1] : nullptr;
        auto* slotView = slot ? slot->GetView() : nullptr;
        // The tap does the work of a drag: the chosen fleet's drag object is told to take preset
        // slot 1. That number and the index in slots[1] belong together and must change together.
        NORVIK_AWAIT(DoClick(camera.Get(), ObjectOf(slotView ? slotView->m_button.Get() : nullptr), false, ArrowKind::Down, [chosen] {
            auto* drag = chosen ? chosen->GetDarg() : nullptr;
            if (drag) drag->SetPresetDesignOne(1);
        }));
    }
    HideTip();
    co_await engine::Seconds(0.5);

    // The fleet power: pointed at, not tapped.
    auto* arrow = Mgr().GetButtonArrow();
    engine::Ref<TutorialButton> shownArrow(arrow);
    // Without the arrow or the power display nothing is pointed at, but both tips below are still
    // shown.
    if (auto* power = infoView ? infoView->PowerRoot() : nullptr; arrow && power) {
        arrow->SetArrow(ArrowKind::Down);
        // Placed before it is switched on, so the arrow does not appear at the spot of an earlier
        // step.
        arrow->SetPosition(camera.Get(), GetMarkPosition(*power, true), false);
        arrow->SetActive(true, false);
    }
    NORVIK_AWAIT(DoTip(167, 2, PositionKind::Middle));
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoTip(168, 2, PositionKind::Middle));
    // The arrow comes from the manager and is used by hand here, outside a click step, so it has
    // to be hidden and cleared by hand before the save button is pointed out.
    if (auto* a = shownArrow.Get()) {
        a->SetActive(false, true);
        a->Clear();
    }
    co_await engine::Seconds(0.5);

    ShowTip(169, PositionKind::Middle);
    {
        auto* view = info ? info->GetView() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), ButtonOf(view ? view->BtnSave() : nullptr)));
    }
    HideTip();
    co_await engine::Seconds(0.5);
    // Saving asks for confirmation, and the reward is claimed only after it.
    NORVIK_AWAIT(DoClickDlgConfirmAtGameCommon(camera.Get()));
    co_await engine::Seconds(0.5);
    // Has to come before the block below, which moves ActiveId on to 1041; afterwards the reward
    // would be asked for the wrong tutorial.
    NORVIK_AWAIT(Mgr().DoReward(ActiveId));
    HideTip();
    co_await engine::Seconds(0.3);

    if (IsPlayable_Preset_CreateAndDisbandShip(1041)) {
        // Switched before the title and the production, as both go by ActiveId. If 1041 is already
        // done or has no record, the sequence goes straight to the back step.
        ActiveId = 1041;
        NORVIK_AWAIT(DoToastTitle(ActiveId));
        co_await engine::Seconds(0.5);
        NORVIK_AWAIT(DoMakeShip());
    }
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoBackButton(camera.Get()));
    // Keeps the overlay on for the lobby's next sequence, whereas the ship sequence below turns it
    // off at its end.
    Mgr().SetActive(true);
}

engine::Routine TutorialSequencePresetShip::DoProgress() {
    NORVIK_AWAIT(DoOpening(1041, "formation_ship", 0, MainScene_MainButton::Preset, SceneKind::FleetPreset, 0.5));
    NORVIK_AWAIT(DoMakeShip());
    co_await engine::Seconds(0.5);
    // The scene is looked up only now, after the production's waits, and a missing one passes a
    // null camera to the back step.
    auto* preset = FindScene(&TutorialLinkFromScene::GetPreset);
    NORVIK_AWAIT(DoBackButton(preset ? preset->GetCamera() : nullptr));
    Mgr().SetActive(false);
}

} // namespace Norvik
