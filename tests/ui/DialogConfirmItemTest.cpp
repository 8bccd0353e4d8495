/*
 * Checks the entries that a confirm dialog lists: the picture id, name and count they answer with,
 * the kind an id stands for, and how a mixed list is split. Entries come from a factory, and item
 * and gremlin names come from tables that the fixture fills with a few JSON rows. The tests on id
 * ranges and picture bounds need no rows and so run without the fixture.
 */
#include "ui/DialogConfirmItem.h"

#include "core/SingletonRegistry.h"
#include "core/TermLookup.h"
#include "data/GremlinTables.h"
#include "data/ItemTables.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

using namespace Norvik;

namespace {

// Wraps JSON text in the result type that ApplyDocument takes. Text that does not parse records a
// test failure and gives a document whose value was never set. EXPECT is used because a failing
// ASSERT returns without a value, which a function with a result does not allow.
JsonDocumentResult Doc(std::string_view text) {
    JsonDocumentResult doc;
    doc.address = "fixture";
    auto parsed = engine::json::Parse(text);
    EXPECT_TRUE(parsed.has_value());
    if (parsed.has_value()) doc.value = std::move(parsed.value());
    return doc;
}

class DialogConfirmItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are singletons that outlive a test, so they are reset here and again in
        // TearDown to keep rows from leaking either way. The reset must come before the loading
        // below, or it would throw the new rows away.
        SingletonRegistry::ResetAllForTests();
        ASSERT_TRUE(ItemTable::Instance().ApplyDocument(Doc(R"({"item_list":{"item_data":[
            {"id":5001,"name":"Gold"},{"id":7101,"name":"Fyrite"},{"id":405,"name":"Scout"},{"id":1011,"name":"Tonic"}]}})")));
        ASSERT_TRUE(GremlinDataTable::Instance().ApplyDocument(Doc(R"({"gremlindatas":{"gremlindata":[
            {"tid":12,"name":"Mossback"}]}})")));
        // The source echoes the key it is asked for, so a test can see which key was looked up
        // without real texts.
        TermLookup::SetSource([](std::string_view key) { return "term:" + std::string(key); });
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};

} // namespace

TEST(DialogConfirmItemKind, IdRangesTellWhatAnIdStandsFor) {
    struct Case { int id; DialogRewardKind kind; };
    // Many cases sit on both sides of a range's edge: 400 is Item, 401 and 409 are Discover, 410
    // is Item again. Ids outside the ranges, zero and negative ones included, fall back to Item.
    const Case cases[] = {
        {-5, DialogRewardKind::Item},     {0, DialogRewardKind::Item},       {400, DialogRewardKind::Item},
        {401, DialogRewardKind::Discover}, {409, DialogRewardKind::Discover}, {410, DialogRewardKind::Item},
        {600, DialogRewardKind::Item},     {601, DialogRewardKind::Booster},  {699, DialogRewardKind::Booster},
        {700, DialogRewardKind::Item},     {1000, DialogRewardKind::Item},    {1001, DialogRewardKind::GremlinParts},
        {1899, DialogRewardKind::GremlinParts}, {1900, DialogRewardKind::Item}, {1901, DialogRewardKind::Pendant},
        {1919, DialogRewardKind::Pendant}, {1920, DialogRewardKind::Item},    {4000, DialogRewardKind::Item},
        {4001, DialogRewardKind::Credit},  {4009, DialogRewardKind::Credit},  {4010, DialogRewardKind::Item},
        {5001, DialogRewardKind::Gold},    {6001, DialogRewardKind::Mineral}, {6010, DialogRewardKind::Item},
        {7501, DialogRewardKind::Fyrite},  {8001, DialogRewardKind::Crimsonite}, {8501, DialogRewardKind::Razulite},
        {9001, DialogRewardKind::Rainbow}, {9009, DialogRewardKind::Rainbow}, {9010, DialogRewardKind::Item},
        {10001, DialogRewardKind::Item},
    };
    // The entry's own id and count play no part, since GetKind answers for the id it is given. It
    // must agree with the static KindOfId.
    auto entry = DialogConfirmItemFactory::CreateShop(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(entry->GetKind(c.id), c.kind);
        EXPECT_EQ(DialogConfirmItem::KindOfId(c.id), c.kind);
    }
}

TEST(DialogConfirmItemKind, GremlinPartsAndHeroPictureBounds) {
    auto reclaim = DialogConfirmItemFactory::CreateReclaim(1, 1);
    auto item = DialogConfirmItemFactory::CreateRewardItem(1, 1);
    for (const DialogConfirmItem* e : {reclaim.get(), item.get()}) {
        EXPECT_FALSE(e->FIndGremlin(1000));
        EXPECT_TRUE(e->FIndGremlin(1001));
        EXPECT_TRUE(e->FIndGremlin(1899));
        EXPECT_FALSE(e->FIndGremlin(1900));
        // The picture test has its own bound: 10001 counts as a hero here, although KindOfId calls
        // the same id an Item.
        EXPECT_FALSE(e->FindHero(10000));
        EXPECT_TRUE(e->FindHero(10001));
    }
}

