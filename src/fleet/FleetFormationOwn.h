#pragma once
// The formation list: one cell per formation of the formation store, the locked ones hidden, built once
// when the list starts. A tap on an unlocked cell makes its formation the selected one (the cell in
// `PlayerSelect.FleetFormationOwnOne`, its record in `PlayerSelect.FleetFormation`); a locked one only
// says that it is still being researched. Shown, it marks the formation of the preset held in
// `PlayerSelect.FleetPreset`. No screen of the client hosts it yet.
#include "ui/BaseWindow.h"

#include "player/PlayerFleetPreset.h"

#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <vector>

namespace Norvik::Fleet {

class FleetFormationOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Image> m_formationImage;
    engine::Ref<engine::GameObject> m_normalRoot;
    engine::Ref<engine::GameObject> m_developRoot;
};

class FleetFormationOwnOne : public engine::Behaviour, public WithView<FleetFormationOwnOneView> {
public:
    enum class StateKind : int { Develop = 0, Normal = 1 };
    using InfoPtr = Player::PlayerFormation::InfoPtr;
    using RxInfoPtr = Player::PlayerFormation::RxInfoPtr;
    static constexpr const char* kPrefabAddress = "FleetFormationOwnOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Binds the record (state Normal); each announcement of it redraws the formation image.
    void SetRxInfo(RxInfoPtr record);
    // Under `parent` at its origin, unit scale.
    void SetParent(engine::Transform* parent);
    void Show();
    void Close();
    void UpdateFleetFormation(const InfoPtr& record);
    // The selection follows `PlayerSelect.FleetFormationOwnOne`.
    void UpdateFleetFormationOne(FleetFormationOwnOne* cell);

    // The bound record; a new empty one when unbound.
    InfoPtr Info() const;
    bool Develop() const { return m_stateKind == StateKind::Develop; }
    void SetDevelop(bool value) { SetState(value ? StateKind::Develop : StateKind::Normal); }
    StateKind State() const { return m_stateKind; }
    void SetState(StateKind state);
    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool value);
    engine::Button* ClickButton() const;

protected:
    void Start() override;

private:
    RxInfoPtr m_rxInfo;
    engine::Subscription m_rxSubscribe;
    bool m_isSelected = false;
    StateKind m_stateKind = StateKind::Normal;
};

class FleetFormationOwn : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "FleetFormationOwn";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    // The first shown cell, or null.
    FleetFormationOwnOne* First() const;
    void OnClick_Select_FormationOwnOne(FleetFormationOwnOne* cell);
    std::vector<FleetFormationOwnOne*> GetOneArray(bool includeInactive) const;

    engine::Ref<engine::ScrollRect> m_scrollView;

protected:
    void Start() override;
};

} // namespace Norvik::Fleet
