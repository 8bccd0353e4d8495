/*
 * Forwards each battle effect call to the scene's `F2DVFXController`, or to a component on the
 * object it is handed. Waking installs this object as `WarBattleFx::Current()`, so callers reach
 * it without knowing the scene. The controller is looked up afresh on each call, and without one
 * the spawning calls do nothing.
 */
#include "battle/WarBattleFxLive.h"

#include "battle/F2DEffects.h"
#include "battle/F2DVFXController.h"
#include "battle/FxCastSkill.h"
#include "battle/FxDamagePoint.h"
#include "battle/FxIntro.h"

#include "engine/anim/ShieldEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Norvik::War {

void WarBattleFxLive::OnDestroy() {
    // Uninstalls only itself: if another instance was installed in the meantime, that one stays
    // current.
    if (&WarBattleFx::Current() == this) WarBattleFx::Install(nullptr);
}

void WarBattleFxLive::Explosion(engine::Vector3 position) {
    if (auto* vfx = F2DVFXController::Instance()) vfx->Explosion(position);
}

void WarBattleFxLive::ShockBomb(engine::Vector3 position) {
    if (auto* vfx = F2DVFXController::Instance()) vfx->ShockBomb(position);
}

// A one-shot effect reports its return timer; a looping one stays until it is taken back.
WarBattleFxSpawn WarBattleFxLive::Spawn(const WarBattleSkillVfxData& data, engine::Vector3 position, float rotation,
                                        engine::Transform* parent) {
    auto* vfx = F2DVFXController::Instance();
    // No controller or no template name gives null, which returns the default result: null object,
    // delay -1.
    auto* spawned = vfx && !data.vfxTemplate.empty() ? vfx->Spawn(data.vfxTemplate, parent, position, {0, 0, rotation}) : nullptr;
    if (!spawned) return {};
    auto& go = spawned->gameObject();
    if (auto* skill = go.GetComponent<F2DSkill>()) skill->Play();
    WarBattleFxSpawn out;
    out.object = &go;
    // Either loop flag is enough to leave the delay at -1: a one-shot component spawned with
    // `data.loop` set reports no timer.
    if (auto* despawn = go.GetComponent<F2DDespawn>(); despawn && !despawn->m_loop && !data.loop) out.despawnDelay = despawn->Delay();
    return out;
}

void WarBattleFxLive::Despawn(engine::GameObject& effect) { F2DPool::Despawn(effect.transform()); }

void WarBattleFxLive::Point(engine::Vector3 position, std::int64_t points, bool damage) {
    auto* vfx = F2DVFXController::Instance();
    if (auto* number = vfx ? vfx->FxDamagePoint(position) : nullptr) number->SetPoint(points, damage);
}

void WarBattleFxLive::CastSkill(engine::Vector3 position, int skillId) {
    auto* vfx = F2DVFXController::Instance();
    if (auto* icon = vfx ? vfx->FxCastSkill(position) : nullptr) icon->SetSkillId(skillId);
}

void WarBattleFxLive::PlayIntro(engine::GameObject& intro) {
    if (auto* fx = intro.GetComponent<FxIntro>()) fx->Play();
}

void WarBattleFxLive::ShowShield(engine::GameObject& shield) {
    // The object is activated first, so the effect animates on an active object.
    shield.SetActive(true);
    if (auto* effect = shield.GetComponent<engine::ShieldEffect>()) effect->Show(true);
}

} // namespace Norvik::War
