// The pendant popup of the gremlin design window, the parts tab and its part and exchange windows, in the
// gremlin scene reached from the lobby over the stand-in server. The test world's battle gremlin 7001
// (main option 22) wears pendant 7501 (main value 30); 7506 (45) and 7507 (20) fit it too. Gremlin 7004
// (option 23) wears none and fits 7503. Parts: 1034 x4 (an egg of the top tier), 1134 x7, 1234 x4,
// 1312 x7, 1425 x4; the empire holds 1500 diamonds.
#include "support/StandinWorld.h"

#include "gremlin/DiscardItemWindow.h"
#include "gremlin/GremlinDesignWindow.h"
#include "gremlin/GremlinPendantConfirmWindow.h"
#include "gremlin/GremlinPendantOne.h"
#include "gremlin/GremlinRoster.h"
#include "gremlin/GremlinScene.h"
#include "gremlin/PartsAllWindow.h"
#include "gremlin/PendantAllWindow.h"
#include "gremlin/PendantEquipWindow.h"
#include "gremlin/UpgradeItemWindow.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/TermLookup.h"
#include "lobby/MainMenu.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerInventory.h"
#include "player/PlayerInventoryInfoDto.h"
#include "player/PlayerPendant.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerSelect.h"
#include "ui/DialogBase.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace gremlinitemstest {
namespace {

namespace fs = std::filesystem;
using namespace Norvik::Gremlin;
using Norvik::Player::PlayerInventory;
using Norvik::Player::PlayerPendant;

// Drives the gremlin scene by pressing its buttons, then compares what the windows show, what the
// client's stores hold and how many requests were counted. A test enters the scene from the lobby
// first, because the window helpers follow pointers from the scene object. It then opens the
// pendant popup or the parts tab and waits for requests and animations before reading results. The
// pendants listed here replace the sample world's list, so the expected differences and levels can
// be worked out from these rows.
constexpr const char* kPendants = R"({"pendant": [
  {"uid": 7501, "grade": 2, "level": 3, "status": "N", "assign_id": 7001, "main_type": 2, "main_value": 30, "option_type": 21, "option_value": 2},
  {"uid": 7506, "grade": 3, "level": 4, "status": "N", "assign_id": 0, "main_type": 2, "main_value": 45, "option_type": 21, "option_value": 5},
  {"uid": 7507, "grade": 1, "level": 1, "status": "N", "assign_id": 0, "main_type": 2, "main_value": 20, "option_type": 22, "option_value": 1},
  {"uid": 7503, "grade": 3, "level": 4, "status": "N", "assign_id": 0, "main_type": 3, "main_value": 4, "option_type": 22, "option_value": 2}]})";

