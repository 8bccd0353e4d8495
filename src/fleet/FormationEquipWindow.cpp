/*
 * Fills a row of formation cells, tracks the picked one and sends the preset with that formation
 * to the server. `SetInfo` has to come before `Show`, because `Show` looks for the current
 * formation's cell among those `UpdateOnes` has laid out. A tap travels from the cell to
 * `SetSelectedOne`, which stores the pick and refreshes the texts and the switch button.
 * `OnClick_Switch` posts a copy of the preset, and the window closes on either answer. After a
 * success the selected preset is replaced and `onSwitched` runs once the close is done.
 */
#include "fleet/FormationEquipWindow.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "core/SoundPlayers.h"
#include "data/ShipFormationTable.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionFleetPreset.h"
#include "player/PlayerSelect.h"
#include "ui/ListCells.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using Popups::widgets::MakeWindowFrame;
using namespace widgets;
using Player::PlayerSelect;

namespace {
constexpr float kCellWidth = 150;
} // namespace

// ---- Cell ----

void FormationEquipOneView::Start() { SetText(m_assignLabel.Get(), Term("info_equipped")); }

void FormationEquipOne::Start() {
    OnClick(WidgetOf(m_view.Get(), &FormationEquipOneView::m_button), *this, [this] { OnClick_Selected(); });
}

void FormationEquipOne::SetInfo(InfoPtr info) {
    BaseOneInfo::SetInfo(std::move(info));
    // `info` has been moved into the base by now, so the redraw reads the record back through
    // `Info()`.
    UpdateInfo(Info());
}

void FormationEquipOne::UpdateInfo(const InfoPtr& info) {
    auto* view = m_view.Get();
    if (!view || !info) return;
    auto* icon = view->m_icon.Get();
    SetSprite(icon, Player::PlayerFormationInfoDto(info).GetSpriteSmall());
    // Comes after the sprite is set, as the native size is taken from it; a disabled image keeps
    // its size.
    if (icon && icon->enabled()) icon->SetNativeSize();
}

void FormationEquipOne::SetSelected(bool value, bool ani) {
    BaseOneInfo::SetSelected(value, ani);
    if (auto* view = m_view.Get()) SetActive(view->m_selected, value);
}

void FormationEquipOne::SetIsAssign(bool value) {
    if (auto* view = m_view.Get()) SetActive(view->m_assignRoot, value);
}

// The badge object's own active flag is the state; there is no separate bool to keep in step with
// it.
bool FormationEquipOne::IsAssign() const {
    auto* view = m_view.Get();
    auto* root = view ? view->m_assignRoot.Get() : nullptr;
    return root && root->activeSelf();
}

void FormationEquipOne::OnClick_Selected() {
    SfxManager::Play(SfxKind::ui_slot_common);
    // `UpdateOnes` sets `m_window`; a cell built on its own plays the sound and selects nothing.
    if (auto* window = m_window.Get()) window->SetSelectedOne(this);
}

engine::GameObject& FormationEquipOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, "FormationEquipOne", parent, {0, 0, 140, 140});
    auto& view = go.AddComponent<FormationEquipOneView>();
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_icon = &MakeImage(scene, "Icon", &go, {0, 10, 100, 100});
    auto& assign = MakeRect(scene, "Assign", &go, {0, -50, 136, 40});
    view.m_assignRoot = &assign;
    // Light on the cell's dark ground.
    view.m_assignLabel = &MakeLabel(scene, "Label", &assign, {0, 0, 136, 40});
    view.m_assignLabel->SetColor(engine::Color::White());
    assign.SetActive(false);
    auto& selected = MakeRect(scene, "Selected", &go, {0, 0, 140, 140});
    selected.AddComponent<engine::Image>().SetColor({1, 0.85f, 0.3f, 0.35f});
    selected.SetActive(false);
    view.m_selected = &selected;
    auto& one = go.AddComponent<FormationEquipOne>();
    one.m_view = &view;
    return go;
}

// ---- Popup ----

void FormationEquipWindowView::Start() {
    SetText(m_effectTitle.Get(), Term("info_preset_formationeffect"));
    if (auto* button = m_btnSwitchOne.Get()) button->SetLabel(Term("button_deploy"));
}

void FormationEquipWindow::Start() {
    BaseWindow::Start();
    auto* view = m_view.Get();
    if (!view) return;
    engine::Ref<FormationEquipWindow> self(this);
    OnClick(view->m_btnSwitchOne.Get(), *this, [self] {
        if (auto* me = self.Get()) me->OnClick_Switch();
    });
    OnClick(view->m_btnClose.Get(), *this, [self] {
        if (auto* me = self.Get()) me->Close({}, true);
    });
}

void FormationEquipWindow::SetInfo(FormationPtr formation, PresetPtr preset) {
    m_formationInfoCur = std::move(formation);
    m_fleetPresetInfo = std::move(preset);
    UpdateView();
    UpdateButtons();
    UpdateOnes();
}

