/*
 * Builds the requests for item use, shop purchases, drop-event trades and mailbox claims, and
 * applies their replies to the player stores. A constructor names the server method and its
 * parameters; once the reply is in, the apply step updates the item counts, empire values, new
 * heroes, drop events or gift box, whichever the call deals with. What a screen shows afterwards,
 * such as reward tiles, a status or a preview amount, is left in the response's extra. Parts of a
 * reply may be absent, so several helpers here take a null member and do nothing with it.
 */
#include "network/actions/HttpActionInventory.h"

#include "core/GameConstant.h"
#include "network/NetworkLog.h"
#include "network/actions/HttpActionReply.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerDropEvent.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerInventory.h"
#include "ui/DialogConfirmItem.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <string_view>
#include <utility>

namespace Norvik::Network {

namespace {

using engine::json::Value;
using Player::PlayerRewardUtil;

// Maps a reply member onto a record; false, logged, when it does not read.
template <class T>
bool Read(const Value& member, T& out, std::string_view what) {
    // Callers give up on false, so a reward list that failed to map is not turned into tiles.
    if (auto mapped = engine::json::MapTo(member, out); !mapped) {
        Log().Warn("{} does not read: {}", what, mapped.Summary());
        return false;
    }
    return true;
}

void Append(RewardTiles& tiles, const RewardTiles& part) { tiles.insert(tiles.end(), part.begin(), part.end()); }

// Each pointer is dereferenced, so the list must hold no null entries.
void AppendHeroTiles(RewardTiles& tiles, const std::vector<Player::PlayerHero::InfoPtr>& heroes) {
    for (const auto& hero : heroes) tiles.push_back(DialogConfirmItemFactory::CreateRewardHero(*hero));
}

void AppendGremlinTiles(RewardTiles& tiles, const Value* gremlins) {
    // A reply without gremlins is normal; callers pass the looked-up member on without a check of
    // their own.
    if (!gremlins) return;
    for (const auto& gremlin : Player::PlayerGremlin::Instance().MakeInfoList(*gremlins))
        tiles.push_back(DialogConfirmItemFactory::CreateRewardGremlin(*gremlin));
}

std::vector<Player::PlayerHero::InfoPtr> Heroes(const Value* heroes) {
    // An empty list stands in for a missing member, which lets callers loop over the result
    // directly.
    if (!heroes) return {};
    return Player::PlayerHero::Instance().MakeInfoList(*heroes);
}

// Items, then resources, each grouped by id.
RewardTiles ItemAndResourceTiles(const Player::PlayerRewardList& list) {
    RewardTiles tiles = PlayerRewardUtil::MakeItemTiles(list.item);
    Append(tiles, PlayerRewardUtil::MakeResourceTiles(list.resource));
    return tiles;
}

// The empire values a reply carries, taken and published; `buffs` also merges its boosts.
void TakeEmpire(const Value* empire, std::initializer_list<std::string_view> keys, bool buffs) {
    // Publishes once, after the values and the optional boosts are in. Without an empire part, or
    // when TakeEmpireFields reports false, neither the merge nor the publish happens.
    if (!empire || !Reply::TakeEmpireFields(*empire, keys)) return;
    if (buffs) Reply::MergeEmpireBuffs(*empire);
    Reply::PublishEmpire();
}

} // namespace

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_Inven_ItemList, "InventoryItemList", Response_Inventory_ItemList)

HttpAction_Inven_UseItem::HttpAction_Inven_UseItem(engine::Ref<engine::Behaviour> owner, int itemId, int itemCnt)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Inventory_UseItem", "ItemID", itemId, "ItemCnt", itemCnt);
}

void HttpAction_Inven_UseItem::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    if (const auto* items = Reply::Member(reply, "item")) Reply::SetItemCounts(*items);
    if (const auto* rewards = Reply::Member(reply, "reward_list")) {
        Player::PlayerRewardList list;
        // A list that does not read ends the handler: the counts set above stay, the extra remains
        // unset and the empire values below are not taken.
        if (!Read(*rewards, list, "reward_list")) return;
        Response()->extra = ItemAndResourceTiles(list);
    }
    TakeEmpire(Reply::Member(reply, "empire"),
               {"a_point", "credit", "gold", "mineral", "element1", "element2", "element3", "medal", "mineral_delta", "gold_delta"},
               true);
}

