/*
 * Builds the path from `NORVIK_STANDIN_WORLD` once, on first use.
 */
#include "StandinService.h"

namespace standin {

const std::filesystem::path& SampleWorldFolder() {
    static const std::filesystem::path dir = NORVIK_STANDIN_WORLD;
    return dir;
}

} // namespace standin
