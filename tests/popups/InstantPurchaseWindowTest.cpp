/*
 * Runs the purchase window in a headless world against small in-memory shop and item documents and
 * checks which rows each tab lists, in what order, and what the cells show. The fixture has to
 * register the document source and load both tables before a test opens the window, because the
 * rows come from those tables. Open chooses the kind and shows the window, after which the tests
 * read the listed cells back. The last test needs no window and checks two static text helpers on
 * their own.
 */
#include "popups/InstantPurchaseWindow.h"

#include "data/ItemTables.h"
#include "data/ResourceText.h"
#include "data/TableDocumentSource.h"
#include "player/PlayerInventory.h"

#include "PopupFixture.h"

#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace Norvik;
using namespace Norvik::Popups;
using Kind = InstantPurchaseResourceKind;

namespace {

// The boosters stand out of order here, 2050 before 2020, so a list that merely copied document
// order would fail the booster test. The two gold rows differ in price_type because the currency
// icon depends on it.
constexpr const char* kShop = R"({"shop":{"shopdata":[
  {"id":1001,"category":1,"name":"AP pack","price":100,"price_type":1,"amount2":10},
  {"id":1101,"category":2,"name":"Gold pack","price":1500,"price_type":1,"amount2":1000,"msg_desc":"bonus"},
  {"id":1102,"category":2,"name":"Gold chest","price":3000,"price_type":2,"amount2":5000},
  {"id":2050,"category":13,"name":"Boost 50","price":50,"price_type":1,"amount2":50},
  {"id":2020,"category":12,"name":"Boost 20","price":20,"price_type":1,"amount2":20},
  {"id":2101,"category":18,"name":"Boost long","price":900,"price_type":1,"amount2":7}
]}})";
constexpr const char* kItem = R"({"item_list":{"item_data":[{"id":122,"name":"AP potion","msg_item_use":"Use it?"}]}})";

struct InstantPurchaseTest : popuptest::PopupFixture {
    InstantPurchaseWindow* window = nullptr;
    // This one object serves as both document source and resource source. The base constructor has
    // already reset the singletons by the time it is registered, so the registration survives.
    std::shared_ptr<MemoryTableDocumentSource> memory = std::make_shared<MemoryTableDocumentSource>();

    InstantPurchaseTest()
        : PopupFixture({{"popup_msg_buy_gold", "Buy gold"}, {"popup_msg_buy_booster", "Buy boosters"},
                        {"info_resource_base", "Base"}}) {
        ResourceText::Instance().SetLanguage(ResourceText::kLanguageEnglish);
        ResourceText::Instance().SetDocumentSource(memory);
        ResourceText::Instance().SetResourceSource(memory);
        // The path carries the language folder, so it has to match the language chosen above.
        memory->Set("Table/en/shop.json", kShop);
        memory->Set("Table/en/item.json", kItem);
        Load(ShopTable::Instance());
        Load(ItemTable::Instance());
        window = &InstantPurchaseWindow::Create(*canvasObject);
    }
    // Runs the loader as a routine in the world and steps frames until it reports the end. A
    // failed check leaves only this helper, and the constructor carries on.
    void Load(ISingletonTableLoader& table) {
        bool finished = false;
        // The lambda takes references as parameters instead of capturing them. Parameters are kept
        // in the coroutine frame, while captures would die with the temporary lambda at the end of
        // this statement.
        world.StartRoutine([](ISingletonTableLoader& t, bool& done) -> engine::Routine {
            engine::Routine load = t.DoLoad(0, 100, [](float) {});
            co_await std::move(load);
            done = true;
        }(table, finished));
        // At 20 ms a frame this waits 0.4 seconds at most, so a loader that never finishes fails
        // the test instead of hanging it.
        for (int i = 0; i < 20 && !finished; ++i) world.Step();
        ASSERT_TRUE(finished);
    }
    void Open(Kind kind) {
        window->SetResKind(kind);
        window->Show({}, true);
        world.Step(3);
    }
    std::vector<std::int64_t> Numbers() const {
        std::vector<std::int64_t> out;
        for (auto* cell : window->ShownCells()) out.push_back(cell->Number);
        return out;
    }
};

TEST_F(InstantPurchaseTest, GoldListsOnlyItsCategoryWithoutPagesAtTheScrollStart) {
    Open(Kind::Gold);
    EXPECT_EQ(Numbers(), (std::vector<std::int64_t>{1101, 1102}));
    EXPECT_EQ(window->Title()->text(), "Buy gold");
    EXPECT_FALSE(window->PageRoot()->activeSelf());
    EXPECT_FALSE(window->OrePanel()->activeSelf());
    EXPECT_FALSE(window->Scroll()->horizontal);
    EXPECT_FLOAT_EQ(window->Scroll()->horizontalNormalizedPosition(), 0);
    auto cells = window->ShownCells();
    // The price is grouped by thousands, 1500 becoming "1,500".
    EXPECT_EQ(cells[0]->m_price->text(), "1,500");
    // Row 1101 has price_type 1 and shows the icon; row 1102 has price_type 2 and hides it.
    EXPECT_TRUE(cells[0]->m_currencyIcon->gameObject().activeSelf());
    EXPECT_FALSE(cells[1]->m_currencyIcon->gameObject().activeSelf());
    EXPECT_NEAR(cells[0]->m_background->color().a, 120.0f / 255.0f, 1e-5);
    EXPECT_EQ(cells[0]->m_badge, -1);
    EXPECT_TRUE(window->Tab(Kind::Gold)->isOn());
}

