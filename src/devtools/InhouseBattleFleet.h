#pragma once
// The fleet test: two rows of battle-fleet figures on a field of their own fire at each other with the
// weapon kind and id the dropdowns choose, and the front row plays hero skill actions through the battle's
// own action players. `MockupWarBattle` and `MockupWarBattleMap` are the battle driver and map it plays
// on. A component of the fleet test scene; ends with it.
#include "battle/WarBattle.h"
#include "battle/WarBattleCaster.h"
#include "battle/WarBattleCasterLarge.h"
#include "battle/WarBattleMap.h"
#include "player/PlayerWarBattle.h"
#include "player/SortData.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Dropdown;
}

namespace Norvik::InHosue {

class MockupWarBattle : public War::WarBattle {};

// Answers the current action's own figure for side 1 and the other figure for every other side,
// whatever the fleet id.
class MockupWarBattleMap : public War::WarBattleMap {
public:
    std::vector<engine::Ref<War::WarBattleFleet>> MyFleetArray;
    std::vector<engine::Ref<War::WarBattleFleet>> EnemyFleetArray;
    engine::Ref<War::WarBattleFleet> MyFleet;
    engine::Ref<War::WarBattleFleet> EnemyFleet;

    War::WarBattleFleet* GetFleetOrNull(int side, std::int64_t fleetId) const override;
    bool TryFleet(int side, std::int64_t fleetId, War::WarBattleFleet*& fleet) const override;
};

class InhouseBattleFleet : public engine::Behaviour {
public:
    static constexpr int kFirstWeaponId = 2101;
    static constexpr int kFirstSkillId = 11;

    engine::Ref<engine::Dropdown> m_weaponFlagDropdown;
    engine::Ref<engine::Dropdown> m_weaponIdDropdown;
    engine::Ref<engine::Dropdown> m_skillIdDropdown;
    std::vector<engine::Ref<War::WarBattleCasterLarge>> m_myCasterLarges;
    engine::Ref<War::WarBattleCasterSmall> m_myCasterSmall;
    engine::Ref<War::WarBattleCasterSmall> m_enemyCaster;
    std::vector<engine::Ref<War::WarBattleFleet>> m_frontArray;
    std::vector<engine::Ref<War::WarBattleFleet>> m_backArray;
    engine::Ref<MockupWarBattle> m_warBattle;
    engine::Ref<MockupWarBattleMap> m_warMap;
    // The hero skill table's text (the table document); blank keeps the loaded table.
    std::string m_tbSkill;

    // The weapon ids offered for a kind: 1 `Repeater`, 2 `Ballista`, 3 `Beam`, 4 `Railgun`.
    static std::vector<int> WeaponIdsOf(int kindNumber);
    static const std::vector<int>& SkillIds();

    void OnValueChanged_WeaponFlag(int i);
    void OnValueChanged_WeaponId(int i);
    void OnValueChanged_SkillId(int i);
    void OnValueChanged_Front(int i) { m_frontIndex = i; }
    void OnValueChanged_Back(int i) { m_backIndex = i; }
    void OnClick_FrontAttack();
    void OnClick_BackAttack();
    void OnClick_FrontSkill();
    void OnClick_BackSkill();

    bool IsBuffSkill() const { return false; }
    std::vector<Player::PlayerWarBattleFieldBuff> CreateFieldBuffs() const { return {}; }
    War::IWarBattleCaster* GetWarBattleCaster(int skillId) const;

    FleetWeaponFlag WeaponFlag() const { return m_weaponFlag; }
    int WeaponId() const { return m_weaponId; }
    int SkillId() const { return m_skillId; }
    // Whether a turn (attack or skill) is still playing.
    bool IsPlaying() const { return m_playing > 0; }

protected:
    void Awake() override;
    void Start() override;

private:
    War::WarBattleFleet* Selected(const std::vector<engine::Ref<War::WarBattleFleet>>& side, int index) const;
    War::WarBattleFleet* RandomOf(const std::vector<engine::Ref<War::WarBattleFleet>>& side) const;
    void Equip(War::WarBattleFleet& attacker);
    engine::Routine DoAttack(engine::Ref<War::WarBattleFleet> attacker, engine::Ref<War::WarBattleFleet> target);
    engine::Routine DoFrontSkill(engine::Ref<War::WarBattleFleet> attacker, engine::Ref<War::WarBattleFleet> target);
    engine::Routine DoBackSkill();

    int m_frontIndex = 0;
    int m_backIndex = 0;
    FleetWeaponFlag m_weaponFlag = FleetWeaponFlag::Repeater;
    int m_weaponId = 0;
    int m_skillId = 0;
    int m_playing = 0;
};

} // namespace Norvik::InHosue
