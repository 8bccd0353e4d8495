/*
 * Runs the confirm dialog through its view modes and checks its tiles, what closing it triggers,
 * which input cancels it and how the reward effect plays. The fixture supplies throwaway
 * preferences, a loopback server and sprite hooks that name a picture after what was asked for. A
 * test picks the mode first and then sets the list, since tiles belong to a mode: those in use sit
 * under Content, those of another mode wait under Recycle. Network checks run on real time, while
 * animations and the back key follow the world's clock.
 */
#include "UiBaseFixture.h"

#include "ui/DialogConfirm.h"
#include "ui/UiSfxKind.h"

#include "core/HelperColor.h"
#include "data/ItemTables.h"
#include "network/HttpServerInfo.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerInventory.h"
#include "support/TestServer.h"

#include "engine/net/HttpService.h"
#include "engine/prefs/Prefs.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"

#include "engine/ui/Text.h"

#include <chrono>
#include <filesystem>
#include <random>

using namespace Norvik;
using engine::testing::Tap;

namespace {

struct DialogConfirmTest : uibasetest::UiBaseFixture {
    // Closing saves badges and asks the loopback server for the empire record.
    std::filesystem::path prefsFolder = std::filesystem::temp_directory_path() / ("norvik-confirm-" + std::to_string(std::random_device{}()));
    testsupport::TestServer server;
    DialogConfirm* dialog = nullptr;

    DialogConfirmTest() {
        // Preferences and server address are in place before the dialog is created, so it finds
        // the test's own store and server from the start. The random number in the folder name
        // keeps parallel runs apart.
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(prefsFolder / "prefs.sqlite"));
        Network::HttpServerInfo::UrlGame = server.Url("/graphql");
        dialog = &DialogConfirm::Create(*canvasObject);
        // The sprite carries the requested id in its name, which lets a test read from a tile
        // which picture it asked for.
        DialogConfirmTileHooks::Current().rewardSprite = [](int id) {
            engine::Sprite s;
            s.name = "reward_" + std::to_string(id);
            s.size = {100, 100};
            return std::optional<engine::Sprite>(s);
        };
        DialogConfirmTileHooks::Current().atlasSprite = [](std::string_view atlas, std::string_view name) {
            engine::Sprite s;
            s.name = std::string(atlas) + "/" + std::string(name);
            return std::optional<engine::Sprite>(s);
        };
        world.Step();
    }
    ~DialogConfirmTest() override {
        // The store is let go before its folder is deleted, as some platforms refuse to delete an
        // open file. The error_code form of remove_all reports a failed deletion without throwing,
        // which matters inside a destructor.
        engine::Prefs::InstallDefault(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(prefsFolder, ec);
    }

    // Frames without moving the clock until the server has seen `count` requests or `realTimeout` passed.
    bool PumpUntilRequests(size_t count, std::chrono::milliseconds realTimeout = std::chrono::seconds(3)) {
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < end && server.RequestCount() < count) {
            world.StepBy(0);
            // Gives the HTTP service up to a millisecond of real time per round, because the
            // server answers in real time while the world's clock stands still.
            engine::net::Http().Wait(std::chrono::milliseconds(1));
        }
        // A caller can also ask for one request more than it expects: false then means that
        // nothing further came within the whole timeout. Such callers pass 300 ms to keep that
        // wait short.
        return server.RequestCount() >= count;
    }

    // Ids and counts both rise by one, and counts start at 0: Items(3) gives ids 101, 102 and 103
    // with counts 0, 1 and 2.
    static DialogConfirmItemList Items(int count, int firstId = 101) {
        DialogConfirmItemList items;
        for (int i = 0; i < count; ++i) items.push_back(DialogConfirmItemFactory::CreateShop(firstId + i, i));
        return items;
    }
    int Active(const std::vector<DialogConfirmOne*>& tiles) const {
        // Looks at a tile's own flag and not at its parents', so the count also holds for a dialog
        // that has not been shown.
        return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t->gameObject().activeSelf(); }));
    }
};

