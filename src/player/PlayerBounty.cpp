/*
 * Matches pendant ids against pendant lists and turns target ids into opponent views, with nothing
 * cached between calls.
 */
#include "player/PlayerBounty.h"

namespace Norvik::Player {

namespace {
// Skips null entries and returns the first match, or null when no pendant has the uid.
PlayerPendant::InfoPtr FindPendant(const std::vector<PlayerPendant::InfoPtr>& pendants, std::int64_t uid) {
    for (const auto& p : pendants) {
        if (p && p->uid == uid) return p;
    }
    return nullptr;
}
} // namespace

PlayerPendant::InfoPtr PlayerBounty::GetCapteredPendand() const {
    if (!BountyInfo || !PendantInfoList) return nullptr;
    return FindPendant(*PendantInfoList, BountyInfo->pendant_id1);
}

PlayerBountyNpcDto::PlayerBountyNpcDto(std::int64_t id) : m_id(id), m_row(BountyNpcTable::Instance().GetInfoById(id)) {}

std::vector<BountyFleetData> PlayerBountyNpcDto::GetFleetDatas() const {
    return PlayerNpcDtoUtil::GetFleetDatas(m_row);
}

int PlayerBountyNpcDto::GetTotalShipNumber() const { return PlayerNpcDtoUtil::GetTotalShipNumber(GetFleetDatas()); }

std::vector<PlayerBountyNpcDto> PlayerBountyInfoDto::GetNpcDtoArray() const {
    std::vector<PlayerBountyNpcDto> dtos;
    // Target slots become views in slot order, an unset id of 0 included, so callers ask Exists()
    // before relying on one.
    for (auto id : GetNpcIds()) dtos.emplace_back(id);
    return dtos;
}

PlayerPendant::InfoPtr PlayerBountyPendantDto::Find(std::int64_t uid) const { return FindPendant(m_pendants, uid); }

} // namespace Norvik::Player
