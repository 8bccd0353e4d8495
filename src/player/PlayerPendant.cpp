/*
 * Builds pendant records from reply JSON and answers queries over the inherited store. The queries
 * scan linearly in store order and compare main_type and assign_id, so a lookup for a single
 * pendant takes the first match. Where a gremlin's option is given, PlayerPendantUtil first turns
 * it into a pendant type, with 0 meaning that none fits. List results are new vectors holding the
 * scanned pointers, not copies of the records.
 */
#include "player/PlayerPendant.h"

#include "player/PlayerGremlinInfo.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerRecordJson.h"
#include "player/PlayerStoreRecords.h"

#include <algorithm>

namespace Norvik::Player {

PlayerPendant::InfoPtr PlayerPendant::MakeInfo(const engine::json::Value& jv) const {
    return MakeRecord<Info>(jsonWriter, jv, "pendant");
}

std::vector<PlayerPendant::InfoPtr> PlayerPendant::MakeInfoList(const engine::json::Value& jv) const {
    return MakeRecordList<Info>(jsonWriter, jv, "pendant");
}

std::vector<int> PlayerPendant::GetPendantTypeList() const {
    std::vector<int> types;
    for (const auto& info : Records(*this)) {
        // Searching the result itself drops repeats without sorting: main types 3, 1, 3 give {3,
        // 1}.
        if (std::find(types.begin(), types.end(), info->main_type) == types.end()) types.push_back(info->main_type);
    }
    return types;
}

std::vector<PlayerPendant::InfoPtr> PlayerPendant::GetInfoListByMainType(int mainType) const {
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        if (info->main_type == mainType) out.push_back(info);
    }
    return out;
}

std::vector<PlayerPendant::InfoPtr> PlayerPendant::GetInfoNotAssgiedList() const {
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        if (info->assign_id == 0) out.push_back(info);
    }
    return out;
}

PlayerPendant::InfoPtr PlayerPendant::GetInfoByGremlin(std::int64_t gremlinId, int gremlinOptionType) const {
    const int mainType = PlayerPendantUtil::GremlinTypeToPedantType(gremlinOptionType);
    // Without this return, a record whose main_type kept its default 0 could match an option that
    // maps to nothing.
    if (mainType == 0) return nullptr;
    for (const auto& info : Records(*this)) {
        if (info->main_type == mainType && info->assign_id == gremlinId) return info;
    }
    return nullptr;
}

PlayerPendant::InfoPtr PlayerPendant::GetInfoByAssignId(std::int64_t gremlinId) const {
    RxInfoPtr entry = GetRxInfoByAssignId(gremlinId);
    return entry ? entry->Value() : nullptr;
}

// A free pendant holds 0, so calling this with gremlinId 0 answers the first free one.
PlayerPendant::RxInfoPtr PlayerPendant::GetRxInfoByAssignId(std::int64_t gremlinId) const {
    for (int i = 0; i < Count(); ++i) {
        RxInfoPtr entry = GetRxInfoByIndex(i);
        // The entry and its current value can each be null, so both are tested before assign_id is
        // read.
        if (entry && entry->Value() && entry->Value()->assign_id == gremlinId) return entry;
    }
    return nullptr;
}

bool PlayerPendant::FindInfoByAssignId(std::int64_t gremlinId, InfoPtr& info) const {
    // The output is overwritten on a miss too, leaving the caller's pointer null.
    info = GetInfoByAssignId(gremlinId);
    return info != nullptr;
}

bool PlayerPendant::FindRxInfoByAssignId(std::int64_t gremlinId, RxInfoPtr& entry) const {
    entry = GetRxInfoByAssignId(gremlinId);
    return entry != nullptr;
}

std::vector<PlayerPendant::InfoPtr> PlayerPendant::GetEquipableInfoListByGremlinInfo(const PlayerGremlinInfo& gremlin) const {
    const int mainType = PlayerPendantUtil::GremlinTypeToPedantType(gremlin.option_type1);
    std::vector<InfoPtr> out;
    if (mainType == 0) return out;   // a main option no pendant type matches
    for (const auto& info : Records(*this)) {
        if (info->main_type != mainType) continue;
        // For gremlin 7 with option 22 (pendant type 2), type 2 pendants with assign_id 0 or 7
        // stay and one worn by gremlin 9 is dropped.
        if (info->assign_id == 0 || info->assign_id == gremlin.uid) out.push_back(info);
    }
    return out;
}

std::vector<std::int64_t> PlayerPendant::GetGremlinIdsOnAssigned() const {
    std::vector<std::int64_t> ids;
    for (const auto& info : Records(*this)) {
        if (info->assign_id > 0) ids.push_back(info->assign_id);
    }
    return ids;
}

} // namespace Norvik::Player