TEST_F(DialogConfirmItemTest, EntriesAnswerPictureNameAndCount) {
    using V = DialogConfirmItem::Values;
    Player::PlayerHeroInfo hero;
    hero.img_idx = 10231;
    hero.name = "Ilsa";
    Player::PlayerGremlinInfo gremlin;
    gremlin.species_id = 12;
    Player::PlayerGremlinInfo unknownGremlin;
    // The gremlin table holds a row for 12 but none for 99, so this entry keeps its id and has an
    // empty name.
    unknownGremlin.species_id = 99;

    struct Case { const char* name; DialogConfirmItemPtr entry; V expected; DialogRewardKind kind; };
    // A missing item row has two outcomes: the reward item 777 gives {0, "", 0}, while the shop
    // entry keeps id 77 and count 4 and lacks just the name. Resource numbers 1 and 4 become item
    // ids 5001 and 7101, but 405 is used as the item id it is. Heroes and gremlins answer with a
    // count of 0.
    const Case cases[] = {
        {"reclaim", DialogConfirmItemFactory::CreateReclaim(1011, 3), {1011, "Tonic", 3}, DialogRewardKind::None},
        {"item", DialogConfirmItemFactory::CreateRewardItem(405, 2), {405, "Scout", 2}, DialogRewardKind::None},
        {"missing item row", DialogConfirmItemFactory::CreateRewardItem(777, 2), {0, "", 0}, DialogRewardKind::None},
        {"gold resource", DialogConfirmItemFactory::CreateRewardResource(1, 500), {5001, "Gold", 500}, DialogRewardKind::None},
        {"element resource", DialogConfirmItemFactory::CreateRewardResource(4, 9), {7101, "Fyrite", 9}, DialogRewardKind::None},
        {"resource as item id", DialogConfirmItemFactory::CreateRewardResource(405, 1), {405, "Scout", 1}, DialogRewardKind::None},
        {"shop", DialogConfirmItemFactory::CreateShop(77, 4), {77, "", 4}, DialogRewardKind::None},
        {"hero", DialogConfirmItemFactory::CreateRewardHero(hero), {10231, "Ilsa", 0}, DialogRewardKind::Hero},
        {"gremlin", DialogConfirmItemFactory::CreateRewardGremlin(gremlin), {12, "Mossback", 0}, DialogRewardKind::Gremlin},
        {"gremlin without row", DialogConfirmItemFactory::CreateRewardGremlin(unknownGremlin), {99, "", 0},
         DialogRewardKind::Gremlin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.entry->GetValues(), c.expected);
        // The kind field is not the result of KindOfId: the gold entry has id 5001 but carries
        // None. In these cases it marks heroes and gremlins alone.
        EXPECT_EQ(c.entry->kind, c.kind);
    }
}

TEST_F(DialogConfirmItemTest, DiscoverItemsDescribeThemselves) {
    auto item = DialogConfirmItemFactory::CreateRewardItem(1, 1);
    auto shop = DialogConfirmItemFactory::CreateShop(1, 1);
    // The id passed in decides, not the entry's own id of 1. Of the ids tried, 405 to 407 have a
    // text, while 404 and 408 give an empty one although they too lie in the Discover range of 401
    // to 409.
    EXPECT_EQ(item->GetDesc(405), "term:info_discover_instant_405");
    EXPECT_EQ(shop->GetDesc(406), "term:info_discover_instant_406");
    EXPECT_EQ(item->GetDesc(407), "term:info_discover_instant_407");
    EXPECT_EQ(item->GetDesc(404), "");
    EXPECT_EQ(item->GetDesc(408), "");
}

TEST_F(DialogConfirmItemTest, ListsSplitHeroesAndGremlinsInInputOrder) {
    auto item1 = DialogConfirmItemFactory::CreateRewardItem(405, 1);
    // Default records are enough here, as the split needs no name or picture.
    auto hero = DialogConfirmItemFactory::CreateRewardHero({});
    auto item2 = DialogConfirmItemFactory::CreateRewardResource(1, 2);
    auto gremlin = DialogConfirmItemFactory::CreateRewardGremlin({});
    // Heroes and gremlins stand between ordinary items, so the checks below would notice a split
    // that changed the order within a group.
    const DialogConfirmItemList items{item1, hero, item2, gremlin};

    auto [heroes, gremlins, others] = DialogConfirmItem::GetHeroAndGremlinAndOthers(items);
    EXPECT_EQ(heroes, DialogConfirmItemList{hero});
    EXPECT_EQ(gremlins, DialogConfirmItemList{gremlin});
    EXPECT_EQ(others, (DialogConfirmItemList{item1, item2}));
    EXPECT_EQ(DialogConfirmItem::GetExceptHeroOrGremlins(items), (DialogConfirmItemList{item1, item2}));
    EXPECT_EQ(DialogConfirmItem::GetOnlyHeroOrGremlins(items), (DialogConfirmItemList{hero, gremlin}));
}
