// The drop-event exchange through the lobby's side menu against the stand-in
// server: a product bought down to sold out (one request per confirmed
// exchange, however often it is asked for), and the empty event list, which
// closes the window again.
#include "mail/MailWorld.h"

#include "mail/DropEventWindow.h"

#include "core/GameCommon.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "popups/ShareWindows.h"
#include "ui/DialogConfirm.h"
#include "ui/ToolTip.h"
#include "ui/UIButtonOne.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Mail;
using Obj = engine::json::Object;
using Arr = engine::json::Array;

// Builds one product of the server's reply with a single item reward. The other three reward lists
// are sent empty rather than left out. need_id is fixed at 7, so products of one event share one
// cost item, which the later check for a single owned entry rests on.
Obj Product(int buyType, int number, int needValue, int itemId) {
    return Obj{
        {"buy_type", buyType},
        {"number", number},
        {"need_id", 7},
        {"need_value", needValue},
        {"reward_list", Obj{{"resource", Arr{}}, {"item", Arr{Obj{{"item_id", itemId}, {"item_cnt", 1}}}}, {"hero", Arr{}}, {"gremlin", Arr{}}}}};
}

// A product rewarding one entry of `list` ("resource", "hero" or "gremlin").
Obj ProductOf(int buyType, int number, const char* list, const char* idKey, const char* countKey, int id) {
    // All four lists start empty and the next line overwrites one of them, so a product made here
    // rewards one thing only. The price is fixed at 10 of item 7.
    Obj rewards{{"resource", Arr{}}, {"item", Arr{}}, {"hero", Arr{}}, {"gremlin", Arr{}}};
    rewards[list] = Arr{Obj{{idKey, id}, {countKey, 1}}};
    return Obj{{"buy_type", buyType}, {"number", number}, {"need_id", 7}, {"need_value", 10}, {"reward_list", rewards}};
}

// Finds a label by its object's name among the tooltip's children. It works on a tooltip that is
// not showing, as the sold-out checks need. An empty result means either a blank label or no label
// of that name.
std::string TipText(const ToolTip& tip, const char* name) {
    for (auto* text : tip.gameObject().GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject().GetName() == name) return text->text();
    return std::string();
}

// Each test calls UseEvents first, which signs in and clears the entry popups, and then
// OpenFromMenu, which needs the lobby that sign-in leads to.
class DropEventWindowTest : public MailWorldTest {
protected:
    // The event list holds one running event of category 10000000 whatever `drops` is, so the menu
    // entry shows even when the exchange list behind it is empty. That lets the last test open the
    // window on nothing.
    void UseEvents(const Arr& drops) {
        const Obj replies{
            {"Event_List", Obj{{"event", Arr{Obj{{"uid", 1}, {"name", "drop"}, {"category", 10000000}, {"remain_time", 86400000}}}}}},
            {"Event_Drop_Switchboard", Obj{{"event_drop", drops}}},
        };
        // The replies are set before the sign-in, so that the lobby finds the drop event announced
        // when it decides whether to show the menu entry.
        UseWorld(replies);
        SignInToLobby();
        CloseEntryPopups();
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The test then goes on
    // to its own wait for the window or the query, and stops there.
    void OpenFromMenu() {
        auto* lobby = World().FindObjectOfType<Lobby::MainScene>();
        auto* entry = lobby->GetMenuSubOwn()->m_event.Get();
        ASSERT_TRUE(entry->gameObject().activeInHierarchy()) << "the entry shows while a drop event runs";
        ASSERT_TRUE(engine::testing::Click(*entry->Button()));
    }
    DialogConfirm* Dialog() { return GameCommon::Instance()->GetDlgConfirm().Get<DialogConfirm>(); }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text() : std::string(); }
};

