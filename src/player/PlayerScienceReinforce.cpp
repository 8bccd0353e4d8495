/*
 * Builds the reinforcement chains from the table and finds them by category and sub-type. The
 * constructor and Clear both go through Init, which adds one record per chain start row for each
 * of the three categories. The getters then translate a building slot, weapon flag or hull flag
 * into sub-type numbers and search the store, giving null for a chain that is not there.
 */
#include "player/PlayerScienceReinforce.h"

#include "data/ScienceTables.h"
#include "player/PlayerRecordJson.h"

namespace Norvik::Player {

PlayerScienceReinforce::PlayerScienceReinforce() { Init(); }

void PlayerScienceReinforce::Init() {
    auto& table = TechReinforceTable::Instance();
    static constexpr ScienceReinforceKind kKinds[] = {ScienceReinforceKind::Building, ScienceReinforceKind::Weapon,
                                                      ScienceReinforceKind::Fleet};
    // The enum values double as the table's category numbers, so renumbering the enum would load
    // the wrong chains.
    for (auto kind : kKinds) MakeInfo(kind, table.GetSubTypeFirstListByCategory(static_cast<int>(kind)));
}

void PlayerScienceReinforce::Clear() {
    PlayerBaseRxInfo::Clear();
    // Has to follow the base Clear, or the fresh records would be removed again.
    Init();
}

void PlayerScienceReinforce::MakeInfo(ScienceReinforceKind kind, const std::vector<const ScienceInfo*>& rows) {
    for (const ScienceInfo* row : rows) {
        if (!row) continue;
        auto info = std::make_shared<Info>();
        info->kind = kind;
        info->research_id = row->id;
        info->category = row->category;
        info->sub_type = row->sub_type;
        // Level and current points are left at 0.
        info->level_max = LEVEL_MAX;
        AddInfo(std::move(info));
    }
}

PlayerScienceReinforce::InfoPtr PlayerScienceReinforce::MakeInfo(const engine::json::Value& jv) const {
    // Only creates the record; unlike the overload above, it does not add it to the store.
    return MakeRecord<Info>(jsonWriter, jv, "reinforcement");
}

bool PlayerScienceReinforce::FindInfo(int category, int sub_type, InfoPtr& info) const {
    // Reset first, so a failed search does not leave the caller with an old record. This returns
    // the first match, whereas FindLast returns the last one.
    info = nullptr;
    for (const auto& i : GetInfoList()) {
        if (i->category == category && i->sub_type == sub_type) {
            info = i;
            return true;
        }
    }
    return false;
}

PlayerScienceReinforce::InfoPtr PlayerScienceReinforce::FindLast(int category, int sub_type) const {
    InfoPtr found;
    for (const auto& i : GetInfoList()) {
        if (i->category == category && i->sub_type == sub_type) found = i;
    }
    return found;
}

std::array<PlayerScienceReinforce::InfoPtr, 6> PlayerScienceReinforce::GetBuildingInfo() const {
    // Callers read the result by position: slot 3 holds sub-type 6 (research) and slot 5 holds
    // sub-type 4 (cost). CalculatorSciReinforceEffect relies on this order.
    static constexpr int kSubTypes[] = {1, 2, 3, 6, 5, 4};
    std::array<InfoPtr, 6> infos;
    for (std::size_t i = 0; i < infos.size(); ++i) infos[i] = FindLast(1, kSubTypes[i]);
    return infos;
}

std::pair<PlayerScienceReinforce::InfoPtr, PlayerScienceReinforce::InfoPtr>
PlayerScienceReinforce::GetWeaponInfo(FleetWeaponFlag weaponFlag) const {
    static constexpr FleetWeaponFlag kOrder[] = {FleetWeaponFlag::Repeater, FleetWeaponFlag::Ballista, FleetWeaponFlag::Beam,
                                                 FleetWeaponFlag::Railgun};
    for (int i = 0; i < 4; ++i) {
        // Each weapon kind owns two neighbouring sub-types in category 2: beam is at index 2 and
        // gets 5 and 6. When several bits are set, the earliest kind in kOrder wins.
        if (SharesBit(weaponFlag, kOrder[i])) return {FindLast(2, i * 2 + 1), FindLast(2, i * 2 + 2)};
    }
    return {};
}

std::pair<PlayerScienceReinforce::InfoPtr, PlayerScienceReinforce::InfoPtr>
PlayerScienceReinforce::GetShipInfo(FleetShipFlag shipFlag) const {
    int first = 0;
    switch (shipFlag) {
    case FleetShipFlag::Cog: first = 1; break;
    case FleetShipFlag::Caraval: first = 3; break;
    case FleetShipFlag::Galleon: first = 5; break;
    case FleetShipFlag::Armion: first = 7; break;
    default: return {};
    }
    // Hull kinds are paired in the same way in category 3, so a galleon gets sub-types 5 and 6.
    return {FindLast(3, first), FindLast(3, first + 1)};
}

} // namespace Norvik::Player
