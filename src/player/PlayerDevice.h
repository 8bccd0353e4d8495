#pragma once
// The device's own language, read once at boot before the settings (whose default language it is).
#include "core/Singleton.h"

#include <cstdint>
#include <string_view>

namespace Norvik::Player {

class PlayerDevice : public SingletonPlayer<PlayerDevice> {
public:
    struct Info {
        int32_t lang = 10;
    };

    // Stores the device's system language (from the platform's device information).
    static void Load();
    static int32_t Lang() { return Instance().m_info.lang; }
    static void SetLang(int32_t lang) { Instance().m_info.lang = lang; }

    // The system-language number of a two-letter language code: zh 6, en 10, ja 22, ko 23, else 42.
    static int32_t LangFromCode(std::string_view code);

private:
    friend class SingletonPlayer<PlayerDevice>;
    PlayerDevice() = default;
    Info m_info;
};

} // namespace Norvik::Player