TEST_F(DropEventWindowTest, AProductIsExchangedDownToSoldOutWithOneRequestPerConfirmation) {
    // The first product has a stock of 2 at 10 each, the second a stock of 0, so one cell can be
    // bought and the other is sold out from the start.
    UseEvents(Arr{Obj{{"uid", 301},
                      {"event_id", "winter_drop"},
                      {"remain_time", 7200000},
                      {"category", 4},
                      {"product_list", Arr{Product(4, 2, 10, 101), Product(5, 0, 5, 101)}}}});
    OpenFromMenu();
    DropEventWindow* window = nullptr;
    // The predicate stores the window as it searches, so `window` is set once the wait succeeds.
    // It also waits for both cells, since the checks below index them directly.
    ASSERT_TRUE(Pump([&] {
        window = World().FindObjectOfType<DropEventWindow>();
        return window && window->IsShow() && window->Products(false).size() == 2;
    }));
    EXPECT_EQ(Text(window->m_title), "Event exchange");
    EXPECT_EQ(Text(window->m_timeLabel), "Ends in");
    EXPECT_FALSE(Text(window->m_timeText).empty());
    EXPECT_FALSE(window->m_arrowLeft->gameObject().activeSelf()) << "one event: no arrows";
    auto* first = window->Products(false)[0];
    auto* soldOut = window->Products(false)[1];
    EXPECT_EQ(Text(first->m_view.m_step), "Step 1");
    EXPECT_EQ(Text(first->m_view.m_itemLabel), "Gold booster (1)");
    EXPECT_EQ(Text(first->m_view.m_needCost), "10");
    EXPECT_TRUE(first->m_view.m_button->interactable());
    EXPECT_FALSE(first->m_view.m_soldOut->activeSelf());
    EXPECT_TRUE(soldOut->IsSoldOut());
    EXPECT_TRUE(soldOut->m_view.m_soldOut->activeSelf());
    EXPECT_FALSE(soldOut->m_view.m_itemLabel->gameObject().activeSelf());
    EXPECT_FALSE(soldOut->m_view.m_button->interactable());
    // Both products cost the same event item, listed once.
    EXPECT_EQ(window->Owned(false).size(), 1u);

    // Two rounds match the stock of 2: it goes from 2 to 1 and then to 0, which the checks after
    // the loop rely on. A change of the stock above needs the same change here.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(engine::testing::Click(*first->m_view.m_button));
        auto* dialog = Dialog();
        ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
        EXPECT_EQ(dialog->GetTitleLabel()->text(), "Exchange for this?");
        // Both conditions are needed: the name alone would count other cloned objects, the
        // component alone would count a cell that is no copy.
        int clones = 0;
        dialog->Content()->gameObject().ForEachInHierarchy([&](engine::GameObject& go) {
            if (go.GetName().find("Clone") != std::string::npos && go.GetComponent<DropEventItemOne>()) ++clones;
        });
        EXPECT_EQ(clones, 1) << "the dialog shows one copy of the product";
        ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
        // Checked without pumping a frame in between: the exchange has to be marked as pending
        // within the click itself, or a second click in the same frame could send another request.
        ASSERT_TRUE(window->IsExchangePending());
        EXPECT_FALSE(first->m_view.m_button->interactable()) << "no second exchange while one is pending";
        // Calls the window directly and so goes round the disabled button. The total below still
        // has to be round + 1, which shows that the window itself drops a request while one is
        // pending.
        window->Request_Drop_ExchangeProduct(4, {});
        ASSERT_TRUE(Pump([&] { return !window->IsExchangePending(); }));
        // The count runs over the whole test: 1 after the first round, 2 after the second. A
        // request sent by the extra call above would make it 2 already in the first.
        EXPECT_EQ(CountMethod("mutation Event_Drop_ExchangeProduct 100"), round + 1);
        EXPECT_TRUE(Toasted("Exchanged."));
    }
    EXPECT_TRUE(first->IsSoldOut()) << "the stock reached 0";
    EXPECT_TRUE(first->m_view.m_soldOut->activeSelf());
    EXPECT_FALSE(first->m_view.m_button->interactable());
    EXPECT_EQ(TipText(*first->m_view.m_tooltip, "Title"), "") << "a sold-out product has no tooltip";
}

