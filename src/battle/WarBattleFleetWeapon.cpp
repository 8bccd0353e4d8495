#include "battle/WarBattleFleetWeapon.h"

namespace Norvik::War {

void WarBattleFleetWeapon::SetData(FleetWeaponFlag weaponKind, int weaponId) {
    for (auto* weapon : m_weaponList) FleetWeaponFactory::Despawn(weapon);
    m_weaponList.clear();
    m_weaponKind = weaponKind;
    m_weaponId = weaponId;
    for (const auto& bone : m_weaponBoneArray) {
        auto* weapon = FleetWeaponFactory::Get(weaponKind);
        if (!weapon) continue;
        weapon->SetWeaponId(weaponId);
        weapon->AttachTo(bone.Get());
        weapon->SetShootingSign(m_shootingSign.Get());
        m_weaponList.push_back(weapon);
    }
}

void WarBattleFleetWeapon::Fire(const std::vector<WarBattleFireData>& fireDatas, WarBattleOnImpact onImpact, WarBattleOnDestroy onDestroy,
                                std::function<void()> onCompleted) {
    if (m_weaponList.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    m_weaponList.front()->Fire(fireDatas, std::move(onImpact), std::move(onDestroy), std::move(onCompleted));
    for (size_t i = 1; i < m_weaponList.size(); ++i) m_weaponList[i]->Fire(fireDatas, nullptr, nullptr, nullptr);
}

void WarBattleFleetWeapon::OnDestroy() {
    for (auto* weapon : m_weaponList) FleetWeaponFactory::Despawn(weapon);
    m_weaponList.clear();
}

} // namespace Norvik::War
