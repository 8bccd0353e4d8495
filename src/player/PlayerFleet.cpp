/*
 * Builds fleet records from replies and picks subsets of the stored fleets for the screens.
 * Whether a fleet is commanded is asked of the hero store on each call, so these results follow
 * changes to heroes as well as to fleets. The subsets keep list order and hold shared pointers,
 * not copies of the records.
 */
#include "player/PlayerFleet.h"

#include "fleet/FleetSlot.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerRecordJson.h"

namespace Norvik::Player {

PlayerFleet::InfoPtr PlayerFleet::MakeInfo(const engine::json::Value& jv) const { return MakeRecord<Info>(jsonWriter, jv, "fleet"); }

std::vector<PlayerFleet::InfoPtr> PlayerFleet::MakeInfoList(const engine::json::Value& jv) const {
    return MakeRecordList<Info>(jsonWriter, jv, "fleet");
}

PlayerFleet::InfoPtr PlayerFleet::Empty() { return std::make_shared<Info>(); }

std::vector<PlayerFleet::InfoPtr> PlayerFleet::GetInfoListWithAddSlot(const PlayerEmpireInfo* empire) const {
    auto infos = GetInfoList();
    // The slot check counts the real fleets, before the blank one is added. The blank goes into
    // the local list only, so the store never holds it.
    if (Fleet::FleetSlot::CanAddSlot(static_cast<int>(infos.size()), empire)) infos.insert(infos.begin(), Empty());
    return infos;
}

std::vector<PlayerFleet::RxInfoPtr> PlayerFleet::GetRxInfoListWithPreset() const {
    std::vector<RxInfoPtr> entries;
    for (int i = 0; i < Count(); ++i) {
        auto entry = GetRxInfoByIndex(i);
        // Both the entry and its value may be null, hence the test before any field is read.
        const auto& info = entry ? entry->Value() : nullptr;
        if (info && info->number > 0 && HasCommander(info->uid)) entries.push_back(entry);
    }
    return entries;
}

std::vector<PlayerFleet::InfoPtr> PlayerFleet::GetInfoListWithPreset() const {
    std::vector<InfoPtr> infos;
    for (const auto& info : GetInfoList()) {
        // Testing the ship count first spares the hero lookup for fleets without ships.
        if (info->number > 0 && HasCommander(info->uid)) infos.push_back(info);
    }
    return infos;
}

std::vector<PlayerFleet::RxInfoPtr> PlayerFleet::GetRxInfoListByBodyType(int shipClass) const {
    std::vector<RxInfoPtr> entries;
    for (int i = 0; i < Count(); ++i) {
        auto entry = GetRxInfoByIndex(i);
        // Body type 1304 has class 3: 1304 / 100 = 13, less 1 * 10.
        if (entry && entry->Value() && Info::ShipClassOf(entry->Value()->body_type) == shipClass) entries.push_back(entry);
    }
    return entries;
}

std::vector<PlayerFleet::InfoPtr> PlayerFleet::GetInfoListByBodyType(int shipClass) const {
    std::vector<InfoPtr> infos;
    for (const auto& info : GetInfoList()) {
        if (Info::ShipClassOf(info->body_type) == shipClass) infos.push_back(info);
    }
    return infos;
}

std::vector<PlayerFleet::InfoPtr> PlayerFleet::GetInfoListWithAssign() const {
    auto infos = GetInfoList();
    // Writes through the shared pointers, so other holders of these records see the new flag too,
    // although the method is const.
    for (const auto& info : infos) info->assign_id = HasCommander(info->uid);
    return infos;
}

bool PlayerFleet::IsEmptyAssign() const {
    for (const auto& info : GetInfoList()) {
        if (!HasCommander(info->uid)) return true;
    }
    return false;
}

// Returns the records themselves rather than their ids.
std::vector<PlayerFleet::InfoPtr> PlayerFleet::GetIdsAtEmptyAssign() const {
    std::vector<InfoPtr> infos;
    for (const auto& info : GetInfoList()) {
        if (!HasCommander(info->uid)) infos.push_back(info);
    }
    return infos;
}

std::shared_ptr<PlayerHeroInfo> PlayerFleet::FindCommander(std::int64_t fleetUid) {
    return PlayerHero::Instance().GetInfoByAssignId(PlayerHeroStatus::Fleet, fleetUid);
}

PlayerFleetTypeInfo PlayerFleetTypeInfo::DeepCopy() const {
    // The member-wise copy still shares `resist` and `dodge` with the source; the next lines
    // replace them with clones, and null ones stay null.
    PlayerFleetTypeInfo copy = *this;
    if (resist) copy.resist = std::make_shared<PlayerFleetTypeResist>(*resist);
    if (dodge) copy.dodge = std::make_shared<PlayerFleetTypeDodge>(*dodge);
    return copy;
}

} // namespace Norvik::Player
