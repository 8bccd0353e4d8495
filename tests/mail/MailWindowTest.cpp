#include "MailFixture.h"
#include "support/ShownText.h"

#include "mail/InventoryWindow.h"
#include "mail/MailDetailWindow.h"
#include "mail/MailMessage.h"

#include "core/SceneLoader.h"
#include "data/HeroSpecialTables.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerRaid.h"
#include "player/PlayerSelect.h"
#include "popups/ShareWindows.h"

#include "engine/assets/AssetSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Toggle.h"

namespace mailtest {
namespace {

using Norvik::Mail::MailMessage;
using Mode = MailWindow::ViewMode;

// The marker text keeps a mail without a cell apart from a mail whose body is empty.
std::string DescOf(MailWindow& w, std::int64_t id) {
    auto* one = w.GetOne(id);
    return one ? one->View()->m_desc->text() : "<no cell>";
}

TEST_F(MailTest, EachTabListsByItsRuleAndClaimsOneMailWithOneRequest) {
    Enter();
    auto* w = OpenMail();
    ASSERT_TRUE(w);
    // Every tab lists the highest id first, and the three tabs together hold 1001 to 1013 without
    // overlap. The two raid invitations, 1008 and 1009, lie in the content tab.
    EXPECT_EQ(Ids(w->Cells(Mode::Manage, false)), (std::vector<std::int64_t>{1005, 1004, 1003, 1002, 1001}));
    EXPECT_EQ(Ids(w->Cells(Mode::Purchase, false)), (std::vector<std::int64_t>{1007, 1006}));
    EXPECT_EQ(Ids(w->Cells(Mode::Content, false)), (std::vector<std::int64_t>{1013, 1012, 1011, 1010, 1009, 1008}));
    EXPECT_EQ(w->View()->m_tabLabels[0]->text(), Term("info_mail_admin"));
    EXPECT_EQ(w->View()->m_takeAllLabel->text(), Term("button_receive_all"));
    EXPECT_EQ(w->View()->m_tabLabels[0]->color(), Norvik::HelperColor::Make(245, 169, 36, 255));
    EXPECT_EQ(w->View()->m_tabLabels[1]->color(), engine::Color::White());
    EXPECT_TRUE(w->View()->m_badgeManage->activeSelf());
    EXPECT_TRUE(w->View()->m_badgePurchase->activeSelf());

    // The bodies: a term, a term as a format, a missing key, too few arguments, markup and braces.
    struct Case {
        std::int64_t id;
        std::string desc;
    };
    // In 1001 the arguments fill the term's placeholders. In 1006 an argument is missing, and the
    // placeholder {0} stays in the text as it is instead of making the whole body fail.
    const Case cases[] = {
        {1001, "Halvard sent you 3 gifts."},
        {1002, Term("mail_msg_welcome")},
        {1003, "Title reward"},
        {1004, "Attendance"},
        {1006, "Your purchase {0} has arrived."},
        {1008, "Sigrun asks for help against a raid boss."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DescOf(*w, c.id), c.desc);
    }
    // What follows "::" is an argument of the term. It is escaped before it goes in, so a player
    // name that contains markup is shown letter by letter.
    EXPECT_EQ(MailMessage::Describe("mail_msg_raid_request::<b>Loki</b>", "t"),
              engine::ui::EscapeRichText("<b>Loki</b>") + " asks for help against a raid boss.");
    // With an unknown key the second argument, the title, becomes the body. It is escaped in the
    // same way.
    EXPECT_EQ(MailMessage::Describe("no_such_key", "<i>x</i>"), engine::ui::EscapeRichText("<i>x</i>"));
    // Doubled braces are literal text, so the 5 does not count. {2:N0} counts as 2 in spite of its
    // format suffix, which leaves 2 as the highest.
    EXPECT_EQ(MailMessage::HighestPlaceholder("{0} {{5}} {2:N0}"), 2);

    // The cells' tiles: at most six (the hero first), grouped items, and the two button forms.
    auto* festival = w->GetOne(1005);
    // A cell may hold tiles that it does not show, so only the visible ones are counted.
    auto shown = [](MailOne* one) {
        std::vector<Norvik::Mail::MailOneReward*> out;
        for (auto* tile : one->Tiles())
            if (tile->Visible()) out.push_back(tile);
        return out;
    };
    // Mail 1005 brings a hero and twelve items, as the hand-out test further down shows, yet its
    // cell stops at six tiles.
    ASSERT_EQ(shown(festival).size(), 6u);
    EXPECT_EQ(shown(festival).front()->Kind(), 1);
    auto gift = shown(w->GetOne(1001));
    ASSERT_EQ(gift.size(), 2u);
    EXPECT_EQ(gift[0]->Id(), 132);
    EXPECT_EQ(gift[0]->m_number->text(), "3");
    EXPECT_EQ(w->GetOne(1001)->View()->m_name->text(), Term("popup_msg_admin"));
    EXPECT_EQ(w->GetOne(1001)->View()->m_receive->Label()->text(), Term("button_confirm"));
    auto* invitation = w->GetOne(1008)->View()->m_receive.Get();
    EXPECT_EQ(invitation->Label()->text(), Term("button_raid_join"));
    // An invitation carries no reward, so its cell has a join button and no tiles.
    EXPECT_TRUE(shown(w->GetOne(1008)).empty());

    // One claim per tab; a second tap while the first is pending sends nothing.
    const auto before = CountOf("mutation Gift_Open 100");
    ASSERT_TRUE(ScrollToMail(*w, 1002));
    auto* receive = w->GetOne(1002)->View()->m_receive.Get();
    ASSERT_TRUE(TapButton(receive));
    EXPECT_FALSE(Interactable(receive)) << "the button waits for the reply";
    // Tapped while the button is disabled; the result is ignored and the count below must still
    // have risen by one only.
    TapButton(receive);
    ASSERT_TRUE(AwaitCall("mutation Gift_Open 100", before));
    Frames(3);
    EXPECT_EQ(CountOf("mutation Gift_Open 100"), before + 1);
    EXPECT_EQ(ArgsOf("Gift_Open"), (std::vector<std::string>{"GiftID=1002"}));
    // The cell goes with the claim, so `receive` must not be used from here on.
    EXPECT_EQ(w->GetOne(1002), nullptr);
    EXPECT_TRUE(Toasted(Term("info_received")));
    // The mail leaves the gift store as well as the list, so a redraw from the store cannot bring
    // it back.
    EXPECT_EQ(Norvik::Player::PlayerGiftBox::Instance().GetInfoOrNull(1002), nullptr);
    // The dialog is taken and closed before the next claim. Left open, it would at once satisfy
    // the next claim's wait for a dialog.
    TakeRewards(2);

    SelectTab(*w, Mode::Purchase);
    EXPECT_EQ(w->GetViewMode(), Mode::Purchase);
    EXPECT_TRUE(Shown(w->GetComponent<MailWindow>()) && w->TabOf(Mode::Purchase).root->activeSelf());
    // Only the selected tab's root is active. The cells of the others still exist and can be read
    // through Cells, as the checks at the start do.
    EXPECT_FALSE(w->TabOf(Mode::Manage).root->activeSelf());
    ASSERT_TRUE(ScrollToMail(*w, 1006));
    ASSERT_TRUE(TapButton(w->GetOne(1006)->View()->m_receive.Get()));
    ASSERT_TRUE(AwaitCall("mutation Gift_Open 100", before + 1));
    Frames(3);
    EXPECT_EQ(w->GetOne(1006), nullptr);
    TakeRewards(1);

    SelectTab(*w, Mode::Content);
    ASSERT_TRUE(ScrollToMail(*w, 1010));
    ASSERT_TRUE(TapButton(w->GetOne(1010)->View()->m_receive.Get()));
    ASSERT_TRUE(AwaitCall("mutation Gift_Open 100", before + 2));
    Frames(3);
    EXPECT_EQ(w->GetOne(1010), nullptr);
    EXPECT_EQ(ArgsOf("Gift_Open"), (std::vector<std::string>{"GiftID=1010"}));
    TakeRewards(1);

    // The claims are the server's: a new opening lists what is left.
    w->Close({}, false);
    Frames(3);
    auto* again = OpenMail();
    ASSERT_TRUE(again);
    // Only 1002 was claimed in this tab, so the other four are back in the same order.
    EXPECT_EQ(Ids(again->Cells(Mode::Manage, false)), (std::vector<std::int64_t>{1005, 1004, 1003, 1001}));
}

// Five mails do not fit in the notices list's view: the oldest lies below it, clipped and out of reach of a
// tap, until the player drags the list up; then it reads in full inside the view and takes its claim.
TEST_F(MailTest, TheLastMailOfALongListScrollsIntoViewAndTakesItsClaim) {
    Enter();
    auto* w = OpenMail();
    ASSERT_TRUE(w);
    auto* list = w->TabOf(Mode::Manage).list.Get();
    const auto cells = w->Cells(Mode::Manage, false);
    ASSERT_EQ(Ids(cells), (std::vector<std::int64_t>{1005, 1004, 1003, 1002, 1001}));
    auto* last = cells.back();
    // This is the condition the test stands on: if the row were in view from the start, the
    // scrolling below would prove nothing.
    ASSERT_FALSE(testsupport::RowInView(*list, last->gameObject()));
    // The tap has to fail because of the clipping alone, as the same button takes its claim after
    // the scroll.
    EXPECT_FALSE(engine::testing::Tap(World(), last->View()->m_receive->gameObject())) << "a row below the view takes no tap";
    EXPECT_EQ(CountOf("mutation Gift_Open 100"), 0u);

    ASSERT_TRUE(ScrollToMail(*w, 1001)) << "the list never brought its last row into view";
    EXPECT_EQ(testsupport::ShownText(*last->View()->m_desc), "Halvard sent you 3 gifts.");
    EXPECT_EQ(last->View()->m_name->text(), Term("popup_msg_admin"));
    ASSERT_TRUE(TapButton(last->View()->m_receive.Get()));
    ASSERT_TRUE(AwaitCall("mutation Gift_Open 100", 0));
    EXPECT_EQ(ArgsOf("Gift_Open"), (std::vector<std::string>{"GiftID=1001"}));
}

TEST_F(MailTest, ACellWithUnknownSpecialsAndEmptyCountsShowsNoIconAndNoTile) {
    Enter();
    // The cell is made from its asset without a mailbox around it, so it can be given data that
    // the server's mails do not contain.
    auto* go = Open(MailOne::kPrefabAddress);
    ASSERT_TRUE(go);
    auto* cell = go->GetComponent<MailOne>();
    auto info = std::make_shared<Norvik::Player::PlayerGiftBoxInfo>();
    info->uid = 77;
    info->title = "Plain";
    info->message = "mail_msg_gift";   // a format asking for arguments, given none: its text as it stands
    // No hero has the id 999 in the specials table. The reward still gets its tile, only without a
    // picture and with a white grade colour.
    info->reward_list.hero = {{999, 1}};
    // Counts are summed per item before tiles are made: 131 gives 0 - 2 = -2 and no tile, 132
    // gives 4. The resource with 0 drops out too, so the hero and 132 are the two tiles left.
    info->reward_list.item = {{131, 0}, {131, -2}, {132, 4}};
    info->reward_list.resource = {{1, 0}};
    cell->SetInfo(info);
    std::vector<Norvik::Mail::MailOneReward*> shown;
    for (auto* tile : cell->Tiles())
        if (tile->Visible()) shown.push_back(tile);
    ASSERT_EQ(shown.size(), 2u) << "a summed count of 0 or less gives no tile";
    EXPECT_EQ(shown[0]->Kind(), 1);
    EXPECT_FALSE(shown[0]->m_icon->enabled()) << "no specials row, no portrait";
    EXPECT_EQ(shown[0]->m_gradeColor->color(), engine::Color::White());
    EXPECT_EQ(shown[1]->Id(), 132);
    EXPECT_EQ(shown[1]->m_number->text(), "4");
    EXPECT_EQ(cell->View()->m_desc->text(), Term("mail_msg_gift"));
}

// A hero reward's figure stands low and enlarged in its tile, as the game places it; what is drawn of it
// stays inside the tile, never over the next mail.
TEST_F(MailTest, AHeroRewardsFigureIsDrawnOnlyInsideItsTile) {
    Enter();
    auto* go = Open(MailOne::kPrefabAddress);
    ASSERT_TRUE(go);
    // Takes whichever hero stands first in the table, so the test does not depend on a fixed id.
    const auto* special = Norvik::HeroSpecialsTable::Instance().GetInfoByIndex(0);
    ASSERT_TRUE(special);
    auto* cell = go->GetComponent<MailOne>();
    auto info = std::make_shared<Norvik::Player::PlayerGiftBoxInfo>();
    info->uid = 78;
    info->title = "Hero";
    info->reward_list.hero = {{special->id, 1}};
    cell->SetInfo(info);
    World().Step();
    auto* tile = cell->Tiles().front();
    ASSERT_TRUE(tile->Visible());
    ASSERT_TRUE(tile->m_icon->sprite());
    const engine::Rect box = tile->gameObject().rectTransform()->WorldRect();
    const engine::DrawList list = engine::BuildDrawList(World());
    // The draw list holds commands for everything in the world. The figure's own is found by the
    // address of its icon object.
    const auto at = std::find_if(list.commands.begin(), list.commands.end(), [&](const engine::DrawCommand& c) { return c.object == &tile->m_icon->gameObject(); });
    ASSERT_NE(at, list.commands.end());
    // The figure has to reach past the tile for the clip to matter. Without this check the bounds
    // below would also hold for a figure that simply fits.
    EXPECT_LT(at->rect.y, box.y) << "the figure is placed below the tile's foot";
    ASSERT_TRUE(at->clip);
    // What is visible is the overlap of the drawn rectangle and its clip: the larger of the two
    // lower edges and the smaller of the two upper ones.
    const float x0 = std::max(at->rect.x, at->clip->x), y0 = std::max(at->rect.y, at->clip->y);
    const float x1 = std::min(at->rect.xMax(), at->clip->xMax()), y1 = std::min(at->rect.yMax(), at->clip->yMax());
    // Half a unit on each side allows for rounding.
    EXPECT_GE(x0, box.x - 0.5f);
    EXPECT_GE(y0, box.y - 0.5f);
    EXPECT_LE(x1, box.xMax() + 0.5f);
    EXPECT_LE(y1, box.yMax() + 0.5f);
}

TEST_F(MailTest, ARaidInvitationJoinsItsRaidAndAFailedJoinDropsTheMailWithANote) {
    Enter();
    auto* w = OpenMail();
    ASSERT_TRUE(w);
    SelectTab(*w, Mode::Content);
    // A raid that has ended: the invitation goes, a note says why, the window stays.
    ASSERT_TRUE(ScrollToMail(*w, 1009));
    ASSERT_TRUE(TapButton(w->GetOne(1009)->View()->m_receive.Get()));
    // The number behind the method is the reply's status, here the refusal 1354. The successful
    // join below is counted under 100, so its wait starts from 0 although a join was already sent.
    ASSERT_TRUE(AwaitCall("mutation Raid_Join 1354", 0));
    Frames(3);
    EXPECT_EQ(ArgsOf("Raid_Join"), (std::vector<std::string>{"RaidUID=3999", "GiftID=1009"}));
    // A failed join removes the invitation from the list and from the store, since a raid that has
    // ended can never be joined later.
    EXPECT_EQ(w->GetOne(1009), nullptr);
    EXPECT_EQ(Norvik::Player::PlayerGiftBox::Instance().GetInfoOrNull(1009), nullptr);
    auto* dialog = Dialog();
    ASSERT_TRUE(dialog && dialog->IsShow());
    // The note is the text for the status code, and the next line pins that text to its term, so a
    // wrong mapping of the code is noticed as well.
    EXPECT_EQ(dialog->GetNoteLabel()->text(), Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(1354)));
    EXPECT_EQ(dialog->GetNoteLabel()->text(), Term("raid_already_end"));
    ASSERT_TRUE(TapButton(dialog->GetBtnOk()));
    Frames(20);
    EXPECT_TRUE(Shown(w));

