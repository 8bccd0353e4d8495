/*
 * Drives the preset screen as two modes around one shared value, PlayerSelect's FleetPresetDeploy.
 * In normal mode the preset list chooses a stored record; in edit mode the list gives way to the
 * fleet list, and fleets are placed into a copy while m_infoSave keeps the state before editing.
 * Saving, cancelling and a failed save lead back to normal mode with the store's record announced
 * again. Server calls follow a confirm dialog, and all of them share m_requesting, so one runs at
 * a time. Start subscribes first and then lets DoStart prepare the windows before Show opens them.
 */
#include "fleet/PresetScene.h"

#include "fleet/FleetOwnWindow.h"
#include "fleet/FormationEquipWindow.h"
#include "fleet/PresetDesignWindow.h"
#include "fleet/PresetInfoWindow.h"
#include "fleet/PresetOwnWindow.h"
#include "fleet/ProduceAllWindow.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "hero/CurrentEmpire.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionFleetPreset.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerResponse.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using Player::PlayerFleetPreset;
using Player::PlayerSelect;

namespace {

const engine::Log s_log("fleet");

// The production's confirmation the game once showed as a toast; it is a developer's note.
constexpr const char* kProduceDebugText = "Request_Fleet_Preset_CreateShipToMax";

// The confirm dialog with a note and OK; `ok` runs after it closed with OK.
void AskNote(const char* termKey, std::function<void()> ok) {
    // With no dialog at hand the question is not asked and `ok` never runs, so the action behind
    // it does not happen unconfirmed.
    auto* dialog = Confirm();
    if (!dialog) return;
    dialog->SetViewMode(Norvik::ViewMode::ConfirmNote);
    dialog->SetNote(Term(termKey));
    dialog->onOkAfterClosed = std::move(ok);
    dialog->Show(BoxButton::OK);
}

// The stored record of a preset index, announced to every window (forced).
void SelectStored(int index) {
    if (auto stored = PlayerFleetPreset::Instance().GetInfoOrNull(index)) PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(stored);
}

SfxKind ShipSizeSound(int bodyType, bool& found) {
    found = true;
    // The hundreds digit of the body type is the size: 1234 / 100 is 12, and 12 % 10 is 2, the
    // middle size. Other digits, as in 1500, clear `found`, and the returned sound must then be
    // ignored.
    switch ((bodyType / 100) % 10) {
    case 1: return SfxKind::result_ship_small;
    case 2: return SfxKind::result_ship_mid;
    case 3: return SfxKind::result_ship_large;
    case 4: return SfxKind::result_ship_xlarge;
    default: found = false; return SfxKind::result_ship_small;
    }
}

} // namespace

void PresetScene::Start() {
    engine::Ref<PresetScene> self(this);
    auto& select = PlayerSelect::Instance();
    // PlayerSelect is shared beyond this scene, so the handlers hold a Ref and check it instead of
    // capturing this.
    m_ownOneSubscribe = select.FleetOwnOne.Subscribe([self](const engine::Ref<FleetOwnOne>& cell) {
        auto* me = self.Get();
        if (me && cell.Get()) me->Deploy(*cell.Get());
    });
    // m_info follows the deploy value. SetViewMode copies from it on entering edit mode, so this
    // subscription has to be in place before a preset is selected.
    m_deploySubscribe = select.FleetPresetDeploy.Subscribe([self](const InfoPtr& preset) {
        if (auto* me = self.Get()) me->m_info = preset;
    });
    StartRoutine(DoStart());
}

engine::Routine PresetScene::DoStart() {
    engine::Ref<PresetScene> self(this);
    // The windows start closed, without animation, so that Show can open them together from a
    // known state.
    if (auto* w = m_presetOwn.Get()) w->Close({}, false);
    if (auto* w = m_presetInfo.Get()) w->Close({}, false);
    if (auto* w = m_presetDesign.Get()) w->Close({}, false);
    if (auto* w = m_fleetOwn.Get()) w->Close({}, false);
    if (auto* w = m_formationEquipPopup.Get()) w->Close({}, false);
    co_await engine::EndOfFrame();
    // The scene can be destroyed while the routine waits, so self is checked after each wait
    // before a member is touched.
    if (!self) co_return;
    engine::CallFlag ownDone;
    if (auto* own = m_fleetOwn.Get()) own->Init(ownDone.Raise());
    else ownDone.Set();
    co_await engine::UntilCalled(ownDone, self, m_fleetOwn);
    if (!self) co_return;
    if (auto* list = m_presetOwn.Get()) {
        list->Init({});
        list->UpdateView();
    }
    if (const auto* empire = CurrentEmpire())
        if (auto ready = PlayerFleetPreset::Instance().GetInfoOrNull(empire->preset_slot)) PlayerSelect::Instance().FleetPresetDeploy.SetValue(ready);
    Show({});
}

