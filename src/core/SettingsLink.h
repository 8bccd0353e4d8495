#pragma once
// The player's stored settings as the core players and loaders read them: sound volumes and mutes, the
// language and the test-mode switch. The settings store sets the sources when it exists; until then the
// defaults apply (full volume, nothing muted, the device language, test mode off). Reset between tests.
#include "engine/core/SystemLanguage.h"

#include <functional>
#include <optional>

namespace Norvik {

struct SoundSettings {
    float bgmVolume = 1;
    float effectVolume = 1;
    float voiceVolume = 1;
    bool isBgmMute = false;
    bool isEffectMute = false;
    bool isVoiceMute = false;
};

class SettingsLink {
public:
    // Loads the stored record (`PlayerSetting.Load()`): its values, or none when nothing is stored.
    using SoundLoader = std::function<std::optional<SoundSettings>()>;
    // The values held now, stored or not.
    using SoundReader = std::function<SoundSettings()>;
    using LangReader = std::function<engine::SystemLanguage()>;

    static void SetSources(SoundLoader load, SoundReader current, LangReader lang);
    static void SetTestMode(bool value);

    static std::optional<SoundSettings> LoadSound();
    static SoundSettings CurrentSound();
    // The player's language; English without a source.
    static engine::SystemLanguage Lang();
    static bool IsTestMode();
};

} // namespace Norvik