// Each product's copy in the confirm dialog shows only its tooltip: the item's
// or resource's strings, or the card of the hero or gremlin the product it was
// copied from rewards. A sold-out product has none.
TEST_F(DropEventWindowTest, TheCopyInTheDialogShowsTheTooltipOfTheProductItWasCopiedFrom) {
    // Four products in stock, one for each kind of reward, in the order of the case table below,
    // then a sold-out one at index 4 that the loop does not reach.
    UseEvents(Arr{Obj{{"uid", 301},
                      {"event_id", "winter_drop"},
                      {"remain_time", 7200000},
                      {"category", 4},
                      {"product_list", Arr{Product(4, 2, 10, 101), ProductOf(5, 1, "resource", "res_id", "res_cnt", 1),
                                           ProductOf(6, 1, "hero", "specialhero_id", "specialhero_cnt", 2),
                                           ProductOf(7, 1, "gremlin", "specialgremlin_id", "specialgremlin_cnt", 12), Product(8, 0, 5, 101)}}}});
    OpenFromMenu();
    DropEventWindow* window = nullptr;
    ASSERT_TRUE(Pump([&] {
        window = World().FindObjectOfType<DropEventWindow>();
        return window && window->IsShow() && window->Products(false).size() == 5;
    }));
    auto* common = GameCommon::Instance();
    auto* heroCard = common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>();
    auto* gremlinCard = common->GetShareGremlinWindow().Get<Popups::ShareGremlinWindow>();
    // Both cards must exist before the table is built, because a null card there means that the
    // tooltip itself shows. With a null heroCard the comparison `c.card == heroCard` would hold
    // for the item and resource rows too.
    ASSERT_TRUE(heroCard && gremlinCard);
    struct Case {
        const char* title;  // the tooltip's strings, or the card's name for a card
        const char* desc;
        Popups::ShareWindowBase* card;
    };
    // Row i belongs to product cell i. For the gremlin the title is compared with the card's level
    // label, hence "Lv5", while the hero's is compared with its name.
    const Case cases[] = {{"Gold booster", "Gold +10%", nullptr},
                          {"Gold", "Shiny coins.", nullptr},
                          {"Brann", "", heroCard},
                          {"Lv5", "", gremlinCard}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        auto* cell = window->Products(false)[i];
        ASSERT_TRUE(engine::testing::Click(*cell->m_view.m_button));
        auto* dialog = Dialog();
        ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
        DropEventItemOne* copy = nullptr;
        dialog->Content()->gameObject().ForEachInHierarchy([&](engine::GameObject& go) {
            if (go.GetName().find("Clone") != std::string::npos)
                if (auto* one = go.GetComponent<DropEventItemOne>()) copy = one;
        });
        ASSERT_NE(copy, nullptr);
        auto& tip = *copy->m_view.m_tooltip;
        // The two flags say which card the tooltip opens in place of its own text. For the item
        // and the resource both are false, as neither card equals null.
        EXPECT_EQ(tip.PopupHero(), c.card == heroCard);
        EXPECT_EQ(tip.PopupGrmlin(), c.card == gremlinCard);
        EXPECT_FALSE(tip.IsShown());
        ASSERT_TRUE(engine::testing::Click(*copy->m_view.m_button));
        if (c.card) {
            // A card takes some frames to show and is waited for, while the plain tooltip in the
            // other branch is expected right after the click.
            ASSERT_TRUE(Pump([&] { return c.card->IsShow(); }));
            EXPECT_EQ(c.card == heroCard ? Text(heroCard->m_name) : Text(gremlinCard->m_level), c.title);
            EXPECT_FALSE(tip.IsShown()) << "the card shows, not the tooltip";
            // The card is closed and seen to be gone before the dialog is cancelled, so nothing of
            // this case stays open for the next.
            c.card->Close({}, false);
            ASSERT_TRUE(Pump([&] { return !c.card->IsShow(); }));
        } else {
            EXPECT_TRUE(tip.IsShown());
            EXPECT_EQ(TipText(tip, "Title"), c.title);
            EXPECT_EQ(TipText(tip, "Desc"), c.desc);
        }
        EXPECT_FALSE(window->IsExchangePending()) << "touching the copy exchanges nothing";
        ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnCancel()->Button()));
        // The dialog is shared by all cases. Without this wait the next round's check for an open
        // dialog could be met by the one still closing.
        ASSERT_TRUE(Pump([&] { return !dialog->IsShow(); }));
    }
    // Four dialogs were opened and cancelled, and no exchange was sent for any of them.
    EXPECT_EQ(CountMethod("mutation Event_Drop_ExchangeProduct 100"), 0);

    // This product's button is disabled, so there is no dialog and no copy to look at. The tooltip
    // of the cell itself is read instead.
    auto* soldOut = window->Products(false)[4];
    ASSERT_TRUE(soldOut->IsSoldOut());
    const auto& tip = *soldOut->m_view.m_tooltip;
    EXPECT_FALSE(tip.PopupHero() || tip.PopupGrmlin());
    EXPECT_EQ(TipText(tip, "Title"), "");
    EXPECT_EQ(TipText(tip, "Desc"), "");
    EXPECT_FALSE(soldOut->m_view.m_button->interactable());
}

TEST_F(DropEventWindowTest, AnEmptyEventListClosesTheWindow) {
    UseEvents(Arr{});
    OpenFromMenu();
    ASSERT_TRUE(Pump([&] { return CountMethod("query Event_Drop_Switchboard 100") == 1; }));
    // The predicate is never true, so this runs for the full 300 ms and its result is ignored. It
    // gives the window time to handle the empty list after the query was counted.
    Pump([] { return false; }, std::chrono::milliseconds(300));
    auto* window = World().FindObjectOfType<DropEventWindow>();
    // Closing may release the window or only switch it off, and either is accepted.
    EXPECT_TRUE(window == nullptr || !window->gameObject().activeInHierarchy()) << "nothing to exchange, nothing shown";
}

}   // namespace
}   // namespace boottest