void PresetScene::Show(Callback completed) {
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

// The callback is taken by value: the routine goes on after its caller has returned, when a
// reference would dangle.
engine::Routine PresetScene::DoShow(Callback completed) {
    engine::Ref<PresetScene> self(this);
    // Set directly and not through SetViewMode, which would also start closing the fleet list and
    // reopening the preset list.
    m_viewMode = ViewMode::Normal;
    if (auto* info = m_presetInfo.Get()) info->Init(ViewMode::Normal);
    if (auto* design = m_presetDesign.Get()) design->SetViewMode(ViewMode::Normal);
    // Counts windows still opening. It is shared with the callbacks, so a late one still has a
    // valid counter even if the routine has ended.
    auto pending = std::make_shared<int>(0);
    auto done = [pending] { --*pending; };
    for (BaseBehaviour* window : {static_cast<BaseBehaviour*>(m_presetInfo.Get()), static_cast<BaseBehaviour*>(m_presetDesign.Get()),
                                  static_cast<BaseBehaviour*>(m_presetOwn.Get())}) {
        if (!window) continue;
        // Raised before Show, since a window may call done at once; counting afterwards would let
        // the number drop below zero.
        ++*pending;
        window->Show(done, true);
    }
    while (*pending > 0 && self) co_await engine::NextFrame();
    if (!self) co_return;
    if (completed) completed();
    if (auto* common = GameCommon::Instance())
        if (auto* bar = common->GetGameStatus()) bar->ShowNavi();
    if (auto* controller = GameController::Instance()) {
        // Input is given back only after all windows have opened, so no tap lands on a half-opened
        // screen.
        controller->EnableButtonClicksByForce();
        controller->EnableBackButton();
    }
    m_shown = true;
    // Comes last: the tutorial starts on a screen that is fully open, marked as shown and
    // accepting input.
    co_await DoTutorial();
}

engine::Routine PresetScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<PresetScene> self(this);
    auto pending = std::make_shared<int>(0);
    auto done = [pending] { --*pending; };
    for (BaseBehaviour* window : {static_cast<BaseBehaviour*>(m_presetOwn.Get()), static_cast<BaseBehaviour*>(m_presetInfo.Get()),
                                  static_cast<BaseBehaviour*>(m_presetDesign.Get()), static_cast<BaseBehaviour*>(m_fleetOwn.Get()),
                                  static_cast<BaseBehaviour*>(m_formationEquipPopup.Get())}) {
        if (!window) continue;
        ++*pending;
        window->Close(done, true);
    }
    while (*pending > 0 && self) co_await engine::NextFrame();
    // Called without checking self. It uses no member, so the caller gets its answer even if the
    // scene was destroyed during the wait.
    if (completed) completed();
}

void PresetScene::PlayBackButton() {
    if (m_viewMode != ViewMode::Edit) {
        BaseScene::PlayBackButton();
        return;
    }
    // The back key never leaves the scene while editing: the scene stays the stack's handler, below the
    // cancel question that may open now, so the next back key closes that question first.
    if (auto* stack = BackButtonStack::Instance()) {
        // Taken off and put back before CancelEdit, so that a dialog opened there lands above the
        // scene on the stack.
        stack->Pop(this);
        stack->Push(this, true);
    }
    CancelEdit();
}

// Gives a preset that may be changed in place. If the selected one is the very object the store
// holds, a copy is made and selected first; a copy already in use is returned as it is. Editing
// the store's object directly would leave a cancel nothing to go back to.
PresetScene::InfoPtr PresetScene::GetEditablePreset() {
    auto& select = PlayerSelect::Instance();
    auto current = select.FleetPresetDeploy.Value();
    if (!current) return nullptr;
    if (current == PlayerFleetPreset::Instance().GetInfoOrNull(current->index)) {
        current = std::make_shared<Player::PlayerFleetPresetInfo>(current->DeepCopy());
        select.FleetPresetDeploy.SetValue(current);
    }
    return current;
}

