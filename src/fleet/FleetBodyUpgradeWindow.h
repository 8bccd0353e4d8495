#pragma once
// The hull upgrade of an existing fleet (body type n to n + 1): the current and the next hull side by side
// (attack, durability, evasion, ships the commander keeps), the price in action points, gold and mineral
// against the empire's stock, and the confirm that sends `Fleet_UpgradeBody`. The fleet information window
// asks the price, fills it and shows it (address "FleetBodyUpgradeWindow"); while it is open it redraws the
// price on every empire change.
#include "fleet/FleetInfoWindowPopups.h"
#include "ui/BaseWindow.h"

#include "network/actions/HttpActionFleet.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"

#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <memory>
#include <optional>
#include <string>

namespace Norvik {
struct ShipInfo;
class UIButtonOne;
} // namespace Norvik

namespace Norvik::Fleet {

class FleetBodyUpgradeWindowView : public engine::Behaviour {
public:
    struct CurrentFleetData {
        engine::Ref<engine::Text> bodyName;
        engine::Ref<engine::Image> shipIcon;
        engine::Ref<engine::Text> attackTitle, attackNumber;
        engine::Ref<engine::Text> healTitle, healNumber;
        engine::Ref<engine::Text> avoidTitle, avoidNumber;
        engine::Ref<engine::Text> shipCountTitle, shipCountNumber;
    };
    struct NextFleetData {
        engine::Ref<engine::Text> bodyName;
        engine::Ref<engine::Text> attackNumber, healNumber, avoidNumber, shipCountNumber;
    };

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::GameObject> m_descRoot;
    engine::Ref<engine::Text> m_desc;
    CurrentFleetData m_bodyCurrent;
    NextFleetData m_bodyNext;
    engine::Ref<engine::Text> m_resApNumber, m_resGoldNumber, m_resMineralNumber;
    engine::Ref<UIButtonOne> m_okButtonOne;
    engine::Ref<engine::Button> m_closeButton;

    UIButtonOne* Ok() const { return m_okButtonOne.Get(); }
    engine::Button* CloseButton() const { return m_closeButton.Get(); }

protected:
    void Start() override;
};

class FleetBodyUpgradeWindow : public BaseWindow, public IFleetBodyUpgradePopup, public WithView<FleetBodyUpgradeWindowView> {
public:
    static constexpr const char* kPrefabAddress = "FleetBodyUpgradeWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // The price of one upgrade; the energy is carried, never shown nor checked.
    struct Cost {
        int ap = 0, gold = 0, mineral = 0, enegy = 0;
    };

    // The next attack minus the current one worked out in decimal, so 12.5 - 10.1 gives 2.4.
    static float AttackDifference(float next, float current);
    // A changed value: `value` alone, or with the difference in brackets, green with "+" above 0, red with
    // "-" and the rounded, grouped magnitude below 0. `valueText` and `diffText` are the default texts.
    static std::string ChangedText(const std::string& valueText, double diff, const std::string& diffText);
    // A price, grouped, red when the stock is below it.
    static std::string PriceText(int price, long long stock);
    // Some done hull of the fleet's class is above its body type.
    static bool IsResearched(const Player::PlayerFleetInfo& fleet);
    // The ships the fleet keeps with the next hull: 0 without ships or commander, else the fewer of its
    // ships and those its commander can lead with the next hull.
    static int NextShipCount(const Player::PlayerFleet::InfoPtr& fleet, const ShipInfo& nextRow,
                             const std::shared_ptr<Player::PlayerEmpireInfo>& empire);

    // Fills both columns, the price and the warning; a fleet whose hull or next hull has no row leaves the
    // window empty, and it does not open.
    void SetInfo(Player::PlayerFleet::InfoPtr fleetInfo, std::shared_ptr<Player::PlayerEmpireInfo> empireInfo, Cost cost);
    void SetInfo(Player::PlayerFleet::InfoPtr fleet, std::shared_ptr<Player::PlayerEmpireInfo> empire,
                 const Network::FleetCostUpgradeBody& cost) override;
    // Opens only once filled.
    void Show(Action completed = {}, bool ani = true) override;
    // Forgets the fleet and the price, then closes.
    void Close(Action completed = {}, bool ani = true) override;

    void OnClick_Ok();
    void OnClick_Cancel();

    const Player::PlayerFleet::InfoPtr& GetFleetInfo() const { return m_fleetInfo; }
    const std::optional<Cost>& GetCost() const { return m_cost; }
    bool IsRequestPending() const { return m_requestPending; }

protected:
    void Start() override;

private:
    // The three prices, the warning and the confirm button against the empire's stock.
    void UpdatePrice(const Player::PlayerEmpireInfo* empire);
    void Request_UpgradeBody();

    Player::PlayerFleet::InfoPtr m_fleetInfo;
    std::optional<Cost> m_cost;
    bool m_requestPending = false;
    engine::Subscription m_empireSubscribe;
};

} // namespace Norvik::Fleet
