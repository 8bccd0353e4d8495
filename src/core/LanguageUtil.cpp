/*
 * Maps a system language to its code; the device code tells four languages apart and the content
 * code two, so Japanese gives "ja" but "en" for content.
 */
#include "core/LanguageUtil.h"

namespace Norvik {

std::string LanguageUtil::ToStr(engine::SystemLanguage systemLang) {
    switch (systemLang) {
    case engine::SystemLanguage::Chinese: return "zh";
    case engine::SystemLanguage::Japanese: return "ja";
    case engine::SystemLanguage::Korean: return "ko";
    default: return "en";
    }
}

std::string LanguageUtil::ToLocalized(engine::SystemLanguage systemLang) {
    return systemLang == engine::SystemLanguage::Korean ? "ko" : "en";
}

} // namespace Norvik