// Replies are changed by overriding ExtraReplies alone; the world copy, the server and the helpers
// are shared with the refusal tests.
class GremlinItemsTest : public boottest::StandinWorldTest {
protected:
    // The base set-up runs first because MakeWorld writes under m_dir. The server it started is
    // dropped before one is started on the edited world. ExtraReplies is reached from here and not
    // from a constructor, so a derived fixture's override takes effect.
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(MakeWorld());
    }

    // Sample replies this test world adds or replaces (a "status" other than 100 refuses).
    virtual std::string ExtraReplies() const { return "{}"; }

    fs::path MakeWorld() {
        const fs::path world = m_dir / "world";
        // The sample world is copied so that the extra reply file lands in this test's own folder
        // and leaves the sample as it was.
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        auto replies = engine::json::Parse(ExtraReplies());
        EXPECT_TRUE(replies.has_value());
        // Assigned after the extra replies are parsed, so this pendant list wins over a
        // PendantInfoList that an override might supply.
        replies->as_object()["PendantInfoList"] = *engine::json::Parse(kPendants);
        engine::fs::WriteAll(world / "replies" / "zz-gremlin-items-test.json", engine::json::Serialize(*replies));
        return world;
    }

    // Returns void because the ASSERT macros return from the function they stand in. The helpers
    // below that return a pointer or a bool use EXPECT and report failure through their result.
    void EnterGremlinScene() {
        SignInToLobby();
        // The lobby must have finished its scene change before its menu is looked up.
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        auto* gremlin = menu ? menu->GremlinOne() : nullptr;
        ASSERT_TRUE(gremlin && Press(gremlin->Button()));
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Settled(); })) << "the gremlin scene never showed";
        PumpFor(0.5);
    }

    GremlinScene* Scene() { return World().FindObjectOfType<GremlinScene>(); }
    GremlinDesignWindow* Design() { return Scene()->GetManage()->GetDesignPanel(); }
    // Gives null while the design window or its popup does not exist, so a wait can poll it. The
    // scene itself must exist already, as Design follows its pointer unchecked.
    PendantEquipWindow* Popup() { return Design() ? dynamic_cast<PendantEquipWindow*>(Design()->GetPendantEquip()) : nullptr; }
    PartsAllWindow* Parts() { return dynamic_cast<PartsAllWindow*>(Scene()->GetDashBoard()->GetPartsAll()); }

    bool Settled() {
        return !Norvik::GameController::Instance()->IsChangingScene() && engine::net::Http().ActiveCount() == 0;
    }
    // Steps once before looking, so that work the last press left for the next frame can start;
    // otherwise the wait could end at once. The state is checked again after 0.6 seconds, so a
    // request or scene change still running then makes the result false.
    bool PumpSettled() {
        World().Step();
        const bool settled = Pump([&] { return Settled(); });
        PumpFor(0.6);
        return settled && Settled();
    }
    void PumpFor(double seconds) {
        // Time is counted in frames at 60 a second: 0.6 gives 36, so the predicate is false 36
        // times and true on the next call. The counter lives in the lambda and starts at zero for
        // each wait.
        const int frames = static_cast<int>(seconds * 60.0);
        Pump([&, n = 0]() mutable { return n++ >= frames; });
    }
    // A null button counts as a failed press, so the result of a lookup can be passed in without a
    // check.
    static bool Press(engine::Button* button) { return button && engine::testing::Click(*button); }
    static bool Press(Norvik::UIButtonOne* button) { return button && Press(button->Button()); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
    static std::string StatusText(int status) {
        return Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(status));
    }
    static std::int64_t Credit() { return Norvik::Player::PlayerEmpire::Instance()->GetInfo()->credit; }

    // ---- The pendant popup ----

    // The roster's card of the gremlin, then the design window's pendant slot, until the popup shows.
    PendantEquipWindow* OpenPendants(std::int64_t gremlinUid) {
        // With the design window closed, the gremlin is chosen by tapping its roster card. With it
        // open, the shared selection is set directly, and the forced notification covers choosing
        // the gremlin that is already selected.
        if (!Scene()->GetManage()->IsShow()) {
            GremlinAllOne* card = nullptr;
            for (auto* one : Scene()->GetDashBoard()->GetGremlinAll()->GetGremlinOneArray(false))
                if (one->GetId() == gremlinUid) card = one;
            EXPECT_NE(card, nullptr) << "no card of " << gremlinUid;
            if (!card || !Press(card->GetView()->m_button.Get())) return nullptr;
        } else {
            Norvik::Player::PlayerSelect::Instance().Gremlin.SetValueAndForceNotify(Norvik::Player::PlayerGremlin::Instance().GetInfoOrNull(gremlinUid));
        }
        // The slot is pressed only after the design window has settled on the new gremlin.
        EXPECT_TRUE(PumpSettled());
        EXPECT_TRUE(Press(Design()->GetPendantOne()->m_button.Get()));
        // The result of this wait is not used, because the return line looks at the popup again
        // and gives null if it did not show.
        Pump([&] { return Popup() && Popup()->IsShow(); });
        PumpFor(0.6);
        return Popup() && Popup()->IsShow() ? Popup() : nullptr;
    }
    bool WaitPopupClosed() {
        // Closing alone is not enough: requests must have ended too, so that the stores can be
        // compared afterwards. A popup that does not exist does not count as closed.
        const bool closed = Pump([&] { return Popup() && !Popup()->IsShow() && Settled(); });
        PumpFor(0.6);
        return closed;
    }
    // The listed cells in order: "*" marks the picked one, "!" the worn notice.
    std::string PendantCells() {
        std::string out;
        for (auto* one : Popup()->GetOneArray(false)) {
            // Cells without a pendant are left out, so the text holds just the pendants on offer.
            // "7503*!" means that 7503 is both picked and worn.
            if (!one->Info()) continue;
            out += (out.empty() ? "" : " ") + std::to_string(one->GetId());
            if (one->IsSelected()) out += "*";
            if (one->IsDeployed()) out += "!";
        }
        return out;
    }
    // The letters come in a fixed order and "-" stands for no button, so comparing with "S" also
    // proves that deploy and unequip are hidden.
    std::string PendantButtons() {
        auto& view = *Popup()->GetView();
        std::string out;
        if (view.m_btnDeployOne->IsVisible()) out += "D";
        if (view.m_btnSwitchOne->IsVisible()) out += "S";
        if (view.m_btnUnEquipOne->IsVisible()) out += "U";
        return out.empty() ? "-" : out;
    }
    bool TapPendant(std::int64_t uid) {
        auto* one = Popup()->FindOne(uid);
        if (!one || !Press(one->GetView()->m_button.Get())) return false;
        // Gives the popup two frames to react before the comparison rows and buttons are read.
        World().Step(2);
        return true;
    }
    static std::string MainDesc(std::int64_t pendantUid) {
        // Expected texts are built from the stored pendant instead of being written out, so the
        // tests check which pendant a row shows and do not depend on the wording.
        return Norvik::Player::PlayerPendantDto(PlayerPendant::Instance().GetInfoOrNull(pendantUid)).GetMainTypeDesc();
    }
    static std::int64_t WearerOf(std::int64_t pendantUid) {
        auto pendant = PlayerPendant::Instance().GetInfoOrNull(pendantUid);
        // Tells three cases apart: the wearer's uid, 0 for a pendant in the store that nobody
        // wears, and -1 for one the store no longer has. A switch ends in -1 for the old pendant,
        // an unequip in 0.
        return pendant ? pendant->assign_id : -1;
    }
    Norvik::DialogExtendSlot* PriceDialog() {
        auto* common = Norvik::GameCommon::Instance();
        auto* dialog = common ? common->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>() : nullptr;
        // A hidden dialog is reported as null just like one not yet created, so waiting for a
        // non-null result means waiting until it shows.
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }
    Norvik::DialogConfirm* ConfirmDialog() {
        auto* common = Norvik::GameCommon::Instance();
        auto* dialog = common ? common->GetDlgConfirm().Get<Norvik::DialogConfirm>() : nullptr;
        // Null when hidden as well, which lets the discard test prove that no dialog is left open.
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }

    // ---- The parts tab ----

    PartsAllWindow* OpenParts() {
        auto* toggle = Scene()->GetDashBoard()->GetView()->m_partsToggle.Get();
        EXPECT_NE(toggle, nullptr);
        if (!toggle) return nullptr;
        toggle->SetIsOn(true);
        Pump([&] { return Parts() && Parts()->IsShow(); });
        PumpFor(0.3);
        return Parts() && Parts()->IsShow() ? Parts() : nullptr;
    }
    // The cells the tab shows, as "id xcount" in list order.
    std::string PartCells() {
        std::string out;
        for (const auto& info : Parts()->GetInfoList()) {
            auto* one = Parts()->FindOne(info->item_id);
            // A listed part without a cell is written with "?" as its count, so a mismatch between
            // list and cells shows up in the text. Seven of 1312 read "1312x7".
            out += (out.empty() ? "" : " ") + std::to_string(info->item_id) + "x" + (one ? one->GetView()->m_number->text() : "?");
        }
        return out;
    }
    DiscardItemWindow* OpenPart(std::int64_t itemId) {
        auto* one = Parts()->FindOne(itemId);
        EXPECT_NE(one, nullptr) << "no cell of " << itemId;
        if (!one || !Press(one->ClickButton())) return nullptr;
        // A tap may open no window, so this waits a fixed time and lets the caller judge the null
        // result.
        PumpFor(0.6);
        auto* window = Parts()->GetDiscardItem();
        return window && window->IsShow() ? window : nullptr;
    }
    // The exchange window belongs to the part window and can be reached while hidden, so a test
    // may ask whether it shows before it has ever been opened.
    UpgradeItemWindow* Exchange() { return Parts()->GetDiscardItem()->m_upgradeitem.Get(); }
    // A part's name as its windows show it, for a part the store may not hold.
    static std::string PartName(int itemId) {
        auto info = PlayerInventory::Instance().GetInfoOrNull(itemId);
        // An exchange result such as 1322 may not be held yet. A temporary record with just the
        // item id is enough to get the name and is not added to the store.
        if (!info) {
            info = std::make_shared<Norvik::Player::PlayerInventoryInfo>();
            info->item_id = itemId;
        }
        return Norvik::Player::PlayerInventoryInfoGremlinPartsDto(info).GetName();
    }
    static int CountOf(int itemId) {
        auto info = PlayerInventory::Instance().GetInfoOrNull(itemId);
        // A part missing from the store gives -1, while one that was used up but is still recorded
        // gives 0.
        return info ? info->item_cnt : -1;
    }
};

