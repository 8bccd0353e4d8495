#pragma once
// The lobby backdrop's layers as prefabs: the far layer and each side's empire layer (the sharp picture,
// its blurred copy as the first child and the common lobby picture as the second), registered by address
// as the game does at start-up. Their world sprites are placeholder tiles of the sample pack's atlas.
namespace Norvik {

inline constexpr const char* kLobbyFarAddress = "bg/lobby_far";
inline constexpr const char* kLobbyArvonAddress = "bg/lobby_arvon";
inline constexpr const char* kLobbyTessalAddress = "bg/lobby_tessal";

void RegisterBackgroundPrefabs();

} // namespace Norvik
