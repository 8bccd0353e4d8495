#include "player/PlayerMissionInfo.h"

namespace Norvik::Player {

PlayerMissionInfoDto::PlayerMissionInfoDto(const PlayerMissionInfo& info) : m_info(info) {
    if (const auto* row = MissionDataTable::Instance().GetInfoOrNullById(info.mission_id)) m_tbInfo = *row;
}

} // namespace Norvik::Player
