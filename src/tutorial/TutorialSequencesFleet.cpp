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

engine::GameObject* ObjectOf(const engine::Component* c) { return c ? &c->gameObject() : nullptr; }

// A screen that has just opened fills its cells over the next frames: waits a few seconds at most for
// `ready`; the step after it gives the sequence up when its target is still missing.
engine::Routine DoWaitUntilReady(std::function<bool()> ready) {
    const double deadline = engine::Time::unscaledTime() + 5.0;
    auto done = engine::Until([ready, deadline] { return ready() || engine::Time::unscaledTime() >= deadline; });
    co_await done;
}

// The tap of a button that runs its click listeners, as a press of the player would.
TutorialSequence::Action Press(engine::Button* button) {
    engine::Ref<engine::Button> target(button);
    return [target] {
        if (auto* b = target.Get()) b->onClick.Invoke();
    };
}

engine::Button* ButtonOf(const UIButtonOne* one) { return one ? one->Button() : nullptr; }

Fleet::FleetManageWindow* ManageOf(Fleet::FleetScene* scene) { return scene ? scene->GetManage() : nullptr; }

Fleet::FleetInfoWindow* InfoOf(Fleet::FleetScene* scene) {
    auto* manage = ManageOf(scene);
    return manage ? dynamic_cast<Fleet::FleetInfoWindow*>(manage->GetInfoPanel()) : nullptr;
}

} // namespace

// ---- A new fleet ----

engine::Routine TutorialSequenceFleetMake::DoPartAssignToFleet(const engine::Camera* camera, Fleet::FleetDesignWindow* designPanel,
                                                               Fleet::FleetDesignPart* part) {
    engine::Ref<engine::Camera> seen(const_cast<engine::Camera*>(camera));
    engine::Ref<Fleet::FleetDesignWindow> design(designPanel);
    engine::Ref<Fleet::FleetDesignPart> slot(part);
    {
        engine::Routine click = DoClick(seen.Get(), ObjectOf(part ? part->Button() : nullptr), false, ArrowKind::Down, [design, slot] {
            if (design && slot) design->OnClick_FleetPartOwn(slot->Kind(), slot->DeviceNumber());
        });
        co_await std::move(click);
    }
    SetTipPosition(PositionKind::OverBottom);
    engine::Ref<Fleet::FleetPartEquipWindow> popup(design ? design->GetEquipPopUp() : nullptr);
    {
        engine::Routine wait = DoWaitUntilReady([popup] { return !popup || popup->GetOneOrNull(0) != nullptr; });
        co_await std::move(wait);
    }
    auto* cell = popup ? popup->GetOneOrNull(0) : nullptr;
    engine::Ref<Fleet::FleetPartEquipOne> one(cell);
    {
        engine::Routine click = DoClick(seen.Get(), ObjectOf(cell ? cell->GetButton() : nullptr), true, ArrowKind::Down, [one] {
            if (auto* o = one.Get()) o->OnClick_Selected();
        });
        co_await std::move(click);
    }
    auto* view = popup ? popup->GetView() : nullptr;
    {
        engine::Routine click = DoClick(seen.Get(), ObjectOf(view ? view->m_btnDeployOne.Get() : nullptr), false, ArrowKind::Down, [popup] {
            if (auto* p = popup.Get()) p->OnClick_Deploy();
        });
        co_await std::move(click);
    }
    co_await engine::Seconds(0.5);
}

