/*
 * Equips a ship with one factory-made weapon per bone and fires them together. SetData must come
 * before Fire, which otherwise completes at once for lack of weapons.
 */
#include "battle/WarBattleFleetWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Norvik::War {

void WarBattleFleetWeapon::DespawnAll() {
    auto* factory = FleetWeaponFactory::Instance();
    for (const auto& ref : m_weaponList) {
        auto* weapon = ref.Get();
        if (!weapon) continue;
        // Detached first, so the factory gets back a weapon that no longer hangs on its bone.
        weapon->Detach();
        if (factory) factory->Despawn(&weapon->transform());
    }
    m_weaponList.clear();
}

void WarBattleFleetWeapon::SetData(FleetWeaponFlag weaponKind, int weaponId) {
    // The old weapons go back before the new kind is fetched, so repeated calls do not pile them
    // up.
    DespawnAll();
    m_weaponKind = weaponKind;
    m_weaponId = weaponId;
    auto* factory = FleetWeaponFactory::Instance();
    if (!factory) return;
    for (const auto& bone : m_weaponBoneArray) {
        auto* made = factory->Get(weaponKind);
        auto* weapon = made ? made->gameObject().GetComponent<FleetWeaponBase>() : nullptr;
        if (!weapon) continue;
        weapon->SetWeaponId(weaponId);
        weapon->AttachTo(bone.Get());
        weapon->SetShootingSign(m_shootingSign.Get());
        m_weaponList.emplace_back(weapon);
    }
}

void WarBattleFleetWeapon::Fire(const std::vector<WarBattleFireData>& fireDatas, WarBattleOnImpact onImpact, WarBattleOnDestroy onDestroy,
                                std::function<void()> onCompleted) {
    std::vector<FleetWeaponBase*> weapons;
    for (const auto& ref : m_weaponList)
        if (auto* weapon = ref.Get()) weapons.push_back(weapon);
    if (weapons.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    // Only the first weapon carries the callbacks: with three weapons, impacts and completion are
    // still reported by one, and the others fire the same data just for show.
    weapons.front()->Fire(fireDatas, std::move(onImpact), std::move(onDestroy), std::move(onCompleted));
    for (size_t i = 1; i < weapons.size(); ++i) weapons[i]->Fire(fireDatas, nullptr, nullptr, nullptr);
}

void WarBattleFleetWeapon::OnDestroy() { DespawnAll(); }

} // namespace Norvik::War
