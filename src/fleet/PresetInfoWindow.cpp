/*
 * Fills the preset panel and routes its clicks. A published preset is stored in m_presetInfo, then
 * UpdateView rewrites the texts, icon and gauge, and UpdateButtons derives the button states from
 * that preset and the view mode. Click handlers either open a popup on the stored preset or pass
 * the action to the scene, and none of them changes the mode here. Build makes the widgets and
 * sets m_view, which Start needs in order to bind the clicks. Deferred callbacks hold an
 * engine::Ref and test it, because the panel or popup may be gone by the time they run.
 */
#include "fleet/PresetInfoWindow.h"

#include "fleet/FleetInfoWindowWidgets.h"
#include "fleet/FormationEquipWindow.h"
#include "fleet/PresetDesignWindow.h"
#include "fleet/PresetRenameWindow.h"
#include "fleet/PresetScene.h"
#include "fleet/ProduceAllWindow.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerSelect.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEquipSlot.h"
#include "ui/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using namespace widgets;
using Player::PlayerSelect;

namespace {

// Sets the flag on the widget and on its inner engine button, so the two agree. A null button is
// ignored, which lets UpdateButtons pass unset references straight in.
void Enable(UIButtonOne* button, bool on) {
    if (!button) return;
    button->SetInteractableButton(on);
    if (auto* b = button->Button()) b->SetInteractable(on);
}

void Visible(UIButtonOne* button, bool on) {
    if (button) button->SetIsVisible(on);
}

} // namespace

void PresetInfoWindowView::Start() {
    SetText(m_presetTitle.Get(), Term("info_preset_info"));
    SetText(m_shipTitle.Get(), Term("info_preset_fleet_size"));
    SetText(m_formationInfoLabel.Get(), Term("info_formation_info"));
    SetText(m_fleetScaleLabel.Get(), Term("info_fleet_scale"));
    SetText(m_powerLabel.Get(), Term("info_usingpower"));
    // The name and formation buttons are left out on purpose: the first shows the preset's own
    // name, written by UpdateView, and the second shows an icon with its caption hidden.
    const std::pair<UIButtonOne*, const char*> labels[] = {
        {m_produceAllButton.Get(), "button_supplyship"}, {m_btnShipOne.Get(), "button_supplyship"},
        {m_btnShareOne.Get(), "button_preset_share"},   {m_btnBattleReadyOne.Get(), "button_preset_ready"},
        {m_btnEditOne.Get(), "button_preset_edit"},     {m_btnResetOne.Get(), "button_preset_reset"},
        {m_btnSaveOne.Get(), "button_preset_save"},     {m_btnCancelOne.Get(), "button_cancel"}};
    for (const auto& [button, term] : labels)
        if (button) button->SetLabel(Term(term));
}

// The slider gets its range before its value, so the value is never set against the previous
// range. Only the slider's maximum is raised to 0 when negative; the text prints the number as
// given. With upkeep 120 and maximum 100 the text is "120/100".
void PresetInfoWindowView::Power(int upkeep, int maximum) {
    if (auto* slider = m_powerSlider.Get()) {
        slider->SetMaxValue(static_cast<float>(std::max(0, maximum)));
        slider->SetValueWithoutNotify(static_cast<float>(upkeep));
    }
    SetText(m_powerNumber.Get(), engine::text::Format("{0}/{1}", upkeep, maximum));
    if (auto* fill = m_powerFill.Get()) {
        // The comparison is strict, so 100 of 100 keeps the normal tint and 101 of 100 turns red.
        fill->SetColor(upkeep > maximum ? engine::Color(1, 0, 0, 1) : HelperColor::Make(kPowerFill, 1.0f));
        fill->SetEnabled(upkeep > 0);
    }
}

