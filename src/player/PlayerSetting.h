#pragma once
// The player's settings (volumes, mutes, notification switches, language), kept as "player_setting" in
// the preference store. Setting a value does not save it; the option windows call `Save`.
#include "core/Singleton.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string_view>

namespace Norvik::Player {

class PlayerSetting : public SingletonPlayer<PlayerSetting> {
public:
    struct Info {
        float BgmVolume = 0;
        bool isBgmMute = false;
        float EffectVolume = 0;
        bool isEffectMute = false;
        float VoiceVolume = 0;
        bool isVoiceMute = false;
        bool isNotiApFull = false;
        bool isNotiIslandFind = false;
        bool isNotiWarRaceStart = false;
        bool isNotiGremlinBorn = false;
        int32_t lang = 0;
    };

    static constexpr float SOUND_MIN = 0.0f;
    static constexpr float SOUND_MAX = 1.0f;
    static constexpr std::string_view KeySavedData = "player_setting";
    static inline bool IsTestMode = false;

    // Replaces the record with the stored one and returns true; a missing or damaged value gives the
    // defaults (`CreateInfo`) and false, and nothing is written.
    static bool Load();
    static bool Save();
    static Info CreateInfo();
    static void DeleteSavedData();

    static float BgmVolume() { return Get().BgmVolume; }
    static void SetBgmVolume(float v) { Get().BgmVolume = v; }
    static bool IsBgmMute() { return Get().isBgmMute; }
    static void SetIsBgmMute(bool v) { Get().isBgmMute = v; }
    static float EffectVolume() { return Get().EffectVolume; }
    static void SetEffectVolume(float v) { Get().EffectVolume = v; }
    static bool IsEffectMute() { return Get().isEffectMute; }
    static void SetIsEffectMute(bool v) { Get().isEffectMute = v; }
    static float VoiceVolume() { return Get().VoiceVolume; }
    static void SetVoiceVolume(float v) { Get().VoiceVolume = v; }
    static bool IsVoiceMute() { return Get().isVoiceMute; }
    static void SetIsVoiceMute(bool v) { Get().isVoiceMute = v; }
    static bool IsNotiApFull() { return Get().isNotiApFull; }
    static void SetIsNotiApFull(bool v) { Get().isNotiApFull = v; }
    static bool IsNotiIslandFind() { return Get().isNotiIslandFind; }
    static void SetIsNotiIslandFind(bool v) { Get().isNotiIslandFind = v; }
    static bool IsNotiWarRaceStart() { return Get().isNotiWarRaceStart; }
    static void SetIsNotiWarRaceStart(bool v) { Get().isNotiWarRaceStart = v; }
    static bool IsNotiGremlinBorn() { return Get().isNotiGremlinBorn; }
    static void SetIsNotiGremlinBorn(bool v) { Get().isNotiGremlinBorn = v; }
    // Sets the four notification switches at once.
    static void SetIsNotiAll(bool v);
    static int32_t Lang() { return Get().lang; }
    static void SetLang(int32_t v) { Get().lang = v; }

    static const Info& GetInfo() { return Get(); }

private:
    friend class SingletonPlayer<PlayerSetting>;
    PlayerSetting();
    static Info& Get() { return Instance().m_info; }
    Info m_info;
};

BOOST_DESCRIBE_STRUCT(PlayerSetting::Info, (),
                      (BgmVolume, isBgmMute, EffectVolume, isEffectMute, VoiceVolume, isVoiceMute, isNotiApFull,
                       isNotiIslandFind, isNotiWarRaceStart, isNotiGremlinBorn, lang))

} // namespace Norvik::Player
