/*
 * Holds the research tree and moves its nodes from locked to open to done. CreateInfoList builds
 * the nodes with their starting states, and Init stores them and opens what follows the finished
 * ones. Later, ApplyDone marks a node done and opens its direct successors. All opening goes
 * through SetStateOpen, which leaves done nodes alone, so nodes may be marked in any order.
 */
#include "player/PlayerScienceTechnology.h"

#include "player/PlayerBestOfGroup.h"
#include "player/PlayerRecordJson.h"

#include <algorithm>

namespace Norvik::Player {

namespace {
bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
} // namespace

PlayerScienceTechnology::PlayerScienceTechnology() { Init(); }

void PlayerScienceTechnology::Init() {
    auto infos = CreateInfoList();
    for (const auto& info : infos) AddInfo(info);
    // A second pass, because successors are looked up in the store and may come later in the list
    // than the node leading to them. Only done nodes open anything, so this does not cascade: what
    // follows 1101 opens, but the nodes after that stay locked.
    for (const auto& info : infos) TryOpenNext(info->item_id);
}

void PlayerScienceTechnology::Clear() {
    PlayerBaseRxInfo::Clear();
    Init();
}

std::vector<PlayerScienceTechnology::InfoPtr> PlayerScienceTechnology::CreateInfoList() {
    // Both lists must be filled before the loop, which takes the starting states from them.
    // IsFirstTechId reads the second one later.
    DefaultDoneTechIdList = {1101, 2101, 3001, 4001, 6001};
    FirstTechIdList = {1101, 2101, 2201, 2301, 2401, 3001, 4001, 5001, 6001};
    static constexpr ScienceTechnologyKind kKinds[] = {
        ScienceTechnologyKind::Weapon_Repeater, ScienceTechnologyKind::Weapon_Ballista, ScienceTechnologyKind::Weapon_ShockCannon,
        ScienceTechnologyKind::Weapon_Railgun,  ScienceTechnologyKind::Ship,            ScienceTechnologyKind::Engine,
        ScienceTechnologyKind::Armor,           ScienceTechnologyKind::Device,          ScienceTechnologyKind::Fomation,
        ScienceTechnologyKind::Alien_Weapon,    ScienceTechnologyKind::Alien_Device,
    };
    std::vector<InfoPtr> infos;
    const auto& table = TechResearchTable::Instance();
    for (auto kind : kKinds) {
        for (const TechItemInfo* row : table.GetInfoListByShow(static_cast<int>(kind))) {
            auto info = std::make_shared<Info>();
            info->item_id = row->id;
            info->image_id = row->id;
            info->next_id_1 = row->next1;
            info->next_id_2 = row->next2;
            info->kind = kind;
            // The last digit of the id is the tier, so 1101 has tier 1.
            info->image_tier = row->id % 10;
            // Done is tested first because its five ids are also in the first-node list. That
            // leaves 2201, 2301, 2401 and 5001 to start open.
            if (Contains(DefaultDoneTechIdList, row->id)) info->state = ScienceTechnologyStateKind::Done;
            else if (Contains(FirstTechIdList, row->id)) info->state = ScienceTechnologyStateKind::Open;
            else info->state = ScienceTechnologyStateKind::Lock;
            infos.push_back(std::move(info));
        }
    }
    return infos;
}

PlayerScienceTechnology::InfoPtr PlayerScienceTechnology::MakeInfo(const engine::json::Value& jv) const {
    return MakeRecord<Info>(jsonWriter, jv, "technology");
}

bool PlayerScienceTechnology::IsFirstTechId(std::int64_t id) const { return Contains(FirstTechIdList, id); }

std::vector<PlayerScienceTechnology::InfoPtr> PlayerScienceTechnology::GetInfoArray(ScienceTechnologyKind kind) const {
    std::vector<InfoPtr> infos;
    for (const auto& info : GetInfoList()) {
        if (info->kind == kind) infos.push_back(info);
    }
    return infos;
}

std::vector<PlayerScienceTechnology::InfoPtr> PlayerScienceTechnology::GetInfoListForShipOwn() const {
    std::vector<InfoPtr> done;
    for (const auto& info : GetInfoList()) {
        if (info->kind == ScienceTechnologyKind::Ship && info->state == ScienceTechnologyStateKind::Done) done.push_back(info);
    }
    // Ships are grouped by id without the last two digits and ranked by the full id: 1103 and 1105
    // both fall into group 11, where 1105 ranks higher.
    return BestOfEachGroup(done, [](const InfoPtr& i) { return i->item_id / 100; }, [](const InfoPtr& i) { return i->item_id; });
}

void PlayerScienceTechnology::ApplyDone(std::int64_t id) {
    auto info = GetInfoOrNull(id);
    // An id without a node is ignored. The earlier state is not checked, so even a locked node
    // becomes done.
    if (!info) return;
    info->state = ScienceTechnologyStateKind::Done;
    // What `TryOpenNext` does, with the node already in hand: a full load marks hundreds of nodes.
    SetStateOpen(info->next_id_1);
    SetStateOpen(info->next_id_2);
}

bool PlayerScienceTechnology::TryOpenNext(std::int64_t id) {
    auto info = GetInfoOrNull(id);
    // True means that the node is done, not that a successor changed; it may have none, or they
    // may be done already.
    if (!info || info->state != ScienceTechnologyStateKind::Done) return false;
    SetStateOpen(info->next_id_1);
    SetStateOpen(info->next_id_2);
    return true;
}

void PlayerScienceTechnology::SetStateOpen(std::int64_t id) {
    auto info = GetInfoOrNull(id);
    // A done node must not fall back to open when its predecessor is marked after it. A successor
    // id with no node in the store is skipped.
    if (info && info->state != ScienceTechnologyStateKind::Done) info->state = ScienceTechnologyStateKind::Open;
}

} // namespace Norvik::Player
