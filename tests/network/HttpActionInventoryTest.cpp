/*
 * Runs gift box, inventory, shop, medal and drop event calls against canned replies and checks
 * stock, empire values, mails and the reward tiles handed to the screen. Run delivers the reply
 * and returns the outcome, whose extra holds the tiles or a reward structure. The tiles are
 * flattened into plain values so that whole lists can be compared. The calls treat similar replies
 * differently: some item counts are added and others replace the stock, and some heroes join the
 * roster while others are only shown, so each test pins down the rule of its own call.
 */
#include "network/actions/HttpActionInventory.h"

#include "CallFixture.h"
#include "player/TableFixture.h"

#include "data/ItemTables.h"
#include "player/PlayerDropEvent.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "ui/DialogConfirmItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nettest {

using namespace Norvik::Network;
using Norvik::DialogConfirmItem;
using Norvik::DialogRewardKind;
using Norvik::Player::PlayerGiftBox;
using Norvik::Player::PlayerInventory;

namespace {

// A tile as (kind, id, count): items and resources by id, heroes and gremlins by picture id.
struct Tile {
    // Resources have the kind None here, so {R, 1, 75} reads as 75 of resource 1.
    DialogRewardKind kind;
    int id;
    int count;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors, which checks the order of the
    // tiles too.
    bool operator==(const Tile&) const = default;
};
// gtest finds this operator by the type's namespace and prints kind, id and count when a
// comparison fails. Without it, a mismatch would show up as raw bytes.
std::ostream& operator<<(std::ostream& os, const Tile& t) {
    return os << "{" << static_cast<int>(t.kind) << "," << t.id << "," << t.count << "}";
}

// Turns the polymorphic tiles into comparable values. Heroes are identified by img_idx and
// gremlins by uid, both with count 0, so {G, 88, 0} is the gremlin with uid 88. A tile of another
// type is left out, which shows up as a list that is too short.
std::vector<Tile> Tiles(const RewardTiles& tiles) {
    std::vector<Tile> out;
    for (const auto& tile : tiles) {
        if (auto* item = dynamic_cast<const Norvik::DialogConfirmItemRewardItem*>(tile.get())) out.push_back({DialogRewardKind::Item, item->id, item->cnt});
        else if (auto* res = dynamic_cast<const Norvik::DialogConfirmItemRewardResource*>(tile.get()))
            out.push_back({DialogRewardKind::None, res->id, res->cnt});
        else if (auto* hero = dynamic_cast<const Norvik::DialogConfirmItemRewardHero*>(tile.get()))
            out.push_back({DialogRewardKind::Hero, hero->info.img_idx, 0});
        else if (auto* gremlin = dynamic_cast<const Norvik::DialogConfirmItemRewardGremlin*>(tile.get()))
            out.push_back({DialogRewardKind::Gremlin, static_cast<int>(gremlin->info.uid), 0});
    }
    return out;
}
constexpr auto I = DialogRewardKind::Item;
constexpr auto R = DialogRewardKind::None;
constexpr auto H = DialogRewardKind::Hero;
constexpr auto G = DialogRewardKind::Gremlin;

// Adds four known items to the call fixture. Item 999 is missing on purpose: the tests use it as
// an id that the inventory does not know.
class HttpActionInventory : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        Norvik::Testing::LoadRows<Norvik::ItemTable>(
            R"([{"id":401,"type":4,"name":"Gold chest"},{"id":506,"type":5,"name":"Ticket"},{"id":507,"type":5,"name":"Better ticket"},
                {"id":603,"type":6,"name":"Booster"}])");
        // Loading the table rows must give each item an inventory entry. SetCount and the
        // subscriptions use these entries without a null check, so a missing one has to stop the
        // test here.
        for (int id : {401, 506, 507, 603}) ASSERT_NE(Items().GetInfoOrNull(id), nullptr);
    }
    PlayerInventory& Items() { return PlayerInventory::Instance(); }
    int Count(int id) { return Items().GetNumberById(id); }
    // Writes straight into the stored entry to prepare a starting stock. The id must be one of the
    // loaded items.
    void SetCount(int id, int count) {
        auto info = Items().GetInfoOrNull(id);
        info->item_cnt = count;
    }
    void AddMail(std::int64_t uid) {
        auto info = std::make_shared<PlayerGiftBox::Info>();
        info->uid = uid;
        PlayerGiftBox::Instance().AddInfo(info);
    }
    std::vector<std::int64_t> Mails() { return PlayerGiftBox::Instance().GetIds(); }
};

} // namespace