TEST_F(GremlinItemsTest, PendantSwitchComparesWithColouredDifferencesAndReplacesTheWornPendant) {
    EnterGremlinScene();
    auto* popup = OpenPendants(7001);
    ASSERT_NE(popup, nullptr);
    auto& view = *popup->GetView();
    // The worn pendant beside the picked one (the first listed), once marked, no second mark.
    EXPECT_TRUE(Shown(view.m_curRoot.Get()));
    EXPECT_EQ(view.m_curPendantLevel->text(), "Lv3");
    EXPECT_EQ(view.m_curMainOption.desc->text(), MainDesc(7501));
    EXPECT_EQ(view.m_btnDeployOne->Label()->text(), Term("button_deploy"));
    const auto& listed = popup->GetInfoList();
    // 7501, 7506 and 7507 share main_type 2. 7503 is free too, but has main_type 3 and is not
    // offered to this gremlin.
    ASSERT_EQ(listed.size(), 3u);
    const auto cells = popup->GetOneArray(false);
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](auto* one) { return one->IsSelected(); }), 1);

    struct Pick {
        std::int64_t uid;
        std::string main;   // the next main row, after the value text
        const char* buttons;
    };
    // Differences are taken against the worn pendant's 30: 45 - 30 = +15 and 20 - 30 = -10.
    // Picking 7501 itself gives no difference and offers unequip. The last pick goes back to 7507
    // so that the switch below has a target.
    const Pick picks[] = {{7506, " (<color=green>+15</color>)", "S"}, {7507, " (<color=red>-10</color>)", "S"}, {7501, "", "U"}, {7507, " (<color=red>-10</color>)", "S"}};
    for (const auto& pick : picks) {
        ASSERT_TRUE(TapPendant(pick.uid)) << pick.uid;
        EXPECT_EQ(popup->GetPendantInfoNext()->uid, pick.uid);
        EXPECT_EQ(view.m_nextMainOption.desc->text(), MainDesc(pick.uid) + pick.main) << pick.uid;
        EXPECT_EQ(PendantButtons(), pick.buttons) << pick.uid;
        EXPECT_EQ(view.m_nextPendantName->text(), Norvik::Player::PlayerPendantDto(PlayerPendant::Instance().GetInfoOrNull(pick.uid)).GetTitle());
    }
    // "*" is written before "!", so finding "7501!" also proves that the worn pendant has lost the
    // picked mark. Searching for parts of the text keeps the check free of the list order.
    EXPECT_NE(PendantCells().find("7501!"), std::string::npos);
    EXPECT_NE(PendantCells().find("7507*"), std::string::npos);

    // Switch opens the comparison; closing it sends nothing and the popup stays.
    ASSERT_TRUE(Press(view.m_btnSwitchOne.Get()));
    PumpFor(0.6);
    auto* confirm = popup->GetConfirm();
    ASSERT_TRUE(confirm->IsShow());
    EXPECT_EQ(confirm->GetView()->m_title->text(), Term("popup_title_pendant_change"));
    EXPECT_EQ(confirm->GetView()->m_dataCurrent.mainNum->text(), MainDesc(7501));
    EXPECT_EQ(confirm->GetView()->m_dataNext.mainNum->text(), MainDesc(7507));
    ASSERT_TRUE(Press(confirm->GetView()->m_closeButton.Get()));
    PumpFor(0.6);
    EXPECT_FALSE(confirm->IsShow());
    EXPECT_TRUE(popup->IsShow());
    // The count is taken before the confirmed switch, so the 1 expected later belongs to the OK
    // press.
    EXPECT_EQ(CountMethod("mutation Pendant_AssignToGremlin 100"), 0);

    // OK, tapped twice, sends one assignment: the former pendant is gone, the new one worn.
    ASSERT_TRUE(Press(view.m_btnSwitchOne.Get()));
    PumpFor(0.6);
    ASSERT_TRUE(Press(confirm->GetView()->m_okButtonOne.Get()));
    // The result of the second tap is ignored, since the button may already refuse it; the request
    // count below decides.
    Press(confirm->GetView()->m_okButtonOne.Get());
    ASSERT_TRUE(WaitPopupClosed());
    EXPECT_EQ(CountMethod("mutation Pendant_AssignToGremlin 100"), 1);
    EXPECT_EQ(WearerOf(7501), -1);
    EXPECT_EQ(WearerOf(7507), 7001);
    // The switch must leave the same gremlin selected in the design window.
    EXPECT_EQ(Norvik::Player::PlayerSelect::Instance().Gremlin.Value()->uid, 7001);
}

