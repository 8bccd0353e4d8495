#pragma once
// The frame benchmarks' clock: the mean wall time of one frame, over a fixed count of frames or over one
// frame per benchmark iteration.
#include <benchmark/benchmark.h>

#include <chrono>

namespace benchsupport {

// The mean wall time in microseconds of `frames` calls of `frame`.
template <class Frame> double FramesUs(int frames, Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < frames; ++k) frame();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
}

// One call of `frame` per benchmark iteration; the mean wall time of one in microseconds.
template <class Frame> double IterationFrameUs(benchmark::State& state, Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(frames);
}

} // namespace benchsupport
