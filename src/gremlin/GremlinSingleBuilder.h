#pragma once
// Makes gremlin figures for the gremlin pool from their skeleton content ("spine/gremlin_<image id>",
// label "Gremlin"): the skeleton with its idle loop, the head's touch area and the pool's despawn hook.
#include "core/SinglePool.h"

#include "engine/assets/AssetTypes.h"
#include "engine/routine/Routine.h"

namespace Norvik::Gremlin {

class GremlinSingleBuilder {
public:
    static constexpr const char* kIdle = "idle";
    // Registers the gremlin pool's builder (forgotten between tests).
    static void Register();
    static engine::Routine DoBuild(engine::AssetLocation location, engine::GameObject* parent, SinglePool::OnSpawned built);
};

} // namespace Norvik::Gremlin
