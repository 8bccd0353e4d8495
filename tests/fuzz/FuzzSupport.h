#pragma once
// Shared by the fuzz targets, one file each: quiet logs (a logged fault is the expected answer to bad
// input, and printing it would slow every run) and a check that ends the run when an invariant breaks.
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzzsupport {


inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// An invariant of the parser does not hold for this input: report it and stop, so libFuzzer saves it.
inline void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace fuzzsupport

// Each target is one file that includes this header once.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    return 0;
}