TEST_F(DialogConfirmTest, TilesMoveBetweenModesAndAreReusedNotRebuilt) {
    dialog->SetViewMode(ViewMode::ConfirmReward);
    dialog->SetOneList(Items(5));
    // Kept to compare addresses later: the same pointers in the same order show that tiles were
    // reused and not rebuilt.
    auto rewardTiles = dialog->TilesUnder(dialog->Content());
    ASSERT_EQ(rewardTiles.size(), 5u);

    // The change of mode parks the five reward tiles. They cannot serve as reclaim tiles, so the
    // list of two gets two new ones, giving 2 under Content and 5 under Recycle.
    dialog->SetViewMode(ViewMode::ConfirmReclaim);
    dialog->SetOneList(Items(2));
    auto content = dialog->TilesUnder(dialog->Content());
    auto parked = dialog->TilesUnder(dialog->Recycle());
    EXPECT_EQ(content.size(), 2u);
    EXPECT_EQ(Active(content), 2);
    EXPECT_EQ(parked.size(), 5u);
    EXPECT_EQ(Active(parked), 0) << "parked tiles are hidden";
    for (auto* tile : content) EXPECT_EQ(tile->GetViewMode(), ViewMode::ConfirmReclaim);

    dialog->SetViewMode(ViewMode::ConfirmReward);
    dialog->SetOneList(Items(3));
    content = dialog->TilesUnder(dialog->Content());
    ASSERT_EQ(content.size(), 5u) << "all five parked reward tiles come back";
    for (size_t i = 0; i < content.size(); ++i) EXPECT_EQ(content[i], rewardTiles[i]);
    // Three entries fill the first three tiles. The other two stay under Content, inactive,
    // instead of going back to Recycle, which holds tiles of the other mode.
    EXPECT_EQ(Active(content), 3) << "the two beyond the list are hidden";
    EXPECT_EQ(dialog->TilesUnder(dialog->Recycle()).size(), 2u) << "the two reclaim tiles are parked";
}

TEST_F(DialogConfirmTest, TilesShowGradeCountAndPictureByTheIdRanges) {
    dialog->SetViewMode(ViewMode::ConfirmReward);
    // Id 1234 lies in the gremlin parts range of 1001 to 1899, so its tile has a grade; 50 lies in
    // none of the special ranges and has no grade.
    dialog->SetOneList(DialogConfirmItemList{DialogConfirmItemFactory::CreateShop(1234, 0), DialogConfirmItemFactory::CreateShop(50, 1500)});
    auto tiles = dialog->TilesUnder(dialog->Content());
    ASSERT_EQ(tiles.size(), 2u);
    auto* gremlin = tiles[0]->View();
    EXPECT_TRUE(gremlin->GradeRootObject()->activeSelf());
    // Both names are built by the fixture's hooks: this one means atlas "common" and sprite
    // "grade_02_04", the next that the picture of id 1231 was requested for item 1234.
    EXPECT_EQ(gremlin->GradeImage()->sprite()->name, "common/grade_02_04");
    EXPECT_EQ(gremlin->Item()->sprite()->name, "reward_1231");
    EXPECT_EQ(gremlin->NumLabel()->text(), "") << "a reward count of 0 shows nothing";
    EXPECT_EQ(tiles[1]->View()->NumLabel()->text(), "1,500");
    EXPECT_FALSE(tiles[1]->View()->GradeRootObject()->activeSelf());

    dialog->SetViewMode(ViewMode::ConfirmReclaim);
    dialog->SetOneList(DialogConfirmItemList{DialogConfirmItemFactory::CreateShop(601, 0)});
    // The reward tiles have been parked by the change of mode, so the first tile under Content is
    // the reclaim tile for 601.
    auto* reclaim = dialog->TilesUnder(dialog->Content())[0]->View();
    EXPECT_EQ(reclaim->NumLabel()->text(), "0") << "a reclaim count of 0 shows 0";
    EXPECT_EQ(reclaim->BackgroundImage()->color(), HelperColor::Make(255, 64, 131, 95)) << "booster colour";
}

TEST_F(DialogConfirmTest, ShopTilesShowHowManyOfTheItemThePlayerHolds) {
    JsonDocumentResult doc;
    doc.value = *engine::json::Parse(R"({"item_list":{"item_data":[{"id":121,"name":"Action potion"}]}})");
    ASSERT_TRUE(ItemTable::Instance().ApplyDocument(doc));
    auto held = Player::PlayerInventory::Instance().GetInfoOrNull(121);
    // The item row is loaded before the inventory is asked for 121. ASSERT ends the test on a null
    // entry, which the next line would otherwise write through.
    ASSERT_NE(held, nullptr);
    held->item_cnt = 1234;
    dialog->SetViewMode(ViewMode::ConfirmDiaShop);
    // The entry's own count is 1, yet the tile must show the 1,234 held in the inventory.
    dialog->SetOneList(DialogConfirmItemList{DialogConfirmItemFactory::CreateShop(121, 1)});
    auto tiles = dialog->TilesUnder(dialog->Content());
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->View()->NumLabel()->text(), "1,234");
}

