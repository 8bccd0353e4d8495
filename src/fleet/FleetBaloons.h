#pragma once
// Two small balloons that close when touched: `FleetInfoBaloon` sums up one fleet (ships and five stats),
// `FleetPartBaloon` shows the part of one slot of a fleet with Equip, Switch and Unequip. No flow of the
// fleet screens opens them; a caller builds one from its prefab and shows it.
#include "fleet/FleetViewMode.h"

#include "core/GameKindUtil.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPart.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/EventData.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <functional>

namespace Norvik::Fleet {

class FleetInfoBaloonView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_shipTitle, m_shipNumber;
    engine::Ref<engine::Text> m_attackTitle, m_attackNumber;
    engine::Ref<engine::Text> m_rangeTitle, m_rangeNumber;
    engine::Ref<engine::Text> m_accuracyTitle, m_accuracyNumber;
    engine::Ref<engine::Text> m_reloadTitle, m_reloadNumber;
    engine::Ref<engine::Text> m_durabilityTitle, m_durabilityNumber;
    engine::Ref<engine::Text> m_evadeTitle, m_evadeNumber;

protected:
    void Start() override;
};

class FleetInfoBaloon : public engine::Behaviour, public engine::IPointerClickHandler, public WithView<FleetInfoBaloonView> {
public:
    static constexpr const char* kPrefabAddress = "FleetInfoBaloon";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Fills the balloon from the fleet, then shows it.
    void Show(const Player::PlayerFleet::InfoPtr& fleetInfo);
    void Close();
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

class FleetPartBaloonView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_headerRoot;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::GameObject> m_bodyRoot;
    engine::Ref<engine::GameObject> m_attackRoot;
    engine::Ref<engine::Text> m_attackTitle, m_attackNumber;
    engine::Ref<engine::GameObject> m_rangeRoot;
    engine::Ref<engine::Text> m_rangeTitle, m_rangeNumber;
    engine::Ref<engine::GameObject> m_accurcyRoot;
    engine::Ref<engine::Text> m_accurcyTitle, m_accurcyNumber;
    engine::Ref<engine::GameObject> m_reloadRoot;
    engine::Ref<engine::Text> m_reloadTitle, m_reloadNumber;
    engine::Ref<engine::GameObject> m_noteRoot;
    engine::Ref<engine::Text> m_note;
    engine::Ref<engine::GameObject> m_bottomRoot;
    engine::Ref<UIButtonOne> m_btnEpquip, m_btnChange, m_btnUnEpquip;

protected:
    void Start() override;
};

class FleetPartBaloon : public engine::Behaviour, public engine::IPointerClickHandler, public WithView<FleetPartBaloonView> {
public:
    static constexpr const char* kPrefabAddress = "FleetPartBaloon";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Keeps the mode and the fleet, shows, draws the part in the fleet's slot of the balloon's kind and
    // keeps the close callback.
    void Show(FleetViewMode viewMode, Player::PlayerFleet::InfoPtr fleetInfo, std::function<void()> callbackClose);
    // Hides a shown balloon, then runs the close callback once unless `skipOnClosed`.
    void Close(bool skipOnClosed);
    // Draws a part by the balloon's kind.
    void UpdateSelectFleetPart(const std::shared_ptr<Player::PlayerFleetPartInfo>& part);
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void OnClick_Equip();
    void OnClick_Change();
    void OnClick_UnEquip();

    bool IsShow() const;
    bool IsRequestPending() const { return m_requestPending; }

    engine::Ref<engine::GameObject> m_frame;
    // The slot the balloon stands for, set with its layout.
    FleetPartKind m_partKind = FleetPartKind::None;
    int m_deviceNumber = 0;

protected:
    void Start() override;

private:
    void Draw(int partId);
    void EquipStep(int partId);

    FleetViewMode m_viewMode = FleetViewMode::Manage;
    Player::PlayerFleet::InfoPtr m_fleetInfoCur;
    std::function<void()> m_onClosed;
    bool m_requestPending = false;
    engine::Subscription m_partSubscribe;
};

} // namespace Norvik::Fleet