// A successful claim removes its mails whatever the reply says about the reward, even when the
// payload is null. A refused claim leaves mails, stock and gold alone.
TEST_F(HttpActionInventory, GiftClaimsCreditTheSummedItemsAndAlwaysRemoveTheMails) {
    struct Case {
        const char* name;
        bool list;   // claim mails 3 and 7 together, else mail 3 alone
        int status;
        const char* data;
        // No value means the reply carries no tiles at all, while an empty vector means an empty
        // list is handed over. The two are different outcomes for the screen.
        std::optional<std::vector<Tile>> tiles;
        int stock506;
        int gold;
        std::vector<std::int64_t> mailsLeft;
    };
    // Item 506 comes twice with 1 each and resource 1 comes as 50 and 25, so the tiles must show
    // sums: 2 and 75. Item 999 has no inventory entry but still gets its tile. The hero and the
    // gremlin stand outside the reward, yet end up as tiles behind the items and resources.
    const char* twoMails = R"({"reward":{"status":5001,"reward_list":{"item":[{"item_id":506,"item_cnt":1},{"item_id":999,"item_cnt":4},
                                 {"item_id":506,"item_cnt":1}],"resource":[{"res_id":1,"res_cnt":50},{"res_id":1,"res_cnt":25}]}},
                               "empire":{"gold":900,"credit":12},"hero":[{"uid":77,"img_idx":10021}],"gremlin":[{"uid":88}]})";
    // Gold follows the reward's status. With 5001 the empire's 900 is taken, even if the list is
    // missing; with 5002 or without a reward member it stays at 100.
    const Case cases[] = {
        {"two mails giving one item each", true, 100, twoMails, std::vector<Tile>{{I, 506, 2}, {I, 999, 4}, {R, 1, 75}, {H, 10021, 0}, {G, 88, 0}},
         12, 900, {11}},
        {"sent on to the box", false, 100, R"({"reward":{"status":5002,"reward_list":{"item":[{"item_id":506,"item_cnt":1}]}},"empire":{"gold":900}})",
         std::nullopt, 10, 100, {7, 11}},
        {"no reward member", false, 100, R"({"empire":{"gold":900}})", std::vector<Tile>{}, 10, 100, {7, 11}},
        {"no payload", true, 100, "null", std::nullopt, 10, 100, {11}},
        {"reward list missing", false, 100, R"({"reward":{"status":5001},"empire":{"gold":900}})", std::vector<Tile>{}, 10, 900, {7, 11}},
        {"refused", true, 1401, twoMails, std::nullopt, 10, 100, {3, 7, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share the same stores, so mails, stock and gold are put back before each one.
        PlayerGiftBox::Instance().Clear();
        for (std::int64_t uid : {3, 7, 11}) AddMail(uid);
        SetCount(506, 10);
        empire->gold = 100;
        // Subscribed after SetCount, so that only what the call publishes is counted.
        Heard<PlayerInventory::InfoPtr> heard(*Items().GetRxInfoById(506));
        std::shared_ptr<HttpAction> call;
        if (c.list) call = std::make_shared<HttpAction_GiftBox_GetItemList>(screen, std::vector<std::int64_t>{3, 7});
        else call = std::make_shared<HttpAction_GiftBox_GetItem>(screen, 3);
        const auto out = Run(call, c.status, c.data);
        EXPECT_EQ(out.success, c.status == 100);
        const auto* tiles = std::any_cast<RewardTiles>(&out.extra);
        // Also guards the comparison below: past this line, tiles being present means that the row
        // has an expected list to dereference.
        ASSERT_EQ(tiles != nullptr, c.tiles.has_value());
        if (tiles) {
            EXPECT_EQ(Tiles(*tiles), *c.tiles);
        }
        // Gift items are added to the stock: 10 plus the summed 2 gives 12.
        EXPECT_EQ(Count(506), c.stock506);
        // Two entries for the same item must lead to one notification, which requires summing them
        // before the stock is written.
        EXPECT_EQ(heard.count, c.stock506 == 10 ? 0 : 1) << "the summed item is published once";
        EXPECT_EQ(empire->gold, c.gold);
        EXPECT_EQ(Mails(), c.mailsLeft);
    }
    EXPECT_EQ(Norvik::Player::PlayerHero::Instance().Count(), 0) << "claimed heroes reach the roster by other replies";
}

// The gift list replaces the stored mails, so mail 3 disappears when only 20 and 21 are sent. The
// item list updates known entries and makes none for the unknown item 999.
TEST_F(HttpActionInventory, ListsGoThroughTheSharedAppliers) {
    AddMail(3);
    ASSERT_TRUE(Run(std::make_shared<HttpAction_GiftBox_InfoList>(screen), R"({"gift":[{"uid":20,"cont_type":1},{"uid":21}]})").success);
    EXPECT_EQ(Mails(), (std::vector<std::int64_t>{20, 21}));
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Inven_ItemList>(screen), R"({"item":[{"item_id":507,"item_cnt":4},{"item_id":999,"item_cnt":1}]})").success);
    EXPECT_EQ(Count(507), 4);
    EXPECT_EQ(Items().GetInfoOrNull(999), nullptr);
}

