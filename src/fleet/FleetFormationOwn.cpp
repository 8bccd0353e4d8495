/*
 * Builds a column of formation cells and keeps taps, the shared selection and the highlights in
 * step. Start creates and binds the cells from the formation store, then picks a default if
 * nothing is selected. A tap does not highlight the cell directly: the list writes the cell and
 * its record to PlayerSelect, and the cells, which subscribe to that value, set or clear their own
 * mark. Show takes a second route, marking cells straight from the preset without changing
 * PlayerSelect.
 */
#include "fleet/FleetFormationOwn.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "lobby/LobbyWidgets.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"
#include "ui/ListCells.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using namespace widgets;
using Player::PlayerSelect;

namespace {
// The step from one cell centre to the next. Cells are built 120 high, so 10 is left between
// neighbours.
constexpr float kCellHeight = 130;
// The first cell's centre, from the list content's centre: the cells run down from its top edge.
constexpr float kFirstCellY = 310;
} // namespace

// ---- Cell ----

void FleetFormationOwnOne::Start() {
    engine::Ref<FleetFormationOwnOne> self(this);
    PlayerSelect::Instance().FleetFormationOwnOne.Subscribe([self](const engine::Ref<FleetFormationOwnOne>& cell) {
        if (auto* me = self.Get()) me->UpdateFleetFormationOne(cell.Get());
    }).AddTo(*this);
}

void FleetFormationOwnOne::SetRxInfo(RxInfoPtr record) {
    m_rxInfo = std::move(record);
    // Binding resets the state, so a caller that wants Develop has to set it after this method, as
    // the list's Start does.
    SetState(StateKind::Normal);
    // The old subscription is dropped before the new one is made; otherwise a rebound cell would
    // still redraw for its former record. A null record leaves the cell unbound.
    m_rxSubscribe = {};
    if (!m_rxInfo) return;
    engine::Ref<FleetFormationOwnOne> self(this);
    m_rxSubscribe = m_rxInfo->Subscribe([self](const InfoPtr& info) {
        if (auto* me = self.Get()) me->UpdateFleetFormation(info);
    });
}

// Does not return null, so callers read fields without a check. The fallback is a fresh object on
// each call, and changes to it are not kept.
FleetFormationOwnOne::InfoPtr FleetFormationOwnOne::Info() const {
    const auto info = m_rxInfo ? m_rxInfo->Value() : nullptr;
    return info ? info : std::make_shared<Player::PlayerFormationInfo>();
}

void FleetFormationOwnOne::UpdateFleetFormation(const InfoPtr& record) {
    auto* view = m_view.Get();
    if (!view || !record) return;
    SetSprite(view->m_formationImage.Get(), Player::PlayerScienceUtil::LoadTechFormationSprite(record->id).first);
}

void FleetFormationOwnOne::UpdateFleetFormationOne(FleetFormationOwnOne* cell) {
    if (cell == this) SetIsSelected(true);
    else if (m_isSelected) SetIsSelected(false);
}

void FleetFormationOwnOne::SetState(StateKind state) {
    m_stateKind = state;
    if (auto* view = m_view.Get()) {
        SetActive(view->m_normalRoot, state == StateKind::Normal);
        SetActive(view->m_developRoot, state == StateKind::Develop);
    }
}

void FleetFormationOwnOne::SetIsSelected(bool value) {
    m_isSelected = value;
    if (auto* view = m_view.Get()) SetActive(view->m_selected, value);
}

engine::Button* FleetFormationOwnOne::ClickButton() const { return widgets::WidgetOf(m_view.Get(), &FleetFormationOwnOneView::m_button); }

void FleetFormationOwnOne::SetParent(engine::Transform* parent) {
    auto& t = gameObject().transform();
    // The world position is not preserved on reparenting; the scale and position set next are
    // relative to the new parent.
    t.SetParent(parent, false);
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({0, 0, 0});
}

void FleetFormationOwnOne::Show() { gameObject().SetActive(true); }
void FleetFormationOwnOne::Close() { gameObject().SetActive(false); }

engine::GameObject& FleetFormationOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, "FleetFormationOwnOne", parent, {0, 0, 300, 120});
    auto& view = go.AddComponent<FleetFormationOwnOneView>();
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_button = &go.AddComponent<engine::Button>();
    auto& normal = MakeRect(scene, "Normal", &go, {0, 0, 300, 120});
    view.m_normalRoot = &normal;
    view.m_formationImage = &MakeImage(scene, "Formation", &normal, {0, 0, 100, 100});
    auto& develop = MakeRect(scene, "Develop", &go, {0, 0, 300, 120});
    develop.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    // The overlay starts hidden to match the initial state, Normal. SetState later swaps the two
    // roots.
    develop.SetActive(false);
    view.m_developRoot = &develop;
    auto& selected = MakeRect(scene, "Selected", &go, {0, 0, 300, 120});
    selected.AddComponent<engine::Image>().SetColor({1, 0.85f, 0.3f, 0.35f});
    selected.SetActive(false);
    view.m_selected = &selected;
    go.AddComponent<FleetFormationOwnOne>().m_view = &view;
    return go;
}

