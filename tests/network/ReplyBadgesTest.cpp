/*
 * Checks that server replies and feature events change the player alert stores and that the change
 * reaches the saved preferences. Load answers a multi-query with a scripted reply and pumps until
 * its callback has run; the tests then compare the stores in memory with the text Saved reads
 * back. The stores are shared singletons, so the tests use ids of their own and plant stale badges
 * before the call that should drop them.
 */
#include "network/ReplyBadges.h"

#include "NetworkFixture.h"

#include "core/GameConstant.h"
#include "network/actions/HttpActionMultiQuery.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerHero.h"
#include "player/PlayerIsland.h"

#include <gtest/gtest.h>

namespace nettest {

using namespace Norvik::Network;
using namespace Norvik::Player;
using testsupport::TestReply;

namespace {

class ReplyBadgesTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        auto empire = std::make_shared<PlayerEmpire::Info>();
        empire->name = "Nordholm";
        // Saved builds its key from the current empire's prefix, so an empire has to be in place
        // before a test saves or reads badges.
        PlayerEmpire::Instance()->UpdateInfo(empire, true);
    }
    std::string Saved(const char* suffix) const {
        return engine::Prefs::Default().GetString(PlayerEmpire::CurrentKeyPrefix() + "_player_alert_" + suffix);
    }
    // Sends a multi-query of `methods` whose reply is `data`, and waits for it.
    bool Load(std::vector<std::string> methods, const std::string& data) {
        // The route accepts every request and holds its own copy of the reply text.
        server.OnRequest([](const testsupport::TestRequest&) { return true; }, [data](const testsupport::TestRequest&) { return TestReply::Ok(data); });
        bool done = false;
        std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::move(methods))->RequestAsync()->OnCompleted([&](const HttpResponse&) {
            done = true;
        });
        // False means the callback did not run before Pump gave up, so callers assert on it.
        return Pump([&] { return done; });
    }
};

TEST_F(ReplyBadgesTest, ListRepliesPruneRefreshAndSaveTheirBadges) {
    auto& islands = PlayerAlertIsland::Instance();
    islands.SetOn(99, PlayerAlertItemKind::NewArrival, false);   // an island that is gone
    auto& mails = PlayerAlertMail::Instance();
    mails.SetOn(98, PlayerAlertItemKind::Mail_NewManage, false);

    // Each method carries its own status and data inside the outer data object. Island 2 has no
    // time remaining, and the two gifts differ only in uid and cont_type.
    const std::string reply = R"({"data":{
        "IslandInfoList":{"status":100,"data":{"island":[{"uid":1,"status":"N"},{"uid":2,"status":"E","remain_time":0},{"uid":3,"status":"F"}]}},
        "GiftInfoList":{"status":100,"data":{"gift":[{"uid":11,"cont_type":271},{"uid":12,"cont_type":200}]}}}})";
    ASSERT_TRUE(Load({"IslandInfoList", "GiftInfoList"}, reply));
    ASSERT_EQ(PlayerIsland::Instance().Count(), 3);

    EXPECT_FALSE(islands.Exists(99));
    EXPECT_TRUE(islands.IsOn(1, PlayerAlertItemKind::NewArrival));
    EXPECT_TRUE(islands.IsOn(2, PlayerAlertItemKind::Island_DoneExploring));
    // Island 3 is in the list, but its status F earns no badge.
    EXPECT_FALSE(islands.Exists(3));
    EXPECT_NE(Saved("island").find(R"("id":2,"category":0,"kind":101)"), std::string::npos) << Saved("island");

    // Uid 98 is not among the replied gifts 11 and 12, so its badge is pruned.
    EXPECT_FALSE(mails.Exists(98));
    EXPECT_TRUE(mails.IsOn(11, PlayerAlertItemKind::Mail_NewPurchase));
    EXPECT_TRUE(mails.IsOn(12, PlayerAlertItemKind::Mail_NewManage));
    EXPECT_NE(Saved("mail").find(R"("id":12)"), std::string::npos);
}

TEST_F(ReplyBadgesTest, CompletedTitlesAndLeavingHeroesChangeTheirBadges) {
    ReplyBadges::TitleCompleted(301, 3);
    // The category is the second argument of TitleCompleted, 3 here, while 301 becomes the saved
    // id.
    EXPECT_TRUE(PlayerAlertTitle::Instance().IsOnCategory({3}));
    EXPECT_EQ(PlayerAlertTitle::Instance().GetToastItems().second.size(), 1u);
    EXPECT_NE(Saved("title").find(R"("id":301,"category":3,"kind":2,"status":1,"isToast":true)"), std::string::npos) << Saved("title");

    auto& heroes = PlayerAlertHeroOwn::Instance();
    heroes.SetOn(5, PlayerAlertItemKind::NewArrival, false);
    ReplyBadges::HeroRemoved(5);
    EXPECT_FALSE(heroes.Exists(5));
    ReplyBadges::SaveHeroOwn();
    EXPECT_EQ(Saved("hero_own").find(R"("id":5)"), std::string::npos);
    // A missing save would also lack id 5, so this shows that a list was really written.
    EXPECT_NE(Saved("hero_own").find("items"), std::string::npos);
}

} // namespace
} // namespace nettest