TEST_F(DialogConfirmTest, ClosingOutsideTheNoteModeRefreshesBadgesAndEmpireOnce) {
    JsonDocumentResult doc;
    doc.value = *engine::json::Parse(R"({"item_list":{"item_data":[{"id":121,"name":"Action potion","type":4}]}})");
    ASSERT_TRUE(ItemTable::Instance().ApplyDocument(doc));
    Player::PlayerInventory::Instance().GetInfoOrNull(121)->item_cnt = 2;
    server.OnGraphQL("Empire_RawInfo", testsupport::TestReply::Ok(R"({"data":{"Empire_RawInfo":{"status":100,"data":{}}}})"));
    auto& badges = Player::PlayerAlertInventory::Instance();

    // The note mode goes first because closing it sends nothing: the request count is still 0 when
    // the second half starts counting.
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->Show(BoxButton::OK);
    dialog->Close();
    EXPECT_FALSE(badges.IsOn(121));
    EXPECT_FALSE(PumpUntilRequests(1, std::chrono::milliseconds(300))) << "a plain note asks nothing";

    dialog->SetViewMode(ViewMode::ConfirmReclaim);
    dialog->SetOneList(Items(2));
    dialog->Show(BoxButton::OK);
    dialog->Close();
    // Two of item 121 are held, and the badge for it comes on only with this second close.
    EXPECT_TRUE(badges.IsOn(121));
    EXPECT_NE(engine::Prefs::Default().GetString("none_player_alert_inventory").find("121"), std::string::npos) << "saved";
    ASSERT_TRUE(PumpUntilRequests(1));
    // The first request has arrived by now; this waits a further 300 ms for a second one that must
    // not come.
    EXPECT_FALSE(PumpUntilRequests(2, std::chrono::milliseconds(300))) << "one empire request";
    EXPECT_NE(server.Requests()[0].body.find("Empire_RawInfo"), std::string::npos);
    EXPECT_EQ(Active(dialog->TilesUnder(dialog->Content())), 0);
}

TEST_F(DialogConfirmTest, OutsideClickCancelsExceptInRewardModeAndBackAlwaysCancels) {
    struct Case {
        ViewMode mode;
        bool clickCancels;
    };
    for (Case c : {Case{ViewMode::ConfirmNote, true}, Case{ViewMode::ConfirmReclaim, true}, Case{ViewMode::ConfirmReward, false},
                   Case{ViewMode::ConfirmDiaShop, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        log.clear();
        dialog->SetViewMode(c.mode);
        dialog->onCancelAfterClosed = Done("Cancel");
        dialog->onOkAfterClosed = Done("Ok");
        dialog->Show(BoxButton::OK);
        // The dimming background, away from the panel.
        engine::testing::TapAt(world, {540, 100});
        EXPECT_EQ(dialog->IsShow(), !c.clickCancels);
        // Only reward mode gets here, since the click has closed the dialog in the others. The 0.4
        // s let the back key's rest between actions pass before it is pressed.
        if (dialog->IsShow()) {
            world.Advance(0.4);
            Stack().Play();
            EXPECT_FALSE(dialog->IsShow());
        }
        EXPECT_EQ(log, std::vector<std::string>{"Cancel"}) << "the back key skips Ok in reward mode too";
        // Lets the same rest pass before the next mode is tried.
        world.Advance(0.4);
    }
}

TEST_F(DialogConfirmTest, ViewModeSetsTheFrameAndRewardPlaysItsSound) {
    dialog->SetViewMode(ViewMode::ConfirmReward);
    EXPECT_FALSE(dialog->TileRoot()->activeSelf());
    EXPECT_FALSE(dialog->GetBtnClose()->gameObject().activeSelf());
    EXPECT_FALSE(dialog->NoteRoot()->activeSelf());
    dialog->SetViewMode(ViewMode::ConfirmNote);
    EXPECT_TRUE(dialog->TileRoot()->activeSelf());
    EXPECT_TRUE(dialog->NoteRoot()->activeSelf());
    dialog->RewardSfxEffect();
    // The exact comparison also shows that the two mode changes above played no sound of their
    // own.
    EXPECT_EQ(sounds, std::vector<int>{UiSfxKind::ui_popup_reward});
}

TEST_F(DialogConfirmTest, RewardEffectPlaysOnceOverTheShownDialog) {
    auto* fx = dialog->FxRewardEffect();
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->gameObject().activeSelf()) << "hidden until a reward is celebrated";
    // The layout's content gives the effect its skeleton.
    fx->gameObject().GetComponent<engine::SkeletonGraphic>()->SetSkeletonData(
        engine::SkeletonData::FromJson(R"({"name":"fx_reward","bones":[{"name":"root"}],
            "animations":{"animation":{"duration":1}}})"));

    dialog->SetViewMode(ViewMode::ConfirmReward);
    // The dialog must be shown before the effect starts: activeInHierarchy below is true only if
    // the parents are active too.
    dialog->Show(BoxButton::OK);
    dialog->RewardSfxEffect();
    EXPECT_EQ(sounds, std::vector<int>{UiSfxKind::ui_popup_reward});
    EXPECT_TRUE(fx->gameObject().activeInHierarchy());
    // The animation given above lasts one second, so the effect is halfway at 0.5 s and over at
    // 1.2 s.
    world.Advance(0.5);
    EXPECT_TRUE(fx->gameObject().activeSelf()) << "still celebrating";
    world.Advance(0.7);
    EXPECT_FALSE(fx->gameObject().activeSelf()) << "a one-shot hides itself at its end";
}

} // namespace
