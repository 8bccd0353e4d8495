// The medal exchange over the stand-in server, opened the way the race war's panels open it (Init, then
// Show) in a canvas of the active scene: the offers, the purchase through the shared confirm dialog, and
// the reveal of each hero and item won, tapped through as a player does.
#include "WarModeFixture.h"

#include "war/MedalExchangeOpenWindow.h"
#include "war/MedalExchangeWindow.h"

#include "hero/HeroDetailInfoWindow.h"

#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <chrono>

namespace wartest {

using namespace Norvik::War;
using namespace std::chrono_literals;

// Plays the medal exchange by taps and frames, then compares its labels, the player's stores and
// the server's call log with what a purchase should leave behind. Open builds the window in the
// war lobby, Buy takes one offer through the confirm dialog, and OpenBox takes one reveal from the
// waiting box to its Confirm button, so a test calls them in that order. Replies arrive over later
// frames, which is why the waits for them go through Pump. The sample player starts with 1000
// medals and a charged offer costs 200, the source of the 800, 600 and 400 in the tests.
class WarMedalExchangeTest : public WarModeTest {
protected:
    MedalExchangeWindow& Open() {
        Enter(Norvik::SceneKind::WarSelect);
        // Taps do not land while the click lock is held, so a test that went on earlier would lose
        // its first one. ASSERT needs a void function and this one returns the window, so a
        // timeout here is only recorded and the test goes on.
        EXPECT_TRUE(Pump([&] { return !engine::ButtonClickLock::IsLocked(); }, 10s)) << "the war lobby never took taps";
        auto [scene, kind] = Norvik::SceneLoader::GetActive();
        auto& canvas = scene->CreateUIObject("RaceCanvas");
        // A scene canvas: above the war lobby's, below the persistent popups and the HUD.
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(-5);
        auto& window = MedalExchangeWindow::Build(*scene, canvas);
        window.Init();
        window.Show({}, false);
        World().Step(2);
        return window;
    }
    static Norvik::DialogConfirm* Dialog() { return Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>(); }
    bool TapOn(const engine::GameObject& go) { return engine::testing::Tap(World(), go); }
    // A null button counts as a tap that did not land, so ASSERT_TRUE around it fails instead of
    // dereferencing null.
    bool TapOn(Norvik::UIButtonOne* b) { return b && TapOn(b->gameObject()); }
    // Taps offer `n`'s card and answers the note with OK.
    void Buy(MedalExchangeWindow& window, int n) {
        // Offers count from 1 and m_ones from 0, so offer 3 is m_ones[2]. An ASSERT in here
        // returns from Buy alone; callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
        // well.
        ASSERT_TRUE(TapOn(window.m_ones[n - 1]->m_view->m_button->gameObject()));
        // The tap on the card already picks the product, before the note is answered. A cancelled
        // purchase therefore leaves its number behind, as CancelSendsNothing checks.
        ASSERT_EQ(window.GetProductId(), n);
        auto* dialog = Dialog();
        ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
        // The dialog is shared with other questions of the game, so its text is what shows that
        // the exchange is asking.
        EXPECT_EQ(dialog->GetNoteLabel()->text(), Term("popup_msg_medal"));
        ASSERT_TRUE(TapOn(dialog->GetBtnOk()));
    }
    // Frames until the reveal waits for the box, then taps it; frames until Confirm shows.
    void OpenBox(MedalExchangeOpenWindow& open) {
        // The conditional keeps a null button from being dereferenced: it counts as not shown and
        // the wait goes on.
        ASSERT_TRUE(Pump([&] { return Shown(open.m_btnBox ? &open.m_btnBox->gameObject() : nullptr); })) << "the box never waited";
        EXPECT_FALSE(Shown(open.m_itemRoot)) << "nothing of the reward before the box is tapped";
        EXPECT_FALSE(Shown(open.m_btnConfirm ? &open.m_btnConfirm->gameObject() : nullptr));
        ASSERT_TRUE(TapOn(open.m_btnBox->gameObject()));
        // Callers read the reward right after this returns, so Confirm showing is taken as the
        // sign that the reward is up.
        ASSERT_TRUE(Pump([&] { return Shown(&open.m_btnConfirm->gameObject()); })) << "Confirm never showed";
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Declaring Shown in this class hides the fixture's function of the same name, so the Ref
    // version has to stand here next to the pointer one.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static std::int64_t Medal() { return Norvik::Player::PlayerEmpire::Instance()->GetInfo()->medal; }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }
    // Purchases the server has answered, whatever their status.
    int Purchases() const {
        const auto methods = GraphQLMethods();
        // An entry of the log is the operation followed by its status, as in "mutation
        // BuyShopItemByMedal 100". The space that ends the prefix keeps a longer operation name
        // from being counted.
        return static_cast<int>(std::count_if(methods.begin(), methods.end(), [](const std::string& m) {
            return m.starts_with("mutation BuyShopItemByMedal ");
        }));
    }
};

TEST_F(WarMedalExchangeTest, TheOffersShowTheirTermsPricesAndPictures) {
    auto& window = Open();
    EXPECT_EQ(Text(window.m_view->m_mainTitle), Term("title_medal_exchange"));
    EXPECT_EQ(Text(window.m_view->m_subTitle), Term("info_medal_exchange"));
    EXPECT_EQ(Text(window.m_view->m_oneMedalTitle), Term("info_medal"));
    EXPECT_EQ(Text(window.m_view->m_oneMedalNumaber), "1000");
    struct Case {
        const char* title;
        const char* desc;
        int item;
        engine::Vector2 anchor;
    };
    // Rows stand in the order of the cards, so cases[i] describes m_ones[i]. The anchor differs by
    // picture: 45, 35 and 40 up, with no shift across.
    const Case cases[] = {{"button_item_exchange", "msg_item_exchange", 480, {0, 45}},
                          {"button_resource_exchange", "msg_resource_exchange", 433, {0, 35}},
                          {"button_diamond_exchange", "msg_diamond_exchange", 4001, {0, 40}}};
    // Fatal, because the loop below reads three cards and would run past the end of a shorter
    // list.
    ASSERT_EQ(window.m_ones.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].title);
        auto& one = *window.m_ones[i].Get();
        EXPECT_EQ(one.product_itemid, cases[i].item);
        EXPECT_EQ(Text(one.m_view->m_title), Term(cases[i].title));
        EXPECT_EQ(Text(one.m_view->m_desc), Term(cases[i].desc));
        EXPECT_EQ(Text(one.m_view->m_price), "200");
        auto* product = one.m_view->m_product.Get();
        ASSERT_TRUE(product && product->sprite()) << "the pictured item has an inventory sprite";
        EXPECT_TRUE(product->gameObject().activeSelf());
        EXPECT_EQ(product->gameObject().rectTransform()->anchoredPosition(), cases[i].anchor);
    }
}

