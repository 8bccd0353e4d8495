#include "start/Intro.h"

#include "network/FullStateReply.h"
#include "network/NetworkFixture.h"

#include "core/HelperCoroutine.h"
#include "player/PlayerHero.h"

#include <gtest/gtest.h>

namespace nettest {
namespace {

using Norvik::HelperCoroutine;
using Norvik::Start::Intro;
using testsupport::TestReply;

class IntroLoad : public NetworkTest {};

// The full load answered with a server error: the queue's dialog comes up and the load waits. Going back
// to login from the dialog ends it without the lobby; a retry that is answered still loads.
TEST_F(IntroLoad, AFailedFullLoadEndsOnTheWayBackToLoginAndARetryStillLoads) {
    const fullstate::Size size;
    fullstate::LoadTables(size);
    auto& canvas = scene->CreateUIObject("Canvas");
    Intro& intro = Intro::Create(canvas);
    struct Case {
        const char* name;
        bool retry;
    };
    for (const Case c : {Case{"back to login", false}, Case{"retry", true}}) {
        SCOPED_TRACE(c.name);
        server.ClearRoutes();
        server.SetDefault(TestReply::Status(500, "server error"));
        bool loaded = false;
        const engine::RoutineHandle load = HelperCoroutine::Start(intro.DoLoadFromRemote([&loaded] { loaded = true; }));
        ASSERT_TRUE(Pump([&] { return Queue().View().IsDialogShown(); }));
        EXPECT_TRUE(load.IsRunning());
        if (c.retry) {
            server.SetDefault(TestReply::Ok(fullstate::Reply(size)));
            ASSERT_TRUE(Queue().View().PressRetry());
            world.Advance(HttpGet::kRetryDelaySeconds + 0.1);   // the retry goes out after its delay
            ASSERT_TRUE(Pump([&] { return !load.IsRunning(); }));
            EXPECT_TRUE(loaded);
            EXPECT_EQ(Norvik::Player::PlayerHero::Instance().Count(), size.heroes);
        } else {
            ASSERT_TRUE(Queue().View().PressGoLoginScene());
            ASSERT_TRUE(Pump([&] { return !load.IsRunning(); })) << "the load still waits for a call nobody holds";
            EXPECT_FALSE(loaded);
        }
    }
}

} // namespace
} // namespace nettest
