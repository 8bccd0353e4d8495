// The quick purchase against the loopback game server: a tap sends the gain query, the confirmation
// shows what the server answered, and OK buys the product.
#include "popups/InstantPurchaseWindow.h"

#include "../network/NetworkFixture.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "ui/UiBasePrefabs.h"
#include "data/InfoTermTable.h"
#include "data/ItemTables.h"
#include "data/ResourceText.h"
#include "data/TableDocumentSource.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerInventory.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace Norvik;
using namespace Norvik::Popups;
using testsupport::TestReply;

namespace {

// Fixture with everything a purchase passes through: the shop table, the signed-in empire, the
// purchase window and the confirmation dialog. Tests script the server's replies by operation
// name, click a cell and then watch the dialog, the request count and the stores.
struct InstantPurchaseFlow : nettest::NetworkTest {
    InstantPurchaseWindow* window = nullptr;
    DialogConfirm* dialog = nullptr;
    std::shared_ptr<MemoryTableDocumentSource> memory = std::make_shared<MemoryTableDocumentSource>();

    void SetUp() override {
        // The base sets up the server, world and scene used below, so it must run first.
        NetworkTest::SetUp();
        InfoTermTable::SetTerms({{"info_resource_base", "Base"}, {"popup_purchase", "Purchase"}});
        ResourceText::Instance().SetLanguage(ResourceText::kLanguageEnglish);
        // The language and the in-memory source are set before the table loads, because the
        // document is looked up under the language's folder, here "en".
        ResourceText::Instance().SetDocumentSource(memory);
        ResourceText::Instance().SetResourceSource(memory);
        memory->Set("Table/en/shop.json", R"({"shop":{"shopdata":[
            {"id":1101,"category":2,"name":"Gold pack","price":1500,"price_type":1,"amount2":1000,"msg_desc":"bonus"},
            {"id":1102,"category":2,"name":"Gold chest","price":3000,"price_type":1,"amount2":5000}]}})");
        bool loaded = false;
        // The flag is passed as a parameter, not captured: the lambda object dies at the end of
        // this statement, and captures read after a suspension would dangle. The reference stays
        // valid because `loaded` outlives the frames stepped below.
        world.StartRoutine([](bool& done) -> engine::Routine {
            engine::Routine load = ShopTable::Instance().DoLoad(0, 100, [](float) {});
            co_await std::move(load);
            done = true;
        }(loaded));
        for (int i = 0; i < 20 && !loaded; ++i) world.Step();
        ASSERT_TRUE(loaded);
        RegisterUiBasePrefabs();
        // Clicks are free, as once a scene has shown itself.
        auto& controller = scene->CreateObject("GameController").AddComponent<GameController>();
        world.Step();
        controller.EnableBackButton();
        controller.EnableButtonClicksByForce();
        auto& canvas = scene->CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        dialog = &DialogConfirm::Create(canvas);
        window = &InstantPurchaseWindow::Create(canvas);
        auto& common = scene->CreateObject("GameCommon").AddComponent<GameCommon>();
        // The window is not handed the dialog; it reaches it as the popup registered here, so
        // without this line a click would have no confirmation to open.
        common.SetPopup(GameCommon::PopupKind::DialogConfirm, *dialog);
        auto empire = std::make_shared<Player::PlayerEmpireInfo>();
        // 5000 covers either product, at 1500 or 3000.
        empire->credit = 5000;
        Player::PlayerEmpire::Instance()->UpdateInfo(empire, true);
        window->SetResKind(InstantPurchaseResourceKind::Gold);
        window->Show({}, false);
        world.Step(2);
    }
    // Frames that move the clock (the dialog animates) until `pred` holds, with real time for replies.
    bool Run(const std::function<bool()>& pred) {
        // Gives up after 2000 rounds, so a lost reply fails the test instead of hanging it. The
        // last check after the loop counts what the final frame changed.
        for (int i = 0; i < 2000; ++i) {
            if (pred()) return true;
            world.Step();
            engine::net::Http().Wait(std::chrono::milliseconds(1));
        }
        return pred();
    }
    std::string SubTitle() {
        auto* go = engine::testing::FindByName(dialog->gameObject(), "SubTitle");
        // The placeholder text turns a missing label into a readable mismatch instead of a null
        // dereference.
        return go ? go->GetComponent<engine::Text>()->text() : std::string("<none>");
    }
};

TEST_F(InstantPurchaseFlow, TheGainQueryBreaksDownTheBonusAndOkBuysTheProduct) {
    // The answer is the total gain. The dialog splits it by the product's own amount2: 1200 in
    // total less the base of 1000 leaves the bonus of 200.
    server.OnGraphQL("ShopGain_Resource", TestReply::Ok(nettest::GameReply("ShopGain_Resource", 100, R"({"shop_gain":{"gold":1200}})")));
    // The reply's credit of 3500 is the starting 5000 less the price of 1500.
    server.OnGraphQL("Shop_BuyProductByDiamond",
                     TestReply::Ok(nettest::GameReply("Shop_BuyProductByDiamond", 100, R"({"empire":{"credit":3500,"gold":1200}})")));
    auto cells = window->ShownCells();
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_TRUE(engine::testing::Click(*cells[0]->m_button));
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    EXPECT_EQ(SubTitle(), "Gold pack\n(Base: 1,000 + bonus 200)");
    world.Step(2);  // the dialog's buttons are wired once it has started
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    // The waits follow the order of events: the purchase is the second request after the gain
    // query, its reply then updates the empire, and the dialog closes. Run is used because the
    // closing animation needs the clock to move.
    ASSERT_TRUE(Run([&] { return server.RequestCount() >= 2; }));
    ASSERT_TRUE(Run([&] { return Player::PlayerEmpire::Instance()->GetInfo()->credit == 3500; }));
    EXPECT_TRUE(Run([&] { return !dialog->IsShow(); }));
}