    // A raid still running: joined, the window closes and the lobby goes for the raid scene. This client
    // has no raid scene yet, so the game controller refuses the change and the lobby stays.
    ASSERT_TRUE(ScrollToMail(*w, 1008));
    ASSERT_TRUE(TapButton(w->GetOne(1008)->View()->m_receive.Get()));
    ASSERT_TRUE(AwaitCall("mutation Raid_Join 100", 0));
    // The window is released here and `w` points to nothing valid afterwards. The checks that
    // follow read only the players' stores and the scene.
    ASSERT_TRUE(Pump([&] { return World().FindObjectOfType<MailWindow>() == nullptr; }, 5s)) << "the mailbox closed and was released";
    Frames(10);
    // The wish to change the scene is used up even though the change was refused, so it does not
    // fire again later.
    EXPECT_EQ(Norvik::Player::PlayerSelect::Instance().Mail_GotoScene, Norvik::SceneKind::None);
    EXPECT_NE(Norvik::Player::PlayerRaid::Instance().GetInfoOrNullById(3001), nullptr);
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main));
    EXPECT_EQ(Norvik::Player::PlayerGiftBox::Instance().GetInfoOrNull(1008), nullptr);
}

TEST_F(MailTest, ClaimAllSendsEachTabsIdsAndLeavesRaidInvitations) {
    Enter();
    auto* w = OpenMail();
    ASSERT_TRUE(w);
    SelectTab(*w, Mode::Content);
    ASSERT_TRUE(TapButton(w->m_takeAll.Get()));
    EXPECT_FALSE(Interactable(w->m_takeAll.Get()));
    // A second tap while the request is pending; the count of 1 below shows that it sent nothing.
    TapButton(w->m_takeAll.Get());
    ASSERT_TRUE(AwaitCall("mutation Gift_OpenList 100", 0));
    Frames(3);
    EXPECT_EQ(CountOf("mutation Gift_OpenList 100"), 1u);
    // The ids go out in ascending order although the cells are listed the other way round. 1008
    // and 1009 are left out, as an invitation is answered by joining.
    EXPECT_EQ(ArgsOf("Gift_OpenList"), (std::vector<std::string>{"GiftIDList=[1010,1011,1012,1013]"}));
    EXPECT_EQ(Ids(w->Cells(Mode::Content, false)), (std::vector<std::int64_t>{1009, 1008}));
    // The two invitations remain, so the tab must not show its note for an empty list.
    EXPECT_FALSE(w->TabOf(Mode::Content).empty->activeSelf());
    TakeRewards(3);   // 133 (1 + 2) grouped, 135, gold

    SelectTab(*w, Mode::Purchase);
    ASSERT_TRUE(TapButton(w->m_takeAll.Get()));
    ASSERT_TRUE(AwaitCall("mutation Gift_OpenList 100", 1));
    Frames(3);
    EXPECT_EQ(ArgsOf("Gift_OpenList"), (std::vector<std::string>{"GiftIDList=[1006,1007]"}));
    EXPECT_TRUE(w->TabOf(Mode::Purchase).empty->activeSelf());
    TakeRewards(1);   // diamonds of both mails
    // Nothing left to claim there: a toast and no request.
    ASSERT_TRUE(TapButton(w->m_takeAll.Get()));
    EXPECT_TRUE(Toasted(Term("info_mailbox_empty")));
    EXPECT_EQ(CountOf("mutation Gift_OpenList 100"), 2u);

    // Manage claims every mail but purchases, the invitations too, whose cells stay.
    SelectTab(*w, Mode::Manage);
    ASSERT_TRUE(TapButton(w->m_takeAll.Get()));
    ASSERT_TRUE(AwaitCall("mutation Gift_OpenList 100", 2));
    Frames(3);
    // 1006, 1007 and 1010 to 1013 were claimed above, so these seven are all that is left in the
    // store.
    EXPECT_EQ(ArgsOf("Gift_OpenList"), (std::vector<std::string>{"GiftIDList=[1001,1002,1003,1004,1005,1008,1009]"}));
    EXPECT_TRUE(w->TabOf(Mode::Manage).empty->activeSelf());
    // The cells and the store part here: the content tab still shows both invitations, while the
    // store on the next line is empty.
    EXPECT_EQ(Ids(w->Cells(Mode::Content, false)), (std::vector<std::int64_t>{1009, 1008}));
    EXPECT_TRUE(Norvik::Player::PlayerGiftBox::Instance().GetInfoList().empty());
    // The claimed cells' badges are off; the invitations' cells stay, and so do their badges.
    auto& alert = Norvik::Player::PlayerAlertMail::Instance();
    EXPECT_FALSE(alert.IsOn(1001));
    EXPECT_FALSE(alert.IsOn(1010));
    EXPECT_TRUE(alert.IsOn(1008));
    // The manage tab has no cells left, yet its badge stays on with the invitations' alerts. The
    // purchase badge goes off because none of its mails remain.
    EXPECT_TRUE(w->View()->m_badgeManage->activeSelf());
    EXPECT_FALSE(w->View()->m_badgePurchase->activeSelf());
}

