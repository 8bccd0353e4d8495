#include "engine/window/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace engine::window {

namespace {

// The first Hangul syllable and a Latin letter: a face with both shows either language's texts. A Latin
// face has the letter, the backslash and no Hangul, so its ASCII is not the Korean variant.
bool Covers(FcPattern* font, bool latinOnly) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars) return false;
    const bool hangul = FcCharSetHasChar(chars, 0xAC00);
    if (latinOnly) return !hangul && FcCharSetHasChar(chars, 'A') && FcCharSetHasChar(chars, '\\');
    return hangul && FcCharSetHasChar(chars, 'A');
}

std::string FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    return reinterpret_cast<const char*>(file);
}

std::string FindFace(const char* query, bool boldFace, bool latinOnly) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    if (!pattern) return {};
    FcPatternAddInteger(pattern, FC_WEIGHT, boldFace ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::string found;
    FcResult result = FcResultNoMatch;
    // The sorted list runs from the best match down; the first face with both scripts wins.
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < set->nfont && found.empty(); ++i) {
            FcPattern* font = FcFontRenderPrepare(nullptr, pattern, set->fonts[i]);
            if (!font) continue;
            if (Covers(font, latinOnly)) found = FileOf(font);
            FcPatternDestroy(font);
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
    // Nothing else here uses fontconfig: its configuration is not kept for the rest of the run.
    FcFini();
    return found;
}

} // namespace

std::string FindUiFontFile(bool boldFace) { return FindFace("sans-serif:lang=ko", boldFace, false); }

std::string FindLatinFontFile(bool boldFace) { return FindFace("sans-serif:lang=en", boldFace, true); }

FontFiles FindUiFontFiles() {
    FontFiles files{FindUiFontFile(false), FindUiFontFile(true), FindLatinFontFile(false), FindLatinFontFile(true)};
    if (files.bold == files.regular) files.bold.clear();
    if (files.latinBold == files.latin) files.latinBold.clear();
    return files;
}

} // namespace engine::window