TEST_F(InstantPurchaseFlow, AGainQueryRefusedWith400StillConfirmsWithThePlainName) {
    // The refusal is a code inside the game's reply, while the HTTP answer itself is Ok. Code 400
    // means there is no gain to break down, so the purchase goes on with just the name.
    server.OnGraphQL("ShopGain_Resource", TestReply::Ok(nettest::GameReply("ShopGain_Resource", 400)));
    ASSERT_TRUE(engine::testing::Click(*window->ShownCells()[1]->m_button));
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    EXPECT_EQ(SubTitle(), "Gold chest");
}

TEST_F(InstantPurchaseFlow, AnyOtherFailureOfTheGainQueryOpensNoConfirmation) {
    server.OnGraphQL("ShopGain_Resource", TestReply::Ok(nettest::GameReply("ShopGain_Resource", 500)));
    ASSERT_TRUE(engine::testing::Click(*window->ShownCells()[0]->m_button));
    // Waiting for the request first matters: without it the dialog would be absent simply because
    // nothing had been asked yet. The 30 rounds then give the 500 reply time to arrive and be
    // handled, with frames that leave the clock still.
    ASSERT_TRUE(PumpUntilRequests(1));
    for (int i = 0; i < 30; ++i) {
        world.StepBy(0);
        engine::net::Http().Wait(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(dialog->IsShow());
}

TEST_F(InstantPurchaseFlow, AnActionPointPotionIsUsedFromTheStockAndTheCountFollowsTheReply) {
    auto potion = std::make_shared<Player::PlayerInventoryInfo>();
    // The item id is 122, the number the scripted reply and the stock check below use.
    potion->item_id = InstantPurchaseWindow::kApItemId;
    potion->item_cnt = 2;
    Player::PlayerInventory::Instance().AddInfo(potion);
    window->SetResKind(InstantPurchaseResourceKind::Ap);
    world.Step(2);
    InstantPurchaseOne* cell = nullptr;
    // The cell is found by its number, so the test does not depend on what else the tab lists or
    // in which order.
    for (auto* one : window->ShownCells())
        if (one->Number == InstantPurchaseWindow::kApItemId) cell = one;
    ASSERT_NE(cell, nullptr) << "the potion is listed on the action-point tab";

    // The gain query has nothing to say about a potion (400), so the use confirmation follows.
    server.OnGraphQL("ShopGain_Resource", TestReply::Ok(nettest::GameReply("ShopGain_Resource", 400)));
    // One reply carries both the new stock and the new action points, as using a potion changes
    // the inventory and the empire together.
    server.OnGraphQL("Inventory_UseItem",
                     TestReply::Ok(nettest::GameReply("Inventory_UseItem", 100,
                                                      R"({"item":[{"item_id":122,"item_cnt":1}],"empire":{"a_point":45}})")));
    ASSERT_TRUE(engine::testing::Click(*cell->m_button));
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    world.Step(2);
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    // Once the count has dropped from 2 to 1 the reply has been applied, so the points can be read
    // without another wait.
    ASSERT_TRUE(Run([&] { return Player::PlayerInventory::Instance().GetInfoOrNullById(122)->item_cnt == 1; }));
    EXPECT_EQ(Player::PlayerEmpire::Instance()->GetInfo()->a_point, 45);
    EXPECT_TRUE(Run([&] { return !dialog->IsShow(); }));
}

TEST_F(InstantPurchaseFlow, APotionNoLongerHeldAsksNothing) {
    auto potion = std::make_shared<Player::PlayerInventoryInfo>();
    // The count is left at its default: the record exists but stands for a potion of which none is
    // held.
    potion->item_id = InstantPurchaseWindow::kApItemId;
    Player::PlayerInventory::Instance().AddInfo(potion);
    window->SetResKind(InstantPurchaseResourceKind::Ap);
    world.Step(2);
    server.OnGraphQL("ShopGain_Resource", TestReply::Ok(nettest::GameReply("ShopGain_Resource", 400)));
    auto cells = window->ShownCells();
    // This also guards back() below, which is undefined on an empty vector. The potion keeps its
    // cell even with none in stock.
    ASSERT_FALSE(cells.empty());
    ASSERT_TRUE(engine::testing::Click(*cells.back()->m_button));
    // The gain query still goes out. The stock is what stops the flow after its 400 reply, so the
    // rounds below wait for that reply before the dialog is checked.
    ASSERT_TRUE(PumpUntilRequests(1));
    for (int i = 0; i < 30; ++i) {
        world.StepBy(0);
        engine::net::Http().Wait(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_EQ(server.RequestCount(), 1u) << "no use request for a potion that is gone";
}

} // namespace