TEST_F(WarMedalExchangeTest, AHeroAndTwoItemsAreRevealedInTurnAndTheCountFollows) {
    auto& window = Open();
    auto& open = *window.GetOpenWindow();
    // The hero count and both item counts are taken before the purchase and compared as
    // differences, so the sample world's own stock does not matter.
    const auto heroesBefore = Norvik::Player::PlayerHero::Instance().GetInfoList().size();
    const int cratesBefore = Norvik::Player::PlayerInventory::Instance().GetNumberById(480);
    const int boostersBefore = Norvik::Player::PlayerInventory::Instance().GetNumberById(101);
    ASSERT_NO_FATAL_FAILURE(Buy(window, 1));
    ASSERT_TRUE(Pump([&] { return open.IsShow(); })) << "no reveal";
    // Arg finds the value by the exact key the call sends, so the key's odd spelling has to stay
    // as it is.
    EXPECT_EQ(Arg("BuyShopItemByMedal", "eExcahangeType"), "1");
    // The price is gone once the reveal opens, before any box is tapped: 1000 - 200 = 800, in the
    // label and in the store alike.
    EXPECT_EQ(Text(window.m_view->m_oneMedalNumaber), "800");
    EXPECT_EQ(Medal(), 800);
    EXPECT_FALSE(Norvik::GameController::Instance()->UseBackButton()) << "the back key waits for Confirm";
    // The status bar is away for the whole reveal; the end of this test checks that it comes back
    // together with the back key.
    EXPECT_FALSE(Norvik::GameCommon::Instance()->GetGameStatus()->IsShow());

    // First the hero: he rises into place, lit, with his details.
    ASSERT_NO_FATAL_FAILURE(OpenBox(open));
    ASSERT_TRUE(open.IsHero());
    EXPECT_TRUE(Shown(open.HeroRoot()));
    EXPECT_FALSE(Shown(open.m_itemRoot));
    auto& view = *open.m_heroDetailInfoWindowView.Get();
    EXPECT_TRUE(view.IsBasicInfoVisible());
    EXPECT_EQ(view.m_nameTitle->text(), "Gudrun");
    EXPECT_EQ(view.m_attack.title->text(), Term("info_hero_attack"));
    // Two seconds let the rise run out, so the place can be compared exactly with the goal marker.
    World().Advance(2.0);
    EXPECT_EQ(open.HeroRoot()->transform().localPosition(), window.GetOpenWindow()->m_heroGoalPosition->transform().localPosition());
    EXPECT_NEAR(open.HeroRoot()->transform().localScale().x, 1.0f, 1e-4);
    ASSERT_EQ(Norvik::Player::PlayerHero::Instance().GetInfoList().size(), heroesBefore + 1);
    // The server numbers the new hero past every hero it holds; he joins with his new-arrival badge.
    std::int64_t newUid = 0;
    for (const auto& h : Norvik::Player::PlayerHero::Instance().GetInfoList()) newUid = std::max(newUid, h->uid);
    EXPECT_EQ(Norvik::Player::PlayerHero::Instance().GetInfoOrNullById(newUid)->img_idx, 1061);
    EXPECT_TRUE(Norvik::Player::PlayerAlertHeroOwn::Instance().IsOn(newUid)) << "marked as newly gained";

    // Confirm tapped twice moves on by one reveal only: the item crate, then the boosters.
    ASSERT_TRUE(TapOn(open.m_btnConfirm.Get()));
    // A Confirm that still took taps here would skip the crate, and the loop below would then meet
    // the boosters first.
    EXPECT_FALSE(TapOn(open.m_btnConfirm.Get()));
    struct Item {
        const char* name;
        const char* count;
    };
    for (const Item item : {Item{"Item crate", "1"}, Item{"Gold booster", "2"}}) {
        SCOPED_TRACE(item.name);
        // All three conditions are needed: the reveal window is still up after the hero, so only a
        // reward that is no hero, with its box waiting, shows that the next one has been loaded.
        ASSERT_TRUE(Pump([&] { return open.IsShow() && !open.IsHero() && Shown(&open.m_btnBox->gameObject()); }));
        EXPECT_FALSE(Shown(open.HeroRoot())) << "an item reveal never shows the hero root";
        // The reveal has loaded the detail view's figure, the last hero's, out of sight.
        EXPECT_EQ(view.HeroImageId(), 1061);
        ASSERT_NE(view.GetHeroSingle(), nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenBox(open));
        EXPECT_TRUE(Shown(open.m_itemRoot));
        EXPECT_FALSE(Shown(open.HeroRoot()));
        EXPECT_EQ(Text(open.m_itemName), item.name);
        EXPECT_EQ(Text(open.m_itemCount), item.count);
        EXPECT_TRUE(open.m_itemIcon->sprite() && open.m_itemIcon->gameObject().activeSelf());
        ASSERT_TRUE(TapOn(open.m_btnConfirm.Get()));
    }
    // The list is finished when the reveal window has closed and the exchange has left its
    // revealing state; only then are the back key and the status bar checked again.
    ASSERT_TRUE(Pump([&] { return !open.IsShow() && !window.IsRevealing(); }));
    EXPECT_TRUE(Norvik::GameController::Instance()->UseBackButton());
    EXPECT_TRUE(Norvik::GameCommon::Instance()->GetGameStatus()->IsShow());
    EXPECT_EQ(Norvik::Player::PlayerInventory::Instance().GetNumberById(480), cratesBefore + 1);
    EXPECT_EQ(Norvik::Player::PlayerInventory::Instance().GetNumberById(101), boostersBefore + 2);
    // Three reveals came out of one reply, so the server must have seen a single purchase.
    EXPECT_EQ(CountMethod("mutation BuyShopItemByMedal 100"), 1);
    EXPECT_TRUE(window.IsShow());
    EXPECT_TRUE(window.m_ones[0]->Button()->interactable());
}