// Subscribes before looking at the view, so the panel keeps storing the published preset even
// without one; the update methods then return early.
void PresetInfoWindow::Start() {
    BaseWindow::Start();
    engine::Ref<PresetInfoWindow> self(this);
    auto& select = PlayerSelect::Instance();
    m_presetSubscribe = select.FleetPresetDeploy.Subscribe([self](const auto& preset) {
        if (auto* me = self.Get()) me->UpdateSelectFleetPresetDeploy(preset);
    });
    m_formationSubscribe = select.FleetFormation.Subscribe([self](const auto& formation) {
        if (auto* me = self.Get()) me->UpdateSelectFleetFormation(formation);
    });
    auto* view = m_view.Get();
    if (!view) return;
    // One helper for all buttons: it takes a member function pointer and calls it through the Ref,
    // so a click that arrives after the panel is gone does nothing.
    auto bind = [&](UIButtonOne* button, void (PresetInfoWindow::*handler)()) {
        OnClick(button, *this, [self, handler] {
            if (auto* me = self.Get()) (me->*handler)();
        });
    };
    bind(view->m_produceAllButton.Get(), &PresetInfoWindow::OnClick_Produce_All_Ships);
    bind(view->m_btnShipOne.Get(), &PresetInfoWindow::OnClick_Produce_All_Ships);
    bind(view->m_formationButton.Get(), &PresetInfoWindow::OnClick_Formation);
    bind(view->m_presetNameButton.Get(), &PresetInfoWindow::OnClick_Preset_ChangeName);
    bind(view->m_btnEditOne.Get(), &PresetInfoWindow::OnClick_Preset_Edit);
    bind(view->m_btnResetOne.Get(), &PresetInfoWindow::OnClick_Preset_Reset);
    bind(view->m_btnSaveOne.Get(), &PresetInfoWindow::OnClick_Preset_Save);
    bind(view->m_btnCancelOne.Get(), &PresetInfoWindow::OnClick_Preset_Cancel);
    bind(view->m_btnShareOne.Get(), &PresetInfoWindow::OnClick_Preset_Share);
    bind(view->m_btnBattleReadyOne.Get(), &PresetInfoWindow::OnClick_Preset_Ready);
}

// Sets the mode at once, with no fade, unlike SetViewMode. It may run before a preset has arrived:
// the mode is kept, and the button groups are switched when the first preset comes through
// UpdateSelectFleetPresetDeploy. It also calls Exit on the board's deploy mover, which SetViewMode
// leaves alone.
void PresetInfoWindow::Init(ViewMode viewMode) {
    m_viewMode = viewMode;
    UpdateButtons(m_presetInfo);
    if (auto* design = m_design.Get())
        if (auto* mover = design->DeplayUIMover()) mover->Exit({}, false, engine::Ease::Linear);
}

// The new mode is stored before the panel starts to disappear, so GetViewMode already answers with
// it while the old buttons are still on screen.
void PresetInfoWindow::SetViewMode(ViewMode viewMode) {
    m_viewMode = viewMode;
    engine::Ref<PresetInfoWindow> self(this);
    Disappear([self] {
        auto* me = self.Get();
        if (!me) return;
        // Reads the mode and preset held now, not those at the time of the call. If SetViewMode
        // runs again before this callback, both callbacks draw the latest mode.
        me->UpdateButtons(me->m_presetInfo);
        me->Appear({});
    });
}

// A null preset is a valid value and means none is selected; both calls below have a branch for
// it. The pointer is shared with the publisher, not a copy of the preset.
void PresetInfoWindow::UpdateSelectFleetPresetDeploy(std::shared_ptr<Player::PlayerFleetPresetInfo> preset) {
    m_presetInfo = std::move(preset);
    UpdateView();
    UpdateButtons(m_presetInfo);
}

// Changes the icon alone and leaves the stored preset untouched, so the next UpdateView replaces
// this icon with the preset's own. A null formation keeps the current icon.
void PresetInfoWindow::UpdateSelectFleetFormation(const std::shared_ptr<Player::PlayerFormationInfo>& formation) {
    auto* view = m_view.Get();
    if (!view || !formation) return;
    SetSprite(view->m_formationIcon.Get(), Player::PlayerScienceUtil::LoadTechFormationSprite(formation->id).first);
}

// Recomputes the states from scratch on each call, so it can be repeated in any order with
// UpdateView. It must run after a change of either the mode or the preset.
void PresetInfoWindow::UpdateButtons(const std::shared_ptr<Player::PlayerFleetPresetInfo>& preset) {
    auto* view = m_view.Get();
    if (!view) return;
    // Without a preset the buttons listed here are disabled rather than hidden, and Edit is
    // hidden. The return comes before the root switches, so whichever button group was showing
    // stays.
    if (!preset) {
        for (auto* button : {view->m_presetNameButton.Get(), view->m_formationButton.Get(), view->m_btnShipOne.Get(),
                             view->m_btnBattleReadyOne.Get(), view->m_btnShareOne.Get()})
            Enable(button, false);
        Visible(view->m_btnEditOne.Get(), false);
        return;
    }
    const bool normal = m_viewMode == ViewMode::Normal;
    const Player::PlayerFleetPresetInfoDto dto(preset);
    Enable(view->m_presetNameButton.Get(), normal);
    // Formation is the one button here that stays enabled in both modes; renaming and sharing are
    // for normal mode only.
    Enable(view->m_formationButton.Get(), true);
    // Supply is offered while the preset still lacks ships, and battle-ready while it is not yet
    // ready. In edit mode both are off whatever the preset holds.
    Enable(view->m_btnShipOne.Get(), normal && !dto.IsFullShip());
    Enable(view->m_btnBattleReadyOne.Get(), normal && !dto.IsReady(Player::PlayerEmpire::CurrentInfo().get()));
    Enable(view->m_btnShareOne.Get(), normal);
    // Edit sits inside the normal root, but it still needs its own switch: the branch without a
    // preset hides it separately, and this line brings it back.
    Visible(view->m_btnEditOne.Get(), normal);
    for (auto* button : {view->m_btnResetOne.Get(), view->m_btnSaveOne.Get(), view->m_btnCancelOne.Get()}) Visible(button, !normal);
    SetActive(view->m_produceAllRoot, normal);
    SetActive(view->m_normalRoot, normal);
    SetActive(view->m_deployRoot, !normal);
}

