#pragma once
// The checkout the tests were built from, for the content pack and other checked-in files. It is compiled
// into one file only, so the other test files' objects do not depend on where the checkout lies.
#include <filesystem>

namespace testsupport {

const std::filesystem::path& SourceDir();

} // namespace testsupport
