#pragma once
// One fleet cell of the preset's ship production window: the fleet's picture, its planned ships over its
// maximum with the change, and a slider of the plan that only the window moves.
#include "player/PlayerFleet.h"

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <memory>

namespace Norvik::Fleet {

// One cell's plan; every number is whole.
struct ReserveInfo {
    int reserveFleetCount = 0;   // ships planned
    int reservePowerUsage = 0;   // power planned
    int currentFleetCount = 0;   // ships now
    int currentPowerUsage = 0;   // power now
    int reserveAp = 0, reserveGold = 0, reserveMineral = 0;   // planned cost, negative for a refund
};

class ProduceOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::GameObject> m_fleetInfoRoot;
    engine::Ref<engine::Image> m_fleetIcon;
    engine::Ref<engine::Image> m_fleetGrade;
    engine::Ref<engine::Text> m_fleetCount;
    engine::Ref<engine::Text> m_fleetAdd;
    engine::Ref<engine::Slider> m_fleetSlider;
    engine::Ref<engine::Image> m_fleetSliderHandle;
    engine::Ref<engine::GameObject> m_fleetSliderFill;
    engine::Ref<engine::GameObject> m_fleetStateRoot;
    engine::Ref<engine::Text> m_fleetStateDesc;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Button> m_buttonOne;

protected:
    void Start() override;
};

// One fleet cell of the window, one per preset position. Owned by the window's prefab.
class ProduceOne : public engine::Behaviour, public WithView<ProduceOneView> {
public:
    static ProduceOne& Build(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect, int position);

    void SetInfo(std::shared_ptr<Player::PlayerFleetInfo> fleet);
    void SetReserveInfo(const std::shared_ptr<Player::PlayerFleetInfo>& fleet);
    void Selected(bool on);
    bool IsSelected() const;
    void ClearReserve();
    // The cell's count "{planned}/{maximum}" (shown only with a maximum above 0), its slider at
    // `planned` and its signed change.
    void ReserveCount(int planned, int maximum, int change);
    // The empty-state note, shown when the plan leaves the fleet without ships.
    void FleetStateRoot(bool on);
    void ShowSliderHandle(bool on);

    const std::shared_ptr<Player::PlayerFleetInfo>& GetFleetInfo() const { return m_fleetInfo; }
    ReserveInfo& GetReserveInfo() { return m_reserveInfo; }
    const ReserveInfo& GetReserveInfo() const { return m_reserveInfo; }
    engine::Slider* ReserveSlider() const;

private:
    ReserveInfo m_reserveInfo;
    std::shared_ptr<Player::PlayerFleetInfo> m_fleetInfo;
};

} // namespace Norvik::Fleet
