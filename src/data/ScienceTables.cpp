/*
 * Finds rows in the reinforcement table and turns one row into the bonus it gives at its level.
 * Constructing a TechReinforceTableDto parses at once: the category picks one of three parsers,
 * the sub type picks the field, and the amount is an effect value times `level_required`. Fields
 * the row does not concern keep their defaults. For the research rows it fills absent optional
 * parts after a load and derives an image id.
 */
#include "data/ScienceTables.h"

#include <cstdint>

namespace Norvik {

namespace {
// Multiplies as unsigned so that an overflowing product wraps instead of being undefined: 65536 *
// 65536 gives 0.
int Mul(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b)); }
} // namespace

// A miss overwrites `info` with null, so the caller's earlier pointer does not survive a failed
// call.
bool TechReinforceTable::FindInfoByCategoryAndSubtype(int category, int sub_type, const ScienceInfo*& info) const {
    info = FindFirst([&](const ScienceInfo& r) { return r.category == category && r.sub_type == sub_type; });
    return info != nullptr;
}

std::vector<const ScienceInfo*> TechReinforceTable::GetSubTypeFirstListByCategory(int category) const {
    std::vector<int> subTypes;
    std::vector<const ScienceInfo*> firsts;
    for (const auto& r : m_infoList) {
        if (r.category != category) continue;
        std::size_t i = 0;
        while (i < subTypes.size() && subTypes[i] != r.sub_type) ++i;
        // Both vectors grow together, so index i names the same sub type in each. The pointers
        // refer into `m_infoList` and hold only while it is unchanged.
        if (i == subTypes.size()) {
            subTypes.push_back(r.sub_type);
            firsts.push_back(&r);
        } else if (r.id < firsts[i]->id) {
            firsts[i] = &r;
        }
    }
    return firsts;
}

std::vector<int> TechReinforceTable::GetMinIdListByCategoryAndSubType(int category) const {
    std::vector<int> ids;
    for (const ScienceInfo* r : GetSubTypeFirstListByCategory(category)) ids.push_back(r->id);
    return ids;
}

TechReinforceTableDto::TechReinforceTableDto(const ScienceInfo& sciInfo) : m_sciInfo(&sciInfo) { Parser(); }

void TechReinforceTableDto::Parser() {
    switch (m_sciInfo->category) {
    case 1: ParserBuilding(); break;
    case 2: ParserWeapon(); break;
    case 3: ParserShip(); break;
    default: break;
    }
}

void TechReinforceTableDto::ParserBuilding() {
    const int v = Mul(m_sciInfo->level_required, m_sciInfo->effect_value1);
    switch (m_sciInfo->sub_type) {
    case 1: m_info.builing_gold = v; break;
    case 2: m_info.builing_mine = v; break;
    case 3: m_info.builing_energy = v; break;
    case 4: m_info.builing_construction_cost = v; break;
    case 5: m_info.builing_ship_production = v; break;
    case 6: m_info.builing_research_point = v; break;
    default: break;
    }
}

void TechReinforceTableDto::ParserWeapon() {
    const int sub = m_sciInfo->sub_type;
    if (sub < 1 || sub > 8) return;
    static constexpr FleetWeaponFlag kFlags[] = {FleetWeaponFlag::Repeater, FleetWeaponFlag::Ballista, FleetWeaponFlag::Beam,
                                                 FleetWeaponFlag::Railgun};
    // Sub types pair up per weapon: 5 and 6 both give index 2, Beam. The odd one carries damage,
    // the even one accuracy. The range check above keeps the index within the four flags.
    m_info.weapon_flag = kFlags[(sub - 1) / 2];
    if (sub % 2 == 1) m_info.weapon_dmg = Mul(m_sciInfo->effect_value1, m_sciInfo->level_required);
    else m_info.weapon_acc = Mul(m_sciInfo->effect_value2, m_sciInfo->level_required);
}

void TechReinforceTableDto::ParserShip() {
    const int sub = m_sciInfo->sub_type;
    if (sub < 1 || sub > 8) return;
    static constexpr FleetShipFlag kFlags[] = {FleetShipFlag::Cog, FleetShipFlag::Caraval, FleetShipFlag::Galleon, FleetShipFlag::Armion};
    m_info.ship_flag = kFlags[(sub - 1) / 2];
    // Unlike the weapons, both ship stats take their amount from `effect_value1`.
    const int v = Mul(m_sciInfo->effect_value1, m_sciInfo->level_required);
    if (sub % 2 == 1) m_info.ship_dur = v;
    else m_info.ship_eva = v;
}

void TechResearchTable::OnRowsLoaded() {
    for (auto& r : m_infoList) {
        // Values that were loaded stay untouched, so a second run changes nothing.
        if (!r.tagdatas) r.tagdatas = TagDatas{};
        if (!r.compares) r.compares = Compares{};
    }
}

int TechResearchInfoDto::GetImageId() const {
    // Ships share one image per group of ten: value 34 gives 30 + 1 = 31. Other kinds use the
    // value as it is.
    if (m_itemInfo->show == static_cast<int>(ScienceTechnologyKind::Ship)) return (m_itemInfo->value / 10) * 10 + 1;
    return m_itemInfo->value;
}

} // namespace Norvik
