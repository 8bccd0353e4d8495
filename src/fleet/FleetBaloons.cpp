/*
 * Builds and fills two pop-up panels, one with a fleet's figures and one for a single ship part.
 * The fleet balloon is filled once per Show from the record it is given. The part balloon redraws
 * whenever the part selection in PlayerSelect changes, and compares that part with the selected
 * fleet to decide which button to offer. Its buttons all end in EquipStep, which either writes
 * into the design being made or sends a request for an existing fleet. Its part kind and device
 * number must be set before it is shown.
 */
#include "fleet/FleetBaloons.h"

#include "fleet/FleetInfoWindowWidgets.h"
#include "fleet/ProduceWidgets.h"
#include "fleet/FleetPartEquipUtil.h"
#include "fleet/FleetPartRow.h"

#include "core/HelperNumber.h"
#include "data/ShipTables.h"
#include "island/IslandPanelWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerFleetPart.h"
#include "player/PlayerSelect.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <tuple>

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using Island::widgets::AddHiddenWindow;
using widgets::SetLabel;
using widgets::SetOptionalLabel;
using Player::PlayerSelect;

namespace {

// A title and its number on one line of a balloon.
void StatLine(engine::Scene& scene, engine::GameObject* parent, float y, engine::Ref<engine::Text>& title, engine::Ref<engine::Text>& number) {
    // Both labels are handed back through the caller's references, which are members of the view,
    // so Show and Draw can fill them later. The title lies left of the parent's centre and the
    // number right of it.
    title = &produce::MakeLightLabel(scene, "Title", parent, {-90, y, 220, 44});
    auto& n = produce::MakeLightLabel(scene, "Number", parent, {120, y, 180, 44});
    n.SetSupportRichText(true);
    number = &n;
}

} // namespace

// ---- Fleet balloon ----

void FleetInfoBaloonView::Start() {
    // The ship line is absent from this table because Build already gave it its caption.
    const std::pair<engine::Ref<engine::Text>*, const char*> titles[] = {
        {&m_attackTitle, "info_ship_attack"},   {&m_rangeTitle, "info_ship_range"}, {&m_accuracyTitle, "info_ship_accuracy"},
        {&m_reloadTitle, "info_ship_reload"},   {&m_durabilityTitle, "info_ship_resist"}, {&m_evadeTitle, "info_ship_evade"}};
    for (const auto& [label, term] : titles) SetLabel(*label, Term(term));
}

engine::GameObject& FleetInfoBaloon::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "FleetInfoBaloon", parent, {0, 0, 460, 480});
    root.AddComponent<engine::Image>().SetColor({0.06f, 0.08f, 0.14f, 0.95f});
    auto& view = root.AddComponent<FleetInfoBaloonView>();
    view.m_title = &produce::MakeLightLabel(scene, "Title", &root, {0, 200, 420, 50});
    StatLine(scene, &root, 140, view.m_shipTitle, view.m_shipNumber);
    // The template's own caption of the ship line.
    view.m_shipTitle->SetText(Term("popup_info_ship_own_num"));
    StatLine(scene, &root, 85, view.m_attackTitle, view.m_attackNumber);
    StatLine(scene, &root, 30, view.m_rangeTitle, view.m_rangeNumber);
    StatLine(scene, &root, -25, view.m_accuracyTitle, view.m_accuracyNumber);
    StatLine(scene, &root, -80, view.m_reloadTitle, view.m_reloadNumber);
    StatLine(scene, &root, -135, view.m_durabilityTitle, view.m_durabilityNumber);
    StatLine(scene, &root, -190, view.m_evadeTitle, view.m_evadeNumber);
    AddHiddenWindow<FleetInfoBaloon>(root, view);
    return root;
}

