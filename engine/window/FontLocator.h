#pragma once
// Finds the window's font files through fontconfig: a face that covers both Hangul and Latin, so every
// label of either language can be drawn, and a Latin-only face for Latin runs, whose ASCII characters are
// the ASCII ones (a Hangul face may draw the backslash as the won sign).
#include "engine/window/TextLayout.h"

#include <string>

namespace engine::window {

// The file of the best sans-serif face with Hangul and Latin glyphs; empty when the system has none.
// `boldFace` asks for the bold weight of the same family.
std::string FindUiFontFile(bool boldFace = false);
// The file of the best sans-serif face with Latin glyphs and no Hangul; empty when the system has none.
std::string FindLatinFontFile(bool boldFace = false);
// Every file the window uses; `regular` is empty when no face has Hangul and Latin. Bold files equal to
// their regular ones are left empty.
FontFiles FindUiFontFiles();

} // namespace engine::window