engine::Routine TutorialSequenceFleetMake::DoMakeFleet() {
    auto* scene = FindScene(&TutorialLinkFromScene::GetFleet);
    if (!scene) {
        engine::Routine stop = DoGiveUp("the fleet screen is not shown");
        co_await std::move(stop);
        co_return;
    }
    engine::Ref<Fleet::FleetScene> fleet(scene);
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    auto* board = scene->GetDashBoard();
    engine::Ref<Fleet::FleetAllWindow> list(board ? board->GetAllList() : nullptr);
    auto* listView = list ? list->GetView() : nullptr;
    {
        engine::Routine click = DoClick(camera.Get(), ObjectOf(listView ? listView->m_createFleetBtn.Get() : nullptr), false, ArrowKind::Down, [list] {
            if (auto* l = list.Get()) l->OnClick_CreateFleet();
        });
        co_await std::move(click);
    }
    co_await engine::Seconds(0.5);

    ShowTip(160, PositionKind::Middle);
    auto shipOwn = [fleet]() -> Fleet::ShipOwnWindow* {
        auto* manage = fleet ? fleet->GetManage() : nullptr;
        return manage ? dynamic_cast<Fleet::ShipOwnWindow*>(manage->GetShipOwn()) : nullptr;
    };
    {
        engine::Routine wait = DoWaitUntilReady([shipOwn] { return shipOwn() && shipOwn()->GetOneOrNullByIndex(0); });
        co_await std::move(wait);
    }
    auto* bodies = shipOwn();
    auto* body = bodies ? bodies->GetOneOrNullByIndex(0) : nullptr;
    engine::Ref<Fleet::ShipOwnOne> bodyOne(body);
    {
        engine::Routine click = DoClick(camera.Get(), ObjectOf(body ? body->GetBackground() : nullptr), false, ArrowKind::Down, [bodyOne] {
            if (auto* b = bodyOne.Get()) b->OnClick_Selected();
        });
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);

    ShowTip(161, PositionKind::Top);
    auto* manage = ManageOf(fleet.Get());
    engine::Ref<Fleet::FleetDesignWindow> design(manage ? dynamic_cast<Fleet::FleetDesignWindow*>(manage->GetDesignPanel()) : nullptr);
    if (!design) {
        engine::Routine stop = DoGiveUp("the fleet design panel is missing");
        co_await std::move(stop);
        co_return;
    }
    for (auto* part : {design->GetPartWeapon(), design->GetPartArmor(), design->GetPartEngine()}) {
        engine::Routine assign = DoPartAssignToFleet(camera.Get(), design.Get(), part);
        co_await std::move(assign);
        SetTipPosition(PositionKind::Top);
        if (!design) break;
    }
    HideTip();
    co_await engine::Seconds(0.5);

    ShowTip(162, PositionKind::Middle);
    engine::Ref<Fleet::FleetInfoWindow> info(InfoOf(fleet.Get()));
    auto* infoView = info ? info->GetView() : nullptr;
    {
        engine::Routine click = DoClick(camera.Get(), ObjectOf(infoView ? infoView->BtnMakeOk() : nullptr), false, ArrowKind::Down, [info] {
            if (auto* i = info.Get()) i->OnClick_Fleet_MakeOk();
        });
        co_await std::move(click);
    }
    HideTip();
    {
        engine::Routine confirm = DoClickDlgConfirmAtGameCommon(camera.Get());
        co_await std::move(confirm);
    }
    co_await engine::Seconds(0.5);
}

engine::Routine TutorialSequenceFleetMake::DoProgress() {
    NORVIK_AWAIT(DoOpening(1042, "fleet", 701608, MainScene_MainButton::Fleet));
    {
        engine::Routine step = DoWaitingLinkAtTryReconnect(SceneKind::Fleet);
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoMakeFleet();
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoSelectHeroAtInfoPanel();
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoHeroAssignToFleet();
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoTip(163, 3, PositionKind::Middle);
        co_await std::move(step);
    }
    {
        engine::Routine step = Mgr().DoReward(ActiveId);
        co_await std::move(step);
    }
    {
        engine::Routine step = DoTip(217, 3, PositionKind::Middle);
        co_await std::move(step);
    }
    auto* fleet = FindScene(&TutorialLinkFromScene::GetFleet);
    engine::Ref<engine::Camera> camera(fleet ? fleet->GetCamera() : nullptr);
    {
        engine::Routine step = DoBackButton(camera.Get());
        co_await std::move(step);
    }
    co_await engine::Seconds(0.3);
    {
        engine::Routine step = DoBackButton(camera.Get());
        co_await std::move(step);
    }
    // The overlay stays on: the lobby that shows now goes on with the next sequence.
    Mgr().SetActive(true);
}

// ---- Presets ----

