#pragma once
// The preset's ship production window: plans, for the five fleets of one preset at once, how many ships
// each should have, shows what the plan costs or refunds and the power it would use, and sends the whole
// plan in one request. Lives hidden in its opener's scene; the plan exists only while it is shown.
#include "fleet/FleetProductionCalculator.h"
#include "ui/BaseWindow.h"

#include "network/HttpStatusCode.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class Text;
} // namespace engine

namespace Norvik {
class UIButtonOne;
}

namespace Norvik::Fleet {

// One cell's plan; every number is whole.
struct ReserveInfo {
    int reserveFleetCount = 0;   // ships planned
    int reservePowerUsage = 0;   // power planned
    int currentFleetCount = 0;   // ships now
    int currentPowerUsage = 0;   // power now
    int reserveAp = 0, reserveGold = 0, reserveMineral = 0;   // planned cost, negative for a refund
};

// The planned totals over every cell.
struct ReserveCost {
    int ap = 0, gold = 0, mineral = 0, energy = 0;
};

// The last computed cost of one more ship, before rounding.
struct CostByOneShip {
    float ap = 0, gold = 0, mineral = 0, energy = 0;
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
class ProduceOne : public engine::Behaviour {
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
    ProduceOneView* GetView() const { return m_view.Get(); }

    engine::Ref<ProduceOneView> m_view;

private:
    ReserveInfo m_reserveInfo;
    std::shared_ptr<Player::PlayerFleetInfo> m_fleetInfo;
};

class ProduceAllWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_powerUsageLabel;
    engine::Ref<engine::Text> m_powerUsageCount;
    engine::Ref<engine::Image> m_currentUsage;
    engine::Ref<engine::Image> m_reserveUsage;
    engine::Ref<engine::Slider> m_reserveSlider;
    engine::Ref<engine::Image> m_reserveFill;
    engine::Ref<engine::Image> m_currentFill;
    engine::Ref<engine::Text> m_reserveCount;
    engine::Ref<engine::Text> m_costApLabel, m_costGoldLabel, m_costMineralLabel;
    engine::Ref<engine::Text> m_costAp, m_costGold, m_costMineral;
    engine::Ref<UIButtonOne> m_btnProduceAll;
    engine::Ref<engine::Text> m_btnProduceAllLabel;
    engine::Ref<UIButtonOne> m_btnProduce;
    engine::Ref<engine::Text> m_btnProduceLabel;
    engine::Ref<UIButtonOne> m_btnClose;
    std::array<engine::Ref<ProduceOne>, 5> m_ones;

    // The three cost totals as bare grouped numbers: white while the empire holds that much, else grey.
    void Cost(const ReserveCost& cost, const Player::PlayerEmpireInfo* empire);
    // "planned(change)/maximum", red above the maximum, the change only when there is one.
    void PowerUsageCount(int planned, int maximum, int change);
    static std::string PowerUsageText(int planned, int maximum, int change);
    // "{0}/{1}" of the selected fleet, shown only with a maximum above 0.
    void ReserveCount(int planned, int maximum);

protected:
    void Start() override;
};

class ProduceAllWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "ProduceAllWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);
    // Registers the prefab under its address.
    static void Register();

    // Asks the server for the preset's quote, kept in `PlayerResponse::presetResourceShipMax`. A refusal
    // is toasted with its status text before `onFailed` runs; either callback may be empty.
    static void Request_CostProduceShip(engine::Ref<engine::Behaviour> owner, int slot, std::function<void()> onSuccessed,
                                        std::function<void()> onFailed);

    // Starts the plan of `preset` from its fleets' ships now; nothing for none.
    void SetInfo(std::shared_ptr<Player::PlayerFleetPresetInfo> preset);
    void SetSelected(ProduceOne* one);
    void SetInfoBySelected(ProduceOne& one);
    void OnValueChanged_ProduceOne(float fraction);
    void OnClick_ProduceAll();
    void OnClick_ProduceOne();
    void OnClick_One(ProduceOne& one);
    void OnClick_Close();

    // Per position: planned minus current ships (negative disbands), 0 for a position without a fleet.
    std::vector<int> GetReserveFleetList() const;
    // (ap, gold, mineral, energy) of one more ship of the cell's fleet, before rounding.
    std::tuple<float, float, float, float> ProduceCostByOneShip(const ProduceOne& one);
    int ReserveUpKeep() const;
    // The power `count` ships of the fleet's class take.
    static int EnergyCalculator(const Player::PlayerFleetInfo* fleet, int count);

    void Close(Action completed = {}, bool ani = true) override;

    ProduceAllWindowView* GetView() const { return m_view.Get(); }
    ProduceOne* GetSelectedOne() const { return m_selectedOne.Get(); }
    const ReserveCost& GetReserveCost() const { return m_reserveCost; }
    const FleetProductionCalculator& GetCalculator() const { return m_calculator; }
    int GetCurrentPowerUsage() const { return m_currentPowerUsage; }
    bool IsRequesting() const { return m_requesting; }

    engine::Ref<ProduceAllWindowView> m_view;
    std::array<engine::Ref<ProduceOne>, 5> m_oneArray;
    // Run after a successful production; set by the opener, cleared on close.
    std::function<void()> onChangedShipCur;

protected:
    void Start() override;

private:
    // Loads the quote entries of `fleet` into `cost` and `gain`; a missing entry counts 0.
    static void LoadQuote(const Player::PlayerFleetInfo* fleet, FleetProductionCalculator::CostByFullShips& cost,
                          FleetProductionCalculator::GainByFullShips& gain);
    // The selected fleet planned at `reserve` ships, then every total and text.
    void ApplyReserve(int reserve);
    void ApplyBars(int reserve, int current);
    void ApplyPower();
    // The selected fleet's window slider, count and current bar.
    void ShowSelectedSlider(ProduceOne& one);
    void PlanAtMaximum(ProduceOne& one);
    void PlanAtCurrent(ProduceOne& one);
    void OnProduced();
    void OnProduceFailed(Network::HttpStatusCode status);

    engine::Ref<ProduceOne> m_selectedOne;
    FleetProductionCalculator m_calculator;
    ReserveCost m_reserveCost;
    CostByOneShip m_costByOneShip;
    std::shared_ptr<Player::PlayerFleetPresetInfo> m_presetInfo;
    FleetProductionCalculator::CostByFullShips m_costByFullShips;
    FleetProductionCalculator::GainByFullShips m_gainByFullShips;
    int m_maxPowerUsage = 0;
    int m_currentPowerUsage = 0;
    bool m_requesting = false;
};

} // namespace Norvik::Fleet
