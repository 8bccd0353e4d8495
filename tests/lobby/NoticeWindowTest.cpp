/*
 * Runs the notice board from sign-in to closing against a local server: filling the list, fetching
 * and storing pictures, opening links, and clearing badges. Most tests first serve a copy of the
 * sample world with their own notice list, then sign in and wait until the board reports itself
 * filled. The board opens on its first notice, so the order of the served list decides what the
 * detail shows at the start. The fixture's URL service records its calls, and the link test adds a
 * recording mail composer, so the tests read what was requested from those records.
 */
#include "support/SourceTree.h"
#include "support/StandinWorld.h"
#include "support/TestServer.h"
#include "tests/engine/assets/AssetTestFiles.h"

#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "lobby/NoticeWindow.h"

#include "player/PlayerAlertStores.h"
#include "player/PlayerNotice.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Lobby;

class NoticeWindowTest : public StandinWorldTest {
protected:
    // The sample pictures, served from the stand-in's content folder.
    void ServePictures() {
        // The folder has to exist first, since copy_file does not create it.
        fs::create_directories(m_dir / "served" / "lobby");
        for (const char* name : {"notice_update.png", "notice_event.png", "promo_fleet.png", "promo_recruit.png", "banner_island.png"})
            fs::copy_file(::testsupport::SourceDir() / "content" / "lobby" / name, m_dir / "served" / "lobby" / name);
    }

    // A copy of the sample world whose notice list is `notices`, served instead of the sample.
    void ServeWorldWithNotices(boost::json::array notices) {
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        auto replies = engine::json::Parse(*engine::fs::ReadAll(world / "replies" / "lobby.json"));
        // Only the notice list is replaced; the other replies in lobby.json stay, and signing in
        // still needs the rest of the world.
        replies->as_object()["NoticeInfoList"] = boost::json::object{{"notice", std::move(notices)}};
        engine::fs::WriteAll(world / "replies" / "lobby.json", engine::json::Serialize(*replies));
        // The server already running is let go before another is started on the changed world.
        // Call this before SignInToLobby, so that the session talks to the new one.
        server.reset();
        StartServer(world);
    }

    // Builds a notice without thumbnail or link. Tests that need a link set "link_url" on the
    // result.
    static boost::json::object Notice(std::int64_t uid, const std::string& contentUrl) {
        return {{"uid", uid}, {"language", "en"}, {"content_type", 1}, {"title", "notice " + std::to_string(uid)},
                {"thumbnail_url", ""}, {"content_url", contentUrl}, {"link_url", ""}};
    }

    // A board that exists but is hidden counts as none, so null means "not on screen".
    NoticeWindow* Board() {
        auto* board = World().FindObjectOfType<NoticeWindow>();
        return board && board->gameObject().activeInHierarchy() ? board : nullptr;
    }

    // Can return null when the wait runs out, because the failed check does not end the test;
    // callers assert the result. A board with an empty list also counts as filled.
    NoticeWindow* WaitForFilledBoard() {
        EXPECT_TRUE(Pump([&] { return Board() && Board()->IsFilled(); })) << "the board never filled";
        return Board();
    }
};

TEST_F(NoticeWindowTest, OpensWithTheFirstNoticeReadAndItsPictureAndLinkThenReadingClearsTheBadges) {
    ServePictures();
    SignInToLobby();
    auto* board = WaitForFilledBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(fs::exists(m_dir / "data" / "en" / "notice_update.png"));
    EXPECT_TRUE(fs::exists(m_dir / "data" / "en" / "notice_event.png"));

    auto rows = board->GetOneArray(false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_titleLabel->text(), "Update notes");
    EXPECT_EQ(board->SelectedOne(), rows[0]);
    auto* view = board->View();
    EXPECT_TRUE(view->m_detail->activeSelf());
    EXPECT_FALSE(view->m_bodyHeader->activeSelf());
    EXPECT_TRUE(view->m_detailImage->enabled());
    // The height belongs to the picture on show: 40 for the first notice, 48 once the second is
    // selected.
    EXPECT_FLOAT_EQ(view->m_detailLayout->preferredHeight, 40);
    // The board's own pictures come from the pack: the detail's banner and the selected row's frame.
    ASSERT_NE(view->m_banner->sprite(), nullptr);
    EXPECT_EQ(view->m_banner->sprite()->name, "img_notice_banner");
    ASSERT_NE(rows[0]->m_background->sprite(), nullptr);
    EXPECT_EQ(rows[0]->m_background->sprite()->name, "deco_notice_select");
    ASSERT_TRUE(view->DetailButton()->interactable());
    World().Step(2);
    ASSERT_TRUE(engine::testing::Click(*view->DetailButton()));
    EXPECT_EQ(urls->LastArgs("Open"), std::vector<std::string>{"https://example.org/notes"});

    // The first notice was read on opening; the second still carries its badge, and so does the menu.
    auto& alerts = Player::PlayerAlertNotice::Instance();
    EXPECT_FALSE(alerts.IsOn(9001));
    EXPECT_TRUE(alerts.IsOn(9002));
    EXPECT_TRUE(rows[1]->m_newIcon->activeSelf());
    // The menu's badge stands for the whole list: it stays on while 9002 is unread and goes out
    // only with the last one.
    auto* menu = World().FindObjectOfType<MainScene>()->GetMenuSubOwn();
    EXPECT_TRUE(menu->m_notice->m_alert->activeSelf());

    ASSERT_TRUE(engine::testing::Click(*rows[1]->m_button.Get()));
    EXPECT_EQ(board->SelectedOne(), rows[1]);
    EXPECT_FALSE(alerts.IsOn(9002));
    EXPECT_FALSE(rows[1]->m_newIcon->activeSelf());
    EXPECT_FALSE(menu->m_notice->m_alert->activeSelf()) << "the last read badge clears the menu's at once";
    EXPECT_FLOAT_EQ(view->m_detailLayout->preferredHeight, 48);
    EXPECT_FALSE(view->DetailButton()->interactable()) << "a notice without a link";

    ASSERT_TRUE(engine::testing::Click(*board->m_closeButton.Get()));
    // Checked without stepping the world, so the board must be off the screen as soon as the click
    // returns.
    EXPECT_EQ(Board(), nullptr);
    // No other control is used to ask for this: after closing by the button, the board counts as
    // not to be shown for the day.
    EXPECT_TRUE(Player::PlayerNotice::Instance().IsNotSeeingForDay());
}

