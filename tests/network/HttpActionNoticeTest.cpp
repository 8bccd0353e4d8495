/*
 * Runs the notice and banner list calls against a test server and checks the request text, the
 * player stores and the picture files that follow. A reply fills the store as the call completes,
 * while its pictures go through FileDownManager and may arrive later, so the tests pump or step
 * the world before they look at the disk. The fixture directs downloads into a folder below m_dir,
 * and pictures land in a subfolder named after the record's language. For the notice list, the
 * second constructor argument switches the picture downloads on.
 */
#include "network/actions/HttpActionNotice.h"

#include "CallFixture.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerNotice.h"
#include "start/FileDownManager.h"

#include "engine/fs/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace nettest {

using namespace Norvik::Network;
using Norvik::FileDownManager;
using Norvik::Player::PlayerAdvertisement;
using Norvik::Player::PlayerAlertNotice;
using Norvik::Player::PlayerNotice;
namespace fs = std::filesystem;

class HttpActionNoticeTest : public CallTest {
protected:
    // The base runs first because the download folder is created inside the inherited m_dir.
    // Channel 3 is the number that the expected request texts quote.
    void SetUp() override {
        CallTest::SetUp();
        m_down = m_dir / "down";
        fs::create_directories(m_down);
        HttpServerInfo::SetDownloadFolder(m_down);
        PlayerAccount::Instance().SetChannelNum(3);
    }
    // The download folder is set through a static function and outlives the fixture, so it is
    // emptied here; otherwise the next test would start with this test's path.
    void TearDown() override {
        HttpServerInfo::SetDownloadFolder({});
        CallTest::TearDown();
    }

    // {"uid": .., "language": "en", "thumbnail_url": .., "content_url": ..}
    std::string Notice(int uid, const std::string& thumbnail, const std::string& content, const std::string& language = "en") {
        // The arguments are spliced in without JSON escaping, so they must not contain quotes or
        // raw backslashes. Percent-encoded characters pass through unchanged.
        return R"({"uid": )" + std::to_string(uid) + R"(, "language": ")" + language + R"(", "title": "T", "thumbnail_url": ")" + thumbnail +
               R"(", "content_url": ")" + content + R"("})";
    }
    // The queue count alone is not enough, because the last picture has left the queue while it is
    // still being transferred. A missing manager counts as not idle, so a wait on this cannot end
    // early.
    bool DownloaderIdle() {
        auto* downloader = FileDownManager::Instance();
        return downloader && downloader->QueuedCount() == 0 && !downloader->HasActiveAction();
    }
    // The files anywhere under `dir` whose content is what the hostile server sends.
    static size_t ServedFilesUnder(const fs::path& dir) {
        // An unreadable file reads as empty and is not counted. Callers pass m_dir instead of
        // m_down, so a file written beside or above the download folder is found too.
        size_t n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            n += entry.is_regular_file() && engine::fs::ReadAll(entry.path()).value_or("") == "evil";
        }
        return n;
    }
    fs::path m_down;
};

TEST_F(HttpActionNoticeTest, RequestTextsNameTheChannel) {
    ExpectTexts({
        [&] {
            // The channel number goes out as a quoted string, and both lists share the request
            // kind Notice_List although their query names differ.
            return CallText{"notices", std::make_shared<HttpAction_Notice_InfoList>(screen, true), HttpRequestKind::Notice_List,
                            R"(query{NoticeInfoList(ChannelNum : "3")})"};
        },
        [&] {
            return CallText{"banners", std::make_shared<HttpAction_Banner_InfoList>(screen, false), HttpRequestKind::Notice_List,
                            R"(query{BannerInfoList(ChannelNum : "3")})"};
        },
    });
}

TEST_F(HttpActionNoticeTest, NoticesReplaceTheBoardPruneTheBadgesAndFetchTheirPictures) {
    // Each picture's body is its own file name, so reading t1.png back as "t1.png" shows that the
    // right content was stored under the right name.
    for (const char* name : {"t1.png", "c1.png", "t2.png", "c2.png"}) server.OnPath(std::string("/n/") + name, testsupport::TestReply::Ok(name));
    auto& badges = PlayerAlertNotice::Instance();
    badges.SetOn(99, Norvik::Player::PlayerAlertItemKind::NewArrival, false);   // a notice the board no longer has
    const std::string list = "[" + Notice(1, server.Url("/n/t1.png"), server.Url("/n/c1.png")) + "," +
                             Notice(2, server.Url("/n/t2.png"), server.Url("/n/c2.png")) + "]";

    // Without downloads nothing is fetched.
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Notice_InfoList>(screen, false), "NoticeInfoList", R"({"notice": )" + list + "}"));
    EXPECT_EQ(PlayerNotice::Instance().GetIds(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_FALSE(badges.Exists(99));
    // Notices 1 and 2 were never switched on by the test; their badges come from the reply, just
    // as badge 99 goes because the reply lacks it.
    EXPECT_TRUE(badges.IsOn(1));
    EXPECT_TRUE(badges.IsOn(2));
    EXPECT_TRUE(DownloaderIdle());

    server.ClearRequests();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Notice_InfoList>(screen, true), "NoticeInfoList", R"({"notice": )" + list + "}"));
    // Both conditions are needed: the downloader may be idle before the first picture is queued,
    // and c2.png may exist while another transfer is still running.
    ASSERT_TRUE(Pump([&] { return DownloaderIdle() && fs::exists(m_down / "en" / "c2.png"); }));
    for (const char* name : {"t1.png", "c1.png", "t2.png", "c2.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(engine::fs::ReadAll(m_down / "en" / name).value_or("(missing)"), name);
    }

    // A reply without the list, or with one of the wrong form, keeps the board.
    for (const char* data : {"{}", R"({"notice": {"uid": 5}})"}) {
        SCOPED_TRACE(data);
        server.ClearRoutes();
        ASSERT_TRUE(Reply(std::make_shared<HttpAction_Notice_InfoList>(screen, true), "NoticeInfoList", data));
        EXPECT_EQ(PlayerNotice::Instance().Count(), 2);
    }
}

