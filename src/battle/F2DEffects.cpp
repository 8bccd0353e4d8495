#include "battle/F2DEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace Norvik::War {

namespace {
const engine::Log s_log("battle");
} // namespace

engine::SpawnPool* F2DPool::Get() {
    auto* pool = engine::SpawnPool::Find(NAME);
    if (!pool) s_log.Warn("no effects pool {}", NAME);
    return pool;
}

void F2DPool::Despawn(engine::Transform& transform) {
    if (auto* pool = Get()) pool->Despawn(transform);
}

void F2DDespawn::Despawn() { F2DPool::Despawn(transform()); }

void F2DDespawn::OnSpawned() {
    ++m_use;
    if (m_loop) return;
    engine::World::Current()->StartRoutine([](engine::Ref<F2DDespawn> self, int use, float delay) -> engine::Routine {
        co_await engine::Seconds(delay);
        auto* me = self.Get();
        if (!me || me->m_use != use) co_return;
        if (auto* source = me->GetComponent<engine::AudioSource>(); source && source->loop()) co_return;
        me->Despawn();
    }(engine::Ref<F2DDespawn>(this), m_use, m_despawnDelay));
}

} // namespace Norvik::War