TEST_F(MailTest, AHandOutShowsTheHeroCardAndThenTwelveItemsInPagesOfFive) {
    Enter();
    auto* w = OpenMail();
    ASSERT_TRUE(w);
    // Counted before the claim, because the new hero must not be added until the card has been
    // closed: the number is the same while the card shows and one higher after.
    const int heroes = Norvik::Player::PlayerHero::Instance().Count();
    ASSERT_TRUE(ScrollToMail(*w, 1005));
    ASSERT_TRUE(TapButton(w->GetOne(1005)->View()->m_receive.Get()));
    ASSERT_TRUE(AwaitCall("mutation Gift_Open 100", 0));
    auto* common = Norvik::GameCommon::Instance();
    auto* card = common->GetShareHeroWindow().Get<Norvik::Popups::ShareHeroWindow>();
    ASSERT_TRUE(Pump([&] { return card->IsShow(); }, 3s)) << "the hero card comes first";
    EXPECT_EQ(card->Title()->text(), Term("popup_mission_reward"));
    // These frames give the dialog the chance to open too early; it has to stay closed for as long
    // as the card is up.
    Frames(20);
    EXPECT_FALSE(Dialog()->IsShow()) << "the dialog waits for the card";
    EXPECT_EQ(Norvik::Player::PlayerHero::Instance().Count(), heroes);
    // Closing the card is what lets the hand-out go on, both to the dialog and to the hero's entry
    // in the player's list.
    ASSERT_TRUE(TapName(card->gameObject(), "BtnClose"));
    ASSERT_TRUE(Pump([&] { return Dialog()->IsShow(); }, 3s));
    EXPECT_EQ(Norvik::Player::PlayerHero::Instance().Count(), heroes + 1);
    EXPECT_NE(Norvik::Player::PlayerHero::Instance().GetInfoOrNull(9101), nullptr);
    auto* dialog = Dialog();
    EXPECT_EQ(dialog->GetTitleLabel()->text(), Term("popup_mission_reward"));
    EXPECT_EQ(dialog->GetViewMode(), Norvik::ViewMode::ConfirmReward);
    // Twelve items make pages of 5, 5 and 2. The loop turns the two full ones, where only Next
    // shows; the last page has OK in its place.
    for (size_t page : {5u, 5u}) {
        Frames(5);
        EXPECT_EQ(DialogTiles(), page);
        EXPECT_TRUE(Visible(dialog->GetBtnNext()));
        EXPECT_FALSE(Visible(dialog->GetBtnOk()));
        ASSERT_TRUE(TapButton(dialog->GetBtnNext()));
    }
    Frames(5);
    EXPECT_EQ(DialogTiles(), 2u);
    EXPECT_TRUE(Visible(dialog->GetBtnOk()));
    EXPECT_FALSE(Visible(dialog->GetBtnNext()));
    ASSERT_TRUE(TapButton(dialog->GetBtnOk()));
    Frames(20);
    EXPECT_FALSE(dialog->IsShow());
    // The dialog asked for the fresh empire record as it turned its pages.
    EXPECT_TRUE(Pump([&] { return engine::net::Http().ActiveCount() == 0; }, 5s));
}