void PresetScene::Deploy(FleetOwnOne& cell) {
    auto* position = PlayerSelect::Instance().FleetPresetDesignOne.Value().Get();
    const auto fleet = cell.Info();
    // Needs a chosen position on the board. SetViewMode clears that choice on leaving edit mode,
    // so tapping a fleet afterwards changes nothing.
    if (!position || position->Index() < 0 || !fleet) return;
    auto preset = GetEditablePreset();
    if (!preset || position->Index() >= static_cast<int>(preset->list.size())) return;
    // The fleet leaves its old position and takes this one; whatever stood here leaves the preset.
    preset->ClearFleet(fleet->uid);
    preset->list[static_cast<size_t>(position->Index())] = fleet->uid;
    // The preset was changed in place and is the object already selected, so the notification has
    // to be forced for the windows to redraw.
    PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(preset);
    bool hasSound = false;
    const auto sound = ShipSizeSound(fleet->body_type, hasSound);
    if (hasSound) SfxManager::Play(sound);
}

void PresetScene::SetViewMode(ViewMode viewMode) {
    m_viewMode = viewMode;
    if (auto* info = m_presetInfo.Get()) info->SetViewMode(viewMode);
    if (auto* design = m_presetDesign.Get()) design->SetViewMode(viewMode);
    engine::Ref<PresetScene> self(this);
    if (viewMode == ViewMode::Edit) {
        // The board edits a copy; the saved copy tells a cancel whether anything changed.
        m_infoSave.reset();
        if (m_info) {
            // Two separate copies: m_infoSave stays untouched as the measure for CancelEdit, while
            // the selected one takes the changes. Sharing one object would make every edit look
            // unchanged.
            m_infoSave = m_info->DeepCopy();
            PlayerSelect::Instance().FleetPresetDeploy.SetValue(std::make_shared<Player::PlayerFleetPresetInfo>(m_info->DeepCopy()));
        }
        auto then = [self] {
            auto* me = self.Get();
            if (!me) return;
            me->ApplyModeColors(ViewMode::Edit);
            if (auto* own = me->m_fleetOwn.Get()) own->Show({}, true);
        };
        // The fleet list opens from the preset list's close callback, so the two do not overlap.
        // With no preset list there is nothing to wait for and the step runs at once.
        if (auto* list = m_presetOwn.Get()) list->Close(then, true);
        else then();
        return;
    }
    // The position is dropped before the windows change, so a tap on a fleet cell that is still
    // sliding out no longer reaches the preset.
    PlayerSelect::Instance().FleetPresetDesignOne.SetValue(engine::Ref<PresetDesignOne>());
    if (auto* design = m_presetDesign.Get()) design->SetSelectOne(nullptr);
    auto then = [self] {
        auto* me = self.Get();
        if (!me) return;
        me->ApplyModeColors(ViewMode::Normal);
        if (auto* list = me->m_presetOwn.Get()) list->Show({}, true);
    };
    if (auto* own = m_fleetOwn.Get()) own->Close(then, true);
    else then();
}

void PresetScene::ApplyModeColors(ViewMode viewMode) {
    const bool edit = viewMode == ViewMode::Edit;
    const engine::Color frame = HelperColor::Make(edit ? kEditFrame : kNormalFrame, 1.0f);
    const engine::Color caption = HelperColor::Make(edit ? kEditCaption : kNormalCaption, 1.0f);
    for (auto* image : {m_presetFrame.Get(), m_formationFrame.Get(), m_fleetSizeFrame.Get(), m_ownFrame.Get()})
        if (image) image->SetColor(frame);
    for (auto* text : {m_formationText.Get(), m_fleetSizeText.Get()})
        if (text) text->SetColor(caption);
}

void PresetScene::RestoreStored() {
    const auto current = PlayerSelect::Instance().FleetPresetDeploy.Value();
    // The slot comes from the selected preset, else from the saved copy, else it is -1.
    const int index = current ? current->index : m_infoSave ? m_infoSave->index : -1;
    if (auto stored = PlayerFleetPreset::Instance().GetInfoOrNull(index)) {
        PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(stored);
    } else if (m_infoSave) {
        // Used when the store has no record for the slot. A fresh object is selected so that later
        // edits cannot reach m_infoSave.
        PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(std::make_shared<Player::PlayerFleetPresetInfo>(*m_infoSave));
    }
}

