/*
 * Tests the mailbox and the exchange events, from JSON replies to the values a view shows. Mails
 * are sorted by their content type into tabs and, by different rules, into sets that are claimed
 * together. An event holds a list of products; each product names a chain of table rows and the
 * step it has reached, and a later exchange reply updates those products in place. The view turns
 * a product into a displayable good by looking up the row for its step.
 */
#include "player/PlayerDropEvent.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerInfoJson.h"

#include "PlayerTableDoc.h"

#include "core/SingletonRegistry.h"
#include "data/ItemTables.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

struct PlayerGiftBoxTest : ::testing::Test {
    PlayerGiftBoxTest() { SingletonRegistry::ResetAllForTests(); }
    ~PlayerGiftBoxTest() override { SingletonRegistry::ResetAllForTests(); }
};

// Sets just the uid and the type, so a mail made here has no items; the check for a mail without a
// first item uses that.
PlayerGiftBox::InfoPtr Mail(std::int64_t uid, int contType) {
    auto info = std::make_shared<PlayerGiftBoxInfo>();
    info->uid = uid;
    info->cont_type = contType;
    return info;
}

std::vector<std::int64_t> Uids(const std::vector<PlayerGiftBox::InfoPtr>& infos) {
    std::vector<std::int64_t> ids;
    for (const auto& i : infos) ids.push_back(i->uid);
    return ids;
}

// Tabs and claim sets are not the same split. Mail 7 of type 204 shows in none of the three tabs
// but is still claimed with the manage set, and mail 6 of type 303 is in both the manage and the
// content claim sets.
TEST_F(PlayerGiftBoxTest, MailsSplitIntoTabsAndClaimAllSets) {
    auto& box = PlayerGiftBox::Instance();
    const std::pair<std::int64_t, int> mails[] = {{1, 200}, {2, 221}, {3, 271}, {4, 272}, {5, 301}, {6, 303}, {7, 204}};
    for (const auto& [uid, type] : mails) box.AddInfo(Mail(uid, type));
    EXPECT_EQ(Uids(box.GetInfoListManage()), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(Uids(box.GetInfoListPurchase()), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(Uids(box.GetInfoListContent()), (std::vector<std::int64_t>{5, 6}));
    EXPECT_EQ(box.GetIdsManage(), (std::vector<std::int64_t>{1, 2, 5, 6, 7})) << "raid mails and unknown types too";
    EXPECT_EQ(box.GetIdsPurchase(), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(box.GetIdsContent(), (std::vector<std::int64_t>{6})) << "raid invitations are answered one by one";
}

TEST_F(PlayerGiftBoxTest, MailMapsFromARealShapedReply) {
    auto json = engine::json::Parse(R"({"uid": 9000000001, "s_empire_id": 12, "cont_type": 202, "status": "N",
        "sender_name": "Admiralty", "title": "Title reward", "message": null,
        "reward_list": {"resource": [{"res_id": 3, "res_cnt": 50}], "item": null, "raid": [{"raid_id": 4}]},
        "items": [{"item_id": 506, "item_cnt": 2}, {"item_id": 507, "item_cnt": 1}],
        "c_date": "2026-12-27T10:00:00", "g_date": null})");
    ASSERT_TRUE(json);
    auto mail = MakeInfoFromJson<PlayerGiftBoxInfo>(*json, "gift");
    ASSERT_NE(mail, nullptr);
    // This uid is larger than 32 bits can hold.
    EXPECT_EQ(mail->uid, 9000000001);
    EXPECT_EQ(mail->message, "");
    ASSERT_EQ(mail->reward_list.resource.size(), 1u);
    EXPECT_EQ(mail->reward_list.resource[0].res_cnt, 50);
    // A null list maps to an empty one, and the raid entry without a count below keeps 0, so
    // readers need no null checks.
    EXPECT_TRUE(mail->reward_list.item.empty());
    EXPECT_EQ(mail->reward_list.raid[0].raid_cnt, 0);
    EXPECT_FALSE(mail->c_date.IsZero());
    EXPECT_TRUE(mail->g_date.IsZero());
    PlayerGiftBoxDto dto(mail);
    // The first item comes from the mail's own "items" list; the "item" list inside the rewards is
    // null in this reply.
    EXPECT_EQ(dto.GetItemFirst(), std::make_pair(506, 2));
    EXPECT_EQ(dto.GetSenderId(), 12);
    // Without items the pair is 0 and 0, not an error.
    EXPECT_EQ(PlayerGiftBoxDto(Mail(2, 200)).GetItemFirst(), std::make_pair(0, 0));
}

// Rows with the same category form one chain, and rank is the step within it. Category 7 has two
// steps; categories 8 and 9 have one each.
constexpr const char* kDropRows = R"({"event_shopdata":{"shopdata":[
    {"id": 1, "category": 7, "rank": 1, "needitem": 10001, "price": 5, "item_id": 506, "item_cnt": 1, "name": "Step one"},
    {"id": 2, "category": 7, "rank": 2, "needitem": 10001, "price": 8, "item_id": 506, "item_cnt": 2, "name": "Step two"},
    {"id": 3, "category": 8, "rank": 1, "needitem": 10001, "price": 3, "item_id": 507, "item_cnt": 1, "name": "Other"},
    {"id": 4, "category": 9, "rank": 1, "needitem": 10002, "price": 3, "item_id": 0, "item_cnt": 1, "name": "Nothing"}]}})";

