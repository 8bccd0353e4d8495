/*
 * Holds the fixed tables behind the sort popup and translates between flag bits, captions and
 * record values. `Values` and `Group1Values` give one list per enumeration, and the label methods
 * look a value up there and resolve its caption through the term, ship type or gremlin table.
 * `Views` ties each filter view to one of those lists and a mask of offered values. The `...Of`
 * methods turn a single flag into the number compared with a record. The tables are built on first
 * use and then stay unchanged, so references and pointers into them remain valid.
 */
#include "popups/SortDataUtil.h"

#include "data/GremlinTables.h"
#include "data/InfoTermTable.h"
#include "data/ShipTables.h"

namespace Norvik::Popups {

namespace {
using K = SortValueInfo::LabelKind;
// All 31 bits below the sign bit. As an offered mask it lets every listed value through; as a list
// entry it marks the end and is no choice of its own.
constexpr int kAll = 0x7FFFFFFF;

// The entry keeps only a view of the caption, so the text passed to these helpers must outlive the
// static tables, as string literals do.
SortValueInfo T(int v, std::string_view term) { return {v, K::Term, term, 0}; }
SortValueInfo Plain(int v, std::string_view text) { return {v, K::Text, text, 0}; }
SortValueInfo Row(int v, K kind, int row) { return {v, kind, {}, row}; }
// The first and last entry of each list. The leading 0 shifts real values by one, so the value at
// position p is 1 << (p - 1): position 3 holds 4. Keep both ends when adding a value, since the
// popup derives toggle indices from positions.
SortValueInfo Edge(int v) { return {v, K::Text, {}, -1}; }

// The value at the position that holds `value`, when the enumeration has it.
const SortValueInfo* Find(const std::vector<SortValueInfo>& values, int value) {
    for (const auto& v : values) {
        // The match is exact, not by bit: 4 finds its entry, but a combined set such as 5 finds
        // none. The two edge values are refused although they are listed.
        if (v.value == value && v.value != 0 && v.value != kAll) return &v;
    }
    return nullptr;
}

std::string LabelText(const SortValueInfo& v) {
    switch (v.labelKind) {
    case K::Term: return InfoTermTable::GetValue(v.label);
    case K::Text: return std::string(v.label);
    case K::ShipTypeRow: {
        const auto* row = ShipTypeTable::Instance().GetInfoById(v.row);
        // A missing table row gives an empty caption, not a failure.
        return row ? row->name : std::string();
    }
    case K::GremlinRow: {
        const auto* row = GremlinDataTable::Instance().GetInfoById(v.row);
        return row ? row->name : std::string();
    }
    }
    return {};
}
} // namespace

const std::vector<SortValueInfo>& SortDataUtil::Group1Values() {
    static const std::vector<SortValueInfo> values{
        Edge(0), T(1, "island_sort_get"), T(2, "popup_info_gremlin_grade"), T(4, "gremlin_sort_type"),
        T(8, "island_sort_env"), T(16, "info_hero_attack"), T(32, "info_hero_defense"), T(64, "info_unit_gov"),
        T(128, "hero_sort_assign"), T(256, "pendant_sort_perf"), Edge(kAll)};
    return values;
}

const std::vector<SortValueInfo>& SortDataUtil::Values(SortFlagKind kind) {
    static const std::vector<SortValueInfo> grade{Edge(0), Plain(1, "SR"), Plain(2, "R"), Plain(4, "S"), Plain(8, "A"),
                                                  Plain(16, "B"), Plain(32, "C"), Plain(64, "D"), Edge(kAll)};
    static const std::vector<SortValueInfo> island{Edge(0), T(1, "button_filter_paradise"), T(2, "button_filter_desert"),
                                                   T(4, "button_filter_forest"), T(8, "button_filter_volcano"),
                                                   T(16, "button_filter_arctic"), Edge(kAll)};
    // Captions come from table rows whose ids differ from the flag values: value 4 reads row 3 and
    // value 8 reads row 4.
    static const std::vector<SortValueInfo> fleet{Edge(0), Row(1, K::ShipTypeRow, 1), Row(2, K::ShipTypeRow, 2),
                                                  Row(4, K::ShipTypeRow, 3), Row(8, K::ShipTypeRow, 4), Edge(kAll)};
    static const std::vector<SortValueInfo> weapon{Edge(0), T(1, "info_weapon_repeater"), T(2, "info_weapon_ballista"),
                                                   T(4, "info_weapon_beam"), T(8, "info_weapon_railgun"), Edge(kAll)};
    // The row ids have gaps, so they are written out and cannot be computed from the bit: value 8
    // reads row 22.
    static const std::vector<SortValueInfo> gremlin{Edge(0), Row(1, K::GremlinRow, 11), Row(2, K::GremlinRow, 13),
                                                    Row(4, K::GremlinRow, 14), Row(8, K::GremlinRow, 22),
                                                    Row(16, K::GremlinRow, 23), Row(32, K::GremlinRow, 24), Edge(kAll)};
    static const std::vector<SortValueInfo> parts{Edge(0), T(1, "slot_gremlin_egg"), T(2, "slot_gremlin_tonic"),
                                                  T(4, "slot_gremlin_tube"), Edge(kAll)};
    static const std::vector<SortValueInfo> pendant{Edge(0), T(1, "info_hero_command"), T(2, "info_hero_attack"),
                                                    T(4, "info_hero_defense"), T(8, "info_hero_govern"),
                                                    T(16, "info_hero_ability"), T(32, "info_hero_skill"), Edge(kAll)};
    switch (kind) {
    case SortFlagKind::Grade: return grade;
    case SortFlagKind::Island: return island;
    case SortFlagKind::Fleet: return fleet;
    case SortFlagKind::FleetWeapon: return weapon;
    case SortFlagKind::Gremlin: return gremlin;
    case SortFlagKind::GremlinParts: return parts;
    case SortFlagKind::Pendant: return pendant;
    }
    // Reached only by a number outside the enumeration; the grade list stands in because a
    // reference must be returned.
    return grade;
}

std::optional<std::string> SortDataUtil::Group1Label(SortData::Group1 key) {
    const auto* v = Find(Group1Values(), static_cast<int>(key));
    // No value means the key is not a single listed bit. An empty string means it is listed but
    // its text came out empty, so callers can tell the two apart.
    if (!v) return std::nullopt;
    return LabelText(*v);
}

std::optional<std::string> SortDataUtil::FlagLabel(SortFlagKind kind, int value) {
    const auto* v = Find(Values(kind), value);
    if (!v) return std::nullopt;
    return LabelText(*v);
}

const std::vector<SortDataUtil::ViewInfo>& SortDataUtil::Views() {
    using G = SortData::Group2;
    // Order matters here: the popup collects views in this order, so when two are chosen the
    // earlier one goes on the left. Two views may share a flag list and differ only in caption and
    // offered mask, as the combat and support gremlin views do.
    static const std::vector<ViewInfo> views{
        {G::Grade, SortFlagKind::Grade, "popup_info_gremlin_grade", static_cast<int>(SortData::GradeComposition::_hero)},
        {G::Island, SortFlagKind::Island, "gremlin_sort_type", kAll},
        {G::Fleet, SortFlagKind::Fleet, "gremlin_sort_type", kAll},
        {G::FleetWeapon, SortFlagKind::FleetWeapon, "gremlin_sort_type", kAll},
        {G::Gremlin, SortFlagKind::Gremlin, "gremlin_sort_type", kAll},
        {G::GremlinParts, SortFlagKind::GremlinParts, "gremlin_sort_type", kAll},
        {G::Pendant, SortFlagKind::Pendant, "gremlin_sort_type", kAll},
        {G::BattleGremlin, SortFlagKind::Gremlin, "slot_gremlin_combat",
         static_cast<int>(SortData::GremlinComposition::_battle)},
        {G::SupportGremlin, SortFlagKind::Gremlin, "slot_gremlin_support",
         static_cast<int>(SortData::GremlinComposition::_support)},
        {G::IslandGrade, SortFlagKind::Grade, "popup_info_gremlin_grade",
         static_cast<int>(SortData::GradeComposition::_island)},
    };
    return views;
}

const SortDataUtil::ViewInfo* SortDataUtil::FindView(SortData::Group2 view) {
    for (const auto& v : Views()) {
        // Compares the whole number, so a combination of several views gives null.
        if (v.view == view) return &v;
    }
    return nullptr;
}

// Expects one flag at a time; a combination falls to 0, as C and D do here.
int SortDataUtil::HeroGradeOf(SortData::GradeFlag flag) {
    switch (flag) {
    case SortData::GradeFlag::SR: return 5;
    case SortData::GradeFlag::R: return 4;
    case SortData::GradeFlag::S: return 3;
    case SortData::GradeFlag::A: return 2;
    case SortData::GradeFlag::B: return 1;
    default: return 0;
    }
}

// The same flags count differently from hero grades: S is 5 here but 3 there, and SR and R select
// nothing. The two methods cannot be swapped.
int SortDataUtil::IslandDegreeOf(SortData::GradeFlag flag) {
    switch (flag) {
    case SortData::GradeFlag::S: return 5;
    case SortData::GradeFlag::A: return 4;
    case SortData::GradeFlag::B: return 3;
    case SortData::GradeFlag::C: return 2;
    case SortData::GradeFlag::D: return 1;
    default: return 0;
    }
}

// The codes follow no bit order, Paradise being 5 and Forest 1, so they must stay an explicit
// mapping.
int SortDataUtil::IslandEnvOf(SortData::IslandFlag flag) {
    switch (flag) {
    case SortData::IslandFlag::Paradise: return 5;
    case SortData::IslandFlag::Desert: return 2;
    case SortData::IslandFlag::Forest: return 1;
    case SortData::IslandFlag::Volcano: return 4;
    case SortData::IslandFlag::Polar: return 3;
    default: return 0;
    }
}

// Results start at 1, which keeps 0 free to mean that no hull is selected.
int SortDataUtil::HullClassOf(SortData::FleetFlag flag) {
    switch (flag) {
    case SortData::FleetFlag::Cog: return 1;
    case SortData::FleetFlag::Caravel: return 2;
    case SortData::FleetFlag::Galleon: return 3;
    case SortData::FleetFlag::Hermione: return 4;
    default: return 0;
    }
}

int SortDataUtil::WeaponClassOf(SortData::FleetWeaponFlag flag) {
    switch (flag) {
    case SortData::FleetWeaponFlag::Repeater: return 1;
    case SortData::FleetWeaponFlag::Ballista: return 2;
    case SortData::FleetWeaponFlag::Beam: return 3;
    case SortData::FleetWeaponFlag::Railgun: return 4;
    default: return 0;
    }
}

// The results are species numbers with gaps, not positions, and 0 is none of them.
int SortDataUtil::SpeciesOf(SortData::GremlinFlag flag) {
    switch (flag) {
    case SortData::GremlinFlag::Lafra: return 11;
    case SortData::GremlinFlag::Fiyo: return 13;
    case SortData::GremlinFlag::Luu: return 14;
    case SortData::GremlinFlag::Rago: return 22;
    case SortData::GremlinFlag::Shellfe: return 23;
    case SortData::GremlinFlag::Kruppo: return 24;
    default: return 0;
    }
}

// Egg gives 2 and Tonic gives 1, so counting flags in the order written here would swap the two.
int SortDataUtil::PartsKindOf(SortData::GremlinPartsFlag flag) {
    switch (flag) {
    case SortData::GremlinPartsFlag::Egg: return 2;
    case SortData::GremlinPartsFlag::Tonic: return 1;
    case SortData::GremlinPartsFlag::Tube: return 3;
    default: return 0;
    }
}

// The run breaks at the end: Skill is 7, and 6 is never returned. Deriving the type from a
// position would miss the skill pendants.
int SortDataUtil::PendantMainTypeOf(SortData::PendantFlag flag) {
    switch (flag) {
    case SortData::PendantFlag::Cmd: return 1;
    case SortData::PendantFlag::Atk: return 2;
    case SortData::PendantFlag::Def: return 3;
    case SortData::PendantFlag::Gov: return 4;
    case SortData::PendantFlag::Ability: return 5;
    case SortData::PendantFlag::Skill: return 7;
    default: return 0;
    }
}

} // namespace Norvik::Popups