void PresetScene::PresetReset() {
    engine::Ref<PresetScene> self(this);
    AskNote("popup_msg_reset_preset", [self] {
        auto* me = self.Get();
        // Fetched when OK arrives and not when the question opens, so the clearing applies to the
        // preset selected at that moment and never to the store's own record.
        auto preset = me ? me->GetEditablePreset() : nullptr;
        if (!preset) return;
        preset->ClearFleets();
        PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(preset);
    });
}

std::vector<std::int64_t> PresetScene::GetFleetIdsFromFleetPresetDeploy() const {
    const auto preset = PlayerSelect::Instance().FleetPresetDeploy.Value();
    return preset ? preset->GetFleets() : std::vector<std::int64_t>{};
}

void PresetScene::PresetSave() {
    const auto preset = PlayerSelect::Instance().FleetPresetDeploy.Value();
    if (!preset) return;
    const auto [ready, text] = Player::PlayerFleetPresetUtil::CheckErrorBatteReadyWithFleets(preset->GetFleets());
    // Checked before the question, so the player is not asked to confirm a preset that would then
    // be refused.
    if (!ready) {
        ToastMessageBox::PutFailed(text);
        return;
    }
    engine::Ref<PresetScene> self(this);
    AskNote("popup_msg_save_preset", [self] {
        auto* me = self.Get();
        // Read again after the dialog, as the selection may have been replaced while it was open.
        const auto current = PlayerSelect::Instance().FleetPresetDeploy.Value();
        if (me && current) me->Request_FleetPreset_Update(current->index, current->formation, *current);
    });
}

void PresetScene::Request_FleetPreset_Update(int slot, int formationId, const Player::PlayerFleetPresetInfo& preset) {
    if (m_requesting) return;
    m_requesting = true;
    // The request works on its own copy, so edits made while it is under way do not change what is
    // sent. Slot and formation come from the arguments and override those in the preset.
    auto sent = preset.DeepCopy();
    sent.index = slot;
    sent.formation = formationId;
    engine::Ref<PresetScene> self(this);
    std::make_shared<Network::HttpAction_FleetPreset_Update>(engine::Ref<engine::Behaviour>(this), sent)
        ->OnCompleted(
            [self, slot](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                me->m_requesting = false;
                ToastMessageBox::Put(Term("toast_save"), 0);
                // The stored record replaces the edited copy before the mode changes, so the list
                // that then opens works with the store's own object.
                SelectStored(slot);
                me->SetViewMode(ViewMode::Normal);
            },
            [self](Network::HttpStatusCode status) {
                ToastStatus(status);
                auto* me = self.Get();
                if (!me) return;
                me->m_requesting = false;
                // Nothing was saved: the screen shows the preset as the store still holds it.
                me->RestoreStored();
                me->SetViewMode(ViewMode::Normal);
            })
        ->RequestAsync();
}

void PresetScene::CancelEdit() {
    const auto current = PlayerSelect::Instance().FleetPresetDeploy.Value();
    // Compared by content, because the edited preset and the saved one are always different
    // objects. With either of them missing there is nothing to lose, and the edit ends without a
    // question.
    const bool unchanged = !current || !m_infoSave || Player::PlayerFleetPresetUtil::IsEqual(*current, *m_infoSave);
    if (unchanged) {
        ToastMessageBox::PutFailed(Term("toast_cancel"));
        SetViewMode(ViewMode::Normal);
        RestoreStored();
        return;
    }
    engine::Ref<PresetScene> self(this);
    AskNote("popup_msg_preset_cancel", [self] {
        auto* me = self.Get();
        // The mode may have changed while the question was open, for instance through a save that
        // has just been answered; then there is no edit left to cancel.
        if (!me || me->m_viewMode != ViewMode::Edit) return;
        ToastMessageBox::PutFailed(Term("toast_cancel"));
        me->SetViewMode(ViewMode::Normal);
        me->RestoreStored();
    });
}

void PresetScene::Share() { AskNote("popup_msg_share_preset", {}); }

