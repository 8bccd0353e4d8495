#pragma once
// The battle field of a replay: both sides' formations, the battle fleets standing on their slots and the
// timer of fleet movement. It places one fleet per recorded fleet when the scene opens, answers the
// lookup of a fleet by record side and id, and moves and idles all fleets between turns. A scene
// component that lives as long as the battle scene.
#include "battle/WarBattleFleet.h"
#include "battle/WarBattleMapFormation.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace Norvik::War {

class WarBattleMap : public engine::Behaviour {
public:
    using RxFleetPtr = Player::PlayerWarBattle::RxFleetPtr;
    // Creates a fleet object of one kind under the side's fleet root.
    using FleetTemplate = std::function<WarBattleFleet*(engine::GameObject& fleetsRoot)>;
    enum class FleetTemplateKind : int { Illumion = 0, Galleon = 1, Caravel = 2, Cog = 3, Raid = 4 };

    struct Side {
        engine::Ref<WarBattleMapFormation> formation;
        engine::Ref<engine::GameObject> fleetsRoot;
        std::array<FleetTemplate, 5> templates;   // illumion, galleon, caravel, cog, raid
    };

    // The record's side numbers.
    static constexpr int SIDE_MY = 1;
    static constexpr int SIDE_ENEMY = 2;
    static constexpr int SIDE_ANY = 3;
    // Each move call lengthens the movement by this long.
    static constexpr float FLEET_MOVE_SECONDS = 2.0f;

    // The map's scale for a screen: 1 from 1.7:1 on, 0.75 up to 1.6:1 (the ratio counts to one decimal).
    static float ScreenFitScale(int width, int height);
    // The fleet object kind of a fleet grade.
    static FleetTemplateKind TemplateKindOf(int fleetGrade);

    void SetUp(Side my, Side enemy, engine::Ref<engine::GameObject> background = nullptr);

    void SetData(int myFormationId, const std::vector<RxFleetPtr>& myList, int enemyFormationId, const std::vector<RxFleetPtr>& enemyList);
    // Marks every slot empty and forgets the fleets; the fleet objects stay in the scene.
    void Clear();

    // The fleet at the index of the side's list; null beyond it or when its record has no ships.
    WarBattleFleet* GetMyFleet(int index) const { return FleetAt(m_myFleetList, index); }
    WarBattleFleet* GetEnemyFleet(int index) const { return FleetAt(m_enemyFleetList, index); }
    const std::vector<engine::Ref<WarBattleFleet>>& MyFleetList() const { return m_myFleetList; }
    const std::vector<engine::Ref<WarBattleFleet>>& EnemyFleetList() const { return m_enemyFleetList; }

    // Side 1 the player's fleets, 2 the enemy's, 3 the player's and then the enemy's; dead fleets count.
    virtual WarBattleFleet* GetFleetOrNull(int side, std::int64_t fleetId) const;
    virtual bool TryFleet(int side, std::int64_t fleetId, WarBattleFleet*& fleet) const;

    void FleetIdle();
    void FleetMove(bool onlyAni);
    bool IsFleetMoving() const { return FleetMoveDuration > 0; }
    void SetFormationSlotNormal();
    void SetBackgroundVisible(bool visible);

    // Seconds of movement still to come.
    float FleetMoveDuration = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    static WarBattleFleet* FleetAt(const std::vector<engine::Ref<WarBattleFleet>>& list, int index);
    static WarBattleFleet* Find(const std::vector<engine::Ref<WarBattleFleet>>& list, std::int64_t fleetId);
    void PlaceSide(const Side& side, int formationId, const std::vector<RxFleetPtr>& list, engine::Vector3 moveDir,
                   std::vector<engine::Ref<WarBattleFleet>>& out);
    template <class Fn> void ForEachLiving(Fn&& fn);

    Side m_my;
    Side m_enemy;
    engine::Ref<engine::GameObject> m_background;
    std::vector<engine::Ref<WarBattleFleet>> m_myFleetList;
    std::vector<engine::Ref<WarBattleFleet>> m_enemyFleetList;
};

} // namespace Norvik::War
