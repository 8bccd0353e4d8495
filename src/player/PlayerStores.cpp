#include "player/PlayerStores.h"

// GCC 12 reports a false overlap (-Wrestrict) in a string assignment inlined from the mission stores'
// templates, which this file is the first to instantiate this way.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "player/PlayerCampaign.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"
#include "player/PlayerChatWhisper.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"
#include "player/PlayerPendant.h"
#include "player/PlayerScienceReinforce.h"
#include "player/PlayerScienceTechnology.h"
#include "player/PlayerTitle.h"

namespace Norvik::Player {

void PlayerStores::DeleteSavedData() {
    PlayerCampaignRound::Instance().DeleteSavedData();
    PlayerCampaign::Instance().DeleteSavedData();
}

void PlayerStores::ClearAll() {
    PlayerHero::Instance().Clear();
    PlayerIsland::Instance().Clear();
    PlayerFleet::Instance().Clear();
    PlayerScienceReinforce::Instance().Clear();
    PlayerScienceTechnology::Instance().Clear();
    PlayerInventory::Instance().Clear();
    PlayerGremlin::Instance().Clear();
    PlayerPendant::Instance().Clear();
    PlayerHeroCollection::Instance().Clear();
    PlayerFleetPreset::Instance().Clear();
    PlayerTitle::Instance().Clear();
    PlayerGiftBox::Instance().Clear();
    PlayerMissionMain::Instance().Clear();
    PlayerMissionDay::Instance().Clear();
    PlayerCampaignRound::Instance().Clear();
    PlayerCampaign::Instance().Clear();
}

void PlayerStores::ClearChat() {
    PlayerChatChannel::Instance().Clear();
    PlayerChatRace::Instance().Clear();
    PlayerChatWhisper::Instance().Clear();
}

} // namespace Norvik::Player