TEST_F(GremlinItemsTest, PendantDeployedWithOneRequestThenUnequippedForTenDiamonds) {
    EnterGremlinScene();
    auto* popup = OpenPendants(7004);
    ASSERT_NE(popup, nullptr);
    auto& view = *popup->GetView();
    // Nothing worn: the current side hides, the only fitting pendant is picked, its rows show no difference.
    EXPECT_FALSE(Shown(view.m_curRoot.Get()));
    // The other three pendants have main_type 2, so 7503 is the one left for this gremlin.
    EXPECT_EQ(PendantCells(), "7503*");
    EXPECT_EQ(view.m_nextMainOption.desc->text(), MainDesc(7503));
    EXPECT_EQ(view.m_nextPendantLevel->text(), "Lv4");
    EXPECT_EQ(PendantButtons(), "D");

    ASSERT_TRUE(Press(view.m_btnDeployOne.Get()));
    // No frame has passed since the press, so the button must lock within its own click handler;
    // that is what stops the second tap.
    EXPECT_FALSE(view.m_btnDeployOne->Button()->interactable());
    Press(view.m_btnDeployOne.Get());
    ASSERT_TRUE(WaitPopupClosed());
    EXPECT_EQ(CountMethod("mutation Pendant_AssignToGremlin 100"), 1);
    EXPECT_EQ(WearerOf(7503), 7004);

    // Reopened: worn and picked, only unequip; the price dialog shows 10, OK takes 10 diamonds.
    popup = OpenPendants(7004);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PendantCells(), "7503*!");
    EXPECT_EQ(PendantButtons(), "U");
    // Read after the deployment and before the unequip, so that the difference checked at the end
    // is the unequip price alone.
    const auto credit = Credit();
    ASSERT_TRUE(Press(view.m_btnUnEquipOne.Get()));
    ASSERT_TRUE(Pump([&] { return PriceDialog() != nullptr; }));
    // The dialog counts as shown before it has finished opening, so its button is pressed only
    // after a further half second.
    PumpFor(0.5);
    EXPECT_EQ(PriceDialog()->ItemNumber()->text(), "10");
    EXPECT_EQ(PriceDialog()->GetNoteLabel()->text(), Term("popup_msg_unequip_pendant"));
    ASSERT_TRUE(Press(PriceDialog()->GetBtnOk()));
    ASSERT_TRUE(WaitPopupClosed());
    EXPECT_EQ(CountMethod("mutation Pendant_ReleaseAssignedFromGremlin 100"), 1);
    // An unequipped pendant stays in the store with wearer 0, unlike the one replaced by a switch.
    EXPECT_EQ(WearerOf(7503), 0);
    EXPECT_EQ(Credit(), credit - 10);
}

