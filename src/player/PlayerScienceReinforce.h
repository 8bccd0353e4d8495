#pragma once
// The science reinforcement chains: one record per chain of the reinforcement table (building, weapon and
// ship bonuses), built at level 0 from the table and corrected by the server's replies. A process-wide
// store; `Clear` at log-out rebuilds it from the table.
#include "core/FleetFlags.h"
#include "player/PlayerBaseRxInfo.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Norvik {
struct ScienceInfo;
}

namespace Norvik::Player {

enum class ScienceReinforceKind : int { None = 0, Building = 1, Weapon = 2, Fleet = 3 };

struct PlayerScienceReinforceInfo : Model::BaseInfo {
    ScienceReinforceKind kind = ScienceReinforceKind::None;
    int category = 0;
    int sub_type = 0;
    int research_id = 0;   // the chain's first table row
    int current = 0;       // action points put into the current level
    int level = 0;
    int level_max = 0;

    std::int64_t GetId() const override { return research_id; }
    // The table row of the current level.
    std::int64_t GetIdWithLevel() const { return static_cast<std::int64_t>(research_id) + level; }
};
BOOST_DESCRIBE_STRUCT(PlayerScienceReinforceInfo, (), (kind, category, sub_type, research_id, current, level, level_max))

class PlayerScienceReinforce : public PlayerBaseRxInfo<PlayerScienceReinforce, PlayerScienceReinforceInfo> {
    friend class SingletonPlayer<PlayerScienceReinforce>;
    PlayerScienceReinforce();

public:
    using Info = PlayerScienceReinforceInfo;
    static constexpr int LEVEL_MAX = 60;

    // One level-0 record per chain of the three categories, from the reinforcement table.
    void Init();
    // Empties the store and builds it again from the table.
    void Clear() override;
    void MakeInfo(ScienceReinforceKind kind, const std::vector<const ScienceInfo*>& rows);
    // A record from a reply member (missing and null members keep defaults); null when it is no object.
    InfoPtr MakeInfo(const engine::json::Value& jv) const;

    bool FindInfo(int category, int sub_type, InfoPtr& info) const;
    // The building chains of sub-types 1, 2, 3, 6, 5, 4 (gold, mineral, energy, research, ship, cost).
    std::array<InfoPtr, 6> GetBuildingInfo() const;
    // The two weapon chains of the first kind set in the flag (repeater, ballista, beam, railgun).
    std::pair<InfoPtr, InfoPtr> GetWeaponInfo(FleetWeaponFlag weaponFlag) const;
    // The two hull chains of exactly one hull kind; combined flags give none.
    std::pair<InfoPtr, InfoPtr> GetShipInfo(FleetShipFlag shipFlag) const;

private:
    // The last record of the category with that sub-type.
    InfoPtr FindLast(int category, int sub_type) const;
};

} // namespace Norvik::Player
