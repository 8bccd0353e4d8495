#pragma once
// The formation of one side on the battle field: its slot markers, each with the number that formation
// rows refer to, and the fleet record placed on it. Built with the battle map; lives with the scene.
#include "player/PlayerWarBattle.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Norvik::War {

class WarBattleMapFormationSlot : public engine::Behaviour {
public:
    using RxFleetPtr = Player::PlayerWarBattle::RxFleetPtr;

    // The slot's number and the child object that marks its facing.
    void SetUp(int number, engine::Ref<engine::GameObject> dir) {
        m_number = number;
        m_dir = std::move(dir);
    }

    engine::Vector3 Position() const;
    engine::Vector3 LocalPosition() const;
    int Number() const { return m_number; }
    int Side() const { return m_side; }
    // The unit vector from the slot towards its facing marker; zero without one.
    engine::Vector3 DirNormalized() const;
    void SetSide(int side) { m_side = side; }
    // Keeps the record for the slot's lifetime; every value marks the slot occupied.
    void SetRxFleet(RxFleetPtr rxFleet);
    void UpdateFleet(const Player::PlayerWarBattle::FleetPtr& fleet) {
        if (fleet) IsEmpty = false;
    }
    void Normal() { IsEmpty = false; }
    void Active() { IsEmpty = false; }
    void Hit() { IsEmpty = false; }
    void Empty() { IsEmpty = true; }
    // The slot's sprite renderer, fetched again when it is missing.
    engine::SpriteRenderer* GetSprRenderer();

    bool IsEmpty = true;

protected:
    void Awake() override { GetSprRenderer(); }

private:
    engine::Ref<engine::SpriteRenderer> m_sprRenderer;
    int m_number = 0;
    int m_side = 0;
    engine::Ref<engine::GameObject> m_dir;
    RxFleetPtr m_rxFleet;
    engine::Subscription m_sub;
};

class WarBattleMapFormation : public engine::Behaviour {
public:
    void SetUp(int side, std::vector<engine::Ref<WarBattleMapFormationSlot>> slots) {
        m_side = side;
        m_slotList = std::move(slots);
    }

    // The first slot with the number; false and null when there is none.
    bool FindSlot(int number, WarBattleMapFormationSlot*& slot) const;
    // `Normal` on every occupied slot.
    void Normal();
    // Marks every slot empty.
    void Clear();
    const std::vector<engine::Ref<WarBattleMapFormationSlot>>& Slots() const { return m_slotList; }

protected:
    void Start() override;

private:
    int m_side = 0;
    std::vector<engine::Ref<WarBattleMapFormationSlot>> m_slotList;
};

} // namespace Norvik::War