// A kept reward list shows its hero before any item, and an item only when no
// revealable hero is in it.
TEST_F(WarMedalExchangeTest, AKeptRewardListShowsItsHeroFirst) {
    auto& window = Open();
    auto& open = *window.GetOpenWindow();
    auto stored = Norvik::Player::PlayerHero::Instance().GetInfoList().front();
    // A hero with picture index 0 is passed over, as the last case shows, so the first case needs
    // one above 0.
    ASSERT_GT(stored->img_idx, 0);
    // A copy, so clearing the picture leaves the player's own hero untouched.
    auto pictureless = *stored;
    pictureless.uid = 987654;
    pictureless.img_idx = 0;
    auto item = [](int id, int count) { return std::make_shared<Norvik::DialogConfirmItemRewardResource>(id, count); };
    auto hero = [](const Norvik::Player::PlayerHeroInfo& info) { return std::make_shared<Norvik::DialogConfirmItemRewardHero>(info); };
    struct Case {
        const char* name;
        Norvik::DialogConfirmItemList list;
        bool hero;
        std::string itemName, count;
    } cases[] = {
        {"a hero after an item", {item(480, 1), hero(*stored)}, true, "", ""},
        {"a gremlin and an item",
         {std::make_shared<Norvik::DialogConfirmItemRewardGremlin>(Norvik::Player::PlayerGremlinInfo{}), item(480, 1)},
         false,
         "Item crate",
         "1"},
        {"a hero without picture", {hero(pictureless), item(101, 2)}, false, "Gold booster", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool completed = false;
        // Init is handed the list directly, without a purchase, and must call back before it
        // returns, since no frame passes before the check.
        open.Init(c.list, [&] { completed = true; });
        EXPECT_TRUE(completed);
        EXPECT_FALSE(Shown(open.m_itemRoot));
        // The choice among the kept rewards is made here; until this call nothing of the item
        // shows.
        open.UpdateReward();
        EXPECT_EQ(open.IsHero(), c.hero);
        if (c.hero) {
            ASSERT_NE(open.GetHeroInfo(), nullptr);
            EXPECT_EQ(open.GetHeroInfo()->uid, stored->uid);
        } else {
            // The first case left a hero in the same window, so this also checks that the next
            // Init or update drops him.
            EXPECT_EQ(open.GetHeroInfo(), nullptr);
            EXPECT_EQ(Text(open.m_itemName), c.itemName);
            EXPECT_EQ(Text(open.m_itemCount), c.count);
        }
    }
}

// Serves replies that charge or refuse without anything to reveal. The fixture reads Seed while
// setting up, before the server starts, so they hold for the whole test.
class WarMedalExchangeStatusTest : public WarMedalExchangeTest {
protected:
    // Offer 1 goes by mail, offer 2's reward is refused, offer 3 grants only what is never revealed: a
    // hero without a picture and a gremlin.
    std::string Seed() const override {
        return R"({"BuyShopItemByMedal": {"price": 200, "offers": {
          "1": {"status": 5002},
          "2": {"status": 5003},
          "3": {"status": 5001, "hero": [{"img_idx": 0, "level": 1, "job": 105, "grade": 1}],
                "gremlin": [{"uid": 77001, "type": 1, "grade": 1, "option_type1": 1}]}}}})";
    }
};