TEST_F(InstantPurchaseTest, BoosterTabListsItsCategoriesInOrderWithPageDots) {
    Open(Kind::Gold);
    ASSERT_TRUE(Tap(window->Tab(Kind::Booster)->gameObject()));
    EXPECT_EQ(window->ResKind(), Kind::Booster);
    // The list follows category and number, not the document, where 2050 precedes 2020.
    EXPECT_EQ(Numbers(), (std::vector<std::int64_t>{2020, 2050, 2101}));
    EXPECT_EQ(window->Title()->text(), "Buy boosters");
    EXPECT_TRUE(window->PageRoot()->activeSelf());
    EXPECT_TRUE(window->Scroll()->horizontal);
    EXPECT_FALSE(window->Tab(Kind::Gold)->isOn());
    struct Case {
        float v;
        int page;
    };
    // The samples spread four pages over positions 0 to 1. Positions beyond either end stay on the
    // nearest page: 2.0 gives page 4 and -0.4 gives page 1.
    for (auto c : {Case{0.1f, 1}, Case{0.3f, 2}, Case{0.6f, 3}, Case{0.9f, 4}, Case{2.0f, 4}, Case{-0.4f, 1}}) {
        SCOPED_TRACE(c.v);
        window->Onclick_Changed(c.v);
        EXPECT_EQ(window->Page(), c.page);
    }
    auto cells = window->ShownCells();
    // 2050 with amount 50: the pink background, badge 1 and the icon of 2051.
    EXPECT_EQ(cells[1]->m_badge, 1);
    EXPECT_EQ(cells[1]->m_iconName, "2051");
    EXPECT_NEAR(cells[1]->m_background->color().r, 1.0f, 1e-5);
    // Row 2020 with amount 20 gets badge 2. Row 2101 with amount 7 gets none, which reads as -1,
    // and keeps the icon of its own number.
    EXPECT_EQ(cells[0]->m_badge, 2);
    EXPECT_EQ(cells[2]->m_badge, -1);
    EXPECT_EQ(cells[2]->m_iconName, "2101");
}

TEST_F(InstantPurchaseTest, ActionPointsAddThePotionWithItsOwnedCount) {
    // The count is set before the list is built, since the potion cell prints it.
    ASSERT_TRUE(Player::PlayerInventory::Instance().SetItemCount(122, 3));
    Open(Kind::Mineral);
    // No shop row belongs to this kind, so the list is empty rather than left over.
    EXPECT_TRUE(Numbers().empty());
    // Changing the kind on an open window rebuilds the list at once, with no frame in between.
    window->SetResKind(Kind::Ap);
    EXPECT_EQ(Numbers(), (std::vector<std::int64_t>{1001, 122}));
    auto* cell = window->ShownCells()[1];
    EXPECT_EQ(cell->m_title->text(), "AP potion");
    // For the potion the price label carries the owned count, 3, not a price.
    EXPECT_EQ(cell->m_price->text(), "3");
    EXPECT_EQ(cell->m_badge, 4);
    window->Close({}, true);
    world.Advance(1.0);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_FALSE(window->Tab(Kind::Ap)->isOn());
}

TEST(InstantPurchaseTexts, SubtitleBreaksDownTheBonusAndAnalyticsNamesAreFlattened) {
    Norvik::InfoTermTable::SetTerms({{"info_resource_base", "Base"}});
    ShopItemInfo row;
    row.name = "Gold pack";
    row.amount2 = 1000;
    row.msg_desc = "bonus";
    // The second argument is the total, so the bonus is what exceeds amount2: 1200 - 1000 = 200. A
    // total of 0 leaves just the name.
    EXPECT_EQ(InstantPurchaseWindow::PurchaseSubtitle(row, 1200), "Gold pack\n(Base: 1,000 + bonus 200)");
    EXPECT_EQ(InstantPurchaseWindow::PurchaseSubtitle(row, 0), "Gold pack");
    // The space and the bracket before "Big" each leave an underscore, hence the double one, and
    // ")+" comes out as "_plus_".
    EXPECT_EQ(InstantPurchaseWindow::AnalyticsName("Gold Pack (Big)+1"), "gold_pack__big_plus_1");
    // There is no fixture here to clean up, so the terms set above are dropped by hand before the
    // next test.
    Norvik::SingletonRegistry::ResetAllForTests();
    Norvik::TermLookup::SetSource(nullptr);
}

} // namespace
