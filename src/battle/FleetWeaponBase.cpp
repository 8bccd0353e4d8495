/*
 * Fires fleet weapons as coroutines and builds the prefabs, effects and sounds they use. `Fire`
 * stores the attack and starts `DoFire`; projectile kinds flatten it into a shot list played one
 * after another, while the beam runs one routine per target side by side. Both report through a
 * shared `Volley`, which outlives later changes to the weapon's own callbacks. The per-kind
 * settings table links the factory to the weapons: `ApplySettings` fills it, newly created weapons
 * read it, and weapons already out are configured again. Sound cool-downs and the beam's sound
 * flags are static, so weapons of one kind share them.
 */
#include "battle/FleetWeaponBase.h"
#include "battle/WarBattleFleet.h"

#include "battle/F2DEffects.h"
#include "battle/F2DLaser.h"
#include "battle/F2DProjectile.h"
#include "battle/F2DSFXController.h"
#include "battle/F2DVFXController.h"
#include "core/Helper.h"

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/JsonAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Norvik::War {

namespace {

const engine::Log s_log("battle");

// Turns a pooled effect about z toward a point of the battle plane.
void LookAtPoint(engine::Transform& transform, engine::Vector3 position) {
    // A target straight above, with dx 0 and dy 5, gives atan2 = pi/2 and so 90 degrees. When both
    // differences are 0 there is no direction, and the transform keeps its rotation.
    const auto from = transform.position();
    const float dx = position.x - from.x, dy = position.y - from.y;
    if (dx != 0 || dy != 0) transform.SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
}

// What the settings document gives one weapon kind.
struct KindSettings {
    // Order matters: `GetVfxTemplate` takes the first entry that lists an id and falls back to the
    // front one.
    std::vector<FleetWeaponBase::VfxTemplateItem> vfx;
    float projectileDuration = -1;   // below 0: the kind's default
    float playFireDelay = -1;
    // shot, raid shot / open, loop, close, raid open, raid loop, raid close
    std::vector<std::string> clips;
    // Alternatives rather than slots: one is drawn at random for each hit sound.
    std::vector<std::string> hits, raidHits;
};

// One table for all weapons, indexed by `KindIndex` and created on first use. Before any settings
// are applied, its entries hold no effects or clips and both timings are -1.
std::array<KindSettings, 4>& Settings() {
    static std::array<KindSettings, 4> settings;
    return settings;
}

// These indices must stay in step with the key order in `ApplySettings`, which writes the same
// table by position.
int KindIndex(FleetWeaponFlag kind) {
    switch (kind) {
    case FleetWeaponFlag::Repeater: return 0;
    case FleetWeaponFlag::Ballista: return 1;
    case FleetWeaponFlag::Beam: return 2;
    case FleetWeaponFlag::Railgun: return 3;
    default: return -1;
    }
}

// Effect sounds are silent placeholders named after their content entry; the length lets a source end.
engine::AudioClipPtr Clip(const std::vector<std::string>& names, size_t i) {
    // A short list or an empty name gives a null clip for that slot only, so one sound can be left
    // out without moving the others.
    if (i >= names.size() || names[i].empty()) return nullptr;
    return engine::AudioClip::Create(names[i], 0.5f);
}

// Unlike the fixed slots, the hit list drops empty names, so a random draw from it finds a real
// clip.
std::vector<engine::AudioClipPtr> Clips(const std::vector<std::string>& names) {
    std::vector<engine::AudioClipPtr> out;
    for (size_t i = 0; i < names.size(); ++i)
        if (auto c = Clip(names, i)) out.push_back(std::move(c));
    return out;
}

// Elements that are not strings are skipped and later ones move down: ["a", 5, "b"] gives "b"
// index 1. For the positional `clips` list, an empty string is what holds a place open. Anything
// but an array gives an empty list.
std::vector<std::string> Strings(const engine::json::Value& v) {
    std::vector<std::string> out;
    if (const auto* a = v.if_array())
        for (const auto& e : *a)
            if (const auto* s = e.if_string()) out.emplace_back(s->c_str());
    return out;
}

template <class T>
void Configure(T& weapon, FleetWeaponFlag kind) {
    // `kind` must be one of the four listed kinds, since -1 from `KindIndex` would index far
    // outside the table.
    const auto& s = Settings()[static_cast<size_t>(KindIndex(kind))];
    weapon.m_weaponFlag = kind;
    weapon.m_vfxTemplateList = s.vfx;
    // The branch is chosen at compile time because the beam has six open, loop and close clips and
    // none of the projectile members.
    if constexpr (std::is_same_v<T, FleetWeaponBeam>) {
        weapon.m_sfxOpen = Clip(s.clips, 0);
        weapon.m_sfxLoop = Clip(s.clips, 1);
        weapon.m_sfxClose = Clip(s.clips, 2);
        weapon.m_sfxRaidOpen = Clip(s.clips, 3);
        weapon.m_sfxRaidLoop = Clip(s.clips, 4);
        weapon.m_sfxRaidClose = Clip(s.clips, 5);
    } else {
        // A negative value leaves the weapon's current timing alone: the class default on a new
        // weapon, or the last value applied on one already out.
        if (s.projectileDuration >= 0) weapon.m_projectileDuration = s.projectileDuration;
        if (s.playFireDelay >= 0) weapon.m_playFireDelay = s.playFireDelay;
        weapon.m_sfxShot = Clip(s.clips, 0);
        weapon.m_sfxRaidShot = Clip(s.clips, 1);
        weapon.m_sfxHit = Clips(s.hits);
        weapon.m_sfxRaidHit = Clips(s.raidHits);
    }
}

// Settings that arrive after weapons were mounted reach those weapons too.
void Reconfigure(FleetWeaponBase& weapon) {
    // The flag stands in for the runtime type here. The casts hold because `Configure` sets the
    // flag and `RegisterWeapon` pairs each kind with its own class.
    switch (weapon.m_weaponFlag) {
    case FleetWeaponFlag::Repeater: Configure(static_cast<FleetWeaponRepeater&>(weapon), weapon.m_weaponFlag); break;
    case FleetWeaponFlag::Ballista: Configure(static_cast<FleetWeaponBallista&>(weapon), weapon.m_weaponFlag); break;
    case FleetWeaponFlag::Beam: Configure(static_cast<FleetWeaponBeam&>(weapon), weapon.m_weaponFlag); break;
    case FleetWeaponFlag::Railgun: Configure(static_cast<FleetWeaponRailgun&>(weapon), weapon.m_weaponFlag); break;
    default: return;
    }
    // The active template names are copies taken from the old list, so the same id is looked up
    // again in the new one.
    weapon.SetWeaponId(weapon.WeaponId());
}

template <class T>
void RegisterWeapon(const char* address, FleetWeaponFlag kind) {
    engine::PrefabRegistry::Register(address, [kind](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        auto& go = scene.CreateObject("FleetWeapon", parent);
        // Runs when an object is created, not when the prefab is registered, so weapons made after
        // the settings arrive get them without a second registration.
        Configure(go.AddComponent<T>(), kind);
        return go;
    });
}

// The effect prefabs the entries name: "fx/weapon/muzzle_*" and "fx/weapon/impact_*" are timed
// particles, "fx/weapon/projectile_*" projectiles and "fx/weapon/laser_*" lasers.
void RegisterEffect(const std::string& address) {
    // Several entries may name the same effect, and settings may be applied more than once; an
    // address is registered the first time only.
    if (address.empty() || engine::PrefabRegistry::Find(address)) return;
    engine::PrefabRegistry::Register(address, [address](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        auto& go = scene.CreateObject(address, parent);
        go.AddComponent<engine::ParticleSystem>();
        if (address.find("/projectile_") != std::string::npos) {
            go.AddComponent<F2DProjectile>();
        } else if (address.find("/laser_") != std::string::npos) {
            go.AddComponent<engine::LineRenderer>();
            go.AddComponent<F2DLaser>();
            // A beam lasts as long as its hits take, so the laser is marked as looping and
            // `FleetWeaponBeam::DoPlayFireData` gives it back explicitly.
            go.AddComponent<F2DDespawn>().m_loop = true;
        } else {
            go.AddComponent<F2DDespawn>().m_despawnDelay = 1;
        }
        return go;
    });
}

} // namespace

// ---- hit split and shot list ----

std::vector<std::int64_t> FleetWeaponBase::CreateHitPointList(std::int64_t totalDamage, int impactCount) {
    // No hits gives an empty list, so a caller that loops over the result does nothing.
    if (impactCount <= 0) return {};
    const auto n = static_cast<size_t>(impactCount);
    std::vector<std::int64_t> list(n, 0);
    if (totalDamage <= 0) return list;
    const std::int64_t part = totalDamage / impactCount;
    std::fill(list.begin(), list.end(), part);
    // The first hit takes the remainder of the division: 100 over 3 starts as 34, 33, 33.
    list[0] = part + (totalDamage - part * impactCount);
    // Each element gives a random part, up to half of what it holds now, to its mirror at the
    // other end. From 34, 33, 33 a draw of 10 gives 24, 33, 43; the middle is skipped; a draw of 5
    // from the last then gives 29, 33, 38, still 100. As no element gives more than half, none
    // goes below zero.
    for (size_t i = 0; i < n; ++i) {
        const std::int64_t half = list[i] / 2;
        // A float of a large half may round above it: the draw is clamped before it is an integer again.
        const double draw = std::clamp(static_cast<double>(engine::Random::Range(0.0f, static_cast<float>(half))), 0.0,
                                       static_cast<double>(half));
        const std::int64_t r = std::min(static_cast<std::int64_t>(draw), half);
        const size_t j = n - 1 - i;
        // The middle element gives to itself; skipping the pair keeps a total near the top of the range
        // from passing through an overflow.
        if (j == i) continue;
        // The same amount is added and taken away, which is what keeps the sum equal to
        // `totalDamage`.
        list[j] += r;
        list[i] -= r;
    }
    return list;
}

// Flattens targets and hits into one list. Normally the shots stay grouped by target in firing
// order; a raid mixes them across targets. Targets that no longer exist are left out.
std::vector<WarBattleShotData> FleetWeaponBase::CreateShotDatas(int hitCount) const {
    std::vector<WarBattleShotData> shots;
    std::vector<WarBattleShotData> lossShots;
    for (const auto& fire : m_fireDatas) {
        auto* target = fire.target.Get();
        if (!target) continue;
        const auto hits = CreateHitPointList(fire.turn.damage, hitCount);
        for (size_t j = 0; j < hits.size(); ++j) {
            WarBattleShotData shot{fire.target, hits[j], target->GetRandomHitPosition(), 0, false};
            const bool last = j + 1 == hits.size();
            // Ship losses ride on a target's last hit alone, so they are reported once per target
            // and after its other shots have been fired.
            if (last) {
                shot.destroy_count = fire.turn.destroy_count;
                shot.all_destroy = fire.turn.all_destroy;
            }
            (m_isRaid && last ? lossShots : shots).push_back(std::move(shot));
        }
    }
    if (m_isRaid) {
        // Only the shots without losses are shuffled, and the loss shots follow. With two targets
        // and three hits each, four shots are mixed and the last two carry the losses, so no
        // target loses ships before its earlier shots are fired.
        Helper::Shuffle(shots);
        shots.insert(shots.end(), lossShots.begin(), lossShots.end());
    }
    return shots;
}

// ---- mounting and firing ----

const FleetWeaponBase::VfxTemplateItem* FleetWeaponBase::GetVfxTemplate(int id) const {
    // The result points into `m_vfxTemplateList`, so it must not be kept past a change of that
    // list; `SetWeaponId` copies what it needs. An unknown id gets the first entry, and an empty
    // list gives null.
    for (const auto& item : m_vfxTemplateList)
        if (std::find(item.weaponIds.begin(), item.weaponIds.end(), id) != item.weaponIds.end()) return &item;
    return m_vfxTemplateList.empty() ? nullptr : &m_vfxTemplateList.front();
}

// Without a template all names become empty, which turns the matching effects off, and the weapon
// counts as not raiding. The raid flag also decides the shot order and which clips are played.
void FleetWeaponBase::SetWeaponId(int id) {
    m_weaponId = id;
    const auto* item = GetVfxTemplate(id);
    m_vfxMuzzleTemplateActive = item ? item->muzzle : std::string();
    m_vfxImpactTemplateActive = item ? item->impact : std::string();
    m_vfxProjectileTemplateActive = item ? item->projectile : std::string();
    m_vfxLaserTemplateActive = item ? item->laser : std::string();
    m_isRaid = item && item->isRaid;
}

void FleetWeaponBase::AttachTo(engine::Transform* parent) {
    // A null parent leaves the weapon where it is instead of unparenting it; that is what `Detach`
    // does.
    if (!parent) return;
    auto& t = transform();
    t.SetParent(parent, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

void FleetWeaponBase::Detach() { transform().SetParent(nullptr, true); }

void FleetWeaponBase::Fire(std::vector<WarBattleFireData> fireDatas, OnImpact onImpact, OnDestroy onDestroy, OnCompleted onCompleted) {
    // The fire data must be stored before the routine starts, because the `DoFire` overrides build
    // their shots from this member.
    m_fireDatas = std::move(fireDatas);
    m_onImpact = std::move(onImpact);
    m_onDestroy = std::move(onDestroy);
    m_onCompleted = std::move(onCompleted);
    // The callbacks are copied into a shared, constant object, so in-flight projectiles and lasers
    // keep it alive and a later `Fire` cannot redirect their reports.
    auto volley = std::make_shared<const Volley>(Volley{m_onImpact, m_onDestroy, m_onCompleted});
    StartRoutine(DoFire(std::move(volley)));
}

// Fallback for a kind without a volley of its own: it reports completion one frame later, so the
// caller never gets it from inside `Fire`.
engine::Routine FleetWeaponBase::DoFire(VolleyPtr volley) {
    co_await engine::NextFrame();
    volley->Completed();
}

void FleetWeaponBase::Impact(const WarBattleShotData& shot, const std::string& impact, const Volley& volley) {
    // The hit sound goes with the impact effect and is skipped with it. The damage report below
    // does not depend on either.
    if (!impact.empty())
        if (auto* vfx = F2DVFXController::Instance()) {
            vfx->Spawn(impact, nullptr, shot.targetPosition, {});
            PlaySndHit(shot.targetPosition);
        }
    volley.Impact(shot.targetFleet.Get(), shot.targetPosition, shot.damage);
}

// Plays the shots in list order, one start after another. The names and shots are taken by value,
// so they live in the coroutine and a `SetWeaponId` during the volley does not change it.
engine::Routine FleetWeaponBase::DoPlayFireData(FleetWeaponFlag weaponKind, std::vector<WarBattleShotData> shotDatas, std::string muzzle,
                                                std::string projectile, std::string impact, VolleyPtr volley) {
    // The routine and the projectile callbacks can outlast the weapon. They test this reference
    // where `this` may be gone.
    engine::Ref<FleetWeaponBase> self(this);
    for (const auto& shot : shotDatas) {
        auto* vfx = F2DVFXController::Instance();
        if (!muzzle.empty() && vfx) {
            if (auto* flash = vfx->Spawn(muzzle, nullptr, transform().position(), {})) LookAtPoint(*flash, shot.targetPosition);
            PlaySndShot();
        }
        engine::Ref<F2DProjectileMover> mover;
        engine::Ref<F2DProjectile> bullet;
        if (auto* t = !projectile.empty() && vfx ? vfx->Spawn(projectile, nullptr, transform().position(), {}) : nullptr)
            bullet = engine::Ref<F2DProjectile>(t->gameObject().GetComponent<F2DProjectile>());
        if (auto* b = bullet.Get()) {
            auto* m = b->GetComponent<F2DProjectileMover>();
            // The mover stays on the projectile object once added, so it is looked up first and
            // not added twice when the pool hands the same object out again.
            if (!m) m = &b->gameObject().AddComponent<F2DProjectileMover>();
            m->WeaponKind = weaponKind;
            m->TargetPosition = shot.targetPosition;
            m->Duration = GetProjectileDuration();
            m->LookAt(shot.targetPosition);
            mover = engine::Ref<F2DProjectileMover>(m);
            co_await engine::EndOfFrame();
            // The weapon may have gone during the wait. The volley then stops here, without
            // starting this projectile or reporting completion.
            if (!self.Get()) co_return;
            if (auto* m2 = mover.Get()) {
                m2->SetCallbackPlay([bullet] {
                    if (auto* b2 = bullet.Get()) b2->PlayParticles();
                });
                m2->SetCallbackHit([self, shot, impact, volley] {
                    // A projectile already in flight still reports its damage after the weapon is
                    // gone, only without the impact effect and sound, which need the weapon.
                    if (auto* me = self.Get()) me->Impact(shot, impact, *volley);
                    else volley->Impact(shot.targetFleet.Get(), shot.targetPosition, shot.damage);
                });
                m2->SetCallbackCompleted([bullet] {
                    if (auto* b2 = bullet.Get()) b2->OnProjectileDestroy();
                });
                // Started only after all three callbacks are set, so that none is missed.
                m2->Play();
            }
            const engine::Ref<F2DProjectileMover>* watched = &mover;
            // Waits for the projectile to start, not to land, and also ends when the mover is gone
            // so the volley cannot hang on it. `watched` points at a local of this coroutine,
            // which stays valid while it is suspended.
            auto started = engine::Until([watched] {
                auto* m3 = watched->Get();
                return !m3 || m3->IsPlaying;
            });
            co_await started;
        }
        const float fireDelay = GetPlayFireDelay();
        // This pause paces the volley and is counted from the start of the flight. Six shots at
        // the default 0.2 seconds take at least 1.2 seconds.
        co_await engine::Seconds(fireDelay);
        if (!self.Get()) co_return;
        // Comes after the pause, so losses follow the shot that carries them. Shots without losses
        // skip the call.
        if (shot.destroy_count > 0 || shot.all_destroy) volley->Destroy(shot.targetFleet.Get(), shot.destroy_count, shot.all_destroy);
    }
    volley->Completed();
}

// ---- projectile kinds ----

namespace {

// The values are lowest pitch, lowest volume and distance, in the order of the struct's fields.
FleetWeaponSoundRange ShotRange(FleetWeaponFlag kind) {
    return kind == FleetWeaponFlag::Repeater ? FleetWeaponSoundRange{0.9f, 0.8f, 6} : FleetWeaponSoundRange{0.8f, 0.8f, 8};
}
FleetWeaponSoundRange HitRange(FleetWeaponFlag kind) {
    return kind == FleetWeaponFlag::Repeater ? FleetWeaponSoundRange{0.9f, 0.8f, 8} : FleetWeaponSoundRange{0.8f, 0.8f, 25};
}

// Starts a one-shot effect sound; false when the pool gave no source.
bool PlayAt(const engine::AudioClipPtr& clip, engine::Vector3 position, FleetWeaponSoundRange range, bool loop = false,
            float volumeMin = -1, engine::AudioSource** out = nullptr) {
    auto* sfx = F2DSFXController::Instance();
    auto* source = sfx ? sfx->Spawn(clip, position, loop, nullptr) : nullptr;
    if (!source) return false;
    // Pitch and volume are drawn anew for each play, up to 1, so repeated shots do not sound
    // identical. A negative `volumeMin` means the range's own minimum.
    source->SetPitch(engine::Random::Range(range.pitchMin, 1.0f));
    source->SetVolume(engine::Random::Range(volumeMin < 0 ? range.volumeMin : volumeMin, 1.0f));
    source->SetLoop(loop);
    source->Play();
    if (out) *out = source;
    return true;
}

} // namespace

template <FleetWeaponFlag K>
void FleetWeaponProjectile<K>::UpdateInstance() {
    const float dt = engine::World::Current()->Time().deltaTime;
    // The timers may end slightly below zero; the play methods only test whether they are above
    // it.
    if (s_sfxShotDelay > 0) s_sfxShotDelay -= dt;
    if (s_sfxHitDelay > 0) s_sfxHitDelay -= dt;
}

template <FleetWeaponFlag K>
engine::Routine FleetWeaponProjectile<K>::DoFire(VolleyPtr volley) {
    // Three hits per target, so an attack on two targets becomes six shots. The active template
    // names are read here, once per volley.
    engine::Routine fire = this->DoPlayFireData(K, this->CreateShotDatas(3), this->m_vfxMuzzleTemplateActive,
                                                this->m_vfxProjectileTemplateActive, this->m_vfxImpactTemplateActive, std::move(volley));
    co_await std::move(fire);
}

template <FleetWeaponFlag K>
void FleetWeaponProjectile<K>::PlaySndShot() {
    if (s_sfxShotDelay > 0) return;
    // The 0.1 second cool-down starts only when a source was really obtained, so a failed attempt
    // does not silence the next shot. It is shared by all weapons of this kind.
    if (PlayAt(this->m_isRaid ? m_sfxRaidShot : m_sfxShot, this->transform().position(), ShotRange(K))) s_sfxShotDelay = 0.1f;
}

template <FleetWeaponFlag K>
void FleetWeaponProjectile<K>::PlaySndHit(engine::Vector3 position) {
    if (s_sfxHitDelay > 0) return;
    const auto& clips = this->m_isRaid ? m_sfxRaidHit : m_sfxHit;
    // Checked before the draw, which needs at least one clip to index.
    if (clips.empty()) return;
    const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (PlayAt(clip, position, HitRange(K))) s_sfxHitDelay = 0.1f;
}

// The member templates are defined in this source file, so each kind used elsewhere must be
// instantiated here; a new projectile kind needs its own line or it will not link.
template class FleetWeaponProjectile<FleetWeaponFlag::Repeater>;
template class FleetWeaponProjectile<FleetWeaponFlag::Ballista>;
template class FleetWeaponProjectile<FleetWeaponFlag::Railgun>;

// ---- beam ----

engine::Routine FleetWeaponBeam::DoFire(VolleyPtr volley) {
    // The clips are fixed for the volley here, so the sound methods need not look at the raid
    // flag.
    m_clipOpenActive = m_isRaid ? m_sfxRaidOpen : m_sfxOpen;
    m_clipLoopActive = m_isRaid ? m_sfxRaidLoop : m_sfxLoop;
    m_clipCloseActive = m_isRaid ? m_sfxRaidClose : m_sfxClose;
    // Counts the lasers still running. It is shared with their routines, so it stays valid for
    // whichever finishes last.
    auto open = std::make_shared<int>(0);
    // The loop walks a copy, so a callback that calls `Fire` again cannot replace the list under
    // it.
    const auto fireDatas = m_fireDatas;
    for (const auto& fire : fireDatas) {
        auto* target = fire.target.Get();
        if (!target) continue;
        // Raised before the routine starts, so one that finishes at once still leaves the count
        // balanced.
        ++*open;
        StartRoutine(DoPlayFireData(fire, target->GetRandomHitPosition(), volley, open));
    }
    const int* counter = open.get();
    {
        // With no living target the count is still 0 and the volley completes without waiting.
        auto condition = engine::While([counter] { return *counter > 0; });
        co_await condition;
    }
    volley->Completed();
}

engine::Routine FleetWeaponBeam::DoPlayFireData(WarBattleFireData fireData, engine::Vector3 position, VolleyPtr volley,
                                                std::shared_ptr<int> open) {
    auto* vfx = F2DVFXController::Instance();
    auto* t = vfx && !m_vfxLaserTemplateActive.empty() ? vfx->Spawn(m_vfxLaserTemplateActive, nullptr, transform().position(), {}) : nullptr;
    // Held as a reference because the pooled laser can disappear during the waits below; it is
    // tested again before each use.
    engine::Ref<F2DLaser> laser(t ? t->gameObject().GetComponent<F2DLaser>() : nullptr);
    if (auto* l = laser.Get()) {
        l->SetData(position);
        co_await engine::EndOfFrame();
        if (auto* l2 = laser.Get()) l2->EnablePrepare();
        PlaySndOpen();
        const auto hits = CreateHitPointList(fireData.turn.damage, kHitCount);
        for (auto hit : hits) {
            // Six hits at one sixth of a second spread the damage over about one second. The hits
            // go on even if the laser object is gone.
            co_await engine::Seconds(1.0 / kHitCount);
            volley->Impact(fireData.target.Get(), position, hit);
        }
        if (auto* l3 = laser.Get()) l3->DisablePrepare();
        PlaySndClose();
        if (auto* l4 = laser.Get())
            if (auto* despawn = l4->GetComponent<F2DDespawn>()) despawn->Despawn();
    }
    // Reached with or without a laser. Clearing the static flags lets the next beam play its
    // opening and closing sounds again.
    s_playingSfxOpen = false;
    s_playingSfxClose = false;
    if (auto* loop = m_sndLoop.Get()) {
        if (auto* despawn = loop->GetComponent<F2DDespawn>()) despawn->Despawn();
        // Cleared after the source is given back, so another laser of this weapon does not return
        // it a second time.
        m_sndLoop = {};
    }
    volley->Destroy(fireData.target.Get(), fireData.turn.destroy_count, fireData.turn.all_destroy);
    // Must be reached by each routine that was counted, since `DoFire` waits for 0; it comes after
    // the loss report so completion is reported last.
    --*open;
}

void FleetWeaponBeam::PlaySndOpen() {
    // Lasers of a volley open together, and the static flag lets only the first one play, across
    // all beam weapons.
    if (s_playingSfxOpen) return;
    s_playingSfxOpen = true;
    const auto at = transform().position();
    PlayAt(m_clipOpenActive, at, {0.8f, 0.8f, 50});
    engine::AudioSource* loop = nullptr;
    // The loop has no end of its own, so its source is kept for `PlaySndClose` to stop and for the
    // laser routine to give back.
    if (PlayAt(m_clipLoopActive, at, {0.95f, 0.95f, 50}, true, 0.95f, &loop)) m_sndLoop = engine::Ref<engine::AudioSource>(loop);
}

void FleetWeaponBeam::PlaySndClose() {
    if (s_playingSfxClose) return;
    s_playingSfxClose = true;
    PlayAt(m_clipCloseActive, transform().position(), {0.9f, 0.8f, 8});
    if (auto* loop = m_sndLoop.Get()) loop->Stop();
}

// ---- factory ----

FleetWeaponFactory::FleetWeaponFactory() { s_Instance = this; }

FleetWeaponFactory::~FleetWeaponFactory() {
    // A newer factory may have taken the slot before this one is destroyed; its registration must
    // survive.
    if (s_Instance == this) s_Instance = nullptr;
}

// The settings come from the content pack; until (or without) them the weapons have no effects.
void FleetWeaponFactory::Awake() {
    // Comes before the settings are looked for, so weapons can be created even when there are
    // none.
    RegisterPrefabs();
    auto& assets = engine::AssetSystem::Get();
    if (!assets.Exists(kSettingsAddress)) {
        s_log.Warn("no weapon settings at {}", kSettingsAddress);
        return;
    }
    assets.LoadAssetAsync<engine::JsonAsset>(kSettingsAddress).OnCompleted([](const engine::AssetHandle<engine::JsonAsset>& loaded) {
        if (const auto* doc = loaded.Result()) ApplySettings(doc->value());
        else s_log.Warn("the weapon settings did not load");
    });
}

void FleetWeaponFactory::ApplySettings(const engine::json::Value& document) {
    static constexpr std::array<const char*, 4> kKeys{"repeater", "ballista", "beam", "railgun"};
    for (size_t k = 0; k < kKeys.size(); ++k) {
        const auto* obj = document.is_object() ? document.as_object().if_contains(kKeys[k]) : nullptr;
        // A missing or malformed kind keeps its present settings. One that is present is replaced
        // as a whole: listing only "vfx" empties its clips.
        if (!obj || !obj->is_object()) continue;
        KindSettings s;
        if (const auto* list = obj->as_object().if_contains("vfx"); list && list->is_array())
            for (const auto& e : list->as_array()) {
                FleetWeaponBase::VfxTemplateItem item;
                if (const auto* ids = e.is_object() ? e.as_object().if_contains("weaponIds") : nullptr; ids && ids->is_array())
                    for (const auto& id : ids->as_array())
                        if (id.is_int64()) item.weaponIds.push_back(static_cast<int>(id.as_int64()));
                item.muzzle = engine::json::GetString(e, "muzzle");
                item.impact = engine::json::GetString(e, "impact");
                item.projectile = engine::json::GetString(e, "projectile");
                item.laser = engine::json::GetString(e, "laser");
                item.isRaid = engine::json::GetBool(e, "isRaid");
                // Effects are registered while reading, before any weapon is given a template that
                // names them.
                for (const auto* a : {&item.muzzle, &item.impact, &item.projectile, &item.laser}) RegisterEffect(*a);
                s.vfx.push_back(std::move(item));
            }
        s.projectileDuration = engine::json::GetFloat(*obj, "projectileDuration", -1);
        s.playFireDelay = engine::json::GetFloat(*obj, "playFireDelay", -1);
        if (const auto* c = obj->as_object().if_contains("clips")) s.clips = Strings(*c);
        if (const auto* c = obj->as_object().if_contains("hits")) s.hits = Strings(*c);
        if (const auto* c = obj->as_object().if_contains("raidHits")) s.raidHits = Strings(*c);
        Settings()[k] = std::move(s);
    }
    // Done after the whole table is filled, so weapons already created pick up the new settings at
    // once.
    if (auto* world = engine::World::Current())
        for (auto* weapon : world->FindObjectsOfType<FleetWeaponBase>(true)) Reconfigure(*weapon);
}

void FleetWeaponFactory::RegisterPrefabs() {
    RegisterWeapon<FleetWeaponRepeater>(kRepeater, FleetWeaponFlag::Repeater);
    RegisterWeapon<FleetWeaponBallista>(kBallista, FleetWeaponFlag::Ballista);
    RegisterWeapon<FleetWeaponBeam>(kBeam, FleetWeaponFlag::Beam);
    RegisterWeapon<FleetWeaponRailgun>(kRailgun, FleetWeaponFlag::Railgun);
}

// Also returns null when there is no pool, so callers must test the result even for a valid kind.
engine::Transform* FleetWeaponFactory::Get(FleetWeaponFlag kind) {
    const std::string* address = nullptr;
    switch (kind) {
    case FleetWeaponFlag::Repeater: address = &m_repeater; break;
    case FleetWeaponFlag::Ballista: address = &m_ballista; break;
    case FleetWeaponFlag::Beam: address = &m_beam; break;
    case FleetWeaponFlag::Railgun: address = &m_railGun; break;
    default: return nullptr;
    }
    auto* pool = F2DPool::Get();
    return pool ? pool->Spawn(*address, {0, 0, 0}, {0, 0, 0}, nullptr) : nullptr;
}

void FleetWeaponFactory::Despawn(engine::Transform* transform) {
    if (transform) F2DPool::Despawn(*transform);
}

} // namespace Norvik::War