TEST_F(WarMedalExchangeStatusTest, MailRefusalsAndUnrevealedRewardsOnlyToast) {
    auto& window = Open();
    auto& open = *window.GetOpenWindow();
    struct Case {
        int offer;
        int refusal;          // a status the server answers in place of success, 0 for none
        std::string toast;    // "" when none is expected
        std::int64_t medal;   // after the reply
    };
    // Medals carry over from row to row: the mailed offer brings 1000 to 800, the refused reward
    // leaves 800, offer 3 brings 600, and the call refused with 151 leaves 600.
    const Case cases[] = {
        {1, 0, Term("toast_reward_mail"), 800},
        {2, 0, Term("error019"), 800},
        {3, 0, "", 600},
        {1, 151, Norvik::Network::HttpStatusUtil::ToStr(Norvik::Network::HttpStatusCode::_151), 600},
    };
    int sent = 0;
    for (const auto& c : cases) {
        // One number names the row: offer 1 refused with 151 reads 1151, offer 2 reads 2000.
        SCOPED_TRACE(c.offer * 1000 + c.refusal);
        if (c.refusal) server->Service().RefuseNext("BuyShopItemByMedal", c.refusal);
        ASSERT_NO_FATAL_FAILURE(Buy(window, c.offer));
        ++sent;
        // Both halves are needed: the log grows when the server answers, and the pending state
        // ends when the client has taken the answer in.
        ASSERT_TRUE(Pump([&] { return Purchases() == sent && !window.IsPending(); }));
        // Three more frames give an unwanted reveal the time to open before its absence is
        // checked.
        World().Step(3);
        if (!c.toast.empty()) {
            EXPECT_TRUE(Toasted(c.toast));
        }
        EXPECT_EQ(Medal(), c.medal);
        EXPECT_EQ(Text(window.m_view->m_oneMedalNumaber), std::to_string(c.medal));
        EXPECT_FALSE(open.IsShow()) << "nothing to reveal";
        EXPECT_FALSE(window.IsRevealing());
    }

    // A purchase asked twice before its reply sends once; the offers take no tap meanwhile.
    window.Request_Buy_ByMedal();
    // The last row picked offer 1, so the direct request repeats that purchase without the dialog.
    EXPECT_TRUE(window.IsPending());
    for (auto& one : window.m_ones) EXPECT_FALSE(one->Button()->interactable());
    window.OnClick_Purchase(2);
    EXPECT_FALSE(Dialog()->IsShow());
    window.Request_Buy_ByMedal();
    ASSERT_TRUE(Pump([&] { return !window.IsPending(); }));
    World().Step(3);
    // Two requests and a click in between add a single call, and the medals drop once: 600 - 200 =
    // 400.
    EXPECT_EQ(Purchases(), sent + 1);
    EXPECT_EQ(Medal(), 400) << "one more purchase of offer 1, by mail";
    for (auto& one : window.m_ones) EXPECT_TRUE(one->Button()->interactable());
}

