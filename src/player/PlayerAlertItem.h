#pragma once
// Alert badge records: one item per watched object with its kind and on/off status, the stored list of
// one alert store, and the process-wide channel of alert messages that the alert banner listens to.
#include "engine/core/DateTime.h"
#include "engine/rx/Subscription.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::Player {

enum class PlayerAlertItemKind : int {
    None = 0,
    NewArrival = 1,
    NewComplete = 2,
    NewReward = 3,
    Island_DoneExploring = 101,
    Island_FullResouces = 102,
    Gremlin_DoneIncubating = 201,
    Friend_NewOwn = 301,
    Friend_NewRecieve = 302,
    Mail_NewManage = 401,
    Mail_NewPurchase = 402,
};

// `None` only marks a freshly made item; stores add items `On` and switch them `Off`.
enum class PlayerAlertItemStatus : int { Off = 0, On = 1, None = 99 };

struct PlayerAlertItem {
    std::int64_t id = 0;
    int category = 0;
    PlayerAlertItemKind kind = PlayerAlertItemKind::None;
    PlayerAlertItemStatus status = PlayerAlertItemStatus::None;
    bool isToast = false;

    bool operator==(const PlayerAlertItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerAlertItem, (), (id, category, kind, status, isToast))

struct PlayerAlertItemData {
    engine::DateTime lastDateTime;   // standard time of the last save
    std::vector<PlayerAlertItem> items;

    void Clear() {
        lastDateTime = {};
        items.clear();
    }
};
BOOST_DESCRIBE_STRUCT(PlayerAlertItemData, (), (lastDateTime, items))

// The stored text: {"lastDateTime":"...Z","items":[{"id":..,"category":..,"kind":..,"status":..,"isToast":..}]}.
std::string PlayerAlertItemDataToJson(const PlayerAlertItemData& data);
// The same text in two steps, for a record saved again and again with the same items: the items array
// ("[...]") once, then the record around it with each save's time.
std::string PlayerAlertItemsToJson(const std::vector<PlayerAlertItem>& items);
std::string PlayerAlertItemDataToJson(const engine::DateTime& lastDateTime, std::string_view itemsJson);
// Missing members keep the defaults of a new item or record and unknown members are ignored; false when
// the text is no record at all.
bool PlayerAlertItemDataFromJson(std::string_view text, PlayerAlertItemData& data);

// The alert-message channel: every listener gets each message, in the order they were added.
class PlayerAlertMessage {
public:
    using Listener = std::function<void(const std::string&)>;
    // Listening ends when the returned subscription ends (or is passed to `RemoveListener`).
    [[nodiscard]] static engine::Subscription AddListener(Listener onReciever);
    static void RemoveListener(engine::Subscription& subscription) { subscription.Dispose(); }
    static void Put(const std::string& msg);
};

} // namespace Norvik::Player
