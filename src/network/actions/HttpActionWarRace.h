#pragma once
// The race-war calls that keep the race stores current: joining the round, the map with its schedule
// and rewards, a tile's enemies, the battle histories, the round records and ranking, the schedule alone
// and the defence reports gathered while the player was away.
#include "network/actions/HttpActionWar.h"

namespace Norvik::Network {

NORVIK_HTTP_ACTION(HttpAction_WarRace_Join, HttpAction_WarBase, WarRace_Join)
NORVIK_HTTP_ACTION(HttpAction_WarRace_MapInfo, HttpAction_WarBase, WarRace_MapInfo)

// The enemies offered on one map tile; with `allowTutorial` the running race tutorial's id goes along.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarRace_EnemyInfoList, HttpAction_WarBase, WarRace_EnemyInfoList,
                        (int tileId, bool allowTutorial = true))

NORVIK_HTTP_ACTION(HttpAction_WarRace_BattleHistory, HttpAction_WarBase, WarRace_BattleHistory)

// The round records with their winners and the ranking.
NORVIK_HTTP_ACTION(HttpAction_WarRace_Progress, HttpAction_WarBase, WarRace_Progress)
NORVIK_HTTP_ACTION(HttpAction_WarRace_CurrentStatus, HttpAction_WarBase, WarRace_CurrentStatus)
NORVIK_HTTP_ACTION(HttpAction_WarRace_OffLineReport, HttpAction_WarBase, WarRace_OffLineReport)

} // namespace Norvik::Network
