#pragma once
// The calls that use items, spend diamonds and war medals, list and claim mailbox gifts, and list and
// trade drop-event goods. Several share one request kind: both diamond calls report the diamond purchase,
// the drop-event exchange reports the drop-event list, and both gift claims report the gift claim.
#include "network/HttpAction.h"

#include "player/PlayerRewardUtil.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Network {

using RewardTiles = Player::PlayerRewardUtil::Tiles;

// The reward of a drop-event exchange: the reward status (5001 handed out, 5002 sent to the mailbox, ...)
// and the tiles of what was handed out.
struct RewardDropEventExchangeProduct {
    int statusCount = 0;
    RewardTiles reward_list;
};

NORVIK_HTTP_ACTION(HttpAction_Inven_ItemList, HttpAction, Inven_ItemList)

// Uses `itemCnt` of one item. The reward tiles ride on `HttpResponse.extra` when the reply lists them.
NORVIK_HTTP_ACTION_WITH(HttpAction_Inven_UseItem, HttpAction, Inven_UseItem, (int itemId, int itemCnt))

// What a diamond product would give: the last positive resource amount of the preview.
class HttpAction_ShopGain_Resource : public HttpAction {
public:
    struct Extra {
        int value = 0;
    };
    HttpAction_ShopGain_Resource(engine::Ref<engine::Behaviour> owner, std::int64_t productId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Market_Buy_ItemByDiamond; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Buys a diamond product; the product decides which empire value the reply refreshes.
NORVIK_HTTP_ACTION_WITH(HttpAction_Buy_ProductByDiamond, HttpAction, Market_Buy_ItemByDiamond, (std::int64_t productId),
                        std::int64_t m_productId = 0;)

// Exchanges war medals for an offer; its `Reward` rides on `HttpResponse.extra` when the reply has one.
class HttpAction_Buy_ItemByMedal : public HttpAction {
public:
    struct Reward {
        int statusCount = 0;
        RewardTiles reward_list;   // heroes first
    };
    HttpAction_Buy_ItemByMedal(engine::Ref<engine::Behaviour> owner, std::int64_t exchangeType);
    HttpRequestKind Kind() const override { return HttpRequestKind::Market_Buy_ItemByMedal; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Buys a shop item for real money; nothing sends it.
NORVIK_HTTP_ACTION_WITH(HttpAction_Buy_ItemByCash, HttpAction, Market_Buy_ItemByCash, (const std::string& itemCode))

NORVIK_HTTP_ACTION(HttpAction_DropEvent_InfoList, HttpAction, DropEvent_List)

// Trades event goods; each part of the reply is applied on its own. `RewardDropEventExchangeProduct`
// rides on `HttpResponse.extra` when the reply has a reward.
NORVIK_HTTP_ACTION_WITH(HttpAction_DropEvent_ExchangeProduct, HttpAction, DropEvent_List, (int buyType))

NORVIK_HTTP_ACTION(HttpAction_GiftBox_InfoList, HttpAction, GiftBox_List)

// Base of the gift claims: reads what the claimed mails handed out.
class HttpAction_GiftBox_GetBase : public HttpAction {
public:
    HttpRequestKind Kind() const override { return HttpRequestKind::GiftBox_GetItem; }

protected:
    using HttpAction::HttpAction;
    // The tiles of a direct hand-out (5001), whose items are credited to the inventory and whose empire
    // values are taken; none for any other reward status; empty without a reward or when it does not read.
    std::optional<RewardTiles> GetReward(const engine::json::Value& reply);
    void ApplyEmpire(const engine::json::Value& empire);
    // The claim's shared step: the reward tiles on `HttpResponse.extra`, then the mails removed.
    void ApplyClaim(const std::vector<std::int64_t>& giftIds);
};

class HttpAction_GiftBox_GetItem : public HttpAction_GiftBox_GetBase {
public:
    HttpAction_GiftBox_GetItem(engine::Ref<engine::Behaviour> owner, std::int64_t giftId);

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_giftId = 0;
};

class HttpAction_GiftBox_GetItemList : public HttpAction_GiftBox_GetBase {
public:
    HttpAction_GiftBox_GetItemList(engine::Ref<engine::Behaviour> owner, std::vector<std::int64_t> giftIds);

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::vector<std::int64_t> m_giftIds;
};

} // namespace Norvik::Network
