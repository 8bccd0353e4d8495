#pragma once
// The fleets the signed-in empire owns, exactly as the server last sent them: one ship body of which the
// fleet holds a number of ships, its parts and its stats. A process-wide store, written by the fleet and
// preset replies and cleared at log-out. The commanding hero is not stored here: it is the hero with
// status "F" whose `assign_id` is the fleet's `uid`.
#include "player/PlayerBaseRxInfo.h"

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::Player {

struct PlayerHeroInfo;
struct PlayerEmpireInfo;

struct PlayerFleetInfo : Model::BaseInfo {
    std::int64_t uid = 0;   // 0 in a blank record, -1 in a preview
    std::string status;
    std::string name;
    bool assign_id = false;   // whether a hero commands the fleet; recomputed by `GetInfoListWithAssign`
    int body_type = 0;        // the ship table row, also the ship image
    int number = 0;           // ships in the fleet
    int max_output = 0;       // ship capacity
    int attack = 0;
    int health = 0;
    int speed = 0;
    int weapon1 = 0;
    int weapon2 = 0;
    int armor = 0;
    int engine = 0;
    int device1 = 0, device2 = 0, device3 = 0, device4 = 0;
    engine::DateTime m_date;
    float eva_repeater = 0, eva_ballista = 0, eva_beam = 0, eva_railgun = 0;
    float res_repeater = 0, res_ballista = 0, res_beam = 0, res_railgun = 0;
    float aim = 0;
    float range = 0;
    float reload = 0;
    float ship_cost_ap = 0, ship_cost_gold = 0, ship_cost_mine = 0, ship_cost_power = 0;
    float destory_cost_ap = 0, destory_cost_gold = 0;

    // The commanding hero's id, filled by the fleet sort and the hero assignment for sorting; never sent.
    std::int64_t LocalAssignId = 0;

    std::int64_t GetId() const override { return uid; }
    // The ship class: the body's hundreds digit.
    static int ShipClassOf(int bodyType) { return bodyType / 100 - (bodyType / 1000) * 10; }
};
BOOST_DESCRIBE_STRUCT(PlayerFleetInfo, (),
                      (uid, status, name, assign_id, body_type, number, max_output, attack, health, speed, weapon1, weapon2, armor, engine,
                       device1, device2, device3, device4, m_date, eva_repeater, eva_ballista, eva_beam, eva_railgun, res_repeater,
                       res_ballista, res_beam, res_railgun, aim, range, reload, ship_cost_ap, ship_cost_gold, ship_cost_mine,
                       ship_cost_power, destory_cost_ap, destory_cost_gold))

class PlayerFleet : public PlayerBaseRxInfo<PlayerFleet, PlayerFleetInfo> {
    friend class SingletonPlayer<PlayerFleet>;
    PlayerFleet() = default;

public:
    using Info = PlayerFleetInfo;

    // A record from a reply member (missing and null members keep defaults); null when it is no object.
    InfoPtr MakeInfo(const engine::json::Value& jv) const;
    std::vector<InfoPtr> MakeInfoList(const engine::json::Value& jv) const;

    // A new blank record, the "add a fleet" cell of the roster.
    static InfoPtr Empty();
    // The records, with a blank one in front when the empire may add another fleet slot.
    std::vector<InfoPtr> GetInfoListWithAddSlot(const PlayerEmpireInfo* empire) const;
    // The fleets that can go to battle: commanded and with ships.
    std::vector<RxInfoPtr> GetRxInfoListWithPreset() const;
    std::vector<InfoPtr> GetInfoListWithPreset() const;
    std::vector<RxInfoPtr> GetRxInfoListByBodyType(int shipClass) const;
    std::vector<InfoPtr> GetInfoListByBodyType(int shipClass) const;
    // Every record, after setting each one's `assign_id` to whether its fleet has a hero.
    std::vector<InfoPtr> GetInfoListWithAssign() const;
    // True when some fleet has no hero; false for no fleets.
    bool IsEmptyAssign() const;
    std::vector<InfoPtr> GetIdsAtEmptyAssign() const;

    // The fleet's commander: the hero with status "F" and this fleet's uid; null without one.
    static std::shared_ptr<PlayerHeroInfo> FindCommander(std::int64_t fleetUid);
    static bool HasCommander(std::int64_t fleetUid) { return FindCommander(fleetUid) != nullptr; }
};

// A ship type summary; declared for the fleet screens, no reply fills it.
struct PlayerFleetTypeResist {
    int r0 = 0, r1 = 0, r2 = 0, r3 = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerFleetTypeResist, (), (r0, r1, r2, r3))
struct PlayerFleetTypeDodge {
    int d0 = 0, d1 = 0, d2 = 0, d3 = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerFleetTypeDodge, (), (d0, d1, d2, d3))
struct PlayerFleetTypeInfo : Model::BaseInfo {
    int id = 0, type = 0, health = 0, speed = 0, attack = 0, upkeep_energy = 0;
    std::shared_ptr<PlayerFleetTypeResist> resist;
    std::shared_ptr<PlayerFleetTypeDodge> dodge;

    std::int64_t GetId() const override { return id; }
    // A copy with its own resist and dodge records.
    PlayerFleetTypeInfo DeepCopy() const;
};

class PlayerFleetType : public PlayerBaseRxInfo<PlayerFleetType, PlayerFleetTypeInfo> {
    friend class SingletonPlayer<PlayerFleetType>;
    PlayerFleetType() = default;

public:
    using Info = PlayerFleetTypeInfo;
};

} // namespace Norvik::Player