TEST_F(WarMedalExchangeTest, CancelSendsNothing) {
    auto& window = Open();
    ASSERT_TRUE(TapOn(window.m_ones[2]->m_view->m_button->gameObject()));
    auto* dialog = Dialog();
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    ASSERT_TRUE(TapOn(dialog->GetBtnCancel()));
    ASSERT_TRUE(Pump([&] { return !dialog->IsShow(); }));
    // Ten frames leave room for a request that Cancel should have prevented.
    World().Step(10);
    ASSERT_TRUE(Pump(CallsAnswered));   // a purchase sent meanwhile has reached the server
    EXPECT_EQ(window.GetProductId(), 3);
    EXPECT_EQ(CountMethod("mutation BuyShopItemByMedal 100"), 0);
    EXPECT_EQ(Medal(), 1000);
    // The close button closes the window.
    ASSERT_TRUE(TapOn(window.m_view->CloseButton()));
    ASSERT_TRUE(Pump([&] { return !window.IsShow(); }));
}

TEST_F(WarMedalExchangeTest, ABoxThatNeverRaisesItsRewardEventStillShowsTheReward) {
    auto& window = Open();
    auto& open = *window.GetOpenWindow();
    // Set before the purchase, so the reveal waits for an event that does not come and has to
    // bring up the reward by itself. Otherwise OpenBox would time out waiting for Confirm.
    open.m_medalChange_item_in = "never_raised";
    ASSERT_NO_FATAL_FAILURE(Buy(window, 2));
    ASSERT_TRUE(Pump([&] { return open.IsShow(); }));
    ASSERT_NO_FATAL_FAILURE(OpenBox(open));
    EXPECT_TRUE(Shown(open.m_itemRoot));
    EXPECT_EQ(Text(open.m_itemName), "Gold");
    // Counts are written with a thousands separator.
    EXPECT_EQ(Text(open.m_itemCount), "5,000");
}

} // namespace wartest
