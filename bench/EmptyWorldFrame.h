#pragma once
// One frame of a nearly empty world: no scene content, but the engine services a client brings up (HTTP
// polling, the asset system) are there, so this is the floor every frame of the client pays.
#include "FrameTimer.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/net/HttpService.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

namespace benchsupport {

// Brings up in the current world the engine services every client frame pays for (HTTP polling, the
// asset system).
inline void BringUpClientServices() {
    engine::net::Http();
    engine::AssetSystem::Get();
}

// Steps the world once per benchmark iteration and returns the wall time of one frame in microseconds
// (also set as the `us_per_frame` counter).
inline double EmptyWorldFrameUs(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::testing::TestWorld world;
    BringUpClientServices();
    world.Step(10);
    const double us = IterationFrameUs(state, [&world] { world.Step(); });
    state.counters["us_per_frame"] = us;
    return us;
}

} // namespace benchsupport
