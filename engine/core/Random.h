#pragma once
// The one shared random source of the process (main thread only).
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // minInclusive when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static std::mt19937& Engine();
};

} // namespace engine