std::vector<FormationEquipOne*> FormationEquipWindow::GetOneArray(bool includeInactive) const {
    return ListCells<FormationEquipOne>(m_scrollRect.Get(), includeInactive);
}

// Lays the unlocked formations out from left to right, reusing the cells the scroll already has,
// hidden ones included, and instantiating a new one where they run out.
void FormationEquipWindow::UpdateOnes() {
    auto ones = GetOneArray(true);
    auto list = Player::PlayerFormation::Instance().GetUnlockedRxInfoList();
    if (m_formationInfoCur) {
        const auto id = m_formationInfoCur->id;
        const auto at = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->Value() && e->Value()->id == id; });
        // Moves the current formation to the front and keeps the order of the rest: {A, B, C} with
        // C current becomes {C, A, B}.
        if (at != list.end() && at != list.begin()) std::rotate(list.begin(), at, at + 1);
    }
    auto* scroll = m_scrollRect.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        FormationEquipOne* one = i < ones.size() ? ones[i] : nullptr;
        if (!one && content) {
            auto* go = engine::AssetSystem::Get().Instantiate(FormationEquipOne::kPrefabAddress, &content->gameObject());
            one = go ? go->GetComponent<FormationEquipOne>() : nullptr;
        }
        // A place for which no cell could be had is skipped; the others are still filled.
        if (!one) continue;
        one->m_window = this;
        // The anchored x runs -300, -150, 0, 150 for the first four cells.
        if (auto* rect = one->gameObject().rectTransform())
            rect->SetAnchoredPosition({-300 + kCellWidth * static_cast<float>(i), 0});
        const auto record = list[i]->Value();
        one->SetIsAssign(m_formationInfoCur && record && record->id == m_formationInfoCur->id);
        one->SetInfo(record);
        one->Show(false);
    }
}

FormationEquipOne* FormationEquipWindow::FindOne(std::int64_t formationId) const {
    for (auto* one : GetOneArray(false))
        if (one->IsEqualId(formationId)) return one;
    return nullptr;
}

void FormationEquipWindow::Show(Action completed, bool ani) {
    (void)completed;
    (void)ani;
    // Drops a callback an earlier close may have left waiting, so that a plain close of this
    // opening cannot run it.
    m_selectedOnClicked = {};
    engine::Ref<FormationEquipWindow> self(this);
    BaseWindow::Show(
        [self] {
            // Runs from the base window's show callback. The current cell is framed without
            // setting `m_formationInfoNext`, so the switch button stays hidden until a tap picks
            // another formation. With no such cell the row scrolls back to its start.
            auto* me = self.Get();
            if (!me) return;
            auto* one = me->FindOne(me->m_formationInfoCur ? me->m_formationInfoCur->id : 0);
            if (one) {
                me->m_selectedOne = one;
                one->SetSelected(true, false);
                me->SnapTo(one->gameObject().rectTransform());
            } else if (auto* scroll = me->m_scrollRect.Get()) {
                scroll->SetHorizontalNormalizedPosition(0);
            }
        },
        true);
}

void FormationEquipWindow::Close(Action completed, bool ani) {
    (void)ani;
    // Dropped before the base window closes, so a reopening starts without a leftover pick. The
    // caller's `completed` also runs ahead of the base close.
    m_formationInfoCur = nullptr;
    m_formationInfoNext = nullptr;
    if (auto* one = m_selectedOne.Get()) one->SetSelected(false, false);
    m_selectedOne = nullptr;
    if (completed) completed();
    engine::Ref<FormationEquipWindow> self(this);
    BaseWindow::Close(
        [self] {
            auto* me = self.Get();
            if (!me) return;
            me->RestoreEquippedSlot();
            // Moved out and cleared before the call, so it runs once and the callback may open
            // this window again.
            auto then = std::move(me->m_selectedOnClicked);
            me->m_selectedOnClicked = {};
            if (then) then();
        },
        true);
}

engine::RectTransform* FormationEquipWindow::GetEquipSlotPostion() { return m_equippedSlot.Get(); }

void FormationEquipWindow::SetSelectedOne(FormationEquipOne* one) {
    if (!one) return;
    // The frame is taken off the previous cell unless that is the one tapped again.
    if (auto* previous = m_selectedOne.Get(); previous && previous != one) previous->SetSelected(false, false);
    one->SetSelected(true, false);
    m_selectedOne = one;
    // The current formation can be picked as well; `UpdateButtons` then hides the switch because
    // both ids match.
    m_formationInfoNext = one->Info();
    UpdateView();
    UpdateButtons();
}

void FormationEquipWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    // The pick wins over the current formation, so the texts preview a switch before it is sent.
    // With neither, a placeholder name and text are shown.
    const auto& shown = m_formationInfoNext ? m_formationInfoNext : m_formationInfoCur;
    SetActive(view->m_effectRoot, true);
    if (!shown) {
        SetText(view->m_presetName.Get(), GetNoTitle());
        SetText(view->m_effectDesc.Get(), GetNoDesc());
        return;
    }
    const ShipFormationTableDto row(shown->id);
    SetText(view->m_presetName.Get(), row.GetName());
    SetText(view->m_effectDesc.Get(), row.GetNote());
}

void FormationEquipWindow::UpdateButtons() {
    auto* view = m_view.Get();
    auto* button = view ? view->m_btnSwitchOne.Get() : nullptr;
    if (!button) return;
    // With current id 3, a pick of 5 shows the button; a pick of 3, or no pick, hides it.
    button->SetIsVisible(m_formationInfoNext && m_formationInfoCur && m_formationInfoNext->id != m_formationInfoCur->id);
}

void FormationEquipWindow::OnClick_Switch() {
    SfxManager::Play(SfxKind::result_deploy_common);
    // The preset the screen shows now: in edit mode its unsaved positions go with the new formation.
    const auto preset = PlayerSelect::Instance().FleetPresetDeploy.Value() ? PlayerSelect::Instance().FleetPresetDeploy.Value() : m_fleetPresetInfo;
    // A second tap while a request is under way ends here, so one switch is sent at a time.
    if (!preset || !m_formationInfoNext || m_requesting) return;
    engine::Ref<FormationEquipWindow> self(this);
    RequestFleetPresetUpdate(preset->index, m_formationInfoNext->id, *preset, [self](bool ok) {
        auto* me = self.Get();
        if (!me) return;
        // Set before `Close`, whose callback runs it once the window is shut. After a failed
        // request it stays empty, so the window closes without `onSwitched`.
        if (ok) me->m_selectedOnClicked = me->onSwitched;
        me->Close({}, true);
    });
}

void FormationEquipWindow::RequestFleetPresetUpdate(int slot, int formationId, const Player::PlayerFleetPresetInfo& preset,
                                                    std::function<void(bool)> callback) {
    m_requesting = true;
    // Slot and formation are written into a copy, so the preset on the screen keeps its old
    // formation until the answer is in.
    auto sent = preset.DeepCopy();
    sent.index = slot;
    sent.formation = formationId;
    engine::Ref<FormationEquipWindow> self(this);
    std::make_shared<Network::HttpAction_FleetPreset_Update>(engine::Ref<engine::Behaviour>(this), sent)
        ->OnCompleted(
            [self, slot, callback](const Network::HttpResponse&) {
                if (auto* me = self.Get()) me->m_requesting = false;
                // The store's record becomes the selected preset; the forced notify reaches
                // subscribers such as the design board even if it is the same object as before.
                if (auto stored = Player::PlayerFleetPreset::Instance().GetInfoOrNull(slot))
                    PlayerSelect::Instance().FleetPresetDeploy.SetValueAndForceNotify(stored);
                if (callback) callback(true);
            },
            [self, callback](Network::HttpStatusCode status) {
                // The flag is released on both answers; left set, it would block later switches.
                if (auto* me = self.Get()) me->m_requesting = false;
                ToastStatus(status);
                if (callback) callback(false);
            })
        ->RequestAsync();
}

engine::GameObject& FormationEquipWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Builds the popup's objects and fills the refs the methods read.
    const auto [root, panel] = MakeWindowFrame(scene, "FormationEquipWindow", parent, {0, 0, 900, 620});
    auto& view = root->AddComponent<FormationEquipWindowView>();
    view.m_presetName = &MakeLabel(scene, "Title", panel, {0, 260, 700, 60});
    auto& scroll = MakeScroll(scene, "Scroll", panel, {0, 90, 820, 200});
    scroll.horizontal = true;
    scroll.vertical = false;
    auto& effect = MakeRect(scene, "EffectRoot", panel, {0, -120, 820, 160});
    view.m_effectRoot = &effect;
    view.m_effectTitle = &MakeLabel(scene, "EffectTitle", &effect, {0, 50, 800, 44});
    view.m_effectDesc = &MakeLabel(scene, "EffectDesc", &effect, {0, -20, 800, 90});
    view.m_btnSwitchOne = &MakeButton(scene, "BtnSwitch", panel, {0, -250, 260, 80});
    view.m_btnClose = &MakeButton(scene, "BtnClose", panel, {410, 270, 70, 70}, UIButtonOne::Kind::Close);
    auto& slot = MakeRect(scene, "EquippedSlot", panel, {-330, 260, 100, 100});
    auto& window = root->AddComponent<FormationEquipWindow>();
    window.m_view = &view;
    window.m_scrollRect = &scroll;
    window.m_equippedSlot = slot.rectTransform();
    return *root;
}

} // namespace Norvik::Fleet