// Covers one reply with every part, then replies with parts missing, then a refusal. The stock of
// item 401 goes from 9 to 7 to 6 and must stay there.
TEST_F(HttpActionInventory, UsingItemsSetsCountsEmpireValuesAndBoosts) {
    empire->mineral = 5;
    empire->buff_list = {{{}, 1000, 3, 10}};
    SetCount(401, 9);
    Heard<PlayerInventory::InfoPtr> heard(*Items().GetRxInfoById(401));
    int empireHeard = 0;
    auto sub = Norvik::Player::PlayerEmpire::Instance()->RxInfo().SubscribeChanges([&](const auto&) { ++empireHeard; });
    // The use call sets item counts from "item" as new totals, so 401 reads 7 afterwards, not 9
    // plus 7. The "reward_list" next to it serves only for display.
    auto out = Run(std::make_shared<HttpAction_Inven_UseItem>(screen, 401, 2), R"({
        "item":[{"item_id":401,"item_cnt":7},{"item_id":999,"item_cnt":1}],
        "reward_list":{"item":[{"item_id":506,"item_cnt":1},{"item_id":506,"item_cnt":1}],"resource":[{"res_id":1,"res_cnt":500}]},
        "empire":{"gold":1500,"a_point":30,"name":"ignored","buff_list":[{"buff_type":3,"buff_ratio":20,"remain_time":5000},
                                                                         {"buff_type":4,"buff_ratio":15,"remain_time":9000}]}})");
    ASSERT_TRUE(out.success);
    EXPECT_EQ(Count(401), 7);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(Count(506), 0) << "reward tiles are shown, not credited, by this call";
    const auto* tiles = std::any_cast<RewardTiles>(&out.extra);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(Tiles(*tiles), (std::vector<Tile>{{I, 506, 2}, {R, 1, 500}}));
    EXPECT_EQ(empire->gold, 1500);
    EXPECT_EQ(empire->a_point, 30);
    EXPECT_EQ(empire->mineral, 5);
    // The empire part of the reply is read selectively: gold and a_point are taken, while a name
    // sent along is not.
    EXPECT_EQ(empire->name, "");
    // There was one boost before and there are two now. The first has the new ratio 20 and time
    // 5000, and the second is the type 4 boost from the reply.
    ASSERT_EQ(empire->buff_list.size(), 2u);
    EXPECT_EQ(empire->buff_list[0].buff_ratio, 20);
    EXPECT_EQ(empire->buff_list[0].remain_time, 5000);
    EXPECT_EQ(empire->buff_list[1].buff_type, 4);
    // Gold, action points and boosts all change, but subscribers get a single notification for the
    // reply.
    EXPECT_EQ(empireHeard, 1);

    // Without a reward list nothing rides on the reply; with empty arrays an empty list does.
    out = Run(std::make_shared<HttpAction_Inven_UseItem>(screen, 401, 1), R"({"item":[{"item_id":401,"item_cnt":6}]})");
    EXPECT_FALSE(out.extra.has_value());
    EXPECT_EQ(Count(401), 6);
    out = Run(std::make_shared<HttpAction_Inven_UseItem>(screen, 401, 1), R"({"reward_list":{"item":[],"resource":[]}})");
    ASSERT_NE(std::any_cast<RewardTiles>(&out.extra), nullptr);
    EXPECT_TRUE(std::any_cast<RewardTiles>(out.extra).empty());
    // The refusal carries a count of 0 for item 401. It must not be applied, and the status comes
    // back in failed.
    out = Run(std::make_shared<HttpAction_Inven_UseItem>(screen, 401, 1), 1301, R"({"item":[{"item_id":401,"item_cnt":0}]})");
    EXPECT_EQ(out.failed, 1301);
    EXPECT_EQ(Count(401), 6);
}