HttpAction_ShopGain_Resource::HttpAction_ShopGain_Resource(engine::Ref<engine::Behaviour> owner, std::int64_t productId)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "ShopGain_Resource", "ProductID", productId);
}

// Applies nothing to the stores; the amount goes to the extra only. Without a shop_gain member, or
// with no positive amount in it, the extra stays unset.
void HttpAction_ShopGain_Resource::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    const auto* gain = Reply::Member(reply, "shop_gain");
    if (!gain) return;
    // The preview names one resource; the last positive amount in this order is the one shown.
    for (std::string_view key : {"gold", "mineral", "element1", "element2", "element3"}) {
        // Starts at 0 for each key, so an amount left out of the reply cannot repeat the one
        // before it. With gold 300, mineral 0 and element2 40, the extra is first 300 and then
        // overwritten with 40.
        int value = 0;
        TryValueInt(*gain, key, value);
        if (value > 0) Response()->extra = Extra{value};
    }
}

// The id is kept because the reply handler needs it to tell which value was bought.
HttpAction_Buy_ProductByDiamond::HttpAction_Buy_ProductByDiamond(engine::Ref<engine::Behaviour> owner, std::int64_t productId)
    : HttpAction(std::move(owner)), m_productId(productId) {
    SetRequest(DataParams, "mutation", "Shop_BuyProductByDiamond", "ProductID", productId);
}

void HttpAction_Buy_ProductByDiamond::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // Taking credit is the gate for the whole empire part: if it fails, the bought value, the
    // boosts and the publish are skipped, while the items further down are still handled.
    if (const auto* empire = Reply::Member(reply, "empire"); empire && Reply::TakeEmpireFields(*empire, {"credit"})) {
        // The product decides the one value it bought; the reply's other values are not taken.
        const auto id = m_productId;
        // Stays empty for an id outside the ranges below. Product 1122 refreshes mineral and 1153
        // element3; 1114 matches nothing, so credit is the only value taken before the boosts are
        // merged.
        std::string_view bought;
        if (id == 1001) bought = "a_point";
        else if (id >= 1111 && id <= 1113) bought = "gold";
        else if (id >= 1121 && id <= 1123) bought = "mineral";
        else if (id >= 1131 && id <= 1133) bought = "element1";
        else if (id >= 1141 && id <= 1143) bought = "element2";
        else if (id >= 1151 && id <= 1153) bought = "element3";
        if (!bought.empty()) Reply::TakeEmpireFields(*empire, {bought});
        Reply::MergeEmpireBuffs(*empire);
        Reply::PublishEmpire();
    }
    // Goes through AddItemCounts, whereas item use, medal purchases and drop-event trades go
    // through SetItemCounts.
    if (const auto* items = Reply::Member(reply, "item")) Reply::AddItemCounts(*items);
}

HttpAction_Buy_ItemByMedal::HttpAction_Buy_ItemByMedal(engine::Ref<engine::Behaviour> owner, std::int64_t exchangeType)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "mutation", "BuyShopItemByMedal", "eExcahangeType", exchangeType);
}