void PresetScene::PresetReady() {
    engine::Ref<PresetScene> self(this);
    // Asks first, then makes the selected preset the default slot. Which preset that is gets
    // decided at OK, not when the question opens.
    AskNote("popup_msg_ready_preset_ask", [self] {
        auto* me = self.Get();
        const auto current = PlayerSelect::Instance().FleetPresetDeploy.Value();
        if (!me || !current) return;
        SfxManager::Play(SfxKind::result_battle_ready);
        me->Request_FleetPreset_DefaultSlot(current->index);
    });
}

void PresetScene::Request_FleetPreset_DefaultSlot(int presetIndex) {
    if (m_requesting) return;
    m_requesting = true;
    engine::Ref<PresetScene> self(this);
    std::make_shared<Network::HttpAction_FleetPreset_DefaultSlot>(engine::Ref<engine::Behaviour>(this), presetIndex)
        ->OnCompleted(
            [self, presetIndex](const Network::HttpResponse&) {
                if (auto* me = self.Get()) me->m_requesting = false;
                ToastMessageBox::Put(Term("button_preset_ready"), 0);
                // The preset is probably the one already selected, so a plain set might tell
                // nobody; SelectStored forces the notification and the windows redraw.
                SelectStored(presetIndex);
            },
            [self](Network::HttpStatusCode status) {
                if (auto* me = self.Get()) me->m_requesting = false;
                ToastStatus(status);
            })
        ->RequestAsync();
}

void PresetScene::ProduceAllShips() {
    engine::Ref<PresetScene> self(this);
    AskNote("popup_msg_produce_all", [self] {
        auto* me = self.Get();
        const auto current = PlayerSelect::Instance().FleetPresetDeploy.Value();
        if (me && current) me->Request_FleetPreset_Cost_CreateShipToMax(current->index);
    });
}

// The first of two steps: it asks for the cost of filling the preset with ships, and only if
// energy and resources suffice does it send the actual production. Nothing is produced by this
// request itself.
void PresetScene::Request_FleetPreset_Cost_CreateShipToMax(int slot) {
    if (m_requesting) return;
    m_requesting = true;
    engine::Ref<PresetScene> self(this);
    std::make_shared<Network::HttpAction_FleetPreset_Cost_CreateShipToMax>(engine::Ref<engine::Behaviour>(this), slot)
        ->OnCompleted(
            [self, slot](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                // Has to be lowered before the second request, which returns at once while the
                // flag is raised.
                me->m_requesting = false;
                const auto& quote = Player::PlayerResponse::Instance().presetResourceShipMax;
                // Energy at the limit already refuses: 100 used of 100 stops here, 99 of 100 goes
                // on to the resource check.
                if (quote.empire.used_energy >= quote.empire.max_energy) {
                    ToastMessageBox::PutFailed(Term("error082"));
                    return;
                }
                const auto* empire = CurrentEmpire();
                std::string shortfall;
                // On a refusal, shortfall carries the text for the toast below.
                if (empire && Player::PlayerResponse::TryPassResources(quote, *empire, shortfall)) {
                    s_log.Info("{}", kProduceDebugText);
                    me->Request_Fleet_Preset_CreateShipToMax(slot);
                } else {
                    ToastMessageBox::PutFailed(shortfall);
                }
            },
            [self](Network::HttpStatusCode status) {
                if (auto* me = self.Get()) me->m_requesting = false;
                ToastStatus(status);
            })
        ->RequestAsync();
}

void PresetScene::Request_Fleet_Preset_CreateShipToMax(int slot) {
    if (m_requesting) return;
    m_requesting = true;
    engine::Ref<PresetScene> self(this);
    std::make_shared<Network::HttpAction_FleetPreset_CreateShipToMax>(engine::Ref<engine::Behaviour>(this), slot)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                if (auto* me = self.Get()) me->m_requesting = false;
                ToastMessageBox::Put(Term("toast_produce_all"), 0);
                auto& deploy = PlayerSelect::Instance().FleetPresetDeploy;
                // The same preset is announced again, since the production changed the ships and
                // not the selection; the forced notification makes the windows read the new
                // numbers.
                deploy.SetValueAndForceNotify(deploy.Value());
            },
            [self](Network::HttpStatusCode) {
                if (auto* me = self.Get()) me->m_requesting = false;
                ToastMessageBox::PutFailed(Term("toast_produce_all_fail"));
            })
        ->RequestAsync();
}

} // namespace Norvik::Fleet