// Here buy_type picks the chain and number the current step, with 0 meaning that the chain is sold
// out. The last product has no rewards.
constexpr const char* kEvents = R"([{"uid": 1, "event_id": "winter", "remain_time": 86400000.5, "category": 3, "product_list": [
    {"buy_type": 7, "number": 2, "need_id": 10001, "need_value": 8,
     "reward_list": {"item": [{"item_id": 506, "item_cnt": 2}], "hero": [], "gremlin": [], "resource": []}},
    {"buy_type": 8, "number": 1, "need_id": 10001, "need_value": 3,
     "reward_list": {"resource": [{"res_id": 1, "res_cnt": 100}]}},
    {"buy_type": 9, "number": 0}]}])";

TEST_F(PlayerGiftBoxTest, ExchangeReplyMergesIntoTheEventOfItsCategory) {
    auto json = engine::json::Parse(kEvents);
    ASSERT_TRUE(json);
    auto& events = PlayerDropEvent::Instance();
    events.UpdateList(MakeInfoListFromJson<PlayerDropEventInfo>(*json, "event_drop"));
    ASSERT_EQ(events.Count(), 1);
    EXPECT_DOUBLE_EQ(events.GetInfoList()[0]->remain_time, 86400000.5);

    // These records carry no uid or event_id, so category is what ties them to a stored event and
    // buy_type to a product in it. Category 4 and buy_type 99 match nothing and must not create
    // new entries.
    auto reply = engine::json::Parse(R"([
        {"category": 3, "product_list": [
            {"buy_type": 7, "number": 3, "need_value": 11, "reward_list": {"item": [{"item_id": 506, "item_cnt": 4}],
                                                                        "resource": [{"res_id": 1, "res_cnt": 9}]}},
            {"buy_type": 8, "number": 0, "need_value": 0, "reward_list": {"resource": [{"res_id": 1, "res_cnt": 250}]}},
            {"buy_type": 99, "number": 5}]},
        {"category": 4, "product_list": [{"buy_type": 7, "number": 9}]}])");
    ASSERT_TRUE(reply);
    events.MergeExchange(MakeInfoListFromJson<PlayerDropEventInfo>(*reply, "event_drop"));
    ASSERT_EQ(events.Count(), 1) << "one record per event";
    const auto& products = events.GetInfoList()[0]->product_list;
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0].number, 3);
    EXPECT_EQ(products[0].need_value, 11);
    // The reply holds an item count of 4 and a resource count of 9 for this product, whose stored
    // reward is an item, so 2 becomes 4.
    EXPECT_EQ(products[0].reward_list.item[0].item_cnt, 4) << "the item count is taken before any other kind";
    EXPECT_EQ(products[1].number, 0);
    EXPECT_EQ(products[1].reward_list.resource[0].res_cnt, 250);
    EXPECT_EQ(products[2].number, 0) << "a chain the reply names no stored product for stays as it was";
}

TEST_F(PlayerGiftBoxTest, GoodsShowTheirStepOrTheChainsLastRowSoldOut) {
    ASSERT_TRUE(DropEventTable::Instance().ApplyDocument(fixture::TableDoc(kDropRows)));
    PlayerDropEventProduct product;
    product.buy_type = 7;
    product.number = 1;
    // Chain 7 at step 1 is the row of rank 1, which gives the price of 5.
    auto step = PlayerDropEventDto::GetExchangeGoodsOne(&product);
    EXPECT_EQ(step.step, 1);
    EXPECT_EQ(step.itemLabel, "Step one");
    EXPECT_EQ(step.needNum, 5);
    EXPECT_FALSE(step.isSoldOut);

    product.number = 0;
    // Step 0 has no row of its own, so the row with the highest rank stands in: rank 2, with an
    // item count of 2.
    auto soldOut = PlayerDropEventDto::GetExchangeGoodsOne(&product);
    EXPECT_EQ(soldOut.step, 2);
    EXPECT_EQ(soldOut.itemNum, 2);
    EXPECT_EQ(soldOut.itemLabel, "") << "a sold-out good has no label";
    EXPECT_TRUE(soldOut.isSoldOut);

    product.number = 5;
    EXPECT_EQ(PlayerDropEventDto::GetExchangeGoodsOne(&product).step, 0) << "no row: the empty record";
    // A null product gives a record that is not marked as sold out, so a missing good and a
    // sold-out one stay distinguishable.
    EXPECT_FALSE(PlayerDropEventDto::GetExchangeGoodsOne(nullptr).isSoldOut);

    auto json = engine::json::Parse(kEvents);
    ASSERT_TRUE(json);
    auto infos = MakeInfoListFromJson<PlayerDropEventInfo>(*json, "event_drop");
    // Products 7 and 8 both cost item 10001. Product 9 is sold out and falls back on its last row,
    // whose item_id is 0, so the cost item 10002 is left out.
    EXPECT_EQ(PlayerDropEventDto(infos[0]).GetOwnItemIds(), (std::vector<int>{10001}))
        << "two chains costing the same item give it once; a row without a good gives nothing";
}

} // namespace