// ---- List ----

void FleetFormationOwn::Start() {
    BaseWindow::Start();
    auto* scroll = m_scrollView.Get();
    auto* content = scroll ? scroll->content() : nullptr;
    auto& store = Player::PlayerFormation::Instance();
    engine::Ref<FleetFormationOwn> self(this);
    // Without scroll content the loop does not run, and First then finds no cell to select.
    for (int i = 0; content && i < store.Count(); ++i) {
        auto record = store.GetRxInfoByIndex(i);
        auto* go = engine::AssetSystem::Get().Instantiate(FleetFormationOwnOne::kPrefabAddress, &content->gameObject());
        auto* cell = go ? go->GetComponent<FleetFormationOwnOne>() : nullptr;
        if (!cell || !record) continue;
        // Placement follows the store index: index 0 sits at 310, index 2 at 310 - 260 = 50.
        // Hidden cells count too.
        if (auto* rect = go->rectTransform()) rect->SetAnchoredPosition({0, kFirstCellY - kCellHeight * static_cast<float>(i)});
        cell->SetRxInfo(record);
        const bool unlocked = record->Value() && record->Value()->unlocked;
        // Must come after SetRxInfo, which puts the cell back to Normal.
        cell->SetDevelop(!unlocked);
        // The handler holds Refs to both the list and the cell. A null result from either ends the
        // tap without effect.
        engine::Ref<FleetFormationOwnOne> one(cell);
        OnClick(cell->ClickButton(), *cell, [self, one] {
            if (auto* me = self.Get()) me->OnClick_Select_FormationOwnOne(one.Get());
        });
        // Locked cells are only deactivated, so GetOneArray(true) still returns them while First
        // passes them over.
        if (unlocked) cell->Show();
        else cell->Close();
    }
    auto& select = PlayerSelect::Instance();
    // An existing selection is kept. The default applies only when the shared Ref yields no cell.
    if (!select.FleetFormationOwnOne.Value().Get())
        if (auto* first = First()) {
            select.FleetFormationOwnOne.SetValue(engine::Ref<FleetFormationOwnOne>(first));
            select.FleetFormation.SetValueAndForceNotify(first->Info());
        }
}

std::vector<FleetFormationOwnOne*> FleetFormationOwn::GetOneArray(bool includeInactive) const {
    return ListCells<FleetFormationOwnOne>(m_scrollView.Get(), includeInactive);
}

FleetFormationOwnOne* FleetFormationOwn::First() const {
    const auto shown = GetOneArray(false);
    return shown.empty() ? nullptr : shown.front();
}

void FleetFormationOwn::Show(Action completed, bool ani) {
    const auto preset = PlayerSelect::Instance().FleetPreset.Value();
    const int formation = preset ? preset->formation : 0;
    // Covers inactive cells too, so no old mark survives. Without a preset the id is 0, the first
    // test fails and every cell is cleared.
    for (auto* one : GetOneArray(true)) one->SetIsSelected(formation > 0 && one->Info()->id == formation);
    BaseWindow::Show(std::move(completed), ani);
}

void FleetFormationOwn::Close(Action completed, bool ani) { BaseWindow::Close(std::move(completed), ani); }

void FleetFormationOwn::OnClick_Select_FormationOwnOne(FleetFormationOwnOne* cell) {
    if (!cell) return;
    if (cell->Develop()) {
        if (auto* dialog = Confirm()) {
            dialog->SetViewMode(ViewMode::ConfirmNote);
            dialog->SetNote(Term("popup_formation_underdevelop"));
            // Clears any action set on the dialog earlier, which would otherwise run when this
            // notice is confirmed.
            dialog->onOkAfterClosed = {};
            dialog->Show(BoxButton::OK);
        }
        return;
    }
    auto& select = PlayerSelect::Instance();
    select.FleetFormationOwnOne.SetValue(engine::Ref<FleetFormationOwnOne>(cell));
    // Forced, so a second tap on the same cell is announced again and listeners such as the
    // formation balloon refill.
    select.FleetFormation.SetValueAndForceNotify(cell->Info());
}

engine::GameObject& FleetFormationOwn::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "FleetFormationOwn", parent, {0, 0, 340, 760});
    root.AddComponent<engine::Image>().SetColor({0.04f, 0.09f, 0.18f, 0.85f});
    auto& scroll = MakeScroll(scene, "Scroll", &root, {0, 0, 320, 740});
    auto& window = root.AddComponent<FleetFormationOwn>();
    window.m_scrollView = &scroll;
    return root;
}

} // namespace Norvik::Fleet
