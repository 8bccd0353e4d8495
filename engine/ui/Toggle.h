#pragma once
// An on/off control. In a `ToggleGroup` at most one toggle is on: switching one on first switches the
// other off (raising its change) and then raises its own. Without `allowSwitchOff` the toggle that is on
// cannot be tapped off.
#include "engine/rx/Event.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown while the toggle is on (the check mark).
    Graphic* graphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();
    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

    // Called by toggles.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);

private:
    std::vector<Ref<Toggle>> m_toggles;
};

} // namespace engine