// A null fleet changes nothing: a hidden balloon stays hidden and an open one keeps its figures.
// The object is activated last, after every label has its new text.
void FleetInfoBaloon::Show(const Player::PlayerFleet::InfoPtr& fleetInfo) {
    auto* view = m_view.Get();
    if (!view || !fleetInfo) return;
    Player::PlayerFleetInfoDto dto(fleetInfo);
    SetOptionalLabel(view->m_title, dto.GetName());
    SetLabel(view->m_shipNumber, HelperNumber::ToCurreny(dto.GetShipNumber(), false));
    SetLabel(view->m_attackNumber, HelperNumber::ToCurreny(dto.GetAttack(), false));
    SetLabel(view->m_rangeNumber, engine::text::Format("{0}m", dto.GetRange()));
    SetLabel(view->m_accuracyNumber, engine::text::Format("{0}%", dto.GetAccuracy()));
    SetLabel(view->m_reloadNumber, engine::text::Format("{0}sec", dto.GetReload()));
    SetLabel(view->m_durabilityNumber, HelperNumber::ToCurreny(dto.GetHealth(), false));
    SetLabel(view->m_evadeNumber, HelperNumber::ToCurreny(dto.GetTotalEvade(), false));
    gameObject().SetActive(true);
}

void FleetInfoBaloon::Close() { gameObject().SetActive(false); }

void FleetInfoBaloon::OnPointerClick(const engine::PointerEventData&) { Close(); }

// ---- Part balloon ----

void FleetPartBaloonView::Start() {
    SetLabel(m_attackTitle, Term("info_ship_attack"));
    SetLabel(m_rangeTitle, Term("info_ship_range"));
    SetLabel(m_accurcyTitle, Term("info_ship_accuracy"));
    SetLabel(m_reloadTitle, Term("info_ship_reload"));
    if (auto* b = m_btnEpquip.Get()) b->SetLabel(Term("button_equip"));
    if (auto* b = m_btnChange.Get()) b->SetLabel(Term("button_switch"));
    if (auto* b = m_btnUnEpquip.Get()) b->SetLabel(Term("button_unequip"));
}

engine::GameObject& FleetPartBaloon::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "FleetPartBaloon", parent, {0, 0, 480, 520});
    auto& frame = MakeRect(scene, "Frame", &root, {0, 0, 480, 520});
    frame.AddComponent<engine::Image>().SetColor({0.06f, 0.08f, 0.14f, 0.95f});
    auto& view = root.AddComponent<FleetPartBaloonView>();
    auto& header = MakeRect(scene, "Header", &root, {0, 215, 460, 60});
    view.m_headerRoot = &header;
    view.m_title = &produce::MakeLightLabel(scene, "Title", &header, {0, 0, 440, 50});
    auto& body = MakeRect(scene, "Body", &root, {0, 60, 460, 240});
    view.m_bodyRoot = &body;
    // Each stat line has a root of its own, so Draw can hide the four lines without hiding the
    // body.
    const std::tuple<engine::Ref<engine::GameObject>*, engine::Ref<engine::Text>*, engine::Ref<engine::Text>*> lines[] = {
        {&view.m_attackRoot, &view.m_attackTitle, &view.m_attackNumber}, {&view.m_rangeRoot, &view.m_rangeTitle, &view.m_rangeNumber},
        {&view.m_accurcyRoot, &view.m_accurcyTitle, &view.m_accurcyNumber}, {&view.m_reloadRoot, &view.m_reloadTitle, &view.m_reloadNumber}};
    for (int i = 0; i < 4; ++i) {
        const auto& [lineRoot, title, number] = lines[i];
        // The lines step down by 58 from 90, which puts them at 90, 32, -26 and -84 within the
        // body.
        auto& line = MakeRect(scene, "Line", &body, {0, 90.0f - 58.0f * static_cast<float>(i), 440, 50});
        *lineRoot = &line;
        StatLine(scene, &line, 0, *title, *number);
    }
    auto& note = MakeRect(scene, "Note", &root, {0, -110, 440, 120});
    view.m_noteRoot = &note;
    view.m_note = &produce::MakeLightLabel(scene, "NoteText", &note, {0, 0, 440, 120});
    auto& bottom = MakeRect(scene, "Bottom", &root, {0, -210, 460, 80});
    view.m_bottomRoot = &bottom;
    // All three buttons take the same place, which works because Draw shows at most one of them.
    view.m_btnEpquip = &MakeButton(scene, "BtnEquip", &bottom, {0, 0, 220, 70});
    view.m_btnChange = &MakeButton(scene, "BtnChange", &bottom, {0, 0, 220, 70});
    view.m_btnUnEpquip = &MakeButton(scene, "BtnUnEquip", &bottom, {0, 0, 220, 70});
    auto& balloon = root.AddComponent<FleetPartBaloon>();
    balloon.m_view = &view;
    balloon.m_frame = &frame;
    root.SetActive(false);
    return root;
}

