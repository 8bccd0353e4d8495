#pragma once
// The prefabs of the mission window, the drop-event window and the daily
// rewards hub with their cells, registered under the addresses the lobby and
// the asset pool instantiate them by.
namespace Norvik::Mail {

void RegisterMissionPrefabs();

}   // namespace Norvik::Mail
