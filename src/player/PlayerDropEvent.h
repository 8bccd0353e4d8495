#pragma once
// The running drop events: exchanges in which event items that drop elsewhere are traded, step by step,
// for goods. Replaced by each event-list reply and merged in place by exchange replies; not cleared at
// log-out.
#include "player/BaseInfo.h"
#include "player/PlayerRewardEntry.h"

#include "core/Singleton.h"

#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Player {

using PlayerDropEventResource = PlayerRewardResource;
using PlayerDropEventItemCount = PlayerRewardItem;
using PlayerDropEventHero = PlayerRewardHero;
using PlayerDropEventGremlin = PlayerRewardGremlin;

// One good on offer: an exchange chain of the drop-event table and its current step.
struct PlayerDropEventProduct {
    int buy_type = 0;    // the chain: the table's `category`
    int number = 0;      // the current step, the table's `rank`; 0 or less when sold out
    int need_id = 0;
    int need_value = 0;
    PlayerRewardEntries reward_list;
};
BOOST_DESCRIBE_STRUCT(PlayerDropEventProduct, (), (buy_type, number, need_id, need_value, reward_list))

// One event (`PlayerDropEvent.Info`).
class PlayerDropEventInfo final : public Model::BaseInfo {
public:
    std::int64_t uid = 0;
    std::string event_id;
    double remain_time = 0;   // milliseconds
    int category = 0;         // identifies the event when an exchange reply is merged
    std::vector<PlayerDropEventProduct> product_list;

    std::int64_t GetId() const override { return uid; }
};
BOOST_DESCRIBE_STRUCT(PlayerDropEventInfo, (), (uid, event_id, remain_time, category, product_list))

// One good as the drop-event window draws it.
struct PlayerDropEventItem {
    int step = 0;
    std::optional<engine::Sprite> itemIcon;
    int itemNum = 0;
    std::string itemLabel;
    std::optional<engine::Sprite> needIcon;
    int needNum = 0;
    bool isSoldOut = false;
};

class PlayerDropEvent final : public SingletonPlayer<PlayerDropEvent> {
public:
    using Info = PlayerDropEventInfo;
    using InfoPtr = std::shared_ptr<Info>;
    using Product = PlayerDropEventProduct;
    using RewardList = PlayerRewardEntries;
    using cResource = PlayerDropEventResource;
    using cItem = PlayerDropEventItemCount;
    using cHero = PlayerDropEventHero;
    using cGremlin = PlayerDropEventGremlin;

    std::vector<InfoPtr> InfoList;

    // The list itself; callers that hold it see later changes.
    std::vector<InfoPtr>& GetInfoList() { return InfoList; }
    int Count() const { return static_cast<int>(InfoList.size()); }
    void Clear() { InfoList.clear(); }
    std::vector<std::int64_t> GetIds() const;
    // Appends every record, in order.
    void UpdateList(const std::vector<InfoPtr>& infos);
    // Merges an exchange reply's events into the stored ones of the same category, in place: each
    // product of the same chain takes the step, the next cost and one reward count. Events and products
    // without a stored match are skipped; the list keeps one record per event.
    void MergeExchange(const std::vector<InfoPtr>& replyInfos);

private:
    friend class SingletonPlayer<PlayerDropEvent>;
    PlayerDropEvent() = default;
};

class PlayerDropEventDto {
public:
    explicit PlayerDropEventDto(PlayerDropEvent::InfoPtr info) : m_info(std::move(info)) {}

    std::int64_t GetId() const { return m_info->uid; }
    double GetRemainTime() const { return m_info->remain_time; }
    // What one good shows: its current step's row, or its chain's last row marked sold out; an empty
    // record without a product or a row.
    static PlayerDropEventItem GetExchangeGoodsOne(const PlayerDropEventProduct* product);
    // The distinct items the event's exchanges cost, in product order.
    std::vector<int> GetOwnItemIds() const;

private:
    PlayerDropEvent::InfoPtr m_info;
};

} // namespace Norvik::Player
