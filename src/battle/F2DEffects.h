#pragma once
// The effects pool of the battle ("GeneratedPool") and the timed return of pooled effect objects, as far
// as the fleet weapons use them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/pool/SpawnPool.h"

#include <string_view>

namespace engine {
class Transform;
}

namespace Norvik::War {

struct F2DPool {
    static constexpr std::string_view NAME = "GeneratedPool";
    // The live pool, or null (logged).
    static engine::SpawnPool* Get();
    // Back to the pool; an object the pool did not hand out is left as it is.
    static void Despawn(engine::Transform& transform);
};

// Returns its object to the pool `m_despawnDelay` seconds after each hand-out, unless `m_loop` is set or
// its own audio source loops.
class F2DDespawn : public engine::Behaviour, public engine::IPoolListener {
public:
    bool m_loop = false;
    float m_despawnDelay = 0;

    float Delay() const { return m_despawnDelay; }
    void Despawn();

    void OnSpawned() override;
    void OnDespawned() override { ++m_use; }

private:
    int m_use = 0;   // a timer of an earlier use never returns a later one
};

} // namespace Norvik::War
