/*
 * Hands out the build-time checkout path, held in one static object.
 */
#include "support/SourceTree.h"

namespace testsupport {

const std::filesystem::path& SourceDir() {
    static const std::filesystem::path dir = NORVIK_SOURCE_DIR;
    return dir;
}

} // namespace testsupport