// Every row gets the same reply with all values in it, so only the product id can decide which of
// gold, mineral and a_point is taken. Product 2000 takes none of the three. Credit, which pays for
// the purchase, is updated to 40 in each row.
TEST_F(HttpActionInventory, DiamondPurchasesTakeOnlyTheValueTheProductBought) {
    struct Case {
        const char* name;
        std::int64_t product;
        int gold, mineral, aPoint;
    };
    const Case cases[] = {
        {"gold pack", 1112, 700, 5, 1}, {"mineral pack", 1123, 10, 800, 1}, {"action points", 1001, 10, 5, 60}, {"other", 2000, 10, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        empire->gold = 10;
        empire->mineral = 5;
        empire->a_point = 1;
        empire->credit = 100;
        SetCount(603, 1);
        ASSERT_TRUE(Run(std::make_shared<HttpAction_Buy_ProductByDiamond>(screen, c.product),
                        R"({"empire":{"credit":40,"gold":700,"mineral":800,"a_point":60},"item":[{"item_id":603,"item_cnt":2}]})")
                        .success);
        EXPECT_EQ(empire->credit, 40);
        EXPECT_EQ(empire->gold, c.gold);
        EXPECT_EQ(empire->mineral, c.mineral);
        EXPECT_EQ(empire->a_point, c.aPoint);
        // The bought count is added to the stock, 1 plus 2 giving 3, where using an item would set
        // it to 2.
        EXPECT_EQ(Count(603), 3) << "bought items are added";
    }
    struct Preview {
        const char* data;
        std::optional<int> value;
    };
    // The preview is a single number. With gold 100 and element1 5 in the same reply, the value is
    // 5. A gain of zero or no shop_gain member gives no extra.
    const Preview previews[] = {{R"({"shop_gain":{"gold":100,"mineral":0,"element1":5}})", 5},
                                {R"({"shop_gain":{"gold":0}})", std::nullopt},
                                {R"({})", std::nullopt}};
    for (const auto& p : previews) {
        SCOPED_TRACE(p.data);
        const auto out = Run(std::make_shared<HttpAction_ShopGain_Resource>(screen, 1112), p.data);
        const auto* extra = std::any_cast<HttpAction_ShopGain_Resource::Extra>(&out.extra);
        ASSERT_EQ(extra != nullptr, p.value.has_value());
        if (extra) {
            EXPECT_EQ(extra->value, *p.value);
        }
    }
}

// Unlike a gift claim, the exchange puts the heroes of the reply into the roster. They lead the
// tile list, followed by the items, resources and gremlins of the reward.
TEST_F(HttpActionInventory, MedalExchangeAddsHeroesAndListsThemFirst) {
    empire->medal = 50;
    auto out = Run(std::make_shared<HttpAction_Buy_ItemByMedal>(screen, 2), R"({
        "empire":{"medal":20,"worth":3,"gold":999},"item":[{"item_id":507,"item_cnt":5}],"hero":[{"uid":77,"img_idx":10021,"status":"N"}],
        "reward":{"status":5001,"reward_list":{"item":[{"item_id":506,"item_cnt":1}],"resource":[{"res_id":2,"res_cnt":30}],"gremlin":[{"uid":88}]}}})");
    ASSERT_TRUE(out.success);
    EXPECT_EQ(empire->medal, 20);
    EXPECT_EQ(empire->worth, 3);
    // Only medal and worth are taken from this empire part; the 999 gold is not.
    EXPECT_EQ(empire->gold, 0);
    EXPECT_EQ(Count(507), 5);
    EXPECT_NE(Norvik::Player::PlayerHero::Instance().GetInfoOrNull(77), nullptr);
    const auto* reward = std::any_cast<HttpAction_Buy_ItemByMedal::Reward>(&out.extra);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->statusCount, 5001);
    EXPECT_EQ(Tiles(reward->reward_list), (std::vector<Tile>{{H, 10021, 0}, {I, 506, 1}, {R, 2, 30}, {G, 88, 0}}));

    out = Run(std::make_shared<HttpAction_Buy_ItemByMedal>(screen, 1), R"({"hero":[{"uid":78,"img_idx":10022}]})");
    // Joining the roster does not depend on a reward member. Without one, hero 78 is added, but
    // there is nothing to show.
    EXPECT_NE(Norvik::Player::PlayerHero::Instance().GetInfoOrNull(78), nullptr);
    EXPECT_FALSE(out.extra.has_value());

    out = Run(std::make_shared<HttpAction_Buy_ItemByMedal>(screen, 1), R"({"hero":[{"uid":79,"img_idx":10023}],"reward":{"status":5002}})");
    // Must be fetched again after each Run: the old pointer led into the previous extra, which the
    // assignment to out has replaced.
    reward = std::any_cast<HttpAction_Buy_ItemByMedal::Reward>(&out.extra);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->statusCount, 5002);
    // Status 5002 comes without a reward list, and the hero tile is still handed over.
    EXPECT_EQ(Tiles(reward->reward_list), (std::vector<Tile>{{H, 10023, 0}}));
}

