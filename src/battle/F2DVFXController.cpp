/*
 * Places battle effects by asking the effects pool for an object of a template address. Plain
 * effects are spawned and left to themselves, while the damage point, cast-skill and message
 * methods hand back the component for the caller to fill in. Callers must expect null.
 */
#include "battle/F2DVFXController.h"

#include "battle/F2DEffects.h"
#include "battle/FxCastSkill.h"
#include "battle/FxDamagePoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Norvik::War {

engine::Transform* F2DVFXController::Spawn(const std::string& templateAddress, engine::Transform* parent,
                                           engine::Vector3 position, engine::Vector3 rotation) {
    auto* pool = F2DPool::Get();
    return pool ? pool->Spawn(templateAddress, position, rotation, parent) : nullptr;
}

template <class T>
T* F2DVFXController::SpawnWith(const std::string& templateAddress, engine::Vector3 position) {
    // Null covers both a failed spawn and an object without a `T`.
    auto* t = Spawn(templateAddress, nullptr, position, engine::Vector3::Zero());
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

void F2DVFXController::ShockBomb(engine::Vector3 position) { Spawn(m_shockBomb, nullptr, position, engine::Vector3::Zero()); }

void F2DVFXController::Explosion(engine::Vector3 position) {
    // An empty list has no valid index to draw.
    if (m_explosion.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(m_explosion.size()));
    Spawn(m_explosion[static_cast<size_t>(index)], nullptr, position, engine::Vector3::Zero());
}

FxDamagePoint* F2DVFXController::FxDamagePoint(engine::Vector3 position) {
    // The `War::` prefix is needed because inside this class the plain name means the method.
    return SpawnWith<War::FxDamagePoint>(m_fxDamagePoint, position);
}

FxCastSkill* F2DVFXController::FxCastSkill(engine::Vector3 position) { return SpawnWith<War::FxCastSkill>(m_fxCastSkill, position); }

FxMessage* F2DVFXController::FxMessage(engine::Vector3 position) { return SpawnWith<War::FxMessage>(m_fxMessage, position); }

} // namespace Norvik::War
