// Frame cost of the object model: live behaviours, waiting routines, and mass destruction.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestWorld.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    float angle = 0;

protected:
    // One addition per frame, so the figures show mostly the engine's cost of reaching each
    // behaviour.
    void Update() override { angle += Time::deltaTime(); }
};

// Waits a billion seconds, far longer than a run steps through, so the routine stays suspended and
// only the cost of waiting is measured.
Routine Waiting() {
    co_await Seconds(1e9);
}

Scene& EmptyScene(World& world) {
    SceneRegistry::Register("Bench", [](Scene&) {});
    return *world.Scenes().LoadScene("Bench");
}

void BM_FrameWithLiveBehaviours(benchmark::State& state) {
    engine::testing::TestWorld world;
    Scene& scene = EmptyScene(world);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) scene.CreateObject("b").AddComponent<Spinner>();
    // One untimed step first, so whatever the first frame does for new components stays out of the
    // loop.
    world.Step();
    for (auto _ : state) world.Step();
    // Rate and invert together give time per item, in seconds: 10,000 behaviours over 1,000 frames
    // in 0.1 s make 1e-8, which the console shows as 10n.
    state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithLiveBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    engine::testing::TestWorld world;
    Scene& scene = EmptyScene(world);
    auto& host = scene.CreateObject("host").AddComponent<Spinner>();
    const int count = static_cast<int>(state.range(0));
    // All routines hang on one behaviour, so the frame holds a single `Update` beside them.
    for (int i = 0; i < count; ++i) host.StartRoutine(Waiting());
    world.Step();
    for (auto _ : state) world.Step();
    state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DestroyObjects(benchmark::State& state) {
    engine::testing::TestWorld world;
    Scene& scene = EmptyScene(world);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Destroyed objects cannot be reused, so each iteration builds a new set and steps it once
        // with the timer stopped.
        state.PauseTiming();
        std::vector<GameObject*> objects;
        objects.reserve(count);
        for (int i = 0; i < count; ++i) objects.push_back(&scene.CreateObject("d"));
        for (auto* o : objects) o->AddComponent<Spinner>();
        world.Step();
        state.ResumeTiming();
        for (auto* o : objects) Destroy(o);
        // Timed together with the `Destroy` calls, so cleanup left to the frame is counted too.
        world.Step();
    }
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
