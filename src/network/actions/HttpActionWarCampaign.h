#pragma once
// The campaign and bounty calls: round progress, the round battle and its bonus cards; the bounty's
// state, start, new opponents, step battle, next step and end of the run.
#include "network/actions/HttpActionWar.h"

#include <cstdint>

namespace Norvik::Network {

// Unlocks the campaign rounds and chapters up to the server's current round.
NORVIK_HTTP_ACTION(HttpAction_WarCampaign_Info, HttpAction_WarBase, WarCampaign_Info)

// The battle of the war situation's campaign round.
NORVIK_HTTP_ACTION(HttpAction_WarCampaign_BattleNPC, HttpAction_WarBase, WarCampaign_Battle_Npc)

// Buys the bonus cards of a round just won; the diamonds left go into the empire record.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarCampaign_MoreGainRewardItem, HttpAction_WarBase, WarCampaign_MoreGainRewardItem, (int roundId))

NORVIK_HTTP_ACTION(HttpAction_WarBounty_Info, HttpAction_WarBase, WarBounty_Info)

// `tutorialId` is the running tutorial's id, 0 outside the tutorial.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarBounty_Start, HttpAction_WarBase, WarBounty_Start, (std::int64_t tutorialId))

NORVIK_HTTP_ACTION(HttpAction_WarBounty_RefreshNPC, HttpAction_WarBase, WarBounty_RefreshNPC)

// The battle against the war situation's bounty opponent.
NORVIK_HTTP_ACTION(HttpAction_WarBounty_BattleNPC, HttpAction_WarBase, WarBounty_BattleNPC)
NORVIK_HTTP_ACTION(HttpAction_WarBounty_Next, HttpAction_WarBase, WarBounty_Next)

// Ends the run: its final state, the item and the pendant it gave.
NORVIK_HTTP_ACTION(HttpAction_WarBounty_End, HttpAction_WarBase, WarBounty_End)

} // namespace Norvik::Network
