/*
 * Checks what the notice board and the advertisements remember between runs, and which files they
 * ask to download. A test clock sets the device's day and a preferences file in a temporary folder
 * holds the marks, so tests can change the date or reopen the file and ask again. Day marks are
 * compared as full dates, while the once-per-run mark of an advertisement lasts only until the
 * marks are loaded again.
 */
#include "player/PlayerNotice.h"
#include "player/PlayerEmpire.h"

#include "core/SingletonRegistry.h"

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

struct PlayerNoticeTest : ::testing::Test {
    std::filesystem::path folder;
    engine::testing::TestWorld world;

    // The random folder name keeps runs from sharing a preferences file. Preferences and clock are
    // set up before the sign-in and before a test touches a store, because the marks are read from
    // the one and dated by the other.
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        folder = std::filesystem::temp_directory_path() / ("norvik-notice-" + std::to_string(std::random_device{}()));
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(folder / "prefs.sqlite"));
        SetDay(5);
        storetest::SignInEmpire(world);
    }
    // Takes the preferences out of use before their folder is deleted, so the database file is not
    // removed while it is still installed.
    void TearDown() override {
        engine::Prefs::InstallDefault(nullptr);
        SingletonRegistry::ResetAllForTests();
        std::filesystem::remove_all(folder);
    }
    // Noon of that day of March 2026 on the device; a whole month later for `monthsLater`.
    void SetDay(int day, int monthsLater = 0) {
        using namespace std::chrono;
        // Counts months from March without carrying into the next year, so monthsLater must not go
        // above 9.
        const auto date = sys_days{year{2026} / month{static_cast<unsigned>(3 + monthsLater)} / day};
        world.clock().SetUtc(date + hours{12});
    }
    // Drops the old preferences before opening the same file again, so that later reads come from
    // what was written to disk. The stores are not reset and keep their state in memory until a
    // test calls Load.
    void Restart() {
        engine::Prefs::InstallDefault(nullptr);
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(folder / "prefs.sqlite"));
    }
    // By default the advertisement has no jump target and no file: scene is -1 and the URL is
    // empty.
    static PlayerAdvertisement::InfoPtr Ad(std::int64_t uid, int pos, int scene = -1, std::string url = "") {
        auto ad = std::make_shared<PlayerAdvertisementInfo>();
        ad->uid = uid;
        ad->content_pos = pos;
        ad->scene = scene;
        ad->content_url = std::move(url);
        ad->language = "en";
        return ad;
    }
};

// The question itself has a side effect: when the stored mark is not today's date, it answers
// false and writes today's date, so the next call on the same day answers true. Asking twice in a
// row is therefore part of the check, and an extra call anywhere would change the results after
// it.
TEST_F(PlayerNoticeTest, BoardOpensByItselfAtMostOnceADay) {
    auto& notice = PlayerNotice::Instance();
    EXPECT_FALSE(notice.IsNotSeeingForDay()) << "never closed";
    notice.SaveNotSeeingForDay();
    EXPECT_EQ(engine::Prefs::Default().GetString("Tm9yZGhvbG0=_player_notice_not_seeing_for_a_day"), "2026-03-05");
    Restart();
    EXPECT_TRUE(notice.IsNotSeeingForDay());

    SetDay(6);
    EXPECT_FALSE(notice.IsNotSeeingForDay()) << "a new day opens the board once";
    EXPECT_TRUE(notice.IsNotSeeingForDay());

    // The same day of a later month is another day.
    SetDay(6, 1);
    EXPECT_FALSE(notice.IsNotSeeingForDay());

    // A mark in the old day-of-month form is not today, even on that day of the month.
    engine::Prefs::Default().SetString(PlayerNotice::KeyNotSeeingForDay(), "06");
    // The answer false also replaces the old mark with a full date, which is why the next line
    // gets true.
    EXPECT_FALSE(notice.IsNotSeeingForDay());
    EXPECT_TRUE(notice.IsNotSeeingForDay());
}