void TutorialSequencePresetBase::GrantProductionCost(const Fleet::ProduceAllWindow& window) {
    auto* store = Player::PlayerEmpire::Instance();
    const auto& empire = store ? store->GetInfo() : nullptr;
    if (!empire) return;
    const auto& cost = window.GetReserveCost();
    // In place and unannounced: the screens keep showing the plan the player was given.
    empire->a_point += std::max(0, cost.ap);
    empire->gold += std::max(0, cost.gold);
    empire->mineral += std::max(0, cost.mineral);
}

engine::Routine TutorialSequencePresetBase::DoMakeShip() {
    auto* scene = FindScene(&TutorialLinkFromScene::GetPreset);
    if (!scene) {
        engine::Routine stop = DoGiveUp("the preset screen is not shown");
        co_await std::move(stop);
        co_return;
    }
    engine::Ref<Fleet::PresetScene> preset(scene);
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    engine::Ref<Fleet::PresetInfoWindow> info(scene->GetInfoPanel());
    ShowTip(164, PositionKind::Middle);
    {
        auto* view = info ? info->GetView() : nullptr;
        auto* button = ButtonOf(view ? view->BtnMakeFullShip() : nullptr);
        engine::Routine click = DoClick(camera.Get(), ObjectOf(button), false, ArrowKind::Down, Press(button));
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);

    engine::Ref<Fleet::ProduceAllWindow> window(info ? info->GetMakeFullShip() : nullptr);
    auto opened = [window] { return window && window->gameObject().activeInHierarchy(); };
    {
        // The window opens on the cost's reply; a refused cost leaves it shut and the step has no target.
        engine::Routine ready = DoWaitUntilReady(opened);
        co_await std::move(ready);
    }
    {
        auto* view = opened() ? window->GetView() : nullptr;
        auto* button = ButtonOf(view ? view->m_btnProduceAll.Get() : nullptr);
        engine::Routine click = DoClick(camera.Get(), ObjectOf(button), false, ArrowKind::Down, Press(button));
        co_await std::move(click);
    }
    co_await engine::Seconds(0.5);

    if (auto* shown = preset ? preset->GetProduceAllWindow() : nullptr) GrantProductionCost(*shown);
    {
        auto* view = window ? window->GetView() : nullptr;
        auto* button = ButtonOf(view ? view->m_btnProduce.Get() : nullptr);
        engine::Routine click = DoClick(camera.Get(), ObjectOf(button), false, ArrowKind::Down, Press(button));
        co_await std::move(click);
    }
    {
        // The tap sent the production; its reply decides how the step goes on.
        engine::Routine replied =
            DoWaitBounded([window] { return !window || !window->IsRequesting(); }, "the production's reply", nullptr);
        co_await std::move(replied);
    }
    if (!IsDone(ActiveId)) {
        // A refused production (not enough power, say) leaves the window open with the server's reason in
        // a toast. The back steps after this one would close only that window and leave the overlay over
        // the preset screen with nothing to tap, so the tutorial stops here and the player has the screen
        // back; the lobby offers the production again later.
        engine::Routine stop = DoGiveUp("the production was refused");
        co_await std::move(stop);
        co_return;
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoTip(219, 3, PositionKind::Middle);
        co_await std::move(step);
    }
    engine::Routine reward = Mgr().DoReward(ActiveId);
    co_await std::move(reward);
}

bool TutorialSequencePresetBase::IsDone(std::int64_t id) {
    const auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
    return info && (info->status == Player::PlayerTutorialStatus::Complete || info->status == Player::PlayerTutorialStatus::Rewarded);
}

bool TutorialSequencePresetEdit::IsPlayable_Preset_CreateAndDisbandShip(std::int64_t id) {
    const auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
    return info && !IsDone(id);
}

