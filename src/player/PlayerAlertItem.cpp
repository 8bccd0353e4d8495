#include "player/PlayerAlertItem.h"

#include "core/SingletonRegistry.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/rx/Event.h"

#include <charconv>

namespace Norvik::Player {

// Written straight into one reserved string: the generic writer builds a JSON tree of the whole list
// first, and a store's record is rewritten on every save of a large account. The text is the same one
// the generic writer makes of the described structs, member for member and in the same order.
std::string PlayerAlertItemsToJson(const std::vector<PlayerAlertItem>& items) {
    constexpr std::size_t kItemChars = 80;   // {"id":..,"category":..,"kind":..,"status":..,"isToast":false}
    std::string out;
    out.reserve(2 + items.size() * kItemChars);
    out.push_back('[');
    char buf[24];
    const auto number = [&](std::int64_t value) {
        const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
        out.append(buf, end);
    };
    bool first = true;
    for (const auto& item : items) {
        if (!first) out.push_back(',');
        first = false;
        out += "{\"id\":";
        number(item.id);
        out += ",\"category\":";
        number(item.category);
        out += ",\"kind\":";
        number(static_cast<std::int64_t>(item.kind));
        out += ",\"status\":";
        number(static_cast<std::int64_t>(item.status));
        out += item.isToast ? ",\"isToast\":true}" : ",\"isToast\":false}";
    }
    out.push_back(']');
    return out;
}

std::string PlayerAlertItemDataToJson(const engine::DateTime& lastDateTime, std::string_view itemsJson) {
    std::string out;
    out.reserve(48 + itemsJson.size());
    out += "{\"lastDateTime\":";
    engine::json::AppendQuoted(lastDateTime.ToIsoString(), out);
    out += ",\"items\":";
    out += itemsJson;
    out.push_back('}');
    return out;
}

std::string PlayerAlertItemDataToJson(const PlayerAlertItemData& data) {
    return PlayerAlertItemDataToJson(data.lastDateTime, PlayerAlertItemsToJson(data.items));
}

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