TEST_F(PlayerNoticeTest, DownloadsGoToTheNoticeLanguageOrThePlayersFolder) {
    auto& notice = PlayerNotice::Instance();
    auto first = std::make_shared<PlayerNoticeInfo>();
    first->uid = 1;
    first->thumbnail_url = "http://cdn.example/n/thumb_1.png";
    first->thumbnail_size = 10;
    first->content_url = "http://cdn.example/n/body_1.png?v=2";
    first->content_size = 20;
    auto second = std::make_shared<PlayerNoticeInfo>();
    second->uid = 2;
    second->language = "ja";
    second->content_url = "http://cdn.example/n/body_2.png";
    notice.UpdateList({first, second});

    // Each notice yields its thumbnail and then its content, and a part without a URL is left out:
    // two files from the first notice and one from the second make three. The file name is the
    // last part of the URL without its query, so body_1.png?v=2 becomes body_1.png. The first
    // notice names no language and falls back to en.
    const auto list = notice.GetDownloadList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].filename, "thumb_1.png");
    EXPECT_EQ(list[0].path, "en");
    EXPECT_EQ(list[0].filesize, 10);
    EXPECT_EQ(list[1].filename, "body_1.png");
    EXPECT_EQ(list[2].path, "ja");
    EXPECT_EQ(notice.GetIds(), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(PlayerNoticeTest, AdvertisementJumpTargetsAndDownloads) {
    auto& ads = PlayerAdvertisement::Instance();
    ads.UpdateList({Ad(1, 150, 209, "http://cdn.example/a/pop.png"), Ad(2, 160, -1), Ad(3, 150, 7)});
    // Scene 209 is split into its last two digits and its hundreds: 9 and 2. A scene of -1 and an
    // unknown id both give a pair of zeros.
    EXPECT_EQ(ads.GetGoto(1), (std::pair{9, 2}));
    EXPECT_EQ(ads.GetGoto(2), (std::pair{0, 0}));
    EXPECT_EQ(ads.GetGoto(99), (std::pair{0, 0}));
    // Advertisements 1 and 3 share position 150, which counts as a popup; 2, at 160, does not.
    EXPECT_EQ(ads.GetInfoListByCategory(PlayerAdvertisementCategory::Popup).size(), 2u);
    const auto downloads = ads.GetDownloadList();
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].filename, "pop.png");
    EXPECT_EQ(downloads[0].filesize, 0) << "any stored copy is accepted";
    EXPECT_EQ(ads.GetInfoList()[1]->GetFileName(), "");
}

TEST_F(PlayerNoticeTest, AdvertisementMarksLastTheDayAndTheRun) {
    auto& ads = PlayerAdvertisement::Instance();
    ads.UpdateList({Ad(1, 150), Ad(2, 150), Ad(3, 150)});
    ads.Load();
    EXPECT_TRUE(ads.IsActivable(1));

    // Sets both kinds of mark: 1 and 3 are hidden for the day, 2 for the current run. All are set
    // before Save so that the reload can show which kind lasts.
    ads.SetNotSeeingForDay(1, true);
    ads.SetOnceSeeAfterLauncher(2);
    ads.SetNotSeeingForDay(3, true);
    ads.Save();
    EXPECT_FALSE(ads.IsActivable(1));
    EXPECT_FALSE(ads.IsActivable(2));

    // The server drops advertisement 3: its mark goes with the next save.
    ads.Clear();
    ads.UpdateList({Ad(1, 150), Ad(2, 150)});
    ads.Save();
    Restart();
    ads.Load();
    ASSERT_EQ(ads.SaveInfos().size(), 2u);
    EXPECT_FALSE(ads.IsActivable(1)) << "hidden for the rest of today";
    EXPECT_TRUE(ads.IsActivable(2)) << "a new start shows it again";

    SetDay(6);
    EXPECT_TRUE(ads.IsActivable(1));
    SetDay(5, 1);
    EXPECT_TRUE(ads.IsActivable(1)) << "the same day of the next month is not today";

    // Searching backwards from position 0 makes this a test of the beginning of the text only. It
    // fixes the order of the members and the date format, which marks already on a device depend
    // on. The date is still March 5, because asking on later days did not rewrite it.
    const std::string saved = engine::Prefs::Default().GetString(PlayerAdvertisement::KeySavedData());
    EXPECT_EQ(saved.rfind(R"([{"uid":1,"today":"2026-03-05","not_seeing":true,"is_once_see":false})", 0), 0u) << saved;
}

TEST_F(PlayerNoticeTest, UnreadableAdvertisementMarksStartEmpty) {
    auto& ads = PlayerAdvertisement::Instance();
    // The texts fail at different depths: no JSON, an object where an array is expected, and an
    // array whose element has a uid of the wrong type.
    for (const char* text : {"not json", R"({"uid": 1})", "[{\"uid\": \"x\"}]"}) {
        SCOPED_TRACE(text);
        engine::Prefs::Default().SetString(PlayerAdvertisement::KeySavedData(), text);
        // Puts a mark in memory first, so the empty result shows that Load also discards what was
        // there and does not merely add nothing.
        ads.GetSaveInfoIfNotExitsThenCreate(9);
        ads.Load();
        EXPECT_TRUE(ads.SaveInfos().empty());
    }
    // A saved mark of the old day-of-month form never counts as today.
    engine::Prefs::Default().SetString(PlayerAdvertisement::KeySavedData(), R"([{"uid":1,"today":"05","not_seeing":true,"is_once_see":true}])");
    // The clock stands at March 5, so the old mark "05" would match by day alone. The saved
    // once-per-run flag is true as well and does not hide the advertisement after loading either.
    ads.UpdateList({Ad(1, 150)});
    ads.Load();
    EXPECT_TRUE(ads.IsActivable(1));
}

} // namespace