engine::Routine TutorialSequencePresetEdit::DoProgress() {
    NORVIK_AWAIT(DoOpening(1051, "formation", 701608, MainScene_MainButton::Preset));
    {
        engine::Routine step = DoWaitingLinkAtTryReconnect(SceneKind::FleetPreset);
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);

    auto* scene = FindScene(&TutorialLinkFromScene::GetPreset);
    if (!scene) {
        engine::Routine stop = DoGiveUp("the preset screen is not shown");
        co_await std::move(stop);
        co_return;
    }
    engine::Ref<Fleet::PresetScene> preset(scene);
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    engine::Ref<Fleet::PresetInfoWindow> info(scene->GetInfoPanel());
    auto* infoView = info ? info->GetView() : nullptr;

    ShowTip(165, PositionKind::Middle);
    {
        auto* button = ButtonOf(infoView ? infoView->BtnEdit() : nullptr);
        engine::Routine click = DoClick(camera.Get(), ObjectOf(button), false, ArrowKind::Down, Press(button));
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);

    ShowTip(166, PositionKind::Middle);
    auto* own = preset ? preset->GetFleetOwn() : nullptr;
    auto* fleetCell = own ? own->GetOneForTutorialPresetEdit() : nullptr;
    engine::Ref<Fleet::FleetOwnOne> chosen(fleetCell);
    {
        auto* button = fleetCell ? fleetCell->BtnClick() : nullptr;
        engine::Routine click = DoClick(camera.Get(), ObjectOf(button), false, ArrowKind::Down, Press(button));
        co_await std::move(click);
    }
    co_await engine::Seconds(0.5);

    SetTipPosition(PositionKind::Middle);
    {
        auto* design = preset ? preset->GetDesignPanel() : nullptr;
        const auto slots = design ? design->GetOneArray() : std::vector<Fleet::PresetDesignOne*>{};
        auto* slot = slots.size() > 1 ? slots[1] : nullptr;
        auto* slotView = slot ? slot->GetView() : nullptr;
        engine::Routine click = DoClick(camera.Get(), ObjectOf(slotView ? slotView->m_button.Get() : nullptr), false, ArrowKind::Down, [chosen] {
            auto* drag = chosen ? chosen->GetDarg() : nullptr;
            if (drag) drag->SetPresetDesignOne(1);
        });
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);

    // The fleet power: pointed at, not tapped.
    auto* arrow = Mgr().GetButtonArrow();
    engine::Ref<TutorialButton> shownArrow(arrow);
    if (auto* power = infoView ? infoView->PowerRoot() : nullptr; arrow && power) {
        arrow->SetArrow(ArrowKind::Down);
        arrow->SetPosition(camera.Get(), GetMarkPosition(*power, true), false);
        arrow->SetActive(true, false);
    }
    {
        engine::Routine step = DoTip(167, 2, PositionKind::Middle);
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoTip(168, 2, PositionKind::Middle);
        co_await std::move(step);
    }
    if (auto* a = shownArrow.Get()) {
        a->SetActive(false, true);
        a->Clear();
    }
    co_await engine::Seconds(0.5);

    ShowTip(169, PositionKind::Middle);
    {
        auto* view = info ? info->GetView() : nullptr;
        auto* button = ButtonOf(view ? view->BtnSave() : nullptr);
        engine::Routine click = DoClick(camera.Get(), ObjectOf(button), false, ArrowKind::Down, Press(button));
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);
    {
        engine::Routine confirm = DoClickDlgConfirmAtGameCommon(camera.Get());
        co_await std::move(confirm);
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = Mgr().DoReward(ActiveId);
        co_await std::move(step);
    }
    HideTip();
    co_await engine::Seconds(0.3);

    if (IsPlayable_Preset_CreateAndDisbandShip(1041)) {
        ActiveId = 1041;
        {
            engine::Routine step = DoToastTitle(ActiveId);
            co_await std::move(step);
        }
        co_await engine::Seconds(0.5);
        {
            engine::Routine step = DoMakeShip();
            co_await std::move(step);
        }
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoBackButton(camera.Get());
        co_await std::move(step);
    }
    Mgr().SetActive(true);
}

engine::Routine TutorialSequencePresetShip::DoProgress() {
    NORVIK_AWAIT(DoOpening(1041, "formation_ship", 0, MainScene_MainButton::Preset));
    {
        engine::Routine step = DoWaitingLinkAtTryReconnect(SceneKind::FleetPreset);
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoMakeShip();
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);
    auto* preset = FindScene(&TutorialLinkFromScene::GetPreset);
    {
        engine::Routine step = DoBackButton(preset ? preset->GetCamera() : nullptr);
        co_await std::move(step);
    }
    Mgr().SetActive(false);
}

} // namespace Norvik
