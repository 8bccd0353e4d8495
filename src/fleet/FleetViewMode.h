#pragma once
// The fleet scene's mode, kept by the scene and handed to its information and design panels: an existing
// fleet with the owned-fleet list, a new design with the ship body list, or the roster.
namespace Norvik {

enum class FleetViewMode : int { Manage = 0, Make = 1, DashBoard = 2 };

} // namespace Norvik
