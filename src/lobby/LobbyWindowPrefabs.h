#pragma once
// The prefabs of the lobby's profile and friend windows and of their cells, registered under their
// class names so the lobby and the asset pool instantiate them by address.
namespace Norvik::Lobby {

void RegisterLobbyWindowPrefabs();

} // namespace Norvik::Lobby
