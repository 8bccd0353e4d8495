#pragma once
// The two modes of the preset scene: browsing the presets, or deploying fleets on the board.

namespace Norvik::Fleet {

enum class PresetViewMode : int { Normal = 0, Edit = 1 };

} // namespace Norvik::Fleet