class GremlinItemsRefusedTest : public GremlinItemsTest {
protected:
    // The four calls are refused with four different statuses, so a toast shows which refusal it
    // belongs to.
    std::string ExtraReplies() const override {
        return R"({"Pendant_AssignToGremlin": {"status": 653}, "Pendant_ReleaseAssignedFromGremlin": {"status": 151},
                   "Gremlin_UpgradeItem": {"status": 854}, "Gremlin_DumpItem": {"status": 122}})";
    }
};

TEST_F(GremlinItemsRefusedTest, RefusedPendantCallsToastCloseAndChangeNothing) {
    EnterGremlinScene();
    auto* popup = OpenPendants(7004);
    ASSERT_NE(popup, nullptr);
    // No cell is tapped first, because the popup picks 7503 by itself when it opens.
    ASSERT_TRUE(Press(popup->GetView()->m_btnDeployOne.Get()));
    ASSERT_TRUE(WaitPopupClosed());
    EXPECT_TRUE(Toasted(Term("error063")));
    EXPECT_EQ(WearerOf(7503), 0);

    const auto credit = Credit();
    popup = OpenPendants(7001);
    ASSERT_NE(popup, nullptr);
    // Unequip shows only while the worn pendant is the picked one, so 7501 is tapped first instead
    // of relying on the pick made at opening.
    ASSERT_TRUE(TapPendant(7501));
    ASSERT_TRUE(Press(popup->GetView()->m_btnUnEquipOne.Get()));
    ASSERT_TRUE(Pump([&] { return PriceDialog() != nullptr; }));
    PumpFor(0.5);
    ASSERT_TRUE(Press(PriceDialog()->GetBtnOk()));
    ASSERT_TRUE(WaitPopupClosed());
    EXPECT_TRUE(Toasted(StatusText(151)));
    EXPECT_EQ(WearerOf(7501), 7001);
    // The price must be taken on success only: a refused unequip leaves the diamonds as they were.
    EXPECT_EQ(Credit(), credit);
}