TEST_F(NoticeWindowTest, PictureNamesThatLeaveTheDownloadFolderAreRefusedAndTheBoardStillFills) {
    ServePictures();
    struct Case {
        const char* name;
        const char* url;
        const char* written;   // a file name that would show the picture got out
    };
    // %2F decodes to a slash and %5C to a backslash, so a name that looks plain in the URL can
    // become a path. Pictures are stored in data/en; "..%2Fx" would turn into "../x" and land in
    // data, and "..%2F..%2Fevil.png" in the test folder itself.
    const Case hostile[] = {
        {"parent folder, encoded separator", "/content/lobby/..%2Fx", "x"},
        {"two levels up", "/content/lobby/..%2F..%2Fevil.png", "evil.png"},
        {"encoded separator inside", "/content/lobby/a%2Fb.png", "b.png"},
        {"encoded backslash", "/content/lobby/..%5Cwin.png", "..\\win.png"},
    };
    boost::json::array notices;
    std::int64_t uid = 8000;
    // These get the numbers 8001 to 8004 and come first, so the board opens on a refused picture.
    // The good one follows as 8005 and shows that a refusal does not stop the later downloads.
    for (const auto& c : hostile) notices.push_back(Notice(++uid, c.url));
    notices.push_back(Notice(++uid, "/content/lobby/notice_update.png"));
    ServeWorldWithNotices(std::move(notices));

    SignInToLobby();
    auto* board = WaitForFilledBoard();
    ASSERT_NE(board, nullptr);
    // Four refused and one good make five rows: a notice keeps its row even when its picture is
    // turned down.
    EXPECT_EQ(board->GetOneArray(false).size(), std::size(hostile) + 1);
    EXPECT_TRUE(fs::exists(m_dir / "data" / "en" / "notice_update.png")) << "the plain name still arrives";
    std::vector<std::string> written;
    // Every file under the test folder is listed by name alone, so a stray picture is found
    // whichever folder it ended up in.
    for (const auto& file : FilesUnder(m_dir)) written.push_back(file.filename().string());
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::count(written.begin(), written.end(), c.written), 0);
    }
    // A refused picture shows its notice without a picture.
    EXPECT_FALSE(board->View()->m_detailImage->enabled());
}

TEST_F(NoticeWindowTest, AnEscapedPictureNameIsFetchedOnceAndShownUnderTheStoredName) {
    // The picture lies on a server of its own, under a name with escapes (a space and a Hangul letter).
    testsupport::TestServer pictures;
    // %20 is the space, and %ED%95%9C are the three UTF-8 bytes of the one Hangul letter. The same
    // bytes appear in the stored name checked below.
    const std::string escaped = "/pics/notice%20%ED%95%9C.jpg";
    pictures.OnPath(escaped, testsupport::TestReply::Ok(assettest::MakeJpeg(64, 40), "image/jpeg"));
    // Counts only GETs whose path still carries the escapes, so a count of one also shows that the
    // name was requested in its escaped form.
    auto gets = [&] {
        size_t n = 0;
        for (const auto& r : pictures.Requests()) n += r.method == "GET" && r.path == escaped;
        return n;
    };
    ServeWorldWithNotices(boost::json::array{Notice(7001, pictures.Url(escaped))});

    SignInToLobby();
    auto* board = WaitForFilledBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(fs::exists(m_dir / "data" / "en" / "notice \xED\x95\x9C.jpg")) << "stored under the decoded name";
    auto* view = board->View();
    ASSERT_TRUE(view->m_detailImage->enabled()) << "the stored picture is found under the same name";
    ASSERT_NE(view->m_detailImage->sprite(), nullptr);
    // The size is that of the JPEG made above, which proves that the fetched picture is shown and
    // not a substitute.
    EXPECT_EQ(view->m_detailImage->sprite()->size, engine::Vector2(64, 40));
    EXPECT_FLOAT_EQ(view->m_detailLayout->preferredHeight, 40);
    EXPECT_EQ(gets(), 1u);

    // Opened again from the side menu: the stored copy is used, not fetched again.
    ASSERT_TRUE(engine::testing::Click(*board->m_closeButton.Get()));
    ASSERT_TRUE(Pump([&] { return Board() == nullptr; }));
    auto* menu = World().FindObjectOfType<MainScene>()->GetMenuSubOwn();
    World().Step(2);
    ASSERT_TRUE(engine::testing::Click(*menu->m_notice->Button()));
    // The board is looked up again instead of keeping the old pointer, since reopening need not
    // use the same object.
    board = WaitForFilledBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->View()->m_detailImage->enabled());
    // Still one after the second opening, although the picture is on show again.
    EXPECT_EQ(gets(), 1u);
}

