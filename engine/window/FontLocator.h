#pragma once
// Finds a font file through fontconfig that covers both Hangul and Latin, so every label of either
// language draws with one face.
#include <string>

namespace engine::window {

// The file of the best sans-serif face with Hangul and Latin glyphs; empty when the system has none.
// `boldFace` asks for the bold weight of the same family.
std::string FindUiFontFile(bool boldFace = false);

} // namespace engine::window
