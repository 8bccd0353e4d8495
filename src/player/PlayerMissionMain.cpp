/*
 * Merges server records into the main mission store and filters what is shown by each mission's
 * predecessor. A batch update sends known ids to UpdateInfo and new ones to AddInfo, which needs a
 * table row. Visibility is worked out afresh on every query, so a status change can reveal a
 * follow-up mission without any stored flag. The utility at the end picks the store that belongs
 * to a category.
 */
#include "player/PlayerMissionMain.h"

#include "player/PlayerMissionDay.h"

namespace Norvik::Player {

void PlayerMissionMain::AddInfo(const PlayerMissionInfo& info) {
    // Finished missions never enter the store this way, which is why IsVisible treats an absent
    // predecessor as no obstacle.
    if (info.status == PlayerMissionStatus::Rewarded) return;
    const auto* row = MissionDataTable::Instance().GetInfoOrNullById(info.mission_id);
    if (!row) return;
    Append(CreateInfoByTable(*row, info));
}

void PlayerMissionMain::UpdateInfo(InfoPtr info, bool forceNotify) {
    if (!info) return;
    auto entry = FindEntry(info->mission_id);
    if (!entry) return;
    const auto& stored = entry->Value();
    // These are pointers: if the caller passes the stored record itself, its fields already hold
    // the new values. Otherwise they are copied in place, so holders of the stored pointer see
    // them too.
    if (stored != info) {
        stored->status = info->status;
        stored->goal = info->goal;
        stored->cur = info->cur;
    }
    if (forceNotify) entry->SetValueAndForceNotify(stored);
}

void PlayerMissionMain::UpdateInfoListIfNotExistThenCreate(const std::vector<InfoPtr>& infoList, bool forceNotify) {
    for (const auto& info : infoList) {
        if (!info) continue;
        if (ExistsInfoById(info->mission_id)) UpdateInfo(info, forceNotify);
        else AddInfo(*info);
    }
}

bool PlayerMissionMain::IsVisible(const PlayerMissionInfo& info) const {
    const auto* row = MissionDataTable::Instance().GetInfoOrNullById(info.mission_id);
    if (!row || row->prev_mission <= 0) return true;
    auto prev = GetInfoById(row->prev_mission);
    // With predecessor 11, mission 12 stays hidden while 11 is "N" or "C" and appears once 11 is
    // "R" or not stored.
    return !prev || prev->status == PlayerMissionStatus::Rewarded;
}

std::vector<PlayerMissionMain::InfoPtr> PlayerMissionMain::GetVisibleInfoList() const {
    std::vector<InfoPtr> visible;
    for (const auto& info : GetInfoList()) {
        if (IsVisible(*info)) visible.push_back(info);
    }
    return visible;
}

std::vector<PlayerMissionMain::RxInfoPtr> PlayerMissionMain::GetRxInfoList() const {
    std::vector<RxInfoPtr> list;
    // The base class name is required; an unqualified call would come back to this override and
    // recurse without end.
    for (const auto& entry : PlayerMission::GetRxInfoList()) {
        if (IsVisible(*entry->Value())) list.push_back(entry);
    }
    SortByStatus(list);
    return list;
}

bool PlayerMissionUtil::FindInfo(int missionCategory, std::int64_t missionId, std::shared_ptr<PlayerMissionInfo>& missionInfo) {
    // Reset first, so an unknown category returns false with a null result rather than the
    // caller's old pointer.
    missionInfo = nullptr;
    switch (static_cast<PlayerMissionCategory>(missionCategory)) {
    case PlayerMissionCategory::Main: return PlayerMissionMain::Instance().FindInfoById(missionId, missionInfo);
    case PlayerMissionCategory::Day: return PlayerMissionDay::Instance().FindInfoById(missionId, missionInfo);
    case PlayerMissionCategory::Weekly: return PlayerMissionWeekly::Instance().FindInfoById(missionId, missionInfo);
    case PlayerMissionCategory::Commander: return PlayerMissionCommander::Instance().FindInfoById(missionId, missionInfo);
    }
    return false;
}

} // namespace Norvik::Player