TEST_F(MailTest, ACellMakesATileFromItsAssetInALaterFrame) {
    Enter();
    auto* w = OpenMail();
    ASSERT_TRUE(w);
    auto* one = w->GetOne(1001);
    ASSERT_TRUE(one);
    struct Case {
        const char* name;
        std::string address;
        bool made;
    };
    const Case cases[] = {
        {"the tile asset", Norvik::Mail::MailOneReward::kPrefabAddress, true},
        {"an item cell, not a tile", Norvik::Mail::InventoryItemOne::kPrefabAddress, false},
        {"no such asset", "NoSuchTile", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The address is swapped on the same cell for each case, so the three cases run through
        // the same code and differ only in the asset.
        one->m_rewardAddress = c.address;
        // Read anew in each round, because the first case leaves one more tile on the cell.
        const auto before = one->Tiles().size();
        int calls = 0;
        Norvik::Mail::MailOneReward* made = nullptr;
        // The callback writes to locals of this round, so the round must not end before it has
        // run. The wait below sees to that.
        one->MakeOneAsync([&](Norvik::Mail::MailOneReward* tile) {
            ++calls;
            made = tile;
        });
        EXPECT_EQ(calls, 0) << "made in a later frame";
        ASSERT_TRUE(Pump([&] { return calls > 0; }));
        // Two more frames after the first call, so that a second call of the same callback would
        // be noticed.
        Frames(2);
        EXPECT_EQ(calls, 1);
        // A wrong asset and a missing one end the same way: the callback still runs once, with
        // null, so a caller waiting for it is not left hanging.
        EXPECT_EQ(made != nullptr, c.made);
        EXPECT_EQ(one->Tiles().size(), before + (c.made ? 1 : 0));
        if (made) { EXPECT_EQ(made->transform().parent(), &one->m_rewardRoot->transform()); }
    }
    EXPECT_TRUE(one->m_rewardRoot->GetComponentsInChildren<Norvik::Mail::InventoryItemOne>(true).empty()) << "a wrong asset is not kept";
}

TEST_F(MailTest, TheReceivedListShowsEachItemWithTheCountReceivedAndCloses) {
    Enter();
    using Norvik::Player::PlayerInventory;
    // Makes a record that is not in the inventory. The window is given such records directly,
    // which is how it can show counts that differ from what the empire owns.
    auto record = [](int id, int count, int type) {
        auto info = std::make_shared<PlayerInventory::Info>();
        info->item_id = id;
        info->item_cnt = count;
        info->type = type;
        info->attribute = 1;
        return info;
    };
    // The empire owns nine pouches already; the list shows the two it received.
    PlayerInventory::Instance().UpdateInfoIfNotExitThenCreate(record(131, 9, 4), false);
    auto [scene, kind] = Norvik::SceneLoader::GetActive();
    // The window gets a canvas of its own, since no mailbox is open here to host it.
    auto& canvas = scene->CreateUIObject("Received");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
    auto* go = engine::AssetSystem::Get().Instantiate(Norvik::Mail::MailDetailWindow::kPrefabAddress, &canvas);
    ASSERT_TRUE(go);
    auto* w = go->GetComponent<Norvik::Mail::MailDetailWindow>();
    ASSERT_TRUE(w);
    struct Row {
        std::string title, number;
    };
    auto rows = [&] {
        std::vector<Row> out;
        for (auto* cell : w->ShownCells()) {
            // A cell has two layouts, each with its own title and number. The active root tells
            // which pair is on show; the other may hold old text.
            const bool booster = cell->m_boosterRoot->activeSelf();
            out.push_back({(booster ? cell->m_boosterTitle : cell->m_normalTitle)->text(), (booster ? cell->m_boosterNumber : cell->m_normalNumber)->text()});
        }
        return out;
    };
    // The three rows cover a count below the owned nine, a booster that uses the other layout, and
    // a number of four digits that is written with a separator.
    w->SetInfo({record(131, 2, 4), record(601, 1, 6), record(132, 1500, 4)});
    w->Show({}, false);
    Frames(3);
    EXPECT_EQ(w->m_title->text(), Term("info_receive_mail"));
    auto shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, "Gold pouch");
    EXPECT_EQ(shown[0].number, "2");
    EXPECT_EQ(shown[1].title, "Attack booster");
    EXPECT_EQ(shown[2].number, "1,500");
    // These are the inventory's cells reused as a plain list, so their buttons must be off here.
    for (auto* cell : w->ShownCells()) EXPECT_FALSE(cell->m_button->interactable()) << "the cells open nothing";

    // A shorter list reuses the first cells and hides the rest.
    w->SetInfo({record(132, 4, 4)});
    // ShownCells has to leave out the two cells that the longer list filled, or their old titles
    // would appear as extra rows.
    shown = rows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Mineral crate");
    EXPECT_EQ(shown[0].number, "4");

    ASSERT_TRUE(engine::testing::Tap(World(), w->m_btnClose->gameObject()));
    // Closing takes some frames, so the window is waited for rather than checked right after the
    // tap.
    ASSERT_TRUE(Pump([&] { return !w->IsShow(); }));
}

} // namespace
} // namespace mailtest
