#pragma once
// One gun of a battle fleet and the pool the guns come from. The guns of each weapon kind join with their
// own classes; until then the pool gives none, so a fleet's mount stays empty and completes each fire at
// once.
#include "core/FleetFlags.h"

#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Norvik::War {

class WarBattleFleet;
struct WarBattleFireData;

using WarBattleOnImpact = std::function<void(WarBattleFleet* target, engine::Vector3 position, std::int64_t points)>;
using WarBattleOnDestroy = std::function<void(WarBattleFleet* target, int shipCount, bool allDestroyed)>;

class FleetWeaponBase {
public:
    virtual ~FleetWeaponBase() = default;
    virtual void SetWeaponId(int weaponId) = 0;
    virtual void AttachTo(engine::Transform* bone) = 0;
    virtual void SetShootingSign(engine::Transform* sign) = 0;
    // Callbacks may be empty.
    virtual void Fire(const std::vector<WarBattleFireData>& fireDatas, WarBattleOnImpact onImpact, WarBattleOnDestroy onDestroy,
                      std::function<void()> onCompleted) = 0;
};

struct FleetWeaponFactory {
    static FleetWeaponBase* Get(FleetWeaponFlag flag) { return nullptr; }
    static void Despawn(FleetWeaponBase* weapon) {}
};

} // namespace Norvik::War
