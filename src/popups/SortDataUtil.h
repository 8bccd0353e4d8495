#pragma once
// What the sort popup shows for each bit of the sort vocabulary: the values of each flag enumeration in
// declaration order, their toggle captions, the filter views with their block captions and offered values,
// and the record value each filter value lets through. Position p of an enumeration is bit p - 1.
#include "player/SortData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::Popups {

using Player::SortData;

// One value of a flag enumeration: its number, and its caption as a term key, a table row or plain text.
struct SortValueInfo {
    enum class LabelKind : int { Term = 0, Text = 1, ShipTypeRow = 2, GremlinRow = 3 };
    int value = 0;
    LabelKind labelKind = LabelKind::Term;
    std::string_view label;  // term key or plain text
    int row = 0;             // table row for the row kinds
};

// The enumerations the popup lays out, by the setter their toggles use.
enum class SortFlagKind : int { Grade = 0, Island, Fleet, FleetWeapon, Gremlin, GremlinParts, Pendant };

struct SortDataUtil {
    // Every value of the enumeration in declaration order, `None` first and `All` last.
    static const std::vector<SortValueInfo>& Values(SortFlagKind kind);
    static const std::vector<SortValueInfo>& Group1Values();
    // The caption of a key or filter value; none for a value outside its table (or `None`/`All`).
    static std::optional<std::string> Group1Label(SortData::Group1 key);
    static std::optional<std::string> FlagLabel(SortFlagKind kind, int value);

    // One filter view: its enumeration, block caption and the values it offers (every value for `All`).
    struct ViewInfo {
        SortData::Group2 view = SortData::Group2::None;
        SortFlagKind flagKind = SortFlagKind::Grade;
        std::string_view labelTerm;
        int offered = 0x7FFFFFFF;
    };
    // The views in declaration order, `None` excluded.
    static const std::vector<ViewInfo>& Views();
    static const ViewInfo* FindView(SortData::Group2 view);

    // Whether `set` selects `value` (they share a bit).
    static constexpr bool IsSelected(int set, int value) { return (set & value) != 0; }
    // The bit of toggle index `index` (taken modulo 32).
    static constexpr int BitOf(int index) { return static_cast<int>(1u << (static_cast<unsigned>(index) % 32u)); }

    // Record values a filter value lets through; 0 where it selects nothing.
    static int HeroGradeOf(SortData::GradeFlag flag);    // SR 5 ... B 1
    static int IslandDegreeOf(SortData::GradeFlag flag); // S 5 ... D 1
    static int IslandEnvOf(SortData::IslandFlag flag);
    static int HullClassOf(SortData::FleetFlag flag);
    static int WeaponClassOf(SortData::FleetWeaponFlag flag);
    static int SpeciesOf(SortData::GremlinFlag flag);
    static int PartsKindOf(SortData::GremlinPartsFlag flag);
    static int PendantMainTypeOf(SortData::PendantFlag flag);
};

} // namespace Norvik::Popups
