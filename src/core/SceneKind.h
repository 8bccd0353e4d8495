#pragma once
// Every screen is a scene kind; a scene asset is named exactly as its member ("IslandBuilding").
// `None` names no scene and `Back` means the previous scene; neither names an asset.
#include <string>
#include <string_view>

// Name and number of every member, in order.
#define NORVIK_SCENE_KINDS(X) \
    X(None, 0) \
    X(Start, 1) \
    X(Game, 2) \
    X(Login, 3) \
    X(Main, 4) \
    X(Science, 6) \
    X(Island, 7) \
    X(IslandBuilding, 8) \
    X(Fleet, 9) \
    X(FleetPreset, 10) \
    X(Hero, 11) \
    X(HeroRecruit, 12) \
    X(Gremlin, 13) \
    X(GremlinMaker, 14) \
    X(GameMyInfo, 15) \
    X(WarSelect, 16) \
    X(WarRace, 17) \
    X(WarCampaign, 18) \
    X(WarBounty, 19) \
    X(WarRaid, 20) \
    X(WarSituationRoom, 21) \
    X(WarBattle, 22) \
    X(Back, 99)

namespace Norvik {

enum class SceneKind : int {
#define NORVIK_SCENE_KIND_MEMBER(name, value) name = value,
    NORVIK_SCENE_KINDS(NORVIK_SCENE_KIND_MEMBER)
#undef NORVIK_SCENE_KIND_MEMBER
};

class SceneKindUtil {
public:
    // The member whose name equals `sceneName` exactly (case counts); `Start` when none does.
    static SceneKind ToEnum(std::string_view sceneName);
    // The member's name, which is also its scene's name; the number as text for an undefined value.
    static std::string ToName(SceneKind kind);
};

} // namespace Norvik