TEST_F(GremlinItemsTest, PartsTabExchangesFiveForOneAndDiscardsAStack) {
    EnterGremlinScene();
    ASSERT_NE(OpenParts(), nullptr);
    EXPECT_FALSE(Parts()->IsEmptyIconShown());
    EXPECT_NE(PartCells().find("1312x7"), std::string::npos) << PartCells();

    auto* part = OpenPart(1312);
    ASSERT_NE(part, nullptr);
    // This reference is used again after the window is reopened for 1134, which works because the
    // tab shows its parts in one and the same window.
    auto& partView = *part->m_view.Get();
    EXPECT_EQ(partView.m_title->text(), Term("slot_gremlin_tube"));
    EXPECT_EQ(partView.m_num->text(), "7");
    EXPECT_EQ(partView.m_itemName->text(), PartName(1312));
    EXPECT_EQ(partView.m_discardButtonLabel->text(), Term("button_remove"));
    EXPECT_EQ(partView.m_upgradeButtonLabel->text(), Term("btn_upgrade"));

    // Upgrade: the part window gives way to the exchange of 5 of 1312 for 1 of 1322.
    const int resultBefore = std::max(0, CountOf(1322));
    ASSERT_TRUE(Press(part->m_upgrade.Get()));
    // Within this wait the part window closes and the exchange window opens, so it is longer than
    // the usual 0.6 seconds.
    PumpFor(0.8);
    EXPECT_FALSE(part->IsShow());
    auto* exchange = Exchange();
    ASSERT_TRUE(exchange->IsShow());
    auto& view = *exchange->m_view.Get();
    EXPECT_EQ(view.m_title->text(), Term("button_exchange"));
    EXPECT_EQ(view.m_optionNum->text(), Term("popup_info_own_1") + " 7");
    EXPECT_EQ(view.m_itemname->text(), PartName(1312));
    // The price of one exchange, not the amount held, which is the 7 in the line above it.
    EXPECT_EQ(view.m_num->text(), "5");
    EXPECT_EQ(view.m_afteritemname->text(), PartName(1322));
    EXPECT_EQ(view.m_afternum->text(), "1");
    EXPECT_EQ(exchange->m_allUpgrade->Label()->text(), Term("button_exchange_all"));

    // A double tap exchanges once: 7 - 5 = 2 left, one more 1322, shown in the tab.
    ASSERT_TRUE(Press(exchange->m_ok.Get()));
    EXPECT_FALSE(exchange->m_ok->Button()->interactable());
    Press(exchange->m_ok.Get());
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Gremlin_UpgradeItem 100"), 1);
    EXPECT_TRUE(Toasted(Term("toast_material_upgrade")));
    EXPECT_FALSE(exchange->IsShow());
    EXPECT_EQ(CountOf(1312), 2);
    // The count before was raised from -1 to 0 if the store had no 1322, so adding one holds for a
    // new part as well as for one already held.
    EXPECT_EQ(CountOf(1322), resultBefore + 1);
    EXPECT_NE(PartCells().find("1312x2"), std::string::npos) << PartCells();
    EXPECT_NE(PartCells().find("1322x" + std::to_string(resultBefore + 1)), std::string::npos) << PartCells();

    // Discard, confirmed once though tapped twice: the stack leaves the tab, the store keeps it at 0.
    part = OpenPart(1134);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(partView.m_title->text(), Term("slot_gremlin_tonic"));
    ASSERT_TRUE(Press(part->m_discard.Get()));
    ASSERT_TRUE(Pump([&] { return ConfirmDialog() != nullptr; }));
    PumpFor(0.5);
    EXPECT_EQ(ConfirmDialog()->GetNoteLabel()->text(), Term("popup_msg_remove_gremlinparts"));
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    // The second tap lands on the part window's discard button while the confirmed request is
    // under way. It must neither open the dialog again nor send another request, as the next
    // checks show.
    Press(part->m_discard.Get());
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(ConfirmDialog(), nullptr);
    EXPECT_EQ(CountMethod("mutation Gremlin_DumpItem 100"), 1);
    EXPECT_TRUE(Toasted(Term("toast_item_discard")));
    EXPECT_FALSE(part->IsShow());
    EXPECT_EQ(CountOf(1134), 0);
    // The store keeps a record with count 0, so the tab has to leave out empty stacks by itself.
    EXPECT_EQ(PartCells().find("1134"), std::string::npos) << PartCells();
}

