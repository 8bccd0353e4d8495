#pragma once
// The production figures of the island building screens, worked out on the client: a building's base
// output by level, the multiplier that an island's environment, its governor and the empire's building
// reinforcements put on each resource, the outputs that follow, their sum over the empire and a
// building's upgrade cost by level. Short-lived values: every figure is computed in the constructor.
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerIsland.h"
#include "player/PlayerScienceInfoDto.h"

#include <cstdint>
#include <utility>

namespace Norvik {
struct BuildingInfo;
}

namespace Norvik::Player {

// The base output of each building of one island at its level; all 0 unless the island is colonised.
class CalculatorBuildingProperty {
public:
    explicit CalculatorBuildingProperty(const PlayerIslandInfo& island);

    static double MakeValue(BuildingKind kind, int level);
    // e(1) = effect, e(n + 1) = ceil(effect_plus + effect_factor x e(n)); 0 for a level of 0 or below.
    static double GetBuildingBase(const BuildingInfo& row, int level);
    // The shown output with a multiplier, rounded up.
    static int GetBuildingValue(const BuildingInfo& row, int level, double buff);

    double Gold = 0, Mineral = 0, Energy = 0, Research = 0, Ship = 0, Element = 0;
};

// The environment bonus per resource as fractions (0.1 = 10 %).
class CalculatorIslandEnvEffect {
public:
    explicit CalculatorIslandEnvEffect(const PlayerIslandInfo& island);

    double Gold = 0, Mineral = 0, Energy = 0, Research = 0, Ship = 0, Element = 0;
};

// Per resource of one island: (output, multiplier).
class CalculatorIslandProperty {
public:
    using Value = std::pair<int, double>;

    explicit CalculatorIslandProperty(const PlayerIslandInfo& island);

    Value Gold, Mineral, Energy, Research, Ship, Element;
    // The multiplier of the kind's resource; 1 for the refinery and the council.
    double GetBuff(BuildingKind kind) const;

    CalculatorBuildingProperty buildingProperty;
    CalculatorIslandEnvEffect envEffect;
    CalculatorHeroAbilityEffect heroAbilityEffect;
    CalculatorSciReinforceEffect sciReinforceEffect;

private:
    Value Make(double building, double env, double hero, double science) const;
};

// The outputs of every island of the store added up.
class CalculatorEmpireResourceProperty {
public:
    CalculatorEmpireResourceProperty();

    int Gold = 0, Mineral = 0, Energy = 0, Research = 0, Ship = 0, Element = 0;
};

// The cost of upgrading a building to a level; `discount` is a fraction taken off gold and mineral.
class CalculatorBuildingUpgradeCost {
public:
    CalculatorBuildingUpgradeCost(const BuildingInfo& row, int level, double discount);

    static int CalcGold(const BuildingInfo& row, int level);
    static int CalcMineral(const BuildingInfo& row, int level);
    static int CalcAp(const BuildingInfo& row, int level);

    int Gold = 0, Mineral = 0, AP = 0;
};

} // namespace Norvik::Player
