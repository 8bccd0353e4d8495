#pragma once
// Every screen is a scene of one kind; a scene asset is named after its kind.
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

} // namespace Norvik
