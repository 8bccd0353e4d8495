#pragma once
// Language codes of the player's language setting: the device code ("zh", "ja", "ko", "en") and the
// language of downloaded content ("ko" or "en"), which also names the content folders.
#include "engine/core/SystemLanguage.h"

#include <string>

namespace Norvik {

class LanguageUtil {
public:
    static std::string ToStr(engine::SystemLanguage systemLang);
    static std::string ToLocalized(engine::SystemLanguage systemLang);
    static int ToInt(engine::SystemLanguage lang) { return static_cast<int>(lang); }
};

} // namespace Norvik
