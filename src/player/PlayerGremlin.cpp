/*
 * Answers questions about the player's gremlins by scanning the stored records: by type, species,
 * hero, status or remaining time. Incubating gremlins are left out of some results and are the
 * whole point of others, so each query's handling of them matters. Which gremlins can take a
 * pendant is worked out together with PlayerPendant, which holds the assignments. TickSecond is
 * the one method here that changes records, counting incubation time down in place.
 */
#include "player/PlayerGremlin.h"

#include "player/PlayerPendant.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerRecordJson.h"
#include "player/PlayerStoreRecords.h"

#include <algorithm>

namespace Norvik::Player {

bool JsonRead(const engine::json::Value& jv, GremlinUsedItems& out) {
    const auto* arr = jv.if_array();
    if (!arr) return false;
    // Filled as a local and copied out at the end, so a value that is not an array leaves the
    // caller's object untouched. Elements beyond kCount are ignored, and one that yields no
    // integer becomes 0 in its own slot, keeping the others in position.
    GremlinUsedItems items;
    for (std::size_t i = 0; i < GremlinUsedItems::kCount && i < arr->size(); ++i) {
        items[i] = engine::json::AsInt64((*arr)[i]).value_or(0);
    }
    out = items;
    return true;
}

engine::json::Value JsonWrite(const GremlinUsedItems& items) {
    engine::json::Array arr;
    for (auto id : items.ids) arr.emplace_back(id);
    return arr;
}

namespace {
bool IsIncubating(const PlayerGremlinInfo& info) { return info.status == PlayerGremlinStatus::Incubation; }
} // namespace

PlayerGremlin::InfoPtr PlayerGremlin::MakeInfo(const engine::json::Value& jv) const {
    return MakeRecord<Info>(jsonWriter, jv, "gremlin");
}

std::vector<PlayerGremlin::InfoPtr> PlayerGremlin::MakeInfoList(const engine::json::Value& jv) const {
    return MakeRecordList<Info>(jsonWriter, jv, "gremlin");
}

std::vector<PlayerGremlin::InfoPtr> PlayerGremlin::GetInfoList(GremlinTypeKind type) const {
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        if (info->type == static_cast<int>(type)) out.push_back(info);
    }
    // Highest grade first; the stable sort keeps stored order among equals, so grades 3, 5, 3 come
    // out as 5, then the first 3, then the second. Incubating gremlins are included.
    std::stable_sort(out.begin(), out.end(), [](const InfoPtr& a, const InfoPtr& b) { return a->grade > b->grade; });
    return out;
}

std::vector<PlayerGremlin::InfoPtr> PlayerGremlin::GetInfoListBySpeicalId(int speciesId) const {
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        if (info->species_id == speciesId && !IsIncubating(*info)) out.push_back(info);
    }
    return out;
}

std::vector<PlayerGremlin::InfoPtr> PlayerGremlin::GetInfoListByIncubation() const {
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        if (IsIncubating(*info)) out.push_back(info);
    }
    return out;
}

std::vector<PlayerGremlin::InfoPtr> PlayerGremlin::GetInfoListCanEquipPendant() const {
    const auto& pendants = PlayerPendant::Instance();
    const auto wearing = pendants.GetGremlinIdsOnAssigned();
    const auto free = pendants.GetInfoNotAssgiedList();
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        if (IsIncubating(*info)) continue;
        if (std::find(wearing.begin(), wearing.end(), info->uid) != wearing.end()) continue;
        const int mainType = PlayerPendantUtil::GremlinTypeToPedantType(info->option_type1);
        // Type 0 is ruled out first, or it would match a free pendant whose main_type is 0. One
        // free pendant is enough for every gremlin of its type: the list says who could wear one,
        // not that there are enough for all.
        const bool anyFree = mainType != 0 && std::any_of(free.begin(), free.end(), [&](const auto& p) { return p->main_type == mainType; });
        if (anyFree) out.push_back(info);
    }
    return out;
}

