/*
 * Loads the shared inputs of a fleet stat computation and supplies its rounding and row texts. The
 * constructor copies the fleet record, then fetches the hero, the table rows and the device sum,
 * so a derived constructor can compute from them at once. The percentage rule and the signed
 * number texts go through one clamped floor. A row pointer can be null, so derived code tests it
 * before reading.
 */
#include "fleet/FleetCalculatorStatBase.h"

#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "data/HeroSkillTables.h"
#include "data/InfoTermTable.h"
#include "data/ShipTables.h"
#include "player/PlayerHero.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

// The shown totals are single precision step by step; an extended-precision float evaluation would
// change them (100 with 57 percent would become 156).
static_assert(FLT_EVAL_METHOD == 0, "fleet stat totals need plain single-precision float arithmetic");

namespace Norvik::Fleet {

namespace {

// Rounds toward negative infinity; values beyond the int range stop at its ends.
int FloorToInt(float value) {
    const float floored = std::floor(value);
    // The negated test also catches NaN, for which every ordered comparison is false: it ends at
    // 0, while minus infinity and values at or below -2147483648 give the lowest int. Casting NaN
    // or an out-of-range float would be undefined behaviour.
    if (!(floored > -2147483648.0f)) return floored < 0 ? std::numeric_limits<int>::min() : 0;
    // 2147483647 has no exact float, so the bound is the next power of two, and equality already
    // counts as too large.
    if (floored >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(floored);
}

} // namespace

FleetCalculatorStatBase::FleetCalculatorStatBase(const Player::PlayerFleetInfo& fleet) : m_fleetInfo(fleet) {
    m_heroInfo = Player::PlayerHero::Instance().GetInfoByAssignId("F", fleet.uid);
    m_tbShipInfo = ShipDataTable::Instance().GetInfoById(fleet.body_type);
    const std::array<long long, 4> devices = {fleet.device1, fleet.device2, fleet.device3, fleet.device4};
    m_tbDeviceInfo = ShipDeviceTableUtil::Sum(ShipDeviceTable::Instance().GetInfoList(), devices);
    m_tbWeaponInfo = WeaponDataTable::Instance().GetInfoById(fleet.weapon1);
    m_tbShipEngineInfo = ShipEngineTable::Instance().GetInfoById(fleet.engine);
    m_tbShipArmorInfo = ShipArmorTable::Instance().GetInfoById(fleet.armor);
    if (m_heroInfo) m_tbJobData = HeroAbilityTable::Instance().GetInfoByJobId(m_heroInfo->job);
    if (m_tbWeaponInfo) FleetWeaponFlag = WeaponDataTableDto(*m_tbWeaponInfo).GetWeaponFlag();
    if (m_tbShipInfo) FleetShipFlag = ShipDataTableDto(*m_tbShipInfo).GetShipFlag();
}

int FleetCalculatorStatBase::MakeTotalValue(int baseValue, int percent) {
    // One rounding to float after every operation, as the stat rule has it.
    const float rate = static_cast<float>(percent) / 100.0f + 1.0f;
    const float product = rate * static_cast<float>(baseValue);
    return FloorToInt(product);
}

std::string FleetCalculatorStatBase::MakeDescNumber(float value) {
    const char* prefix = value > 0 ? "+ " : (value < 0 ? "- " : " ");
    // The sign is already in the prefix, so the floor works on the magnitude: -2.5 gives "- 2",
    // where flooring first would give 3.
    return prefix + HelperNumber::ToCurreny(static_cast<double>(FloorToInt(std::fabs(value))), false);
}

std::string FleetCalculatorStatBase::MakeDescPercent(float value) {
    return "+ " + HelperNumber::ToCurreny(static_cast<double>(FloorToInt(value)), false) + "%";
}

int FleetCalculatorStatBase::FloorValue(float value) { return FloorToInt(value); }

FleetCalculatorStatData FleetCalculatorStatBase::MakeHeader(const char* termKey, float total, const char* iconName) {
    FleetCalculatorStatData row;
    row.title = InfoTermTable::GetValue(termKey);
    row.number = HelperNumber::ToCurrenyShort(total, 2);
    if (auto* atlas = ResourceAtlas::Instance()) row.symbol = atlas->GetCommon(iconName);
    return row;
}

FleetCalculatorStatData FleetCalculatorStatBase::MakeRow(const char* termKey, std::string number) {
    return {InfoTermTable::GetValue(termKey), std::move(number), std::nullopt};
}

} // namespace Norvik::Fleet
