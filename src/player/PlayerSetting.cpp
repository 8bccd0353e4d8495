/*
 * Holds one settings record in memory and moves it to and from the preference store as a single
 * JSON text. `CreateInfo` supplies the defaults, `Load` swaps in a whole new record, and `Save`
 * writes the current one back whole. The setters touch memory alone, so a later `Load` drops
 * changes that were not saved.
 */
#include "player/PlayerSetting.h"

#include "player/PlayerDevice.h"
#include "player/PlayerLog.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/prefs/Prefs.h"

namespace Norvik::Player {

// The defaults are in place from the first access, so before any `Load` the getters give full
// volume rather than the type's 0.
PlayerSetting::PlayerSetting() : m_info(CreateInfo()) {}

PlayerSetting::Info PlayerSetting::CreateInfo() {
    Info info;
    info.lang = PlayerDevice::Lang();
    info.BgmVolume = info.EffectVolume = info.VoiceVolume = SOUND_MAX;
    info.isNotiApFull = info.isNotiIslandFind = info.isNotiWarRaceStart = info.isNotiGremlinBorn = true;
    return info;
}

bool PlayerSetting::Load() {
    auto& self = Instance();
    const std::string text = engine::Prefs::Default().GetString(KeySavedData);
    if (!text.empty()) {
        // A stored record missing a key leaves that field at its type's default, not at `CreateInfo`.
        Info info{};
        auto parsed = engine::json::Parse(text);
        // Text such as `[1]` parses but is no object; it ends with the defaults and false.
        if (parsed && parsed->is_object()) {
            // A mistyped member keeps its default like a missing one; the other settings stay.
            auto result = engine::json::MapTo(*parsed, info);
            if (!result) Log().Warn("player_setting: {} member(s) kept their defaults: {}", result.ErrorCount(), result.Summary());
            self.m_info = info;
            return true;
        } else {
            Log().Warn("player_setting is not a JSON object");
        }
    }
    self.m_info = CreateInfo();
    return false;
}

bool PlayerSetting::Save() {
    auto& prefs = engine::Prefs::Default();
    prefs.SetString(KeySavedData, engine::json::ToJsonText(Instance().m_info));
    return prefs.Save();
}

// The record in memory stays as it is, so a later `Save` stores it again.
void PlayerSetting::DeleteSavedData() {
    auto& prefs = engine::Prefs::Default();
    prefs.DeleteKey(KeySavedData);
    prefs.Save();
}

void PlayerSetting::SetIsNotiAll(bool v) {
    auto& info = Get();
    info.isNotiApFull = info.isNotiIslandFind = info.isNotiWarRaceStart = info.isNotiGremlinBorn = v;
}

} // namespace Norvik::Player