TEST_F(NoticeWindowTest, LinksOpenOnlyWebPagesAndMailAddresses) {
    auto mail = std::make_shared<engine::platform::RecordingMailComposer>();
    // Set before signing in, so a mail link reaches the recorder and no real mail program.
    engine::platform::Platform::SetMailComposer(mail);
    struct Case {
        const char* name;
        const char* link;
        const char* opened;   // what the URL service got, if anything
        // Recipient, subject and body in this order, with escapes decoded: "Hi%20there" arrives as
        // "Hi there".
        std::vector<std::string> composed;   // what the mail composer got, if anything
    };
    // The first two go to the URL service, the third to the mail composer, and the last four to
    // neither. A mail address without a recipient is refused like an unknown scheme.
    const std::vector<Case> cases{
        {"http", "http://example.org/a", "http://example.org/a", {}},
        {"https", "https://example.org/b?x=1", "https://example.org/b?x=1", {}},
        {"mailto", "mailto:help@example.org?subject=Hi%20there&body=Line", nullptr, {"help@example.org", "Hi there", "Line"}},
        {"javascript", "javascript:alert(1)", nullptr, {}},
        {"file", "file:///etc/passwd", nullptr, {}},
        {"intent", "intent://scan/#Intent;scheme=zxing;end", nullptr, {}},
        {"mailto without recipient", "mailto:?subject=x", nullptr, {}},
    };
    boost::json::array notices;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Notices are served in table order, so row i belongs to case i. The blank one is added
        // last and is found as the last row.
        auto notice = Notice(6000 + static_cast<std::int64_t>(i), "");
        notice["link_url"] = cases[i].link;
        notices.push_back(std::move(notice));
    }
    auto blank = Notice(6100, "");
    notices.push_back(std::move(blank));
    ServeWorldWithNotices(std::move(notices));
    SignInToLobby();
    auto* board = WaitForFilledBoard();
    ASSERT_NE(board, nullptr);
    auto rows = board->GetOneArray(false);
    ASSERT_EQ(rows.size(), cases.size() + 1);
    auto* link = board->View()->DetailButton();
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        // Both records are emptied for each case; otherwise a call from an earlier case would be
        // counted for a link that must open nothing.
        urls->ClearCalls();
        mail->ClearCalls();
        World().Step(2);
        ASSERT_TRUE(engine::testing::Click(*rows[i]->m_button.Get()));
        // The button is enabled for any link that is not empty, even one that will be refused; the
        // decision falls on the click.
        ASSERT_TRUE(link->interactable());
        World().Step(2);
        ASSERT_TRUE(engine::testing::Click(*link));
        if (c.opened) EXPECT_EQ(urls->LastArgs("Open"), std::vector<std::string>{c.opened});
        else EXPECT_EQ(urls->CountOf("Open"), 0u);
        if (c.composed.empty()) EXPECT_EQ(mail->CountOf("Compose"), 0u);
        else EXPECT_EQ(mail->LastArgs("Compose"), c.composed);
    }
    // A notice without a link leaves the button disabled.
    ASSERT_TRUE(engine::testing::Click(*rows.back()->m_button.Get()));
    EXPECT_FALSE(link->interactable());
}

TEST_F(NoticeWindowTest, AnEmptyListShowsTheEmptyStateWithoutRowsOrDetail) {
    // The braces make an empty array, so the reply still has its "notice" list, only without
    // entries.
    ServeWorldWithNotices({});
    SignInToLobby();
    auto* board = WaitForFilledBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->GetOneArray(false).empty());
    EXPECT_TRUE(board->View()->m_empty->activeSelf());
    // The empty state replaces the body instead of lying over it, and no detail is left open, as
    // there is no first notice to select.
    EXPECT_FALSE(board->View()->m_body->activeSelf());
    EXPECT_FALSE(board->View()->m_detail->activeSelf());
}

} // namespace
} // namespace boottest
