#pragma once
// The weapon mount of a battle fleet: one gun per gun bone, all of the fleet's weapon kind, taken from the
// scene's weapon factory. A fire goes to every gun in order; only the first reports impacts, losses and
// its end. A mount without guns (no factory, an unknown kind) completes a fire at once.
#include "battle/FleetWeaponBase.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace Norvik::War {

class WarBattleFleetWeapon : public engine::Behaviour {
public:
    void SetUp(engine::Ref<engine::Transform> shootingSign, std::vector<engine::Ref<engine::Transform>> weaponBones) {
        m_shootingSign = std::move(shootingSign);
        m_weaponBoneArray = std::move(weaponBones);
    }

    // Gives every gun back to the pool and mounts one gun of the flag per bone.
    void SetData(FleetWeaponFlag weaponKind, int weaponId);
    void Fire(const std::vector<WarBattleFireData>& fireDatas, WarBattleOnImpact onImpact, WarBattleOnDestroy onDestroy,
              std::function<void()> onCompleted);

    int WeaponCount() const { return static_cast<int>(m_weaponList.size()); }
    std::pair<FleetWeaponFlag, int> WeaponInfo() const { return {m_weaponKind, m_weaponId}; }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> m_shootingSign;
    std::vector<engine::Ref<engine::Transform>> m_weaponBoneArray;
    void DespawnAll();

    std::vector<engine::Ref<FleetWeaponBase>> m_weaponList;
    FleetWeaponFlag m_weaponKind = FleetWeaponFlag::None;
    int m_weaponId = 0;
};

} // namespace Norvik::War