// Redraws everything that depends on the preset but not on the mode, so a change of mode alone
// does not need it.
void PresetInfoWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    const auto* empire = Player::PlayerEmpire::CurrentInfo().get();
    // Without empire data the maximum is 0, so an upkeep of 30 reads "30/0" with a red fill.
    const int maximum = empire ? empire->max_energy : 0;
    if (!m_presetInfo) {
        SetText(view->m_presetNameLabel.Get(), "");
        SetText(view->m_shipNumber.Get(), "0");
        SetSprite(view->m_formationIcon.Get(), std::nullopt);
        SetText(view->m_effectNote.Get(), "");
        view->Power(0, maximum);
        return;
    }
    const Player::PlayerFleetPresetInfoDto dto(m_presetInfo);
    // The same upkeep feeds both the ship number and the gauge, so the two cannot disagree.
    const int upkeep = dto.GetUpkeep();
    SetText(view->m_presetNameLabel.Get(), Outside(dto.GetName()));
    SetText(view->m_shipNumber.Get(), HelperNumber::ToCurreny(upkeep, false));
    SetSprite(view->m_formationIcon.Get(), dto.GetSpriteSmall());
    SetText(view->m_effectNote.Get(), dto.GetEffectNote());
    view->Power(upkeep, maximum);
}

// Shared by two buttons, the supply button in the normal group and the separate one below it.
void PresetInfoWindow::OnClick_Produce_All_Ships() {
    const auto preset = m_presetInfo;
    auto* window = m_produceAllWindow.Get();
    if (!preset || !window) return;
    engine::Ref<ProduceAllWindow> ref(window);
    // The popup opens from the callback, not from the click. The lambda keeps its own pointer to
    // the preset, so the popup shows the one the request was made for even if the selection has
    // changed since.
    ProduceAllWindow::Request_CostProduceShip(
        engine::Ref<engine::Behaviour>(this), preset->index,
        [ref, preset] {
            if (auto* w = ref.Get()) {
                w->SetInfo(preset);
                w->Show({}, true);
            }
        },
        {});
}

// The sound plays before the checks, so a click is heard even when there is no preset or popup to
// open.
void PresetInfoWindow::OnClick_Formation() {
    SfxManager::Play(SfxKind::ui_slot_common);
    auto* popup = m_formationEquipPopup.Get();
    if (!m_presetInfo || !popup) return;
    popup->SetInfo(Player::PlayerFormation::Instance().GetInfoOrNullById(m_presetInfo->formation), m_presetInfo);
    popup->Show({}, true);
    // The callback captures the slot's Ref rather than the panel, so it depends on nothing but the
    // slot still existing when the formation is switched.
    engine::Ref<UIEquipSlot> slot = m_equippedSlot;
    popup->onSwitched = [slot] {
        if (auto* s = slot.Get()) {
            s->Switched(kSwitchSec);
            s->PlayFx(true, static_cast<int>(SfxKind::result_deploy_common));
        }
    };
}

void PresetInfoWindow::OnClick_Preset_ChangeName() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* popup = m_fleetPresetRenamePopUp.Get();
    if (!m_presetInfo || !popup) return;
    popup->SetInfo(m_presetInfo->index, m_presetInfo->name);
    popup->Show({}, true);
}

// Goes through the scene instead of calling SetViewMode on this panel, so the panel's own mode
// changes only when Init or SetViewMode is called on it.
void PresetInfoWindow::OnClick_Preset_Edit() {
    if (auto* scene = m_main.Get()) scene->SetViewMode(ViewMode::Edit);
}

void PresetInfoWindow::OnClick_Preset_Reset() {
    if (auto* scene = m_main.Get()) scene->PresetReset();
}

void PresetInfoWindow::OnClick_Preset_Save() {
    SfxManager::Play(SfxKind::button_preset_save);
    if (auto* scene = m_main.Get()) scene->PresetSave();
}

void PresetInfoWindow::OnClick_Preset_Cancel() {
    if (auto* scene = m_main.Get()) scene->CancelEdit();
}

