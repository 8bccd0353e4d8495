#pragma once
// The fleet weapons: pooled scene objects that turn one recorded attack into muzzle flashes, projectiles
// or lasers, impacts and sounds, spreading each target's recorded damage over several hits and reporting
// every hit and every loss of ships back to the firing fleet. A weapon belongs to the effects pool; the
// mounting fleet holds it from `FleetWeaponFactory::Get` until it gives it back with `Despawn`.
#include "core/FleetFlags.h"
#include "player/PlayerWarBattle.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Transform;
}

namespace Norvik::War {

class WarBattleFleet;

// The reports a fleet passes to its weapons.
using WarBattleOnImpact = std::function<void(WarBattleFleet* target, engine::Vector3 position, std::int64_t damage)>;
using WarBattleOnDestroy = std::function<void(WarBattleFleet* target, int destroyCount, bool allDestroy)>;

// One target of an attack: the fleet hit and its recorded outcome.
struct WarBattleFireData {
    engine::Ref<WarBattleFleet> target;
    Player::PlayerWarBattleTurn::Target turn;
};

// One hit of one target.
struct WarBattleShotData {
    engine::Ref<WarBattleFleet> targetFleet;
    std::int64_t damage = 0;
    engine::Vector3 targetPosition{};
    int destroy_count = 0;
    bool all_destroy = false;
};

class FleetWeaponBase : public engine::Behaviour {
public:
    using OnImpact = WarBattleOnImpact;
    using OnDestroy = WarBattleOnDestroy;
    using OnCompleted = std::function<void()>;

    // The effect templates (prefab addresses; empty for none) of the weapon ids one entry lists.
    struct VfxTemplateItem {
        std::vector<int> weaponIds;
        std::string muzzle, impact, projectile, laser;
        bool isRaid = false;
    };

    // Set on the template.
    FleetWeaponFlag m_weaponFlag = FleetWeaponFlag::None;
    std::vector<VfxTemplateItem> m_vfxTemplateList;

    void SetWeaponId(int id);
    int WeaponId() const { return m_weaponId; }
    void AttachTo(engine::Transform* parent);
    void Detach();
    void SetShootingSign(engine::Transform* transform) { m_shootingSign = engine::Ref<engine::Transform>(transform); }
    // Starts one volley over `fireDatas`; each callback may be empty. The volley reports through the
    // callbacks given here, also when a later `Fire` on the same weapon overlaps it.
    void Fire(std::vector<WarBattleFireData> fireDatas, OnImpact onImpact, OnDestroy onDestroy, OnCompleted onCompleted);

    // `impactCount` hits that add up to `totalDamage` (zeros for a total of 0 or below).
    static std::vector<std::int64_t> CreateHitPointList(std::int64_t totalDamage, int impactCount);
    std::vector<WarBattleShotData> CreateShotDatas(int hitCount) const;

    const std::string& MuzzleTemplate() const { return m_vfxMuzzleTemplateActive; }
    const std::string& ImpactTemplate() const { return m_vfxImpactTemplateActive; }
    const std::string& ProjectileTemplate() const { return m_vfxProjectileTemplateActive; }
    const std::string& LaserTemplate() const { return m_vfxLaserTemplateActive; }
    bool IsRaid() const { return m_isRaid; }

protected:
    // The callbacks of one volley, fixed when it starts.
    struct Volley {
        OnImpact onImpact;
        OnDestroy onDestroy;
        OnCompleted onCompleted;
        void Impact(WarBattleFleet* target, engine::Vector3 position, std::int64_t damage) const {
            if (onImpact && target) onImpact(target, position, damage);
        }
        void Destroy(WarBattleFleet* target, int count, bool all) const {
            if (onDestroy && target) onDestroy(target, count, all);
        }
        void Completed() const {
            if (onCompleted) onCompleted();
        }
    };
    using VolleyPtr = std::shared_ptr<const Volley>;

    void Update() override { UpdateInstance(); }

    virtual void UpdateInstance() {}
    virtual engine::Routine DoFire(VolleyPtr volley);
    virtual float GetProjectileDuration() const { return 1; }
    virtual float GetPlayFireDelay() const { return 1; }
    virtual void PlaySndShot() {}
    virtual void PlaySndHit(engine::Vector3) {}

    // The projectile volley of the three projectile kinds.
    engine::Routine DoPlayFireData(FleetWeaponFlag weaponKind, std::vector<WarBattleShotData> shotDatas, std::string muzzle,
                                   std::string projectile, std::string impact, VolleyPtr volley);

