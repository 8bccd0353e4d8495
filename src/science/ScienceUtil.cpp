/*
 * Answers what a science tree kind is called, which icon and children it has and which ids its
 * leaf starts from. One static table holds a row per kind, and the lookups go through `FindRow`,
 * with empty results for a kind that has no row. Reinforcement start ids are the exception: they
 * are asked from `TechReinforceTable` by category. The conversions to leaf kinds work on the
 * numeric values instead, so the enum values and the table have to be changed together.
 */
#include "science/ScienceUtil.h"

#include "core/ResourceAtlas.h"
#include "data/TextTables.h"

#include <algorithm>
#include <array>

namespace Norvik::Science {

namespace {

// `title` and `desc` are term keys, not display texts. `children` holds tree kind values as plain
// numbers, cast back in `GetChildKinds`, so a mistyped number would not be caught when compiling.
struct KindRow {
    TreeKind kind;
    const char* title;
    const char* desc;
    std::vector<int> children;
    std::vector<int> startIds;
    ScienceUtil::IconRef icon;
};

using IA = ScienceUtil::IconAtlas;

// Built on the first call and kept until the program ends, unchanged, so pointers into it stay
// valid. The row order is the order `AllKinds` returns, and the order within `children` is the
// order of the items in a column.
const std::vector<KindRow>& Rows() {
    static const std::vector<KindRow> rows = {
        {TreeKind::None, "", "", {}, {}, {}},
        {TreeKind::Reinforce, "tech_reinforce", "tech_reinforce_desc", {1100, 1200, 1300}, {}, {IA::Science, 2}},
        // The title key is spelt this way in the term table.
        {TreeKind::Reinforce_Building, "tech_reinforce_buildling", "tech_reinforce_building_desc", {}, {}, {IA::Science, 201}},
        {TreeKind::Reinforce_Weapon, "tech_reinforce_weapon", "tech_reinforce_weapon_desc", {}, {}, {IA::Science, 202}},
        {TreeKind::Reinforce_Fleet, "tech_reinforce_ship", "tech_reinforce_ship_desc", {}, {}, {IA::Science, 203}},
        {TreeKind::Tech, "tech_research", "tech_research_desc", {2100, 2200, 2300, 2400}, {}, {IA::Science, 1}},
        {TreeKind::Tech_Fleet, "tech_research_ship", "tech_research_ship_desc", {2101, 2102, 2103, 2104}, {}, {IA::Science, 101}},
        {TreeKind::Tech_Fleet_Body, "tech_research_hull", "tech_research_hull_desc", {}, {1101}, {IA::Science, 1011}},
        {TreeKind::Tech_Fleet_Engine, "tech_research_engine", "tech_research_engine_desc", {}, {3001}, {IA::Science, 1012}},
        {TreeKind::Tech_Fleet_Armor, "tech_research_armor", "tech_research_armor_desc", {}, {4001}, {IA::Science, 1013}},
        {TreeKind::Tech_Fleet_Device, "tech_research_device", "tech_research_device_desc", {}, {5001}, {IA::Science, 1014}},
        {TreeKind::Tech_Weapon, "tech_research_weapon", "tech_research_weapon_desc", {2201, 2202, 2203, 2204}, {}, {IA::Science, 102}},
        {TreeKind::Tech_Weapon_Repeater, "tech_weapon_repeater", "tech_weapon_repeater_desc", {}, {2101}, {IA::TechEquipment, 2101}},
        {TreeKind::Tech_Weapon_Ballista, "tech_weapon_ballista", "tech_weapon_ballista_desc", {}, {2201}, {IA::TechEquipment, 2201}},
        {TreeKind::Tech_Weapon_Beam, "tech_weapon_beam", "tech_weapon_beam_desc", {}, {2301}, {IA::TechEquipment, 2301}},
        {TreeKind::Tech_Weapon_Railgun, "tech_weapon_railgun", "tech_weapon_railgun_desc", {}, {2401}, {IA::TechEquipment, 2401}},
        {TreeKind::Tech_Formation, "tech_research_formation", "tech_research_formation_desc", {}, {6001}, {IA::Science, 103}},
        {TreeKind::Tech_Alien, "tech_research_alien", "tech_research_alien_desc", {2401, 2402}, {}, {IA::Science, 104}},
        // The alien kinds use their description as their title.
        {TreeKind::Tech_Alien_Weapon, "tech_research_alien_weapon_desc", "tech_research_alien_weapon_desc", {}, {2171, 2271, 2371, 2471},
         {IA::Science, 0}},
        {TreeKind::Tech_Alien_Device, "tech_research_alien_device_desc", "tech_research_alien_device_desc", {},
         {5701, 5601, 5801, 5711, 5611, 5811, 5721, 5621, 5821, 5731, 5631, 5831}, {IA::Science, 0}},
    };
    return rows;
}

// A linear scan, which is enough for a table this short. Null means the kind has no row, and
// callers turn that into an empty result.
const KindRow* FindRow(TreeKind kind) {
    const auto& rows = Rows();
    auto it = std::find_if(rows.begin(), rows.end(), [&](const KindRow& r) { return r.kind == kind; });
    return it == rows.end() ? nullptr : &*it;
}

// The same numbers serve as the category in `TechReinforceTable` and, through a cast in
// `ToReinforceKind`, as `ScienceReinforceKind` values, so both must agree. The branch kind
// `Reinforce` gives 0 like any technology kind.
int ReinforceCategory(TreeKind kind) {
    switch (kind) {
    case TreeKind::Reinforce_Building: return 1;
    case TreeKind::Reinforce_Weapon: return 2;
    case TreeKind::Reinforce_Fleet: return 3;
    default: return 0;
    }
}

} // namespace

const std::vector<TreeKind>& ScienceUtil::AllKinds() {
    // Collected once from the rows and then shared by reference; `None` is part of the list.
    static const std::vector<TreeKind> kinds = [] {
        std::vector<TreeKind> out;
        for (const auto& r : Rows()) out.push_back(r.kind);
        return out;
    }();
    return kinds;
}

std::vector<int> ScienceUtil::FindStartIdList(Kind nodeKind) {
    // Reinforcement kinds are caught first because their rows have no start ids. For example, 1200
    // asks the table for category 2, while 2401 returns its four ids from the row. A branch such
    // as 2100 gives an empty list.
    if (int category = ReinforceCategory(nodeKind); category > 0) {
        return TechReinforceTable::Instance().GetMinIdListByCategoryAndSubType(category);
    }
    const KindRow* row = FindRow(nodeKind);
    return row ? row->startIds : std::vector<int>{};
}

std::string ScienceUtil::GetTitleKey(Kind kind) {
    const KindRow* row = FindRow(kind);
    return row ? row->title : "";
}

std::string ScienceUtil::GetDescKey(Kind kind) {
    const KindRow* row = FindRow(kind);
    return row ? row->desc : "";
}

std::string ScienceUtil::GetTitle(Kind kind) {
    std::string key = GetTitleKey(kind);
    // `None` has empty keys and a kind without a row gives one, so neither reaches the term table.
    return key.empty() ? std::string{} : InfoTermTable::GetValue(key);
}

std::string ScienceUtil::GetDesc(Kind kind) {
    std::string key = GetDescKey(kind);
    return key.empty() ? std::string{} : InfoTermTable::GetValue(key);
}

ScienceUtil::IconRef ScienceUtil::GetIconRef(Kind kind) {
    const KindRow* row = FindRow(kind);
    // The default reference names no atlas, which `GetIcon` turns into no sprite.
    return row ? row->icon : IconRef{};
}

// The resource id is not always the kind's own number: 2202 reads 2201 from the tech-equipment
// atlas and 2103 reads 1013 from the science atlas. No sprite comes back while the atlas instance
// does not exist.
std::optional<engine::Sprite> ScienceUtil::GetIcon(Kind kind) {
    IconRef ref = GetIconRef(kind);
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    switch (ref.atlas) {
    case IconAtlas::Science: return atlas->GetScience(ref.resId);
    case IconAtlas::TechEquipment: return atlas->GetTechEquipment(ref.resId);
    case IconAtlas::None: break;
    }
    return std::nullopt;
}

std::vector<TreeKind> ScienceUtil::GetChildKinds(Kind kind) {
    std::vector<TreeKind> out;
    if (const KindRow* row = FindRow(kind)) {
        for (int c : row->children) out.push_back(static_cast<TreeKind>(c));
    }
    return out;
}

ScienceTechnologyKind ScienceUtil::ToTechnologyKind(Kind kind) {
    int k = static_cast<int>(kind);
    // Shifts the four fleet kinds onto the values 5 to 8: 2101 - 2096 = 5 and 2104 - 2096 = 8.
    // `ScienceTechnologyKind` must keep them consecutive and in the same order.
    if (k >= 2101 && k <= 2104) return static_cast<ScienceTechnologyKind>(k - 2096);
    // All four weapon kinds map to one technology kind, so a ballista (2202) finds the same leaf
    // as a repeater. `ScienceTreeNode::Show` passes the tree kind on to that leaf, so the
    // difference is not lost.
    if (k >= 2201 && k <= 2204) return ScienceTechnologyKind::Weapon_Repeater;
    switch (kind) {
    case TreeKind::Tech_Formation: return ScienceTechnologyKind::Fomation;
    case TreeKind::Tech_Alien_Weapon: return ScienceTechnologyKind::Alien_Weapon;
    case TreeKind::Tech_Alien_Device: return ScienceTechnologyKind::Alien_Device;
    // Branch kinds such as 2100 and the reinforcement kinds end here.
    default: return ScienceTechnologyKind::None;
    }
}

ScienceReinforceKind ScienceUtil::ToReinforceKind(Kind kind) {
    // Kinds other than the three reinforcement leaves become the value 0.
    return static_cast<ScienceReinforceKind>(ReinforceCategory(kind));
}

} // namespace Norvik::Science
