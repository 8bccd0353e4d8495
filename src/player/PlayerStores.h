#pragma once
// The log-out steps over the player-state stores as a whole: each function walks every store it names in
// one fixed order, so the game controller clears the signed-in player's state in one call per step.
namespace Norvik::Player {

class PlayerStores {
public:
    // Deletes the preference keys of the saved campaign-round data, then of the saved campaign data.
    static void DeleteSavedData();
    // Empties, in this order, the stores of heroes, islands, fleets, science reinforcements, science
    // technologies, inventory, gremlins, pendants, the hero collection, fleet presets, titles, the gift
    // box, main missions, daily missions, campaign rounds and campaigns.
    static void ClearAll();
    // Empties the chat stores: channels, race chat, whispers.
    static void ClearChat();
};

} // namespace Norvik::Player