TEST_F(GremlinItemsTest, TappingANewCellClearsItsBadgeAndOnlyAPartOpensAWindow) {
    using Norvik::Player::PlayerAlertItemKind;
    EnterGremlinScene();
    auto& partAlerts = Norvik::Player::PlayerAlertGremlinPart::Instance();
    auto& pendantAlerts = Norvik::Player::PlayerAlertGremlinPendant::Instance();
    // The alerts are set before either tab is opened, so that the cells show their badges from the
    // start.
    partAlerts.SetOn(1312, PlayerAlertItemKind::NewArrival, false);
    pendantAlerts.SetOn(7503, PlayerAlertItemKind::NewArrival, false);

    ASSERT_NE(OpenParts(), nullptr);
    auto* part = Parts()->FindOne(1312);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->IsNewShown());
    // Compared with the alert store and not with a fixed value, so the check holds whatever the
    // sample world says about 1425.
    EXPECT_EQ(Parts()->FindOne(1425)->IsNewShown(), partAlerts.IsOn(1425));
    ASSERT_NE(OpenPart(1312), nullptr);
    EXPECT_FALSE(part->IsNewShown());
    EXPECT_FALSE(partAlerts.IsOn(1312));
    // The part window is closed here so that finding it hidden at the end says something about the
    // pendant tap.
    ASSERT_TRUE(Press(Parts()->GetDiscardItem()->m_close.Get()));
    PumpFor(0.6);

    Scene()->GetDashBoard()->GetView()->m_pendantToggle->SetIsOn(true);
    auto* tab = dynamic_cast<PendantAllWindow*>(Scene()->GetDashBoard()->GetPendantAll());
    // The tab pointer was fetched once before the wait; if it is null, the predicate stays false
    // and the assertion fails.
    ASSERT_TRUE(Pump([&] { return tab && tab->IsShow(); }));
    PumpFor(0.3);
    auto* pendant = tab->FindOne(7503);
    ASSERT_NE(pendant, nullptr);
    EXPECT_TRUE(pendant->IsNewShown());
    EXPECT_EQ(pendant->GetView()->m_level->text(), "Lv4");
    EXPECT_EQ(pendant->GetView()->m_mainOptionNum->text(), "4");
    ASSERT_TRUE(Press(pendant->ClickButton()));
    PumpFor(0.6);
    EXPECT_FALSE(pendant->IsNewShown());
    EXPECT_FALSE(pendantAlerts.IsOn(7503));
    // A pendant tap in the tab clears the badge and opens neither the part window nor the design
    // window.
    EXPECT_FALSE(Parts()->GetDiscardItem()->IsShow());
    EXPECT_FALSE(Scene()->GetManage()->IsShow());
}

