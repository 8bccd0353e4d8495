#pragma once
// Every screen is a scene kind; a scene asset is named exactly as its member ("IslandBuilding").
// `None` names no scene and `Back` means the previous scene; neither names an asset.
#include <string>
#include <string_view>

namespace Norvik {

enum class SceneKind : int {
    None = 0,
    Start = 1,
    Game = 2,
    Login = 3,
    Main = 4,
    Science = 6,
    Island = 7,
    IslandBuilding = 8,
    Fleet = 9,
    FleetPreset = 10,
    Hero = 11,
    HeroRecruit = 12,
    Gremlin = 13,
    GremlinMaker = 14,
    GameMyInfo = 15,
    WarSelect = 16,
    WarRace = 17,
    WarCampaign = 18,
    WarBounty = 19,
    WarRaid = 20,
    WarSituationRoom = 21,
    WarBattle = 22,
    Back = 99,
};

class SceneKindUtil {
public:
    // The member whose name equals `sceneName` exactly (case counts); `Start` when none does.
    static SceneKind ToEnum(std::string_view sceneName);
    // The member's name, which is also its scene's name; the number as text for an undefined value.
    static std::string ToName(SceneKind kind);
};

} // namespace Norvik