// Empire values, item counts and heroes are applied whenever the reply holds them. The reward
// member only decides what the screen gets: without it the stores are updated but no extra is set.
void HttpAction_Buy_ItemByMedal::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    RewardTiles tiles;
    TakeEmpire(Reply::Member(reply, "empire"), {"medal", "credit", "worth"}, false);
    if (const auto* items = Reply::Member(reply, "item")) Reply::SetItemCounts(*items);
    const auto heroes = Heroes(Reply::Member(reply, "hero"));
    // Done ahead of the reward, which keeps hero tiles in front of the others and registers the
    // heroes as new even when no reward follows.
    for (const auto& hero : heroes) {
        tiles.push_back(DialogConfirmItemFactory::CreateRewardHero(*hero));
        Player::PlayerNewHeroUtil::Add(hero);
    }
    const auto* reward = Reply::Member(reply, "reward");
    if (!reward) return;
    int status = 0;
    TryValueInt(*reward, "status", status);
    const auto* rewardList = Reply::Member(reward, "reward_list");
    // Only a direct hand-out adds item, resource and gremlin tiles. Another status still reaches
    // the extra, along with the hero tiles collected so far.
    if (status == GameConstant::RTCODE_REWARD_DIRECT && rewardList) {
        Player::PlayerRewardList list;
        if (!Read(*rewardList, list, "reward_list")) return;
        Append(tiles, ItemAndResourceTiles(list));
        AppendGremlinTiles(tiles, Reply::Member(rewardList, "gremlin"));
    }
    Response()->extra = Reward{status, std::move(tiles)};
}

HttpAction_Buy_ItemByCash::HttpAction_Buy_ItemByCash(engine::Ref<engine::Behaviour> owner, const std::string& itemCode)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "mutation", "BuyShopItemByCash", "ItemCode", itemCode);
}

// Runs the completion check alone; nothing is read out of the reply here.
void HttpAction_Buy_ItemByCash::ApplyResponseToPlayerBeforeCallbackSuccessed() { GetResponseOrNullAfterVerifyCompleted(true); }

HttpAction_DropEvent_InfoList::HttpAction_DropEvent_InfoList(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "Event_Drop_Switchboard") {}

void HttpAction_DropEvent_InfoList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    const auto* events = Reply::Member(reply, "event_drop");
    // Has to come before Clear, so that a reply without a proper list leaves the stored events as
    // they were. An empty array passes and empties the store.
    if (!events || !events->is_array()) return;
    auto& store = Player::PlayerDropEvent::Instance();
    store.Clear();
    store.UpdateList(Player::MakeInfoListFromJson<Player::PlayerDropEventInfo>(*events, "event_drop"));
}

HttpAction_DropEvent_ExchangeProduct::HttpAction_DropEvent_ExchangeProduct(engine::Ref<engine::Behaviour> owner, int buyType)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "mutation", "Event_Drop_ExchangeProduct", "BuyType", buyType);
}

void HttpAction_DropEvent_ExchangeProduct::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (!reply) return;
    TakeEmpire(Reply::Member(reply, "empire"), {"credit", "worth"}, false);
    if (const auto* items = Reply::Member(reply, "item")) Reply::SetItemCounts(*items);
    // Merged into the stored events; unlike the list query, this does not clear the store first.
    if (const auto* events = Reply::Member(reply, "event_drop"))
        Player::PlayerDropEvent::Instance().MergeExchange(Player::MakeInfoListFromJson<Player::PlayerDropEventInfo>(*events, "event_drop"));
    // These heroes come from the top of the reply and are only registered as new. The tiles below
    // are built from the separate hero list inside reward_list.
    for (const auto& hero : Heroes(Reply::Member(reply, "hero"))) Player::PlayerNewHeroUtil::Add(hero);
    const auto* reward = Reply::Member(reply, "reward");
    if (!reward) return;
    RewardDropEventExchangeProduct result;
    TryValueInt(*reward, "status", result.statusCount);
    const auto* rewardList = Reply::Member(reward, "reward_list");
    // The status is already in the result, so a reward that was not handed out directly is still
    // reported, with no tiles.
    if (result.statusCount == GameConstant::RTCODE_REWARD_DIRECT && rewardList) {
        AppendHeroTiles(result.reward_list, Heroes(Reply::Member(rewardList, "hero")));
        AppendGremlinTiles(result.reward_list, Reply::Member(rewardList, "gremlin"));
    }
    Response()->extra = std::move(result);
}

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_GiftBox_InfoList, "GiftInfoList", Response_GiftBox_InfoList)

