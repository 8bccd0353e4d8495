#pragma once
// The raid calls: the list, joining from an invitation mail, asking for help, giving up, the battle and
// the ranking of one raid.
#include "network/actions/HttpActionWar.h"

#include <cstdint>

namespace Norvik::Network {

// `raidUid` is the `raid_id` of the mail's first raid reward, `giftId` the mail's uid.
// The joined raid is always stored, so the raid scene shows it even before its list comes.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarRaid_Join, HttpAction, WarRaid_Join, (std::int64_t raidUid, std::int64_t giftId))

NORVIK_HTTP_ACTION_WITH(HttpAction_WarRaid_GiveUp, HttpAction, WarRaid_GiveUp, (std::int64_t uid), std::int64_t m_uid = 0;)

// Asks other players for help with a raid.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarRaid_Request, HttpAction, WarRaid_Request, (std::int64_t uid), std::int64_t m_uid = 0;)

NORVIK_HTTP_ACTION(HttpAction_WarRaid_InfoList, HttpAction, WarRaid_InfoList)

// The battle against the war situation's raid.
NORVIK_HTTP_ACTION(HttpAction_WarRaid_BattleNPC, HttpAction_WarBase, WarRaid_BattleNPC)

// The damage ranking of one raid. The kind list has no number of its own for it and shares the race
// history's.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarRaid_BattleHistory, HttpAction_WarBase, WarRace_BattleHistory, (std::int64_t uid))

} // namespace Norvik::Network
