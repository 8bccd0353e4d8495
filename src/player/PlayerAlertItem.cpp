#include "player/PlayerAlertItem.h"

#include "core/SingletonRegistry.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/rx/Event.h"

namespace Norvik::Player {

std::string PlayerAlertItemDataToJson(const PlayerAlertItemData& data) { return engine::json::ToJsonText(data); }

bool PlayerAlertItemDataFromJson(std::string_view text, PlayerAlertItemData& data) {
    auto parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object()) return false;
    PlayerAlertItemData read;
    auto result = engine::json::MapTo(*parsed, read);
    if (!result) engine::Log("player").Warn("alert record: {}", result.Summary());
    data = std::move(read);
    return true;
}

namespace {
engine::Event<std::string>& Channel() {
    static engine::Event<std::string> channel;
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { channel.Clear(); });
        return true;
    }();
    (void)registered;
    return channel;
}
} // namespace

engine::Subscription PlayerAlertMessage::AddListener(Listener onReciever) { return Channel().Subscribe(std::move(onReciever)); }

void PlayerAlertMessage::Put(const std::string& msg) { Channel().Invoke(msg); }

} // namespace Norvik::Player