std::optional<RewardTiles> HttpAction_GiftBox_GetBase::GetReward(const Value& reply) {
    RewardTiles tiles;
    const auto* reward = Reply::Member(&reply, "reward");
    if (!reward) return tiles;
    int status = 0;
    TryValueInt(*reward, "status", status);
    // Leaves before anything is credited. ApplyClaim can tell this nullopt from the empty tile
    // list that a reply without a reward gives.
    if (status != GameConstant::RTCODE_REWARD_DIRECT) return std::nullopt;
    // Stays empty when the reward has no reward_list; the empire, hero and gremlin parts are
    // applied even then.
    Player::PlayerRewardList list;
    if (const auto* rewardList = Reply::Member(reward, "reward_list"); rewardList && !Read(*rewardList, list, "reward_list"))
        return RewardTiles{};
    // Mails claimed together may give the same item; each item is credited once with its total.
    auto& inventory = Player::PlayerInventory::Instance();
    // Two mails with 3 and 2 of the same item become one AddItemCount of 5 and one tile showing 5.
    for (const auto& item : PlayerRewardUtil::GroupItems(list.item)) {
        inventory.AddItemCount(item.item_id, item.item_cnt);
        tiles.push_back(DialogConfirmItemFactory::CreateRewardItem(item.item_id, item.item_cnt));
    }
    Append(tiles, PlayerRewardUtil::MakeResourceTiles(list.resource));
    if (const auto* empire = Reply::Member(&reply, "empire")) ApplyEmpire(*empire);
    AppendHeroTiles(tiles, Heroes(Reply::Member(&reply, "hero")));
    AppendGremlinTiles(tiles, Reply::Member(&reply, "gremlin"));
    return tiles;
}

void HttpAction_GiftBox_GetBase::ApplyEmpire(const Value& empire) {
    TakeEmpire(&empire,
               {"worth", "gold", "mineral", "a_point", "credit", "medal", "mileage_point", "friend_point", "element1", "element2", "element3"},
               false);
}

void HttpAction_GiftBox_GetBase::ApplyClaim(const std::vector<std::int64_t>& giftIds) {
    if (const auto reply = GetResponseOrNullAfterVerifyCompleted(false)) {
        // An empty tile list still sets the extra; nullopt leaves it unset.
        if (auto tiles = GetReward(*reply)) Response()->extra = std::move(*tiles);
    }
    // The claimed mails leave the box whatever the reward was: a mail sent on to the box is opened too.
    Player::PlayerGiftBox::Instance().RemoveInfoByIds(giftIds);
}

HttpAction_GiftBox_GetItem::HttpAction_GiftBox_GetItem(engine::Ref<engine::Behaviour> owner, std::int64_t giftId)
    : HttpAction_GiftBox_GetBase(std::move(owner)), m_giftId(giftId) {
    SetRequest(DataParams, "mutation", "Gift_Open", "GiftID", giftId);
}

// The braces make a list holding this one id, not a list of that length.
void HttpAction_GiftBox_GetItem::ApplyResponseToPlayerBeforeCallbackSuccessed() { ApplyClaim({m_giftId}); }

HttpAction_GiftBox_GetItemList::HttpAction_GiftBox_GetItemList(engine::Ref<engine::Behaviour> owner, std::vector<std::int64_t> giftIds)
    : HttpAction_GiftBox_GetBase(std::move(owner)), m_giftIds(std::move(giftIds)) {
    DataParams.SetMethodType("mutation").SetMethod("Gift_OpenList");
    // Built from the member, because the parameter has already been moved from. The ids travel as
    // text in one parameter: 7 and 9 give [7,9], and no ids give [].
    std::string list = "[";
    for (std::size_t i = 0; i < m_giftIds.size(); ++i) {
        if (i) list += ",";
        list += std::to_string(m_giftIds[i]);
    }
    list += "]";
    DataParams.AddParam("GiftIDList", list);
}

// The ids sent are also the ids removed from the box, so m_giftIds must not change between the
// request and this step.
void HttpAction_GiftBox_GetItemList::ApplyResponseToPlayerBeforeCallbackSuccessed() { ApplyClaim(m_giftIds); }

} // namespace Norvik::Network
