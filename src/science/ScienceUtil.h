#pragma once
// The vocabulary every science screen shares: the tree-node kinds of the science tree with their texts,
// icons, child kinds and start ids, and the reinforcement and technology kinds of the leaves.
#include "data/ScienceTables.h"
#include "player/PlayerScienceReinforce.h"
#include "player/PlayerScienceTechnology.h"

#include "engine/assets/AssetTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvik::Science {

using ScienceTechnologyKind = Norvik::ScienceTechnologyKind;
using ScienceTechnologyStateKind = Norvik::Player::ScienceTechnologyStateKind;
using ScienceReinforceKind = Norvik::Player::ScienceReinforceKind;

// The kinds of the science tree (`ScienceTreeNode::Kind`), shared with the stores and the tutorial. A
// branch a line: a node's thousands name its tree, its hundreds its branch, its units the leaf.
enum class ScienceTreeNodeKind : int {
    None = 0,
    Reinforce = 1000, Reinforce_Building = 1100, Reinforce_Weapon = 1200, Reinforce_Fleet = 1300,
    Tech = 2000,
    Tech_Fleet = 2100, Tech_Fleet_Body = 2101, Tech_Fleet_Engine = 2102, Tech_Fleet_Armor = 2103, Tech_Fleet_Device = 2104,
    Tech_Weapon = 2200, Tech_Weapon_Repeater = 2201, Tech_Weapon_Ballista = 2202, Tech_Weapon_Beam = 2203,
    Tech_Weapon_Railgun = 2204,
    Tech_Formation = 2300,
    Tech_Alien = 2400, Tech_Alien_Weapon = 2401, Tech_Alien_Device = 2402,
};
using TreeKind = ScienceTreeNodeKind;

class ScienceUtil {
public:
    using Kind = TreeKind;
    // Every kind of the tree, in value order.
    static const std::vector<Kind>& AllKinds();

    // The ids a leaf of the kind starts its cells from, in table order; empty for other kinds. The
    // reinforcement kinds take the lowest id of each chain of their category from the table.
    static std::vector<int> FindStartIdList(Kind nodeKind);
    // Term texts of the kind; an unknown kind gives an empty text.
    static std::string GetTitle(Kind kind);
    static std::string GetDesc(Kind kind);
    // The term keys behind `GetTitle` and `GetDesc` (empty for an unknown kind).
    static std::string GetTitleKey(Kind kind);
    static std::string GetDescKey(Kind kind);
    static std::optional<engine::Sprite> GetIcon(Kind kind);
    // Which atlas and resource id `GetIcon` reads: science atlas, tech-equipment atlas or none.
    enum class IconAtlas { None, Science, TechEquipment };
    struct IconRef {
        IconAtlas atlas = IconAtlas::None;
        int resId = 0;
    };
    static IconRef GetIconRef(Kind kind);
    static std::vector<Kind> GetChildKinds(Kind kind);

    // Leaf kinds: the technology kind a leaf of the tree kind shows, and the reinforcement kind.
    static ScienceTechnologyKind ToTechnologyKind(Kind kind);
    static ScienceReinforceKind ToReinforceKind(Kind kind);
    static bool IsReinforce(Kind kind) { return static_cast<int>(kind) < 2000; }
};

} // namespace Norvik::Science
