/*
 * Drives one balloon from two shared values in PlayerSelect: FleetPreset decides which formation
 * Show opens with and whether the change button is visible, while an announcement of
 * FleetFormation replaces the content. Both paths end in SetInfo, which writes the labels. The
 * change button sends an edited copy of the preset to the server, and the stored preset is
 * announced again once the request completes.
 */
#include "fleet/FleetFormationInfoBaloon.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "data/ShipFormationTable.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionFleetPreset.h"
#include "player/PlayerSelect.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

using namespace Lobby::widgets;
using namespace widgets;
using Player::PlayerSelect;

void FleetFormationInfoBaloonView::Start() {
    if (auto* button = m_changeButton.Get()) button->SetLabel(Term("button_switch"));
}

void FleetFormationInfoBaloon::Start() {
    engine::Ref<FleetFormationInfoBaloon> self(this);
    PlayerSelect::Instance().FleetFormation.Subscribe([self](const Player::PlayerFormation::InfoPtr& record) {
        if (auto* me = self.Get()) me->UpdateFleetFormation(record);
    }).AddTo(*this);
    if (auto* view = m_view.Get())
        OnClick(view->m_changeButton.Get(), *this, [self] {
            if (auto* me = self.Get()) me->OnClick_Change_Formation();
        });
}

void FleetFormationInfoBaloon::Show(std::function<void()> onClosed) {
    m_onClosed = std::move(onClosed);
    const auto preset = PlayerSelect::Instance().FleetPreset.Value();
    // Without a preset the lookup uses id 0. If a lookup yields null, SetInfo returns early and
    // the previous texts stay.
    SetInfo(ShipFormationTable::Instance().GetInfoById(preset ? preset->formation : 0));
    gameObject().SetActive(true);
}

void FleetFormationInfoBaloon::UpdateFleetFormation(const Player::PlayerFormation::InfoPtr& record) {
    if (record) SetInfo(ShipFormationTable::Instance().GetInfoById(record->id));
}

void FleetFormationInfoBaloon::SetInfo(const FormationInfo* row) {
    auto* view = m_view.Get();
    if (!view || !row) return;
    SetText(view->m_title.Get(), row->name);
    SetText(view->m_note.Get(), row->desc_spec1 + "\n" + row->desc_spec2);
    const auto preset = PlayerSelect::Instance().FleetPreset.Value();
    // Compares the preset with the row on display: preset formation 2 with row 3 shows the button,
    // while row 2 or no preset hides it.
    SetActive(view->m_bottomRoot, preset && preset->formation != row->id);
}

void FleetFormationInfoBaloon::Close() {
    // A second call on a hidden balloon stops here, so the close action cannot run twice.
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    // The action is taken out of the member before it runs. It may call Show again, and the new
    // action stored by that call must not be wiped afterwards.
    auto onClosed = std::move(m_onClosed);
    m_onClosed = nullptr;
    if (onClosed) onClosed();
}

void FleetFormationInfoBaloon::OnPointerClick(const engine::PointerEventData&) { Close(); }

void FleetFormationInfoBaloon::OnClick_Change_Formation() {
    const auto preset = PlayerSelect::Instance().FleetPreset.Value();
    const auto formation = PlayerSelect::Instance().FleetFormation.Value();
    // While a request is running, further taps are dropped.
    if (!preset || !formation || m_requesting) return;
    // The edit goes into a deep copy, so the shared preset keeps its old formation if the request
    // fails and nothing has to be undone.
    auto sent = preset->DeepCopy();
    sent.formation = formation->id;
    const int slot = sent.index;
    m_requesting = true;
    engine::Ref<FleetFormationInfoBaloon> self(this);
    std::make_shared<Network::HttpAction_FleetPreset_Update>(engine::Ref<engine::Behaviour>(this), sent)
        ->OnCompleted(
            [self, slot](const Network::HttpResponse&) {
                if (auto* me = self.Get()) me->m_requesting = false;
                // This runs even if the balloon is gone, since it needs only the slot and the
                // singletons. The forced notification reaches listeners even when the stored value
                // equals the current one.
                if (auto stored = Player::PlayerFleetPreset::Instance().GetInfoOrNull(slot))
                    PlayerSelect::Instance().FleetPreset.SetValueAndForceNotify(stored);
            },
            [self](Network::HttpStatusCode status) {
                // Both outcomes must clear the flag, or the button would stay dead after a
                // failure.
                if (auto* me = self.Get()) me->m_requesting = false;
                ToastStatus(status);
            })
        ->RequestAsync();
}

engine::GameObject& FleetFormationInfoBaloon::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "FleetFormationInfoBaloon", parent, {0, 0, 520, 360});
    // Takes the touches no button takes, so a touch anywhere on the balloon closes it.
    root.AddComponent<engine::Image>().SetColor({0.04f, 0.09f, 0.18f, 0.95f});
    auto& view = root.AddComponent<FleetFormationInfoBaloonView>();
    view.m_title = &MakeLabel(scene, "Title", &root, {0, 130, 480, 56});
    view.m_note = &MakeLabel(scene, "Note", &root, {0, 20, 480, 120});
    // The button is a child of this object, so SetInfo hides it by switching off the parent.
    auto& bottom = MakeRect(scene, "Bottom", &root, {0, -120, 480, 90});
    view.m_bottomRoot = &bottom;
    view.m_changeButton = &MakeButton(scene, "BtnChange", &bottom, {0, 0, 260, 80});
    root.AddComponent<FleetFormationInfoBaloon>().m_view = &view;
    root.SetActive(false);
    return root;
}

} // namespace Norvik::Fleet