// Two ways to write the same store: the list call replaces the events, while the exchange updates
// the stored event that its reply refers to.
TEST_F(HttpActionInventory, DropEventsAreReplacedByTheListAndMergedByTheExchange) {
    auto& events = Norvik::Player::PlayerDropEvent::Instance();
    ASSERT_TRUE(Run(std::make_shared<HttpAction_DropEvent_InfoList>(screen),
                    R"({"event_drop":[{"uid":5,"category":2,"product_list":[{"buy_type":1,"number":1,"need_value":10}]}]})")
                    .success);
    ASSERT_EQ(events.Count(), 1);
    // Here event_drop is an object where an array is expected. The call still counts as
    // successful, but the stored event must not be lost.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_DropEvent_InfoList>(screen), R"({"event_drop":{"uid":6}})").success);
    ASSERT_EQ(events.Count(), 1) << "a list that does not read leaves the events";

    empire->credit = 100;
    SetCount(506, 1);
    // The event in this reply has no uid, only category 2, the category of the event stored above.
    // Its product goes from number 1 and need_value 10 to 2 and 20.
    auto out = Run(std::make_shared<HttpAction_DropEvent_ExchangeProduct>(screen, 1), R"({
        "empire":{"credit":70,"gold":5},"item":[{"item_id":506,"item_cnt":3}],
        "event_drop":[{"category":2,"product_list":[{"buy_type":1,"number":2,"need_value":20,"reward_list":{"item":[{"item_id":506,"item_cnt":1}]}}]}],
        "hero":[{"uid":90,"img_idx":10030}],
        "reward":{"status":5001,"reward_list":{"hero":[{"uid":90,"img_idx":10030}],"gremlin":[{"uid":91}],"item":[{"item_id":506,"item_cnt":9}]}}})");
    ASSERT_TRUE(out.success);
    EXPECT_EQ(empire->credit, 70);
    EXPECT_EQ(empire->gold, 0);
    // The count from "item" replaces the stock of 1. The 9 inside the reward is not added on top.
    EXPECT_EQ(Count(506), 3);
    EXPECT_EQ(events.GetInfoList()[0]->product_list[0].number, 2);
    EXPECT_EQ(events.GetInfoList()[0]->product_list[0].need_value, 20);
    EXPECT_NE(Norvik::Player::PlayerHero::Instance().GetInfoOrNull(90), nullptr);
    const auto* reward = std::any_cast<RewardDropEventExchangeProduct>(&out.extra);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->statusCount, 5001);
    // The reward also lists item 506, but only its hero and its gremlin become tiles in this call.
    EXPECT_EQ(Tiles(reward->reward_list), (std::vector<Tile>{{H, 10030, 0}, {G, 91, 0}}));

    out = Run(std::make_shared<HttpAction_DropEvent_ExchangeProduct>(screen, 1), R"({"empire":{"credit":60}})");
    // No reward member means no extra, while the credit from the same reply is still written.
    EXPECT_FALSE(out.extra.has_value());
    EXPECT_EQ(empire->credit, 60);
}

} // namespace nettest
