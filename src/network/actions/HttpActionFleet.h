#pragma once
// The fleet calls: activating a designed fleet, disbanding, producing ships, equipping a part, upgrading
// the body, buying a fleet slot and the cost quotations. Each object lives until its callbacks have run.
#include "network/HttpAction.h"
#include "core/GameKindUtil.h"
#include "player/PlayerFleet.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Norvik::Network {

// `designed` is the fleet record the fleet screen built from the chosen body and parts.
NORVIK_HTTP_ACTION_WITH(HttpAction_Fleet_Activate, HttpAction, Fleet_Activate, (const Player::PlayerFleetInfo& designed))

class HttpAction_Fleet_Disband : public HttpAction {
public:
    HttpAction_Fleet_Disband(engine::Ref<engine::Behaviour> owner, const Player::PlayerFleetInfo& fleet);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_Disband; }

    // What the reclaim dialog shows after a disband: the subtitle and the gold and mineral gained.
    struct Reclaim {
        std::string title;
        std::string subTitle;
        int gold = 0;
        int mineral = 0;
    };
    static Reclaim MakeReclaim(const Player::PlayerFleetInfo& fleet, int goldGained, int mineralGained);

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    Player::PlayerFleetInfo m_fleet;
};

// Sent only by the single-fleet production window; presets produce through the preset calls.
NORVIK_HTTP_ACTION_WITH(HttpAction_Fleet_ProduceShips, HttpAction, Fleet_ProduceShips, (std::int64_t fleetUid, std::int32_t createCount))

class HttpAction_Fleet_EquipDevice : public HttpAction {
public:
    // `techId` 0 takes the part in that slot off; `equipmentType` comes from `EquipmentType`.
    HttpAction_Fleet_EquipDevice(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid, std::int64_t techId,
                                 std::int32_t equipmentType);
    HttpRequestKind Kind() const override { return HttpRequestKind::Fleet_EquipDevice; }

    // The slot number the server expects: the part kind's number for a weapon (1), an engine (2) and an
    // armor (3); for a device 3 + the device slot (1..4).
    static std::int32_t EquipmentType(FleetPartKind kind, int deviceSlot = 0);

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

NORVIK_HTTP_ACTION_WITH(HttpAction_Fleet_UpgradeBody, HttpAction, Fleet_UpgradeBody, (std::int64_t fleetUid), std::int64_t m_fleetUid;)

struct FleetCostUpgradeBody {
    int a_point = 0, gold = 0, mineral = 0, energy = 0;
};
BOOST_DESCRIBE_STRUCT(FleetCostUpgradeBody, (), (a_point, gold, mineral, energy))
struct FleetCostProduceShip {
    float a_point = 0, gold = 0, mineral = 0, energy = 0;
};
BOOST_DESCRIBE_STRUCT(FleetCostProduceShip, (), (a_point, gold, mineral, energy))

// What a quotation hands its screen: the reply's "cost".
template <class TCost> struct FleetCostExtra {
    TCost cost;
};

NORVIK_HTTP_ACTION_EXTRA(HttpAction_Fleet_CostUpgradeBody, HttpAction, Fleet_Cost_UpgradeBody, FleetCostExtra<FleetCostUpgradeBody>,
                         (std::int64_t fleetUid))

NORVIK_HTTP_ACTION(HttpAction_Fleet_IncreaseLimit, HttpAction, Fleet_IncreaseLimit)

// Declared for the protocol; no screen sends them.
NORVIK_HTTP_ACTION(HttpAction_Fleet_InfoList, HttpAction, Fleet_List)

NORVIK_HTTP_ACTION_EXTRA(HttpAction_Fleet_CostProduceShip, HttpAction, Fleet_Cost_ProduceShip, FleetCostExtra<FleetCostProduceShip>,
                         (std::int64_t fleetUid))

NORVIK_HTTP_ACTION_WITH(HttpAction_Fleet_ProduceFullShips, HttpAction, Fleet_ProduceFullFleets,
                        (const std::vector<std::int64_t>& fleetUids))

} // namespace Norvik::Network