TEST_F(GremlinItemsTest, PartsTheClientRefusesSendNothing) {
    EnterGremlinScene();
    ASSERT_NE(OpenParts(), nullptr);
    // A top-tier egg cannot be upgraded; the part window stays.
    auto* part = OpenPart(1034);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->m_view->m_title->text(), Term("slot_gremlin_egg"));
    ASSERT_TRUE(Press(part->m_upgrade.Get()));
    PumpFor(0.6);
    EXPECT_TRUE(Toasted(Term("error077")));
    EXPECT_TRUE(part->IsShow());
    // The refusal comes before the windows change over: the part window is still there and the
    // exchange window has not opened.
    EXPECT_FALSE(Exchange()->IsShow());
    ASSERT_TRUE(Press(part->m_close.Get()));
    PumpFor(0.6);

    // Four of 1425: both exchange buttons refuse and the exchange window stays.
    part = OpenPart(1425);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(Press(part->m_upgrade.Get()));
    PumpFor(0.8);
    ASSERT_TRUE(Exchange()->IsShow());
    EXPECT_EQ(Exchange()->m_view->m_itemname->text(), PartName(1425));
    EXPECT_EQ(Exchange()->m_view->m_afteritemname->text(), PartName(1435));
    ASSERT_TRUE(Press(Exchange()->m_ok.Get()));
    // The second button is pressed in the same open window, so this also shows that the first
    // refusal did not close it. An exchange takes 5 and only 4 are held, so both stop in the
    // client.
    ASSERT_TRUE(Press(Exchange()->m_allUpgrade.Get()));
    PumpFor(0.6);
    EXPECT_TRUE(Toasted(Term("error078")));
    EXPECT_TRUE(Exchange()->IsShow());
    // The count covers the whole test, so it also shows that the egg's refused upgrade sent
    // nothing.
    EXPECT_EQ(CountMethod("mutation Gremlin_UpgradeItem 100"), 0);
    EXPECT_EQ(CountOf(1425), 4);
}

TEST_F(GremlinItemsRefusedTest, RefusedPartCallsToastAndChangeNothing) {
    EnterGremlinScene();
    ASSERT_NE(OpenParts(), nullptr);
    // A refused discard leaves the part window open and the stack whole.
    auto* part = OpenPart(1312);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(Press(part->m_discard.Get()));
    ASSERT_TRUE(Pump([&] { return ConfirmDialog() != nullptr; }));
    PumpFor(0.5);
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(StatusText(122)));
    // The window has to be still open here, because the upgrade below is pressed in it.
    EXPECT_TRUE(part->IsShow());
    EXPECT_EQ(CountOf(1312), 7);
    EXPECT_NE(PartCells().find("1312x7"), std::string::npos) << PartCells();

    // A refused exchange closes the exchange window; the counts stay.
    const int resultBefore = CountOf(1322);
    ASSERT_TRUE(Press(part->m_upgrade.Get()));
    PumpFor(0.8);
    ASSERT_TRUE(Exchange()->IsShow());
    // The button for exchanging everything is used here, where the successful test used the single
    // one. The toast for 854 shows that it sends the same Gremlin_UpgradeItem call.
    ASSERT_TRUE(Press(Exchange()->m_allUpgrade.Get()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(StatusText(854)));
    EXPECT_FALSE(Exchange()->IsShow());
    EXPECT_EQ(CountOf(1312), 7);
    // Compared without raising -1 to 0, so a refused exchange that added an empty record for 1322
    // would be noticed too.
    EXPECT_EQ(CountOf(1322), resultBefore);
}

} // namespace
} // namespace gremlinitemstest
