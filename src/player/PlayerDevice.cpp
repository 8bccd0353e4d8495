/*
 * Reduces the platform's language code to a system-language number and keeps it in the singleton.
 */
#include "player/PlayerDevice.h"

#include "core/LanguageUtil.h"

#include "engine/platform/Platform.h"

#include <cctype>
#include <string>

namespace Norvik::Player {

void PlayerDevice::Load() { Instance().m_info.lang = LangFromCode(engine::platform::Platform::DeviceInfo().Language()); }

int32_t PlayerDevice::LangFromCode(std::string_view code) {
    std::string lower;
    // Only the first two characters count, so "zh-TW" and "ZH" both give "zh"; a shorter or empty
    // code matches nothing and ends as Unknown. The cast keeps negative char values out of
    // tolower.
    for (char c : code.substr(0, 2)) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    using engine::SystemLanguage;
    if (lower == "zh") return LanguageUtil::ToInt(SystemLanguage::Chinese);
    if (lower == "en") return LanguageUtil::ToInt(SystemLanguage::English);
    if (lower == "ja") return LanguageUtil::ToInt(SystemLanguage::Japanese);
    if (lower == "ko") return LanguageUtil::ToInt(SystemLanguage::Korean);
    return LanguageUtil::ToInt(SystemLanguage::Unknown);
}

} // namespace Norvik::Player
