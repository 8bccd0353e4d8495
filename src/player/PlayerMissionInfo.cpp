/*
 * Joins a mission record with its mission table row. The view copies both when it is built, so
 * later changes to the stored record do not reach it and a fresh view is needed to show them. The
 * reward, point and next-mission getters read the copied row alone, while progress combines both
 * copies.
 */
#include "player/PlayerMissionInfo.h"

namespace Norvik::Player {

int PlayerMissionInfo::GetCategory() const {
    // A category of 0 means not yet found: a failed lookup leaves it at 0, so the next call asks
    // the table again.
    if (m_category > 0) return m_category;
    if (const auto* row = MissionDataTable::Instance().GetInfoOrNullById(mission_id)) m_category = row->category;
    return m_category;
}

PlayerMissionInfoDto::PlayerMissionInfoDto(const PlayerMissionInfo& info) : m_info(info) {
    if (const auto* row = MissionDataTable::Instance().GetInfoOrNullById(info.mission_id)) m_tbInfo = *row;
}

float PlayerMissionInfoDto::GetGoalFactor() const {
    // Guards the division. The result is not capped: 3 of 4 gives 0.75, but 6 of 4 gives 1.5.
    if (m_tbInfo.num == 0) return 0.0f;
    return static_cast<float>(m_info.cur) / static_cast<float>(m_tbInfo.num);
}

std::array<std::pair<int, int>, 3> PlayerMissionInfoDto::GetItemArray() const {
    return {{{m_tbInfo.item1_id, m_tbInfo.item1_num}, {m_tbInfo.item2_id, m_tbInfo.item2_num}, {m_tbInfo.item3_id, m_tbInfo.item3_num}}};
}

std::vector<int> PlayerMissionInfoDto::GetNextMissionIds() const {
    std::vector<int> ids;
    for (int id : GetNextMission()) {
        // Slots holding 0 or less name no mission, so {12, 0, 15} becomes {12, 15}.
        if (id > 0) ids.push_back(id);
    }
    return ids;
}

std::vector<MissionRewardEntry> PlayerMissionInfoDto::GetRewardItemArray() const {
    std::vector<MissionRewardEntry> rewards;
    // Currencies carry id 0, since their kind alone identifies them.
    if (m_tbInfo.gold > 0) rewards.push_back({MissionRewardKind::Gold, 0, m_tbInfo.gold});
    if (m_tbInfo.mineral > 0) rewards.push_back({MissionRewardKind::Mineral, 0, m_tbInfo.mineral});
    if (m_tbInfo.cash > 0) rewards.push_back({MissionRewardKind::Diamond, 0, m_tbInfo.cash});
    for (const auto& [id, count] : GetItemArray()) {
        if (id > 0 && count > 0) rewards.push_back({MissionRewardKind::Item, id, count});
    }
    return rewards;
}

bool PlayerMissionInfoDto::IsPointItem(int itemId) {
    return itemId == MissionDataTable::ITEM_ID_MISSION_DAY_POINT || itemId == MissionDataTable::ITEM_ID_MISSION_WEEKLY_POINT;
}

int PlayerMissionInfoDto::RequireMissionPoint() const {
    const bool isPoint = m_tbInfo.type == MissionDataTable::MISSION_TYPE_DAY_POINT || m_tbInfo.type == MissionDataTable::MISSION_TYPE_WEEKLY_POINT;
    return isPoint ? m_tbInfo.num : 0;
}

int PlayerMissionInfoDto::TakeMissionPoint() const { return IsPointItem(m_tbInfo.item1_id) ? m_tbInfo.item1_num : 0; }

} // namespace Norvik::Player