    engine::Ref<engine::Transform> m_shootingSign;
    std::vector<WarBattleFireData> m_fireDatas;
    OnDestroy m_onDestroy;
    OnImpact m_onImpact;
    OnCompleted m_onCompleted;
    std::string m_vfxMuzzleTemplateActive, m_vfxImpactTemplateActive, m_vfxProjectileTemplateActive, m_vfxLaserTemplateActive;
    bool m_isRaid = false;

private:
    int m_weaponId = 0;
    const VfxTemplateItem* GetVfxTemplate(int id) const;
    void Impact(const WarBattleShotData& shot, const std::string& impact, const Volley& volley);
};

// Sound settings of one projectile kind: pitch and volume ranges and the minimum distance.
struct FleetWeaponSoundRange {
    float pitchMin = 0.9f, volumeMin = 0.8f, minDistance = 6;
};

// The three projectile kinds share their code; the sound cool-downs are per kind.
template <FleetWeaponFlag K>
class FleetWeaponProjectile : public FleetWeaponBase {
public:
    float m_projectileDuration = DefaultProjectileDuration();
    float m_playFireDelay = 0.2f;
    engine::AudioClipPtr m_sfxShot;
    std::vector<engine::AudioClipPtr> m_sfxHit;
    engine::AudioClipPtr m_sfxRaidShot;
    std::vector<engine::AudioClipPtr> m_sfxRaidHit;
    static inline float s_sfxShotDelay = 0;
    static inline float s_sfxHitDelay = 0;

    static constexpr float DefaultProjectileDuration() {
        return K == FleetWeaponFlag::Repeater ? 0.2f : K == FleetWeaponFlag::Ballista ? 0.8f : 0.3f;
    }

protected:
    void UpdateInstance() override;
    engine::Routine DoFire(VolleyPtr volley) override;
    float GetProjectileDuration() const override { return m_projectileDuration; }
    float GetPlayFireDelay() const override { return m_playFireDelay; }
    void PlaySndShot() override;
    void PlaySndHit(engine::Vector3 position) override;
};

using FleetWeaponRepeater = FleetWeaponProjectile<FleetWeaponFlag::Repeater>;
using FleetWeaponBallista = FleetWeaponProjectile<FleetWeaponFlag::Ballista>;
using FleetWeaponRailgun = FleetWeaponProjectile<FleetWeaponFlag::Railgun>;

// One laser per target, all at once, six hits each.
class FleetWeaponBeam : public FleetWeaponBase {
public:
    static constexpr int kHitCount = 6;

    engine::AudioClipPtr m_sfxOpen, m_sfxLoop, m_sfxClose, m_sfxRaidOpen, m_sfxRaidLoop, m_sfxRaidClose;
    static inline bool s_playingSfxOpen = false;
    static inline bool s_playingSfxClose = false;

    engine::AudioSource* LoopSound() const { return m_sndLoop.Get(); }

protected:
    engine::Routine DoFire(VolleyPtr volley) override;

private:
    engine::Routine DoPlayFireData(WarBattleFireData fireData, engine::Vector3 position, VolleyPtr volley, std::shared_ptr<int> open);
    void PlaySndOpen();
    void PlaySndClose();

    engine::Ref<engine::AudioSource> m_sndLoop;
    engine::AudioClipPtr m_clipOpenActive, m_clipLoopActive, m_clipCloseActive;
};

// Hands out weapon objects by kind from the effects pool. One per battle scene.
class FleetWeaponFactory : public engine::Behaviour {
public:
    // Weapon prefab addresses registered by `RegisterPrefabs`.
    static constexpr const char* kRepeater = "fx/weapon/repeater";
    static constexpr const char* kBallista = "fx/weapon/ballista";
    static constexpr const char* kBeam = "fx/weapon/beam";
    static constexpr const char* kRailgun = "fx/weapon/railgun";
    // The weapons' effect entries, clips and timings (a data asset of the content pack).
    static constexpr const char* kSettingsAddress = "data/battle/fleet_weapons";

    FleetWeaponFactory();
    ~FleetWeaponFactory() override;
    static FleetWeaponFactory* Instance() { return s_Instance; }

    // A new weapon object of the kind, at the origin without parent; null for any other value.
    engine::Transform* Get(FleetWeaponFlag kind);
    void Despawn(engine::Transform* transform);

    // The weapon and effect prefabs, built from the settings document (or plain ones without it).
    static void RegisterPrefabs();
    // Reads the settings document (kinds it lacks keep theirs) and applies it to the weapons already out.
    static void ApplySettings(const engine::json::Value& document);

protected:
    void Awake() override;

private:
    static inline FleetWeaponFactory* s_Instance = nullptr;
    std::string m_repeater = kRepeater, m_ballista = kBallista, m_beam = kBeam, m_railGun = kRailgun;
};

} // namespace Norvik::War