void PresetInfoWindow::OnClick_Preset_Share() {
    if (auto* scene = m_main.Get()) scene->Share();
}

void PresetInfoWindow::OnClick_Preset_Ready() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* scene = m_main.Get()) scene->PresetReady();
}

// Sets m_view and m_equippedSlot only. The scene, board and popup references stay empty here, and
// the handlers that use them check for null first.
engine::GameObject& PresetInfoWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "PresetInfoWindow", parent, kPanelRect);
    root.AddComponent<engine::Image>().SetColor({0.04f, 0.09f, 0.18f, 0.85f});
    auto& view = root.AddComponent<PresetInfoWindowView>();
    view.m_presetTitle = &MakeLabel(scene, "Title", &root, {0, 400, 320, 50});
    auto& name = MakeButton(scene, "BtnPresetName", &root, {0, 335, 300, 60});
    view.m_presetNameButton = &name;
    view.m_presetNameLabel = name.Label();
    view.m_shipTitle = &MakeLabel(scene, "ShipTitle", &root, {0, 270, 320, 40});
    view.m_shipNumber = &MakeLabel(scene, "ShipNumber", &root, {0, 230, 320, 40});
    view.m_formationInfoLabel = &MakeLabel(scene, "FormationInfo", &root, {0, 175, 320, 40});
    auto& formation = MakeButton(scene, "BtnFormation", &root, {0, 100, 110, 110});
    view.m_formationButton = &formation;
    // The formation's icon is the button's face; it carries no caption.
    if (auto* label = formation.Label()) label->gameObject().SetActive(false);
    auto& icon = MakeImage(scene, "FormationIcon", &formation.gameObject(), {0, 0, 90, 90});
    view.m_formationIcon = &icon;
    // The slot component lives on the icon itself; OnClick_Formation plays its switch animation
    // and effect there.
    auto& slot = icon.gameObject().AddComponent<UIEquipSlot>();
    view.m_fleetScaleLabel = &MakeLabel(scene, "FleetScale", &root, {0, 20, 320, 40});
    view.m_effectNote = &MakeLabel(scene, "EffectNote", &root, {0, -40, 320, 70});
    auto& power = MakeRect(scene, "PowerRoot", &root, {0, -130, 320, 100});
    view.m_powerRoot = &power;
    view.m_powerLabel = &MakeLabel(scene, "PowerLabel", &power, {0, 30, 300, 36});
    auto& slider = MakeSlider(scene, "PowerSlider", &power, {0, -5, 280, 20});
    view.m_powerSlider = &slider;
    // If the slider has no fill rectangle, m_powerFill stays empty and Power skips the tint.
    if (auto* fill = slider.fillRect()) view.m_powerFill = fill->gameObject().GetComponent<engine::Image>();
    view.m_powerNumber = &MakeLabel(scene, "PowerNumber", &power, {0, -38, 300, 36});

    auto& normal = MakeRect(scene, "NormalRoot", &root, {0, -290, 320, 160});
    view.m_normalRoot = &normal;
    // Tall enough for a caption that takes two lines at the readable size ("Battle ready").
    view.m_btnShipOne = &MakeButton(scene, "BtnShip", &normal, {-80, 40, 150, 72});
    view.m_btnShareOne = &MakeButton(scene, "BtnShare", &normal, {80, 40, 150, 72});
    view.m_btnBattleReadyOne = &MakeButton(scene, "BtnReady", &normal, {-80, -40, 150, 72});
    view.m_btnEditOne = &MakeButton(scene, "BtnEdit", &normal, {80, -40, 150, 72});
    auto& produce = MakeRect(scene, "ProduceAllRoot", &root, {0, -400, 320, 70});
    view.m_produceAllRoot = &produce;
    view.m_produceAllButton = &MakeButton(scene, "BtnProduceAll", &produce, {0, 0, 300, 64});
    // Covers much of the same area as the normal root, so the two groups must not be active
    // together; UpdateButtons gives them opposite states.
    auto& deploy = MakeRect(scene, "DeployRoot", &root, {0, -320, 320, 200});
    view.m_deployRoot = &deploy;
    view.m_btnResetOne = &MakeButton(scene, "BtnReset", &deploy, {0, 65, 280, 58});
    view.m_btnSaveOne = &MakeButton(scene, "BtnSave", &deploy, {0, 0, 280, 58});
    view.m_btnCancelOne = &MakeButton(scene, "BtnCancel", &deploy, {0, -65, 280, 58});
    // Matches the initial Normal mode, so the edit buttons stay hidden until the first
    // UpdateButtons with a preset.
    deploy.SetActive(false);

    auto& window = root.AddComponent<PresetInfoWindow>();
    window.m_view = &view;
    window.m_equippedSlot = &slot;
    return root;
}

} // namespace Norvik::Fleet