void FleetPartBaloon::Start() {
    engine::Ref<FleetPartBaloon> self(this);
    m_partSubscribe = PlayerSelect::Instance().FleetPart.Subscribe([self](const std::shared_ptr<Player::PlayerFleetPartInfo>& part) {
        // An emptied selection is ignored, so the balloon goes on showing the last part instead of
        // turning blank.
        if (auto* me = self.Get(); me && part) me->UpdateSelectFleetPart(part);
    });
    auto* view = m_view.Get();
    if (!view) return;
    OnClick(view->m_btnEpquip.Get(), *this, [this] { OnClick_Equip(); });
    OnClick(view->m_btnChange.Get(), *this, [this] { OnClick_Change(); });
    OnClick(view->m_btnUnEpquip.Get(), *this, [this] { OnClick_UnEquip(); });
}

bool FleetPartBaloon::IsShow() const { return gameObject().activeSelf(); }

// Opens on the part that the given fleet has in the slot now, or on the empty state when there is
// no fleet. m_partKind and m_deviceNumber are read here, not set. A callback left from an earlier
// showing is replaced without being run.
void FleetPartBaloon::Show(FleetViewMode viewMode, Player::PlayerFleet::InfoPtr fleetInfo, std::function<void()> callbackClose) {
    m_viewMode = viewMode;
    m_fleetInfoCur = std::move(fleetInfo);
    gameObject().SetActive(true);
    // Only devices have numbered slots; the other kinds use slot 0.
    const int number = m_partKind == FleetPartKind::Device ? m_deviceNumber : 0;
    Draw(m_fleetInfoCur ? Player::PlayerFleetInfoPartDto(m_fleetInfoCur).GetId(m_partKind, number) : 0);
    m_onClosed = std::move(callbackClose);
}

void FleetPartBaloon::Close(bool skipOnClosed) {
    // A second Close does nothing, so the callback runs at most once per showing.
    if (!IsShow()) return;
    gameObject().SetActive(false);
    if (skipOnClosed) return;
    // The member is emptied before the call, so a callback that shows the balloon again can leave
    // a new callback there without losing it.
    if (auto callback = std::exchange(m_onClosed, nullptr)) callback();
}

void FleetPartBaloon::OnPointerClick(const engine::PointerEventData&) { Close(false); }

void FleetPartBaloon::UpdateSelectFleetPart(const std::shared_ptr<Player::PlayerFleetPartInfo>& part) { Draw(part ? part->id : 0); }

