/*
 * Runs the on/off state of toggles and the rule that a group has one on at a time. Taps and
 * setters all go through Toggle::Set, which may refuse a change, then updates the graphic, lets
 * the group switch the others off, and raises the event last. The group calls back into Set for
 * each of those others, so state must be stored before the group is told.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = m_group.Get()) old->UnregisterToggle(*this);
    m_group = Ref<ToggleGroup>(group);
    if (group) {
        group->RegisterToggle(*this);
        // A toggle that joins while on wins: the others go off and raise their changes, while this
        // one raises nothing.
        if (m_isOn) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = Ref<Graphic>(graphic);
    UpdateGraphic();
}

void Toggle::Set(bool value, bool notify) {
    // An unchanged value ends here, so it raises no event.
    if (m_isOn == value) return;
    auto* group = m_group.Get();
    // Switching off the last toggle of a group that needs one on is refused.
    if (!value && group && !group->allowSwitchOff && group->isActiveAndEnabled()) {
        bool otherOn = false;
        for (auto* t : group->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    // Must come before NotifyToggleOn: when B replaces A, A's own Set looks for another toggle
    // that is on and has to find B, or it would refuse to go off.
    m_isOn = value;
    UpdateGraphic();
    // Handlers of the other toggles run inside NotifyToggleOn and may destroy this one; the
    // reference tells whether the event can still be raised.
    Ref<Toggle> self(this);
    if (value && group) group->NotifyToggleOn(*this, notify);
    if (notify && self) onValueChanged.Invoke(m_isOn);
}

void Toggle::UpdateGraphic() {
    if (auto* g = m_graphic.Get()) g->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnDestroy() {
    if (auto* g = m_group.Get()) g->UnregisterToggle(*this);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : m_toggles) {
        if (auto* t = r.Get()) out.push_back(t);
    }
    return out;
}

// Active here means switched on; whether the object is enabled is not looked at.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto* t : Toggles()) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Lifts the rule for the loop, since the last toggle would otherwise refuse to go off.
    allowSwitchOff = true;
    for (auto* t : Toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (auto& r : m_toggles) {
        if (r.Get() == &toggle) return;
    }
    m_toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Also drops entries whose toggle is gone, which Toggles merely skips.
    std::erase_if(m_toggles, [&](const Ref<Toggle>& r) { return !r || r.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (auto* t : Toggles()) {
        if (t == &toggle || !t->isOn()) continue;
        // The others go off through the group's rule, which lets them since `toggle` is now on.
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

} // namespace engine