TEST_F(HttpActionNoticeTest, HostilePictureAddressesWriteNothing) {
    // Any path without a route answers with this body, so a picture request would succeed and
    // leave a file to count. An empty folder can then not be explained by a failed download.
    server.SetDefault(testsupport::TestReply::Ok("evil"));
    struct Case {
        const char* name;
        std::string thumbnail;
        std::string language;
    };
    // Percent codes decode to path characters: %2e is a dot, %2F a slash and %5C a backslash, so
    // "..%2Fevil.png" turns into "../evil.png". The folder case keeps an ordinary picture name and
    // puts the step upwards into the language, which names the subfolder.
    const Case cases[] = {
        {"dot-dot segment", server.Url("/n/../"), "en"},
        {"encoded slash", server.Url("/n/..%2Fevil.png"), "en"},
        {"encoded dots", server.Url("/n/%2e%2e"), "en"},
        {"encoded dots and slash", server.Url("/n/%2E%2E%2Fevil.png"), "en"},
        {"folder leaving the cache", server.Url("/n/ok.png"), "../up"},
        {"encoded backslash", server.Url("/n/..%5Cevil.png"), "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRoutes();
        server.ClearRequests();
        const std::string data = R"({"notice": [)" + Notice(7, c.thumbnail, "", c.language) + "]}";
        ASSERT_TRUE(Reply(std::make_shared<HttpAction_Notice_InfoList>(screen, true), "NoticeInfoList", data));
        // There is no event to wait for when nothing should happen, so a few steps of zero time
        // give a wrongly queued download the chance to start before the checks.
        for (int i = 0; i < 5; ++i) world.StepBy(0);
        EXPECT_TRUE(DownloaderIdle());
        EXPECT_TRUE(fs::is_empty(m_down));
        EXPECT_EQ(ServedFilesUnder(m_dir), 0u);
        EXPECT_EQ(server.RequestCount(), 1u);   // the list call only; no picture was asked for
        EXPECT_EQ(PlayerNotice::Instance().GetIds(), (std::vector<std::int64_t>{7}));   // the notice itself is kept
    }
}

TEST_F(HttpActionNoticeTest, BannersReplaceTheAdvertisementsAndFetchTheirPictures) {
    server.OnPath("/b/pop.png", testsupport::TestReply::Ok("pop"));
    // The second banner has neither language nor picture address. It still counts as an
    // advertisement, which gives 2 stored records but a single file to wait for.
    const std::string data = R"({"banner": [{"uid": 4, "language": "en", "content_pos": 150, "content_url": ")" + server.Url("/b/pop.png") +
                             R"(", "is_public": 1}, {"uid": 5, "content_pos": 160}]})";
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Banner_InfoList>(screen, true), "BannerInfoList", data));
    EXPECT_EQ(PlayerAdvertisement::Instance().Count(), 2);
    ASSERT_TRUE(Pump([&] { return DownloaderIdle() && fs::exists(m_down / "en" / "pop.png"); }));

    // A refusal and a reply without the list keep them.
    server.ClearRoutes();
    // Status 121 makes the call fail, in contrast to the "{}" reply below, which succeeds without
    // a list. The count of 2 at the end shows that the empty list in the refusal was not applied.
    server.OnGraphQL("BannerInfoList", testsupport::TestReply::Ok(GameReply("BannerInfoList", 121, R"({"banner": []})")));
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_Banner_InfoList>(screen, true)));
    server.ClearRoutes();
    ASSERT_TRUE(Reply(std::make_shared<HttpAction_Banner_InfoList>(screen, true), "BannerInfoList", "{}"));
    EXPECT_EQ(PlayerAdvertisement::Instance().Count(), 2);
}

} // namespace nettest