// Redraws everything for one part id, where 0 stands for no part. The text and figures come from
// the part's table row, but the state of the slot comes from the fleet in PlayerSelect, not from
// m_fleetInfoCur, so it follows changes made to the selected design.
void FleetPartBaloon::Draw(int partId) {
    auto* view = m_view.Get();
    if (!view) return;
    const auto row = partId > 0 ? FleetPartRow::Find(m_partKind, partId) : std::nullopt;
    const auto selected = PlayerSelect::Instance().Fleet.Value();
    Player::PlayerFleetInfoPartDto slots(selected);
    const bool weapon = m_partKind == FleetPartKind::Weapon;
    const bool device = m_partKind == FleetPartKind::Device;
    // The stat lines serve weapons, the note the other kinds.
    for (const auto* line : {&view->m_attackRoot, &view->m_rangeRoot, &view->m_accurcyRoot, &view->m_reloadRoot}) widgets::SetActive(*line, weapon);
    widgets::SetActive(view->m_noteRoot, !weapon);
    if (weapon) {
        const auto* info = row ? row->weapon : nullptr;
        // Without a weapon row the figures are set to zero, so those of the previous weapon do not
        // linger.
        SetLabel(view->m_attackNumber, HelperNumber::ToCurreny(info ? WeaponDataTableDto(*info).GetAttack() : 0, false));
        SetLabel(view->m_rangeNumber, engine::text::Format("{0}M", info ? info->range : 0));
        SetLabel(view->m_accurcyNumber, engine::text::Format("{0}%", info ? info->acc : 0));
        SetLabel(view->m_reloadNumber, engine::text::Format("{0}sec", info ? info->time : 0));
    }
    bool equip = false, change = false, unequip = false;
    // No id, or one without a row: a device slot says so in title and note, the other kinds go
    // blank. The note lies outside the body, so it can stay visible while the body is hidden.
    if (!row) {
        SetOptionalLabel(view->m_title, device ? Term("info_none") : std::string());
        SetOptionalLabel(view->m_note, device ? Term("info_noinfo") : std::string());
        widgets::SetActive(view->m_bodyRoot, false);
        widgets::SetActive(view->m_bottomRoot, false);
    } else {
        SetOptionalLabel(view->m_title, row->name);
        if (!weapon) SetOptionalLabel(view->m_note, row->desc);
        widgets::SetActive(view->m_bodyRoot, true);
        const auto* fleet = selected.get();
        const bool inMainSlot = fleet && (partId == fleet->weapon1 || partId == fleet->armor || partId == fleet->engine);
        if (device) {
            widgets::SetActive(view->m_bottomRoot, true);
            // With device 31 in this slot, looking at 31 offers unequip and looking at 40 offers
            // change; with the slot empty, 40 offers equip.
            if (slots.IsEquipped(partId, m_deviceNumber)) unequip = true;
            else if (slots.IsEquipped(FleetPartKind::Device, m_deviceNumber)) change = true;
            else equip = true;
        } else {
            // These slots can be refilled but not emptied. The part already fitted therefore gets
            // no button, and another one gets change or equip depending on whether the slot is
            // filled.
            widgets::SetActive(view->m_bottomRoot, !inMainSlot);
            const bool filled = slots.IsEquipped(m_partKind, 0);
            change = !inMainSlot && filled;
            equip = !inMainSlot && !filled;
        }
    }
    const std::pair<const engine::Ref<UIButtonOne>*, bool> buttons[] = {{&view->m_btnEpquip, equip}, {&view->m_btnChange, change}, {&view->m_btnUnEpquip, unequip}};
    for (const auto& [button, shown] : buttons) {
        if (auto* b = button->Get()) {
            b->SetIsVisible(shown);
            // A redraw during a running request leaves the buttons unpressable; EquipStep also
            // refuses a second request by itself.
            b->SetInteractableButton(!m_requestPending);
        }
    }
}

// Takes the part from the selection, not from what was last drawn, and does nothing when none is
// selected.
void FleetPartBaloon::OnClick_Equip() {
    const auto part = PlayerSelect::Instance().FleetPart.Value();
    if (part) EquipStep(part->id);
}

// Fitting a part replaces whatever the slot holds, so a change is the same step as an equip.
void FleetPartBaloon::OnClick_Change() { OnClick_Equip(); }

void FleetPartBaloon::OnClick_UnEquip() {
    // Part id 0 empties the slot, which only devices allow.
    if (m_partKind == FleetPartKind::Device) EquipStep(0);
}

// Puts a part into the current slot, or empties it with id 0. In Make the design is changed at
// once; in Manage a request is sent and the balloon closes only when it succeeds.
void FleetPartBaloon::EquipStep(int partId) {
    const int kind = static_cast<int>(m_partKind);
    if (kind < 1 || kind > 4) return;
    const int number = m_partKind == FleetPartKind::Device ? m_deviceNumber : 0;
    if (m_viewMode == FleetViewMode::Make) {
        // Written down only; the balloon stays open on the changed design.
        FleetPartEquipUtil::WriteIntoSelected(partId, m_partKind, number);
        return;
    }
    const auto fleet = PlayerSelect::Instance().Fleet.Value();
    // The pending flag lets one request run at a time, so a second press before the answer has no
    // effect.
    if (m_viewMode != FleetViewMode::Manage || !fleet || m_requestPending) return;
    m_requestPending = true;
    engine::Ref<FleetPartBaloon> self(this);
    auto done = [self](bool succeeded) {
        auto* me = self.Get();
        if (!me) return;
        // The flag falls before Close, because the close callback may show the balloon again and
        // Draw would then still find the buttons blocked.
        me->m_requestPending = false;
        // After a failure the balloon stays open, so the player can press again.
        if (succeeded) me->Close(false);
    };
    FleetPartEquipUtil::Request(*this, fleet->uid, partId, m_partKind, number, [done] { done(true); }, [done] { done(false); });
}

} // namespace Norvik::Fleet
