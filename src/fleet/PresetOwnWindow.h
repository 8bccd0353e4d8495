#pragma once
// The preset scene's preset list: one cell per preset slot with the formation, name, ready mark and power
// gauge, the "{0}/{1}" counter and the purchase of another preset slot. A tap makes a cell's preset the
// one the screen shows. Owned by the preset scene; cells are made once per opening and by slot purchases.
#include "fleet/FleetFormationDots.h"
#include "fleet/PresetSlot.h"
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"

#include "player/PlayerFleetPreset.h"

#include "engine/core/Math.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <functional>
#include <memory>
#include <vector>

namespace Norvik::Fleet {

class PresetOwnWindow;

class PresetOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_formationIcon;
    engine::Ref<engine::GameObject> m_normalRoot, m_emptyRoot, m_lockRoot;
    engine::Ref<engine::Slider> m_powerSlider;
    engine::Ref<engine::Image> m_powerFill;
    engine::Ref<engine::Image> m_presetIcon;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::RectTransform> m_root;   // the part that slides when the cell is selected
};

class PresetOwnOne : public BaseOwnOne<Player::PlayerFleetPresetInfo>, public WithView<PresetOwnOneView> {
public:
    enum class StateKind : int { Normal = 0, Lock = 1 };
    static constexpr const char* kPrefabAddress = "PresetOwnOne";
    static constexpr const char* kReadyColor = "#ffd857";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetRxInfo(RxInfoPtr rxInfo) override;
    void SetSlot(const PresetSlot& slot) { m_slot = slot; }
    const PresetSlot& Slot() const { return m_slot; }
    void Unlocked();
    void OnClick_Selected();
    StateKind State() const { return m_state; }
    void SetState(StateKind state);

    engine::Ref<FleetFormationDots> m_dots;
    engine::Ref<PresetOwnWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& preset) override;

private:
    StateKind m_state = StateKind::Lock;
    PresetSlot m_slot;
};

class PresetOwnWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_count;
    engine::Ref<UIButtonOne> m_addSlotButton;
    engine::Ref<engine::Text> m_addSlotLabel;
    engine::Ref<UIButtonOne> m_sortButton;
    engine::Ref<engine::Text> m_sortLabel;

protected:
    void Start() override;
};

class PresetOwnWindow : public BaseWindow, public WithView<PresetOwnWindowView> {
public:
    static constexpr const char* kPrefabAddress = "PresetOwnWindow";
    // The list's place on the screen below the status bar, along its right edge with room to spare.
    static constexpr engine::Rect kListRect{720, 0, 440, 880};
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void Init(Action completed = {}) override;
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void UpdateView();
    void SetSelectOne(PresetOwnOne* one);
    void DialogueExtendSlot();
    void OnClick_AddSlot();
    void Request_FleetPreset_AddSlot();
    PresetOwnOne* AddOne(int index, const Player::PlayerEmpireInfo* empire, PresetOwnOne* one,
                         const Player::PlayerFleetPreset::RxInfoPtr& record);
    void UpdateRxPreset_AddRxInfo(const Player::PlayerFleetPreset::RxInfoPtr& record);
    std::vector<PresetOwnOne*> GetOneArray(bool includeInactive) const;
    static bool FindOneInChildren(PresetOwnOne*& found, const std::vector<PresetOwnOne*>& ones,
                                  const std::function<bool(PresetOwnOne&)>& predicate);
    PresetOwnOne* GetSelectedOne() const { return m_selectedOne.Get(); }
    bool IsRequesting() const { return m_requesting; }

    engine::Ref<engine::ScrollRect> m_scrollView;

protected:
    void Start() override;

private:
    engine::Ref<PresetOwnOne> m_selectedOne;
    engine::Subscription m_addSubscribe;
    bool m_requesting = false;
};

} // namespace Norvik::Fleet
