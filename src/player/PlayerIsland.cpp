/*
 * Answers status queries over the island records, maps building kinds and clock numbers to the
 * numbered record fields, and builds records from JSON replies. The list queries rest on two
 * walks, one over plain records and one over observable entries, which share a single status test.
 * Governors are looked up in the hero store on each call, so those answers follow that store and
 * not the island record. Of the two writers, one passes the changed record to the store's update,
 * while the other just sets a field.
 */
#include "player/PlayerIsland.h"

#include "data/IslandTables.h"
#include "player/PlayerHero.h"
#include "player/PlayerRecordJson.h"

#include <algorithm>

namespace Norvik::Player {

namespace {
// The match is exact and case-sensitive, and an empty list of statuses matches no island.
bool HasStatus(const PlayerIslandInfo& info, PlayerIsland::Statuses statuses) {
    return std::any_of(statuses.begin(), statuses.end(), [&](std::string_view s) { return info.status == s; });
}
} // namespace

int PlayerIslandInfo::GetLevel(BuildingKind kind) const {
    switch (kind) {
    case BuildingKind::CITYHALL: return b_0;
    case BuildingKind::MINE: return b_1;
    case BuildingKind::POWERPLANT: return b_2;
    case BuildingKind::LABORATORY: return b_3;
    case BuildingKind::SHIPYARD: return b_4;
    case BuildingKind::REFINERY: return b_5;
    default: return 0;
    }
}

// The pointers lead into this record, so a write through them changes the island, and they must
// not outlive it. Numbers 2, 3 and 4 have no clock and yield null pointers, so test one before use
// unless the number comes from `kTakeClocks`.
PlayerIslandInfo::TakeClock PlayerIslandInfo::GetTakeClock(int index) {
    switch (index) {
    case 0: return {&b_0_take_cur, &b_0_take_min, &b_0_take_max};
    case 1: return {&b_1_take_cur, &b_1_take_min, &b_1_take_max};
    case 5: return {&b_5_take_cur, &b_5_take_min, &b_5_take_max};
    case 6: return {&b_6_take_cur, &b_6_take_min, &b_6_take_max};
    case 7: return {&b_7_take_cur, &b_7_take_min, &b_7_take_max};
    case 8: return {&b_8_take_cur, &b_8_take_min, &b_8_take_max};
    default: return {nullptr, nullptr, nullptr};
    }
}

std::tuple<std::int64_t, std::int64_t, std::int64_t> PlayerIslandInfo::GetTakeClockValues(int index) const {
    // The cast lets this const reader share the switch above; the pointers are only read here, so
    // the record stays unchanged.
    auto clock = const_cast<PlayerIslandInfo*>(this)->GetTakeClock(index);
    if (!clock.cur) return {0, 0, 0};
    // The tuple runs min, max, cur, while `TakeClock` runs cur, min, max; unpacking by position
    // must follow the right one.
    return {*clock.min, *clock.max, *clock.cur};
}

PlayerIslandBuildingInfo PlayerIslandBuildingInfo::Create(const PlayerIslandInfo& island, BuildingKind kind) {
    PlayerIslandBuildingInfo info;
    info.cur = island.GetLevel(kind);
    // Row ids start at 1 and kinds at 0, so MINE (1) reads row 2. Without a row the texts stay
    // empty and the costs 0, but the level is still filled in.
    if (const auto* row = IslandBuildingTable::Instance().GetInfoById(static_cast<int>(kind) + 1)) {
        info.name = row->name;
        info.desc = row->desc;
        info.delta = static_cast<int>(row->effect);
        info.effect = static_cast<int>(row->effect);
        info.cost_ap = row->ap;
        info.cost_gold = row->gold;
        info.cost_mineral = row->mine;
    }
    return info;
}

PlayerIsland::InfoPtr PlayerIsland::MakeInfo(const engine::json::Value& jv) const { return MakeRecord<Info>(jsonWriter, jv, "island"); }

std::vector<PlayerIsland::InfoPtr> PlayerIsland::MakeInfoList(const engine::json::Value& jv) const {
    return MakeRecordList<Info>(jsonWriter, jv, "island");
}

std::vector<std::int64_t> PlayerIsland::GetIdsOnNormalOrExplore() const {
    std::vector<std::int64_t> ids;
    for (const auto& info : GetInfosByStatus({PlayerIslandStatus::Normal, PlayerIslandStatus::Explore})) ids.push_back(info->uid);
    return ids;
}

int PlayerIsland::CountOfStatus(Statuses statuses) const { return static_cast<int>(GetInfosByStatus(statuses).size()); }

std::vector<PlayerIsland::InfoPtr> PlayerIsland::GetInfosByStatus(Statuses statuses) const {
    std::vector<InfoPtr> infos;
    for (const auto& info : GetInfoList()) {
        if (HasStatus(*info, statuses)) infos.push_back(info);
    }
    return infos;
}

std::vector<PlayerIsland::RxInfoPtr> PlayerIsland::GetRxInfosByStatus(Statuses statuses) const {
    std::vector<RxInfoPtr> entries;
    for (int i = 0; i < Count(); ++i) {
        auto entry = GetRxInfoByIndex(i);
        // Empty entries are dropped here, which lets `GetRxInfoListWithHero` read `Value()->uid`
        // without a check of its own.
        if (entry && entry->Value() && HasStatus(*entry->Value(), statuses)) entries.push_back(entry);
    }
    return entries;
}

PlayerIsland::InfoPtr PlayerIsland::GetInfoByStatus(std::string_view status) const {
    for (const auto& info : GetInfoList()) {
        if (info->status == status) return info;
    }
    return nullptr;
}

bool PlayerIsland::FindInfoByStatus(std::string_view status, InfoPtr& info) const {
    // The output is overwritten even when nothing matches, so a caller's earlier pointer is
    // replaced by null.
    info = GetInfoByStatus(status);
    return info != nullptr;
}

int PlayerIsland::FindCountByStatus(std::string_view status) const { return CountOfStatus({status}); }

PlayerIsland::RxInfoPtr PlayerIsland::FindRxInfoByIndex(int index) const { return GetRxInfoByIndex(index); }

std::vector<int> PlayerIsland::GetLevelListByBuildingKind(BuildingKind kind) const {
    std::vector<int> levels;
    // The range test keeps "no such building" apart from "not built": COUNCIL (6) gives an empty
    // list, whereas a real kind gives one entry per colonised island, 0 included.
    if (static_cast<int>(kind) < 0 || static_cast<int>(kind) > 5) return levels;
    for (const auto& info : GetInfosByStatus({PlayerIslandStatus::Normal})) levels.push_back(info->GetLevel(kind));
    return levels;
}

PlayerIsland::InfoPtr PlayerIsland::ClearTakeResource(std::int64_t id, bool forceNotify) {
    auto info = GetInfoOrNull(id);
    if (!info) return nullptr;
    // The result is dereferenced without a null test, which holds because every number in
    // `kTakeClocks` has a case in `GetTakeClock`. A number added to one must be added to the
    // other. The minimum and maximum keep their values.
    for (int index : Info::kTakeClocks) *info->GetTakeClock(index).cur = 0;
    UpdateInfo(info, forceNotify);
    return info;
}

// Changes just the record passed in and notifies nobody; publishing it is left to the caller. A
// kind without a level is ignored.
void PlayerIsland::SetLevel(Info& info, BuildingKind kind, int level) {
    switch (kind) {
    case BuildingKind::CITYHALL: info.b_0 = level; break;
    case BuildingKind::MINE: info.b_1 = level; break;
    case BuildingKind::POWERPLANT: info.b_2 = level; break;
    case BuildingKind::LABORATORY: info.b_3 = level; break;
    case BuildingKind::SHIPYARD: info.b_4 = level; break;
    case BuildingKind::REFINERY: info.b_5 = level; break;
    default: break;
    }
}

std::vector<PlayerIsland::RxInfoPtr> PlayerIsland::GetRxInfoListWithHero(Statuses statuses) const {
    std::vector<RxInfoPtr> entries;
    for (const auto& entry : GetRxInfosByStatus(statuses)) {
        // With islands A, B, C of which A and C are governed, the list grows as A, then A B, then
        // C A B.
        if (FindGovernor(entry->Value()->uid)) entries.insert(entries.begin(), entry);
        else entries.push_back(entry);
    }
    return entries;
}

bool PlayerIsland::IsEmptyAssign() const {
    // With no colonised island the loop never runs and the answer is false.
    for (const auto& info : GetInfosByStatus({PlayerIslandStatus::Normal})) {
        if (!FindGovernor(info->uid)) return true;
    }
    return false;
}

std::shared_ptr<PlayerHeroInfo> PlayerIsland::FindGovernor(std::int64_t islandUid) {
    return PlayerHero::Instance().GetInfoByAssignId(PlayerHeroStatus::Island, islandUid);
}

bool PlayerIslandUtil::VerifyStatus(const PlayerIslandInfo* info, PlayerIsland::Statuses statuses) {
    return info && HasStatus(*info, statuses);
}

} // namespace Norvik::Player
