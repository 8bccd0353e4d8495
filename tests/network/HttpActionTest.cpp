/*
 * Checks the progress records for titles, daily missions and tutorials that a reply may carry
 * beside the data of its own call. Read sends a generic test call whose apply step fetches the
 * response with or without the checks, and the tests then compare the player stores, the change
 * notifications and the achievements reported to the social manager. The stores keep their state
 * between reads, so the order of the reads within a test matters.
 */
#include "network/HttpAction.h"

#include "FullStateReply.h"
#include "NetworkFixture.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerTitle.h"
#include "player/PlayerTutorial.h"
#include "start/ISocialManager.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nettest {

namespace P = Norvik::Player;
using testsupport::TestReply;

namespace {

// Keeps the ids in the order they are reported, repeats included, and expects each report to be at
// full progress.
struct AchievementRecorder : Norvik::Start::ISocialManager {
    std::vector<std::int64_t> progressed;
    void RefreshAchievements(const std::vector<std::int64_t>&) override {}
    void SendAchievemenProgressToPlatform(std::int64_t id, double progress) override {
        EXPECT_EQ(progress, 100.0);
        progressed.push_back(id);
    }
};

} // namespace

// Progress that replies carry beside their own data, read by a call with or without the checks.
class ReplyProgressTest : public NetworkTest {
protected:
    // Both tutorials start at "S", so a later "C" or "R" must come from a reply. The recorder is
    // linked by address and has to be unlinked in TearDown, before the fixture that owns it is
    // destroyed.
    void SetUp() override {
        NetworkTest::SetUp();
        fullstate::LoadTables(fullstate::Size{});
        Norvik::Start::SocialManagerLink::Set(&social);
        for (auto [id, status] : {std::pair{1000, "S"}, std::pair{1001, "S"}}) {
            auto info = std::make_shared<P::PlayerTutorial::Info>();
            info->tutorial_id = id;
            info->status = status;
            P::PlayerTutorial::Instance().AddInfo(info);
        }
    }
    void TearDown() override {
        Norvik::Start::SocialManagerLink::Unset(&social);
        NetworkTest::TearDown();
    }
    // Completes a call whose apply step reads `data` with or without the checks.
    void Read(const std::string& data, bool checks) {
        auto call = std::make_shared<TestCall>(screen, "Progress");
        // The flag is captured by value because the apply step runs later, while the world is
        // being pumped.
        call->apply = [checks](TestCall& c) { c.GetResponseOrNullAfterVerifyCompleted(checks); };
        server.OnGraphQL("Progress", TestReply::Ok(GameReply("Progress", 100, data)));
        call->RequestAsync();
        ASSERT_TRUE(Pump([&] { return call->IsCompleted(); }));
        // The apply step must have run exactly once. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_EQ(call->applied, 1);
    }
    // Looks the title up by type, not by title id: the tests read type 5, where the replies speak
    // of title 10.
    static P::PlayerTitle::InfoPtr Title(int type) {
        P::PlayerTitle::InfoPtr info;
        EXPECT_TRUE(P::PlayerTitle::Instance().FindInfoByType(type, info));
        return info;
    }

    AchievementRecorder social;
};

TEST_F(ReplyProgressTest, TitleProgressIsMergedAndOnlyHeldTitlesCountAsAchieved) {
    auto entry = P::PlayerTitle::Instance().GetRxInfoByType(5);
    ASSERT_NE(entry, nullptr);
    int notes = 0;
    auto sub = entry->SubscribeChanges([&](const auto&) { ++notes; });

    struct Case {
        const char* name;
        const char* title;
        std::string status;
        int cur;
        int notes;
        std::vector<std::int64_t> progressed;
    };
    // The rows build on each other, so notes and progressed are running totals. Progress 5 after 6
    // is stale and changes nothing. A repeated completion notifies nobody, since the record is the
    // same, but is reported as an achievement again; "R" is reported as well, while "N" never is.
    // The unknown type 99 leaves title 10 as it was and reports nothing.
    const Case cases[] = {
        {"running", R"({"title_id":10,"type":5,"status":"N","cur":4})", "N", 4, 1, {}},
        {"more progress", R"({"title_id":10,"type":5,"status":"N","cur":6})", "N", 6, 2, {}},
        {"stale progress", R"({"title_id":10,"type":5,"status":"N","cur":5})", "N", 6, 2, {}},
        {"completed", R"({"title_id":10,"type":5,"status":"C","cur":10})", "C", 10, 3, {10}},
        {"completed again", R"({"title_id":10,"type":5,"status":"C","cur":10})", "C", 10, 3, {10, 10}},
        {"rewarded", R"({"title_id":10,"type":5,"status":"R","cur":10})", "R", 10, 4, {10, 10, 10}},
        {"unknown title", R"({"title_id":999,"type":99,"status":"C","cur":1})", "R", 10, 4, {10, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Read(std::string(R"({"title":[)") + c.title + "]}", true);
        EXPECT_EQ(Title(5)->status, c.status);
        EXPECT_EQ(Title(5)->cur, c.cur);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(social.progressed, c.progressed);
    }
    EXPECT_TRUE(P::PlayerAlertTitle::Instance().IsOn(10));   // switched on when it completed
}

TEST_F(ReplyProgressTest, MissionProgressNeedsTheChecksAndNeverAddsMissions) {
    const std::string daily = R"({"daily":[{"mission_id":11,"status":"C","cur":3,"goal":3},{"mission_id":99,"status":"C","cur":1}]})";
    // The same payload is read twice so that only the flag differs: without the checks mission 11
    // stays at "N", with them it becomes "C".
    Read(daily, false);
    EXPECT_EQ(P::PlayerMissionDay::Instance().GetInfoById(11)->status, "N");
    Read(daily, true);
    EXPECT_EQ(P::PlayerMissionDay::Instance().GetInfoById(11)->status, "C");
    EXPECT_FALSE(P::PlayerMissionDay::Instance().ExistsInfoById(99));
    // A member that does not map ends only its own part.
    Read(R"({"daily":"broken","title":[{"title_id":10,"type":5,"status":"C","cur":10}]})", true);
    EXPECT_EQ(Title(5)->status, "C");
}

TEST_F(ReplyProgressTest, CompletedTutorialsComeAsOneRecordOrAList) {
    auto entry = P::PlayerTutorial::Instance().GetRxInfoById(1000);
    int notes = 0;
    auto sub = entry->SubscribeChanges([&](const auto&) { ++notes; });
    // The checks are off in this whole test, so tutorials, unlike missions, are taken without
    // them. A single object is accepted in place of a list.
    Read(R"({"tutorial":{"empire_id":9001,"status":"C","tutorial_id":1000,"m_date":"2026-12-27T10:00:00Z"}})", false);
    EXPECT_EQ(P::PlayerTutorial::Instance().GetInfoOrNull(1000)->status, "C");
    EXPECT_EQ(notes, 1);
    // An empty list and a bare string are both ignored, so the notification count stays at 1.
    Read(R"({"tutorial":[]})", false);
    Read(R"({"tutorial":"R"})", false);
    EXPECT_EQ(notes, 1);
    // A list updates the known tutorial 1001, but 4242 has no record and none is created for it.
    Read(R"({"tutorial":[{"tutorial_id":1001,"status":"R"},{"tutorial_id":4242,"status":"R"}]})", false);
    EXPECT_EQ(P::PlayerTutorial::Instance().GetInfoOrNull(1001)->status, "R");
    EXPECT_FALSE(P::PlayerTutorial::Instance().ExistsInfoById(4242));
}

} // namespace nettest
