#pragma once
// The preset's ship production window: plans, for the five fleets of one preset at once, how many ships
// each should have, shows what the plan costs or refunds and the power it would use, and sends the whole
// plan in one request. Lives hidden in its opener's scene; the plan exists only while it is shown.
#include "fleet/FleetProductionCalculator.h"
#include "fleet/ProduceAllWindowView.h"
#include "fleet/ProduceOne.h"
#include "ui/BaseWindow.h"

#include "network/HttpStatusCode.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Norvik::Fleet {

// The last computed cost of one more ship, before rounding.
struct CostByOneShip {
    float ap = 0, gold = 0, mineral = 0, energy = 0;
};

class ProduceAllWindow : public BaseWindow, public WithView<ProduceAllWindowView> {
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

    ProduceOne* GetSelectedOne() const { return m_selectedOne.Get(); }
    const ReserveCost& GetReserveCost() const { return m_reserveCost; }
    const FleetProductionCalculator& GetCalculator() const { return m_calculator; }
    int GetCurrentPowerUsage() const { return m_currentPowerUsage; }
    bool IsRequesting() const { return m_requesting; }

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
