/*
 * Puts the player's own raid first in a list, stores joined raids, and joins a raid record with
 * its opponent table row for display.
 */
#include "player/PlayerRaid.h"

#include <algorithm>

namespace Norvik::Player {

namespace {
// Moves the first of the player's raids to the front; its position afterwards, or -1 without one.
int MoveMineToFront(std::vector<PlayerRaid::InfoPtr>& list) {
    const auto it = std::find_if(list.begin(), list.end(), [](const PlayerRaid::InfoPtr& r) { return r && r->mine; });
    if (it == list.end()) return -1;
    // Rotating keeps the others in order: with M the player's own, A, B, M, C becomes M, A, B, C.
    std::rotate(list.begin(), it, it + 1);
    return 0;
}
} // namespace

// Works on its own copy, so an lvalue argument keeps its order, unlike in GetInfoByMine.
std::vector<PlayerRaid::InfoPtr> PlayerRaid::GetInfoListByMine(std::vector<InfoPtr> list) {
    MoveMineToFront(list);
    return list;
}

PlayerRaid::InfoPtr PlayerRaid::GetInfoByMine(std::vector<InfoPtr>& list) {
    return MoveMineToFront(list) < 0 ? nullptr : list.front();
}

void PlayerRaid::StoreJoined(InfoPtr joined) {
    if (joined) UpdateInfoIfNotExitThenCreate(std::move(joined), true);
}

PlayerRaidNpcDto::PlayerRaidNpcDto(PlayerRaid::InfoPtr info)
    : m_info(std::move(info)), m_row(RaidNpcTable::Instance().GetInfoById(m_info->raid_id)) {}

std::vector<RaidFleetData> PlayerRaidNpcDto::GetFleetDatas() const {
    return PlayerNpcDtoUtil::GetFleetDatas(m_row);
}

int PlayerRaidNpcDto::GetTotalShipNumber() const { return PlayerNpcDtoUtil::GetTotalShipNumber(GetFleetDatas()); }

std::vector<int> PlayerRaidNpcDto::GetSkillIdArray() const {
    std::vector<int> ids;
    for (const auto& fleet : GetFleetDatas()) {
        if (fleet.skill_id > 0) ids.push_back(fleet.skill_id);
    }
    return ids;
}

} // namespace Norvik::Player
