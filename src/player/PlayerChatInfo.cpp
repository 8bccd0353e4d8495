/*
 * Turns a chat record into one JSON text and back through the record's member description, which
 * leaves out the local counting mark.
 */
#include "player/PlayerChatInfo.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

namespace Norvik::Player {

std::string PlayerChatInfo::ToJsonText(const PlayerChatInfo& info) { return engine::json::ToJsonText(info, {.skipNulls = true}); }

std::shared_ptr<PlayerChatInfo> PlayerChatInfo::FromJsonText(std::string_view text) {
    auto parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        engine::Log("player").Warn("chat line is no record");
        return nullptr;
    }
    auto info = std::make_shared<PlayerChatInfo>();
    // A failed mapping discards the partly filled record, so callers get a mapped message or null.
    auto result = engine::json::MapTo(*parsed, *info);
    if (!result) {
        engine::Log("player").Warn("chat line: {}", result.Summary());
        return nullptr;
    }
    return info;
}

} // namespace Norvik::Player
