/*
 * Runs the completion banner for missions and titles against small in-memory tables and an atlas
 * written to a temporary directory. The fixture loads the tables and the atlas to the end before
 * it creates the banner, since the banner takes its texts and sprites from them. Each test then
 * passes Show a record holding little more than an id and checks what is visible just before and
 * just after each deadline.
 */
#include "UiBaseFixture.h"

#include "ui/ToastMessageComplete.h"
#include "ui/UIFxSpineGraphic.h"
#include "ui/UiSfxKind.h"

#include "core/ResourceAtlas.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "data/ResourceText.h"
#include "data/TableDocumentSource.h"

#include "engine/assets/AssetSystem.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>
#include <random>

using namespace Norvik;

namespace {

namespace stdfs = std::filesystem;

// Tables with one mission and one chain of two titles (grades 3 and 4), and a title atlas in a
// temporary content pack.
struct ToastMessageCompleteTest : uibasetest::UiBaseFixture {
    // The random suffix keeps runs that overlap from sharing, or deleting, each other's files.
    stdfs::path root = stdfs::temp_directory_path() / ("norvik-banner-" + std::to_string(std::random_device{}()));
    ToastMessageComplete* banner = nullptr;

    ToastMessageCompleteTest() {
        // Answers the one term the banner asks for here and reports any other key as missing.
        TermLookup::SetSource([](std::string_view key) -> std::string {
            return key == "popup_info_current" ? "Completed!" : std::string(TermLookup::kMissing);
        });
        auto memory = std::make_shared<MemoryTableDocumentSource>();
        memory->Set("Table/en/mission_data.json", R"({"mission_list": {"mission_data": [
            {"id": 30, "title": "Daily login", "desc": "Log in today.", "use": 1, "category": 3, "num": 1}]}})");
        // Both titles have type 5, which makes them one chain, with id 10 as its first rank.
        memory->Set("Table/en/title.json", R"({"title_datas": {"title_data": [
            {"id": 10, "type": 5, "grade": 3, "use": 1, "msg_result": "Reached 10"},
            {"id": 20, "type": 5, "grade": 4, "use": 1, "msg_result": "Reached 20"}]}})");
        ResourceText::Instance().SetLanguage(ResourceText::kLanguageEnglish);
        ResourceText::Instance().SetDocumentSource(memory);
        // The tables read their documents from the source set above, so the language and the
        // source have to be in place before the loads run.
        Run(TitleTable::Instance().DoLoad(0, 100, {}));
        Run(MissionDataTable::Instance().DoLoad(0, 100, {}));

        // The atlas and the catalog that lists it are written before Configure is pointed at the
        // directory.
        stdfs::create_directories(root / "atlas");
        std::ofstream(root / "atlas/title.json")
            << R"({"sprites": [{"name": "title_010", "width": 8, "height": 8}, {"name": "title_frame_10", "width": 8, "height": 8}]})";
        std::ofstream(root / "catalog.json")
            << R"({"assets": [{"address": "atlas/title", "file": "atlas/title.json", "kind": "atlas"}]})";
        EXPECT_TRUE(world.Service<engine::AssetSystem>().Configure({root, root / "cache", "", {}}));
        auto* holder = ResourceAtlas::Instance()->FindHolder("title");
        EXPECT_NE(holder, nullptr);
        // A constructor cannot use the fatal assertions, so a missing holder is recorded above and
        // the load is skipped here to avoid a null call.
        if (holder) Run(holder->DoLoad(0, 100, {}));

        banner = &ToastMessageComplete::Create(*canvasObject);
        world.Step();
    }
    ~ToastMessageCompleteTest() override {
        std::error_code ec;
        // The overload with an error code reports failure without throwing, which matters in a
        // destructor.
        stdfs::remove_all(root, ec);
    }

    // Drives a routine to its end by wrapping it in another one that sets a flag, and advances the
    // world until the flag is set or the limit is reached.
    void Run(engine::Routine routine) {
        bool done = false;
        // The routine and the flag are parameters, not captures: parameters live in the
        // coroutine's frame, while the lambda object is gone after this statement and its captures
        // with it.
        world.StartRoutine([](engine::Routine r, bool& finished) -> engine::Routine {
            co_await std::move(r);
            finished = true;
        }(std::move(routine), done));
        EXPECT_TRUE(world.RunUntil([&] { return done; }, 100));
    }
};

