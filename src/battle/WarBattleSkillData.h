#pragma once
// How a hero skill looks in the replay: authored content, one entry per skill in the battle's skill-data
// list (a JSON data asset shipped with the battle scene; the game only reads it). It names which action
// player shows the skill, whether it counts as a buff or a debuff, and the effects on the acting and the
// target fleets. `WarBattleSkillVfxData` is the per-fleet effect order made from it for one use.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <boost/describe/class.hpp>
#include <boost/json/fwd.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::War {

class WarBattleFleet;

enum class WarBattleBuffProperty : int { None = 0, Buff = 1, Debuff = 2 };
enum class WarBattleSkillPosKind : int { None = 0, Front = 1, Back = 2, Left = 3, Right = 4, Up = 5, Down = 6 };
enum class WarBattleSkillDirKind : int { None = 0, Front = 1, Back = 2, Down = 3, Up = 4, Target = 5, Random = 6 };

struct WarBattleSkillVfxData {
    engine::Ref<WarBattleFleet> own;
    int skillId = 0;
    std::string vfxTemplate;  // the effect's prefab address; empty: no effect
    WarBattleSkillPosKind posKind = WarBattleSkillPosKind::None;
    float posLength = 0;
    WarBattleSkillDirKind dirKind = WarBattleSkillDirKind::None;
    float delay = 0;
    bool loop = false;

    // Placement and direction kinds never move or turn an effect: the offset is zero and the rotation
    // the identity (Euler angles all zero), whatever the kinds hold.
    engine::Vector3 GetPosOffset() const { return engine::Vector3::Zero(); }
    engine::Vector3 GetRot() const { return engine::Vector3::Zero(); }
};

// One entry of the asset, its members spelled like the JSON keys.
struct WarBattleSkillDataRow {
    int m_skillId = 0;
    int m_skillRarity = 0;
    WarBattleBuffProperty m_buffProp = WarBattleBuffProperty::None;
    int m_casterId = 0;
    bool m_actorSolo = false;
    bool m_actorsSametime = false;
    std::string m_actorVfxTemplate;
    WarBattleSkillPosKind m_actorVfxPosKind = WarBattleSkillPosKind::None;
    float m_actorVfxPosLength = 0;
    WarBattleSkillDirKind m_actorVfxDirKind = WarBattleSkillDirKind::None;
    float m_actorVfxDelay = 0;
    bool m_actorVfxLoop = false;
    bool m_targetSolo = false;
    bool m_targetsSametime = false;
    std::string m_targetVfxTemplate;
    WarBattleSkillPosKind m_targetVfxPosKind = WarBattleSkillPosKind::None;
    float m_targetVfxPosLength = 0;
    WarBattleSkillDirKind m_targetVfxDirKind = WarBattleSkillDirKind::None;
    float m_targetVfxDelay = 0;
    bool m_targetVfxLoop = false;
};
BOOST_DESCRIBE_STRUCT(WarBattleSkillDataRow, (),
                      (m_skillId, m_skillRarity, m_buffProp, m_casterId, m_actorSolo, m_actorsSametime, m_actorVfxTemplate,
                       m_actorVfxPosKind, m_actorVfxPosLength, m_actorVfxDirKind, m_actorVfxDelay, m_actorVfxLoop, m_targetSolo,
                       m_targetsSametime, m_targetVfxTemplate, m_targetVfxPosKind, m_targetVfxPosLength, m_targetVfxDirKind,
                       m_targetVfxDelay, m_targetVfxLoop))

class WarBattleSkillData {
public:
    // The battle's list asset.
    static constexpr const char* LIST_ADDRESS = "data/battle/skill_datas";

    WarBattleSkillData() = default;
    explicit WarBattleSkillData(WarBattleSkillDataRow row) : m_row(std::move(row)) {}

    int SkillId() const { return m_row.m_skillId; }
    int SkillRarity() const { return m_row.m_skillRarity; }
    WarBattleBuffProperty BuffProp() const { return m_row.m_buffProp; }
    int CasterId() const { return m_row.m_casterId; }
    // (one actor, several actors at the same time)
    std::pair<bool, bool> Attacker() const { return {m_row.m_actorSolo, m_row.m_actorsSametime}; }
    // (one target, several targets at the same time)
    std::pair<bool, bool> Target() const { return {m_row.m_targetSolo, m_row.m_targetsSametime}; }
    const WarBattleSkillDataRow& Row() const { return m_row; }

    WarBattleSkillVfxData GetVfxAttacker(WarBattleFleet* own) const;
    WarBattleSkillVfxData GetVfxTarget(WarBattleFleet* own) const;

    // The first entry of `list` for `skillId`; null for an id of 0 or below or an id without an entry.
    static const WarBattleSkillData* FindOrNull(const std::vector<WarBattleSkillData>& list, int skillId);
    // The buff property of a skill: the entry's, or None without one.
    static WarBattleBuffProperty BuffPropOf(const WarBattleSkillData* data) {
        return data ? data->BuffProp() : WarBattleBuffProperty::None;
    }
    // Reads the asset's document: {"skill_datas": [entry, ...]}. An entry that does not map is logged and
    // left out; a document without the list gives an empty list (every skill then plays as no-skill).
    static std::vector<WarBattleSkillData> ParseList(const boost::json::value& document);
    // Loads the list asset; `completed` hears the list (empty, logged, when the asset is missing).
    static void LoadList(std::function<void(std::vector<WarBattleSkillData>)> completed);

private:
    WarBattleSkillDataRow m_row;
};

} // namespace Norvik::War

