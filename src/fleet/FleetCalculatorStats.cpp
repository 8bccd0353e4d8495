/*
 * Computes the fleet stats inside constructors, after the base constructor has loaded the rows,
 * and lets Run only format the stored numbers. In a stepped stat, a step takes the running total
 * of the one before it and keeps its own contribution beside the new total. Attack and durability
 * compound percentages, accuracy and evasion add points, reload and range take one weapon value,
 * and the per-weapon stats add four parallel columns. Percentage steps floor each time: 101 raised
 * twice by 50 percent goes to 151, then 226, where a single final floor gives 227.
 */
#include "fleet/FleetCalculatorStats.h"

#include "data/HeroSkillTables.h"
#include "data/InfoTermTable.h"
#include "data/ScienceTables.h"
#include "data/ShipTables.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerHeroCalculatorUtil.h"
#include "player/PlayerPendant.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerScienceReinforce.h"

#include "engine/text/Format.h"

#include <array>
#include <optional>
#include <string>

namespace Norvik::Fleet {

namespace {

using WeaponFlag = Norvik::FleetWeaponFlag;
using ShipFlag = Norvik::FleetShipFlag;
using Pair = FleetCalculatorStatBase::Pair;

// The parsed values of a reinforcement line's current level row; none without the line or the row.
std::optional<TechReinforceTableDto::Info> ReinforceOf(const Player::PlayerScienceReinforce::InfoPtr& line) {
    // A missing line and a missing level row both end in an empty result, which the step helpers
    // take as no contribution. `row` is read only after the lookup has reported success.
    if (!line) return std::nullopt;
    const ScienceInfo* row = nullptr;
    if (!TechReinforceTable::Instance().FindInfoById(line->GetIdWithLevel(), row)) return std::nullopt;
    return TechReinforceTableDto(*row).GetInfo();
}

// The field of the fleet's weapon type, chosen by the exact flag; none for no weapon or a combined flag.
std::optional<int> ByWeapon(WeaponFlag flag, int repeater, int ballista, int beam, int railgun) {
    // All four candidates are ints, so a call with two of them swapped still compiles; they have
    // to stand in Repeater, Ballista, Beam, Railgun order.
    switch (flag) {
    case WeaponFlag::Repeater: return repeater;
    case WeaponFlag::Ballista: return ballista;
    case WeaponFlag::Beam: return beam;
    case WeaponFlag::Railgun: return railgun;
    default: return std::nullopt;
    }
}

// A percentage step on the running total; a missing term leaves the total unchanged.
Pair PercentStep(int total, std::optional<int> percent) {
    // An absent term is not quite the same as 0 percent: it skips the float conversion, so a total
    // of 16777217 stays exact, while 0 percent would make it 16777216.
    if (!percent) return {0, total};
    return {*percent, FleetCalculatorStatBase::MakeTotalValue(total, *percent)};
}

// A point step on the running total; a missing term adds nothing.
Pair PointStep(int total, std::optional<int> points) {
    if (!points) return {0, total};
    return {*points, total + *points};
}

// What the gremlins a hero wears, and the pendants on them, add to the fleet's stats.
struct GremlinTerms {
    // `attack` and `defence` join the hero's own stat percentage. `ability` joins the value of the
    // hero's ability row, which is a percentage for attack and durability but points for accuracy.
    int attack = 0;
    int defence = 0;
    int ability = 0;
    int accuracy = 0;                  // the pendants' accuracy options for the fleet's weapon
    std::array<int, 4> evasion{};      // the pendants' per-weapon evasion, Repeater to Railgun
    std::array<int, 4> resist{};       // the pendants' per-weapon resistance
};

// Follows two links: the hero's uid finds the gremlins, and each gremlin's uid finds the pendant
// assigned to it. The weapon flag affects only the accuracy sum, so callers that read the other
// fields do not depend on it. Without a hero every sum is 0.
GremlinTerms SumGremlins(const Player::PlayerHeroInfo* hero, WeaponFlag weaponFlag) {
    GremlinTerms terms;
    if (!hero) return terms;
    for (const auto& gremlin : Player::PlayerGremlin::Instance().FindInfoListByHeroId(hero->uid)) {
        if (!gremlin) continue;
        const Player::GremlinStatusInfo status = Player::PlayerGremlinUtil::GetStatusInfo(*gremlin);
        terms.attack += status[1];
        terms.defence += status[2];
        terms.ability += status[4];
        auto pendant = Player::PlayerPendant::Instance().GetInfoByAssignId(gremlin->uid);
        if (!pendant) continue;
        // The pointer is moved into the reader, so `pendant` must not be used below this line.
        const Player::PlayerPendantDto dto(std::move(pendant));
        const auto main = dto.GetMain();
        terms.attack += main[1];
        terms.defence += main[2];
        terms.ability += main[4];
        terms.accuracy += dto.GetSubAccuracy(weaponFlag);
        const auto evasion = dto.GetSubEvasion();
        const auto resist = dto.GetSubResist();
        for (std::size_t i = 0; i < 4; ++i) {
            terms.evasion[i] += evasion[i];
            terms.resist[i] += resist[i];
        }
    }
    return terms;
}

// The hero's ability when it supports the fleet's weapon (`forWeapon`) or hull; none otherwise.
std::optional<HeroAbilityTableDto::Info> UsableAbility(const Player::PlayerHeroInfo* hero, const HeroJobData* job, bool forWeapon,
                                                       WeaponFlag weaponFlag, ShipFlag shipFlag) {
    if (!hero || !job) return std::nullopt;
    const HeroAbilityTableDto ability(*job, hero->grade, hero->ability_lvl);
    // Just one of the two flags is tested: attack and accuracy ask about the weapon, durability
    // and evasion about the hull.
    const bool usable = forWeapon ? ability.IsSupportWeapon(weaponFlag) : ability.IsSupportShip(shipFlag);
    if (!usable) return std::nullopt;
    return ability.GetInfo();
}

std::string PlainInt(int value) { return engine::text::Format("{0}", value); }

} // namespace

// ---- Attack ----

FleetCalculatorStatAttack::FleetCalculatorStatAttack(const Player::PlayerFleetInfo& fleet) : FleetCalculatorStatBase(fleet) {
    // Without a weapon or hull row the product is 0, and no percentage step can lift it, so the
    // total is 0 too.
    const float damage = m_tbWeaponInfo ? m_tbWeaponInfo->dmg_c : 0.0f;
    const float factor = m_tbShipInfo ? m_tbShipInfo->attack : 0.0f;
    BasicDamage = FloorValue(damage * factor);

    const auto reinforce = ReinforceOf(Player::PlayerScienceReinforce::Instance().GetWeaponInfo(FleetWeaponFlag).first);
    ReinforceDamage = PercentStep(BasicDamage, reinforce ? std::optional<int>(reinforce->weapon_dmg) : std::nullopt);

    const auto& d = m_tbDeviceInfo;
    DevicesDamage = PercentStep(ReinforceDamage.total, ByWeapon(FleetWeaponFlag, d.dmg_repeater, d.dmg_ballista, d.dmg_beam, d.dmg_railgun));

    const Player::PlayerHeroInfo* hero = m_heroInfo.get();
    const GremlinTerms gremlins = SumGremlins(hero, FleetWeaponFlag);
    const auto ability = UsableAbility(hero, m_tbJobData, true, FleetWeaponFlag, FleetShipFlag);
    // The gremlins' ability sum counts only together with a usable hero ability. With 4 from
    // gremlins and 10 from the row the step is 14 percent; if the ability does not support the
    // weapon, the 4 is dropped as well.
    HeroAbility = PercentStep(DevicesDamage.total, ability ? std::optional<int>(gremlins.ability + ability->weapon_dmg) : std::nullopt);

    std::optional<int> heroAttack;
    // Needs a hero but no usable ability, so gremlin attack still counts when the ability step
    // above is empty.
    if (hero) heroAttack = Player::PlayerHeroCalculatorUtil::GetTypeAttack(*hero).basic + gremlins.attack;
    // Traced from a base of 37: reinforcement 50 gives 55, devices 100 give 110, an absent ability
    // keeps 110, and hero attack 25 gives 137. With the hero's 25 percent applied first the floors
    // would give 46, 69 and 138.
    HeroDamage = PercentStep(HeroAbility.total, heroAttack);

    TotalDamage = HeroDamage.total;
}

float FleetCalculatorStatAttack::GetBasicAbility() const { return m_tbShipInfo ? m_tbShipInfo->attack : 0.0f; }

std::vector<FleetCalculatorStatData> FleetCalculatorStatAttack::Run() {
    const std::string baseTitle =
        engine::text::Format("{0} {1}", InfoTermTable::GetValue("info_hero_sub_base"), InfoTermTable::GetValue("info_hero_attack"));
    // The hero's own stat is listed first and the ability last, whatever the order of computation.
    return {MakeHeader("popup_info_ship_attack", static_cast<float>(TotalDamage), "icon_stat_001"),
            {baseTitle, PlainInt(BasicDamage), std::nullopt},
            MakeRow("info_ship_sub_heroatk", MakeDescPercent(static_cast<float>(HeroDamage.value))),
            MakeRow("info_ship_sub_reinforce", MakeDescPercent(static_cast<float>(ReinforceDamage.value))),
            MakeRow("info_ship_sub_device", MakeDescPercent(static_cast<float>(DevicesDamage.value))),
            MakeRow("info_ship_sub_heroability", MakeDescPercent(static_cast<float>(HeroAbility.value)))};
}

// ---- Accuracy ----

FleetCalculatorStatAccuracy::FleetCalculatorStatAccuracy(const Player::PlayerFleetInfo& fleet) : FleetCalculatorStatBase(fleet) {
    BasicAccuracy = m_tbWeaponInfo ? m_tbWeaponInfo->acc : 0;

    const auto reinforce = ReinforceOf(Player::PlayerScienceReinforce::Instance().GetWeaponInfo(FleetWeaponFlag).second);
    ReinforceAccuracy = PointStep(BasicAccuracy, reinforce ? std::optional<int>(reinforce->weapon_acc) : std::nullopt);

    const auto& d = m_tbDeviceInfo;
    DevicesAccuracy = PointStep(ReinforceAccuracy.total, ByWeapon(FleetWeaponFlag, d.acc_repeater, d.acc_ballista, d.acc_beam, d.acc_railgun));

    const Player::PlayerHeroInfo* hero = m_heroInfo.get();
    std::optional<int> abilityPoints;
    if (const auto ability = UsableAbility(hero, m_tbJobData, true, FleetWeaponFlag, FleetShipFlag)) {
        // Summed only inside this branch because the gremlins' ability and the pendants' accuracy
        // count only when the ability supports the weapon. From 65 points, 3 of ability, 2 of
        // pendant accuracy and 8 from the row make a step of 13 and a total of 78.
        const GremlinTerms gremlins = SumGremlins(hero, FleetWeaponFlag);
        abilityPoints = gremlins.ability + gremlins.accuracy + ability->weapon_acc;
    }
    AbilityAccuracy = PointStep(DevicesAccuracy.total, abilityPoints);

    TotalAccuracy = AbilityAccuracy.total;
}

std::vector<FleetCalculatorStatData> FleetCalculatorStatAccuracy::Run() {
    return {MakeHeader("info_ship_accuracy", static_cast<float>(TotalAccuracy), "icon_stat_006"),
            MakeRow("info_ship_sub_wpnacc", PlainInt(BasicAccuracy)),
            MakeRow("info_ship_sub_reinforce", MakeDescNumber(static_cast<float>(ReinforceAccuracy.value))),
            MakeRow("info_ship_sub_device", MakeDescNumber(static_cast<float>(DevicesAccuracy.value))),
            MakeRow("info_ship_sub_heroability", MakeDescNumber(static_cast<float>(AbilityAccuracy.value)))};
}

// ---- Reload and range ----

FleetCalculatorStatWeaponOnly::FleetCalculatorStatWeaponOnly(const Player::PlayerFleetInfo& fleet, Terms terms)
    : FleetCalculatorStatBase(fleet), m_terms(terms) {}

// Called from the derived constructor's body, because the weapon row is available only once the
// base constructor has run and so cannot feed a constructor argument. Until the call both fields
// are 0.
void FleetCalculatorStatWeaponOnly::SetWeaponValue(float value) {
    m_weaponValue = value;
    m_total = value;
}

// Floors only the returned int: for a total of 7.5 this gives 7, while Run hands the header 7.5.
int FleetCalculatorStatWeaponOnly::GetValue() const { return FloorValue(m_total); }

std::vector<FleetCalculatorStatData> FleetCalculatorStatWeaponOnly::Run() {
    return {MakeHeader(m_terms.headerKey, m_total, m_terms.iconName), MakeRow(m_terms.rowKey, MakeDescNumber(m_weaponValue))};
}

// The braces fill Terms in its field order: header key, icon, row key. Terms keeps bare pointers,
// so the texts have to outlive the calculator, as string literals do.
FleetCalculatorStatReload::FleetCalculatorStatReload(const Player::PlayerFleetInfo& fleet)
    : FleetCalculatorStatWeaponOnly(fleet, {"info_ship_reload", "icon_stat_007", "info_ship_sub_wpnreload"}) {
    SetWeaponValue(m_tbWeaponInfo ? static_cast<float>(m_tbWeaponInfo->time) : 0.0f);
}

FleetCalculatorStatRange::FleetCalculatorStatRange(const Player::PlayerFleetInfo& fleet)
    : FleetCalculatorStatWeaponOnly(fleet, {"info_ship_range", "icon_stat_005", "info_ship_sub_wpnrange"}) {
    SetWeaponValue(m_tbWeaponInfo ? static_cast<float>(m_tbWeaponInfo->range) : 0.0f);
}

// ---- Durability ----

FleetCalculatorStatDurability::FleetCalculatorStatDurability(const Player::PlayerFleetInfo& fleet) : FleetCalculatorStatBase(fleet) {
    BasicDurability = m_tbShipInfo ? m_tbShipInfo->hp : 0;

    const auto reinforce = ReinforceOf(Player::PlayerScienceReinforce::Instance().GetShipInfo(FleetShipFlag).first);
    ReinforceDurability = PercentStep(BasicDurability, reinforce ? std::optional<int>(reinforce->ship_dur) : std::nullopt);

    // The armor's `hp` is a percentage here, added to the devices' durability.
    const int armorPercent = m_tbShipArmorInfo ? m_tbShipArmorInfo->hp : 0;
    // One step for the sum, not two compounding ones: devices 50 and armor 50 take 101 to 202,
    // while separate steps would give 226. The step runs even when the sum is 0 percent.
    DevicesDurability = PercentStep(ReinforceDurability.total, m_tbDeviceInfo.durability + armorPercent);

    const Player::PlayerHeroInfo* hero = m_heroInfo.get();
    const GremlinTerms gremlins = SumGremlins(hero, FleetWeaponFlag);
    const auto ability = UsableAbility(hero, m_tbJobData, false, FleetWeaponFlag, FleetShipFlag);
    HeroAbility = PercentStep(DevicesDurability.total, ability ? std::optional<int>(gremlins.ability + ability->ship_dur) : std::nullopt);

    std::optional<int> heroDefence;
    if (hero) heroDefence = Player::PlayerHeroCalculatorUtil::GetTypeDefence(*hero).basic + gremlins.defence;
    HeroDefence = PercentStep(HeroAbility.total, heroDefence);

    TotalDurability = HeroDefence.total;
}

std::vector<FleetCalculatorStatData> FleetCalculatorStatDurability::Run() {
    // The hero's own stat is listed first and the ability last, whatever the order of computation.
    return {MakeHeader("info_ship_resist", static_cast<float>(TotalDurability), "icon_stat_008"),
            MakeRow("info_ship_sub_shipres", PlainInt(BasicDurability)),
            MakeRow("info_ship_sub_herodef", MakeDescPercent(static_cast<float>(HeroDefence.value))),
            MakeRow("info_ship_enchant", MakeDescPercent(static_cast<float>(ReinforceDurability.value))),
            MakeRow("info_ship_sub_armdevice", MakeDescPercent(static_cast<float>(DevicesDurability.value))),
            MakeRow("info_ship_heroabil", MakeDescPercent(static_cast<float>(HeroAbility.value)))};
}

// ---- Evasion ----

FleetCalculatorStatEvasion::FleetCalculatorStatEvasion(const Player::PlayerFleetInfo& fleet) : FleetCalculatorStatBase(fleet) {
    // Unlike durability, a base of 0 from a missing hull row does not hold the total at 0: an
    // engine of 12 and devices of 3 alone still bring it to 15.
    BasicEvasion = m_tbShipInfo ? m_tbShipInfo->spd : 0;

    const auto reinforce = ReinforceOf(Player::PlayerScienceReinforce::Instance().GetShipInfo(FleetShipFlag).second);
    ReinforceEvasion = PointStep(BasicEvasion, reinforce ? std::optional<int>(reinforce->ship_eva) : std::nullopt);
    EngineEvasion = PointStep(ReinforceEvasion.total, m_tbShipEngineInfo ? m_tbShipEngineInfo->spd : 0);
    DevicesEvasion = PointStep(EngineEvasion.total, m_tbDeviceInfo.speed);

    // Gremlins and pendants add nothing to evasion.
    const auto ability = UsableAbility(m_heroInfo.get(), m_tbJobData, false, FleetWeaponFlag, FleetShipFlag);
    HeroAbility = PointStep(DevicesEvasion.total, ability ? std::optional<int>(ability->ship_eva) : std::nullopt);

    TotalEvasion = HeroAbility.total;
}

// Engine and devices are two steps in the computation but one row here: 12 and -3 show as "+ 9".
std::vector<FleetCalculatorStatData> FleetCalculatorStatEvasion::Run() {
    return {MakeHeader("popup_info_ship_evade", static_cast<float>(TotalEvasion), "icon_stat_009"),
            MakeRow("info_ship_hullevade", PlainInt(BasicEvasion)),
            MakeRow("info_ship_sub_reinforce", MakeDescNumber(static_cast<float>(ReinforceEvasion.value))),
            MakeRow("info_ship_sub_engdevice", MakeDescNumber(static_cast<float>(EngineEvasion.value + DevicesEvasion.value))),
            MakeRow("info_ship_heroabil", MakeDescNumber(static_cast<float>(HeroAbility.value)))};
}

// ---- Per weapon ----

namespace {

// The rows carry no title, so position alone tells which weapon a number belongs to. The prefix
// follows the value: 5 gives "+ 5", -5 gives "- 5" and 0 gives " 0".
std::vector<FleetCalculatorStatData> FourRows(const std::array<int, 4>& values) {
    std::vector<FleetCalculatorStatData> rows;
    rows.reserve(values.size());
    for (int v : values) rows.push_back({std::string(), FleetCalculatorStatBase::MakeDescNumber(static_cast<float>(v)), std::nullopt});
    return rows;
}

// The per-weapon fields of a table row, Repeater to Railgun.
constexpr auto kResistFields = [](const auto& row) { return std::array<int, 4>{row.rss_repeater, row.rss_ballista, row.rss_beam, row.rss_railgun}; };
constexpr auto kEvasionFields = [](const auto& row) { return std::array<int, 4>{row.eva_repeater, row.eva_ballista, row.eva_beam, row.eva_railgun}; };

// For each weapon type the hull's field, the part's (when the fleet has the part), the pendants' and the
// devices', added up into `out`; without a hull row `out` is left as it is.
template <class PartRow, class Fields>
void SumPerWeapon(Fields fields, const ShipInfo* hull, const PartRow* part, const std::array<int, 4>& pendants,
                  const ShipDeviceTableDto::Data& devices, const std::array<int*, 4>& out) {
    // The outputs are members that start at 0, so without a hull they stay 0 even if the part,
    // pendants or devices have values.
    if (!hull) return;
    const std::array<int, 4> h = fields(*hull), p = part ? fields(*part) : std::array<int, 4>{}, d = fields(devices);
    // The four arrays and `out` are matched by index alone. Hull 20, armor 15, pendants 4 and
    // devices 6 make 45 for that weapon.
    for (std::size_t i = 0; i < out.size(); ++i) *out[i] = h[i] + p[i] + pendants[i] + d[i];
}

} // namespace

FleetCalculatorStatWeaponResist::FleetCalculatorStatWeaponResist(const Player::PlayerFleetInfo& fleet) : FleetCalculatorStatBase(fleet) {
    // Pendants count here even for a hero whose ability does not fit the fleet, since
    // UsableAbility is not consulted. The temporary gremlin sums live until the call returns,
    // which is long enough for the reference to `resist`.
    SumPerWeapon(kResistFields, m_tbShipInfo, m_tbShipArmorInfo, SumGremlins(m_heroInfo.get(), FleetWeaponFlag).resist, m_tbDeviceInfo,
                 {&RepeaterResist, &BallistaResist, &BeamResist, &RailgunResist});
}

std::vector<FleetCalculatorStatData> FleetCalculatorStatWeaponResist::Run() {
    return FourRows({RepeaterResist, BallistaResist, BeamResist, RailgunResist});
}

FleetCalculatorStatWeaponEvasion::FleetCalculatorStatWeaponEvasion(const Player::PlayerFleetInfo& fleet) : FleetCalculatorStatBase(fleet) {
    // The engine takes the armor's place as the part. GetValue is not overridden for either
    // per-weapon stat and returns 0, so their numbers come from Run or the public fields.
    SumPerWeapon(kEvasionFields, m_tbShipInfo, m_tbShipEngineInfo, SumGremlins(m_heroInfo.get(), FleetWeaponFlag).evasion, m_tbDeviceInfo,
                 {&RepeaterEvasion, &BallistaEvasion, &BeamEvasion, &RailgunEvasion});
}

std::vector<FleetCalculatorStatData> FleetCalculatorStatWeaponEvasion::Run() {
    return FourRows({RepeaterEvasion, BallistaEvasion, BeamEvasion, RailgunEvasion});
}

} // namespace Norvik::Fleet