TEST_F(ToastMessageCompleteTest, MissionBannerRunsForTwoSeconds) {
    EXPECT_EQ(ToastMessageComplete::Instance(), banner);
    EXPECT_FALSE(banner->PanelRoot()->activeSelf());
    EXPECT_FALSE(banner->AchievementRoot()->activeSelf());

    Player::PlayerMissionInfo mission;
    mission.mission_id = 30;
    // Show takes effect at once: the banner is running and its panel active before a frame has
    // passed. The sound and the texts are checked after one.
    banner->Show(mission);
    EXPECT_TRUE(banner->IsRunning());
    EXPECT_TRUE(banner->PanelRoot()->activeSelf());
    world.Step();
    EXPECT_EQ(sounds, std::vector<int>{UiSfxKind::msg_mission_complete});
    EXPECT_TRUE(banner->Fx()->gameObject().activeSelf()) << "the celebration plays";
    EXPECT_EQ(banner->TitleLabel()->text(), "Completed!");
    // The note is the mission's description from the table; its title is not what is shown.
    EXPECT_EQ(banner->NoteLabel()->text(), "Log in today.");
    EXPECT_FALSE(banner->AchievementRoot()->activeSelf()) << "a mission has no achievement mark";

    // With the frame above this is 1.92 s, just inside the two seconds, and the next 0.2 s lead
    // past them.
    world.Advance(1.9);
    EXPECT_TRUE(banner->IsRunning());
    world.Advance(0.2);
    EXPECT_FALSE(banner->IsRunning());
    EXPECT_FALSE(banner->PanelRoot()->activeSelf());
}

TEST_F(ToastMessageCompleteTest, TitleBannerShowsItsMarkAfterASecondAndRunsForThree) {
    Player::PlayerTitle::Info title;
    title.title_id = 20;
    title.type = 5;
    title.status = "C";
    banner->Show(title);
    world.Step();
    EXPECT_EQ(sounds, std::vector<int>{UiSfxKind::msg_mission_complete});
    EXPECT_EQ(banner->NoteLabel()->text(), "Reached 20");
    // The clock stands at 0.92 s here and at 1.12 s after the next step, either side of the one
    // second at which the mark appears.
    world.Advance(0.9);
    EXPECT_FALSE(banner->AchievementRoot()->activeSelf());
    world.Advance(0.2);
    ASSERT_TRUE(banner->AchievementRoot()->activeSelf());
    // Grade 4 of a chain of two: 4 + 7, at most 10; the symbol is the chain's first rank.
    ASSERT_NE(banner->AchievementFrame()->sprite(), nullptr);
    EXPECT_EQ(banner->AchievementFrame()->sprite()->name, "title_frame_10");
    ASSERT_NE(banner->AchievementIcon()->sprite(), nullptr);
    // Title 20 was shown, yet the icon is that of id 10, the lowest grade in its chain.
    EXPECT_EQ(banner->AchievementIcon()->sprite()->name, "title_010");

    // 1.12 + 1.8 = 2.92 s is still inside the three seconds, and 3.12 s is past them.
    world.Advance(1.8);
    EXPECT_TRUE(banner->IsRunning());
    world.Advance(0.2);
    EXPECT_FALSE(banner->IsRunning());
    EXPECT_FALSE(banner->AchievementRoot()->activeSelf());
    EXPECT_FALSE(banner->PanelRoot()->activeSelf());
}

TEST_F(ToastMessageCompleteTest, ANewBannerReplacesTheRunningOne) {
    Player::PlayerMissionInfo mission;
    mission.mission_id = 30;
    banner->Show(mission);
    // The mission would end at 2.0 s. The title starts at 1.5 s and is checked at 2.5 s, after the
    // mission's deadline but well before its own at 4.5 s.
    world.Advance(1.5);
    Player::PlayerTitle::Info title;
    title.title_id = 10;
    title.type = 5;
    banner->Show(title);
    world.Advance(1.0);
    EXPECT_TRUE(banner->IsRunning()) << "the mission's end does not close the title banner";
    EXPECT_TRUE(banner->PanelRoot()->activeSelf());

    // Deactivated mid-run, nobody waits for it forever.
    banner->gameObject().SetActive(false);
    EXPECT_FALSE(banner->IsRunning());
}

} // namespace
