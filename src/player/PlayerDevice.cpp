#include "player/PlayerDevice.h"

#include "engine/platform/Platform.h"

#include <cctype>
#include <string>

namespace Norvik::Player {

void PlayerDevice::Load() { Instance().m_info.lang = LangFromCode(engine::platform::Platform::DeviceInfo().Language()); }

int32_t PlayerDevice::LangFromCode(std::string_view code) {
    std::string lower;
    for (char c : code.substr(0, 2)) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "zh") return 6;
    if (lower == "en") return 10;
    if (lower == "ja") return 22;
    if (lower == "ko") return 23;
    return 42;
}

std::string_view LanguageCode(int32_t lang) {
    switch (lang) {
        case 6: return "zh";
        case 22: return "ja";
        case 23: return "ko";
        default: return "en";
    }
}

} // namespace Norvik::Player