std::vector<PlayerGremlin::RxInfoPtr> PlayerGremlin::GetRxGremlinListWithoutIncubation(
    std::optional<GremlinTypeKind> type) const {
    std::vector<RxInfoPtr> out;
    for (int i = 0; i < Count(); ++i) {
        RxInfoPtr entry = GetRxInfoByIndex(i);
        // The conditional yields a temporary pointer, which the const reference keeps alive for
        // the rest of this pass.
        const auto& info = entry ? entry->Value() : nullptr;
        if (!info || IsIncubating(*info)) continue;
        // Without a type, gremlins of every type pass.
        if (type && info->type != static_cast<int>(*type)) continue;
        out.push_back(entry);
    }
    return out;
}

bool PlayerGremlin::ExistsInfoByPendant(std::int64_t pendantId) const {
    (void)pendantId;   // gremlins do not name their pendant; the pendant names its gremlin
    return false;
}

bool PlayerGremlin::FindIncubatingStatus() const { return ExitsInfoByStatus(PlayerGremlinStatus::Incubation); }

std::vector<PlayerGremlin::InfoPtr> PlayerGremlin::FindInfoListByHeroId(std::int64_t heroId) const {
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        // Compares assign_id as it stands, so passing the value that unassigned gremlins carry
        // returns all of those.
        if (info->assign_id == heroId) out.push_back(info);
    }
    return out;
}

bool PlayerGremlin::FindInfoByHeroId(std::int64_t heroId, std::vector<InfoPtr>& list) const {
    list = FindInfoListByHeroId(heroId);
    return !list.empty();
}

// Returns the first match in stored order, so it identifies a gremlin only while a hero has at
// most one of each type.
PlayerGremlin::InfoPtr PlayerGremlin::GetInfoByHeroId(std::int64_t heroId, GremlinTypeKind type) const {
    for (const auto& info : Records(*this)) {
        if (info->assign_id == heroId && info->type == static_cast<int>(type)) return info;
    }
    return nullptr;
}

bool PlayerGremlin::FindInfoByHeroId(std::int64_t heroId, GremlinTypeKind type, InfoPtr& info) const {
    info = GetInfoByHeroId(heroId, type);
    return info != nullptr;
}

bool PlayerGremlin::ExitsInfoByStatus(std::string_view status) const {
    InfoPtr info;
    return FindInfoByStatus(status, info);
}

bool PlayerGremlin::FindInfoByStatus(std::string_view status, InfoPtr& info) const {
    for (const auto& candidate : Records(*this)) {
        if (candidate->status == status) {
            info = candidate;
            return true;
        }
    }
    info = nullptr;
    return false;
}

bool PlayerGremlin::FindInfoByLargestLeftTime(InfoPtr& info) const {
    info = nullptr;
    for (const auto& candidate : Records(*this)) {
        // The strict comparison keeps the earlier record on a tie: with 4000, 9000 and 9000 the
        // first 9000 wins. Records at 0 never qualify, and status is not looked at.
        if (candidate->remain_time > 0 && (!info || candidate->remain_time > info->remain_time)) info = candidate;
    }
    return info != nullptr;
}

// Takes a fixed 1000 milliseconds off per call, so it has to be called once a second to keep time.
// With 1500 left, the first call leaves 500 and the second reaches 0 and returns the uid.
std::vector<std::int64_t> PlayerGremlin::TickSecond() {
    std::vector<std::int64_t> done;
    for (const auto& info : Records(*this)) {
        // Skipping records already at 0 means a finished gremlin is reported once, although its
        // status stays Incubation here.
        if (!IsIncubating(*info) || info->remain_time <= 0) continue;
        info->remain_time = std::max<std::int64_t>(0, info->remain_time - 1000);
        if (info->remain_time == 0) done.push_back(info->uid);
    }
    return done;
}

} // namespace Norvik::Player
