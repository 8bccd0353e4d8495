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

namespace {
// Empties each store, left to right.
template <class... Store> void ClearEach() { (Store::Instance().Clear(), ...); }
} // namespace

void PlayerStores::DeleteSavedData() {
    PlayerCampaignRound::Instance().DeleteSavedData();
    PlayerCampaign::Instance().DeleteSavedData();
}

void PlayerStores::ClearAll() {
    ClearEach<PlayerHero, PlayerIsland, PlayerFleet, PlayerScienceReinforce, PlayerScienceTechnology, PlayerInventory,
              PlayerGremlin, PlayerPendant, PlayerHeroCollection, PlayerFleetPreset, PlayerTitle, PlayerGiftBox,
              PlayerMissionMain, PlayerMissionDay, PlayerCampaignRound, PlayerCampaign>();
}

void PlayerStores::ClearChat() {
    ClearEach<PlayerChatChannel, PlayerChatRace, PlayerChatWhisper>();
}

} // namespace Norvik::Player
