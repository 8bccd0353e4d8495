/*
 * Works out island outputs and building costs from table rows and levels. A building's base output
 * comes first, CalculatorIslandProperty multiplies it by the governor, environment, hero and
 * science factors and rounds up, and the empire class adds up those rounded outputs. Upgrade costs
 * follow a series of their own. The figures are fixed when an object is built, so a changed level
 * or bonus needs a new object.
 */
#include "player/CalculatorIsland.h"

#include "data/IslandTables.h"

#include <cmath>

namespace Norvik::Player {

namespace {

// The series of a cost: v(1) = base, v(n + 1) = ceil(v(n) x factor + plus), rounded up at the level; a
// negative level gives the base.
double CostSeries(int base, float factor, float plus, int level) {
    if (level == 0) return 0;
    double v = base;
    // Each step starts from the rounded value, so a closed formula would differ. Base 5, factor
    // 1.5 and plus 1 give 5, 9, 15 for levels 1 to 3; rounding only at the end would give 14.
    for (int n = 1; n < level; ++n) v = std::ceil(v * static_cast<double>(factor) + static_cast<double>(plus));
    return std::ceil(v);
}

} // namespace

CalculatorBuildingProperty::CalculatorBuildingProperty(const PlayerIslandInfo& island) {
    // Any other status leaves the six outputs at 0, and with them the products built on them.
    if (island.status != PlayerIslandStatus::Normal) return;
    Gold = MakeValue(BuildingKind::CITYHALL, island.b_0);
    Mineral = MakeValue(BuildingKind::MINE, island.b_1);
    Energy = MakeValue(BuildingKind::POWERPLANT, island.b_2);
    Research = MakeValue(BuildingKind::LABORATORY, island.b_3);
    Ship = MakeValue(BuildingKind::SHIPYARD, island.b_4);
    Element = MakeValue(BuildingKind::REFINERY, island.b_5);
}

double CalculatorBuildingProperty::MakeValue(BuildingKind kind, int level) {
    // Table ids lie one above the enum's numbers, so kind 0 is row 1. A missing row yields 0.
    const BuildingInfo* row = IslandBuildingTable::Instance().GetInfoById(static_cast<int>(kind) + 1);
    return row ? GetBuildingBase(*row, level) : 0;
}

double CalculatorBuildingProperty::GetBuildingBase(const BuildingInfo& row, int level) {
    if (level <= 0) return 0;
    double e = row.effect;
    // Effect 100, factor 1.5 and plus 20 give 100, 170, 275 for levels 1 to 3.
    for (int n = 1; n < level; ++n) e = std::ceil(row.effect_plus + row.effect_factor * e);
    return std::ceil(e);
}

int CalculatorBuildingProperty::GetBuildingValue(const BuildingInfo& row, int level, double buff) {
    return static_cast<int>(std::ceil(GetBuildingBase(row, level) * buff));
}

CalculatorIslandEnvEffect::CalculatorIslandEnvEffect(const PlayerIslandInfo& island) {
    const double rate = island.env_rate / 100.0;
    // The codes do not follow the field order: 3 is research and 4 is energy. Code 5 raises
    // everything except Element, and an unknown code gives no bonus.
    switch (island.env) {
    case 1: Gold = rate; break;
    case 2: Mineral = rate; break;
    case 3: Research = rate; break;
    case 4: Energy = rate; break;
    case 5: Gold = Mineral = Energy = Research = Ship = rate; break;
    default: break;
    }
}

// The four parts are initialised before the body runs, so the products can read them.
CalculatorIslandProperty::CalculatorIslandProperty(const PlayerIslandInfo& island)
    : buildingProperty(island), envEffect(island), heroAbilityEffect(island.uid) {
    const auto& b = buildingProperty;
    const auto& env = envEffect;
    const auto& hero = heroAbilityEffect;
    const auto& sci = sciReinforceEffect;
    Gold = Make(b.Gold, env.Gold, hero.Gold, sci.Gold);
    Mineral = Make(b.Mineral, env.Mineral, hero.Mineral, sci.Mineral);
    Energy = Make(b.Energy, env.Energy, hero.Energy, sci.Energy);
    Research = Make(b.Research, env.Research, hero.Research, sci.Research);
    Ship = Make(b.Ship, env.Ship, hero.Ship, sci.Ship);
    // The zeros switch off three bonuses, but Make still applies the governor's Gov factor.
    Element = Make(b.Element, 0, 0, 0);
}

// Bonuses multiply instead of adding up: Gov, env and hero of 0.5 each with science 0 give 3.375,
// so a base of 100 becomes 338. The multiplier is returned unrounded beside the output.
CalculatorIslandProperty::Value CalculatorIslandProperty::Make(double building, double env, double hero, double science) const {
    // The order of the products is kept: the shown outputs are rounded up, so it decides ties.
    double m = (heroAbilityEffect.Gov + 1) * (env + 1);
    m = (hero + 1) * m;
    m = (science + 1) * m;
    return {static_cast<int>(std::ceil(building * m)), m};
}

double CalculatorIslandProperty::GetBuff(BuildingKind kind) const {
    switch (kind) {
    case BuildingKind::CITYHALL: return Gold.second;
    case BuildingKind::MINE: return Mineral.second;
    case BuildingKind::POWERPLANT: return Energy.second;
    case BuildingKind::LABORATORY: return Research.second;
    case BuildingKind::SHIPYARD: return Ship.second;
    default: return 1.0;
    }
}

CalculatorEmpireResourceProperty::CalculatorEmpireResourceProperty() {
    // Adds outputs already rounded per island: two islands of 10.2 count as 22, not 21. Islands
    // that are not colonised add 0 and need no filter.
    for (const auto& island : PlayerIsland::Instance().GetInfoList()) {
        const CalculatorIslandProperty p(*island);
        Gold += p.Gold.first;
        Mineral += p.Mineral.first;
        Energy += p.Energy.first;
        Research += p.Research.first;
        Ship += p.Ship.first;
        Element += p.Element.first;
    }
}

CalculatorBuildingUpgradeCost::CalculatorBuildingUpgradeCost(const BuildingInfo& row, int level, double discount) {
    // The discount applies before rounding: 0.25 off 250 gives 187.5, so 188. AP takes no
    // discount.
    Gold = static_cast<int>(std::ceil((1 - discount) * CalcGold(row, level)));
    Mineral = static_cast<int>(std::ceil((1 - discount) * CalcMineral(row, level)));
    AP = static_cast<int>(std::ceil(static_cast<double>(CalcAp(row, level))));
}

int CalculatorBuildingUpgradeCost::CalcGold(const BuildingInfo& row, int level) {
    return static_cast<int>(CostSeries(row.gold, row.gold_factor, row.gold_plus, level));
}

int CalculatorBuildingUpgradeCost::CalcMineral(const BuildingInfo& row, int level) {
    return static_cast<int>(CostSeries(row.mine, row.mine_factor, row.mine_plus, level));
}

int CalculatorBuildingUpgradeCost::CalcAp(const BuildingInfo& row, int level) {
    // Halved once after the whole series, not at each step: a series value of 15 costs 8.
    return static_cast<int>(std::ceil(CostSeries(row.ap, row.ap_factor, row.ap_plus, level) * 0.5));
}

} // namespace Norvik::Player
