/*
 * Drives the request queue against a local test server and a game clock the tests move by hand,
 * then checks what reaches the callbacks, the error dialog and the server. A test scripts replies
 * by GraphQL method or by path, sends calls, moves game time with world.Advance or world.StepBy,
 * and uses Pump to run frames until a condition holds. Callbacks write short strings to a shared
 * recorder, so order and routing are compared as one list. Tests of the periodic token refresh
 * must start the queue before they move the clock, since the three minutes count from there.
 */
#include "network/HttpGet.h"
#include "network/ReplyLimits.h"

#include "NetworkFixture.h"
#include "core/GameController.h"
#include "support/Recorder.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace nettest {

using testsupport::TestReply;
using testsupport::TestRequest;

namespace {

// Counts what the server has received so far, so a resend shows as 2 while a call that is still
// held back leaves the count unchanged.
size_t CountMethod(const testsupport::TestServer& server, const std::string& method) {
    size_t n = 0;
    for (const auto& r : server.Requests())
        if (r.GraphQLMethod() == method) ++n;
    return n;
}

// The token refresh is a plain path request and not a GraphQL call, so it has to be counted by
// path.
size_t CountPath(const testsupport::TestServer& server, const std::string& path) {
    size_t n = 0;
    for (const auto& r : server.Requests())
        if (r.path == path) ++n;
    return n;
}

} // namespace

// Adds senders and a recorder to the network fixture. The recorded strings tell the three outcomes
// apart: a success, a refusal with the game's own code, and an error with the HTTP status, which
// is 0 when no reply came.
class HttpGetQueue : public NetworkTest {
protected:
    // A call with all three callbacks, each recorded as "<name>:ok", "<name>:fail:<status>" or "<name>:err:<code>".
    std::shared_ptr<TestCall> Send(const std::string& method, bool once = false) {
        auto call = std::make_shared<TestCall>(screen, method);
        // Copied into the three callbacks, because they run in later frames when the locals of
        // this function are gone.
        auto name = method;
        (once ? call->RequestAsyncOnce() : call->RequestAsync())
            ->OnCompleted([this, name](const HttpResponse&) { rec.Add(name + ":ok"); },
                          [this, name](HttpStatusCode s) { rec.Add(name + ":fail:" + std::to_string(ToInt(s))); },
                          [this, name](int64_t code) { rec.Add(name + ":err:" + std::to_string(code)); });
        // A test may drop the returned pointer, as the "Gate" test does: the queue keeps the call
        // alive until it is finished.
        return call;
    }
    // A call with no callbacks: its failures go to the dialog.
    std::shared_ptr<TestCall> SendBare(const std::string& method) {
        auto call = std::make_shared<TestCall>(screen, method);
        call->RequestAsync();
        return call;
    }
    // Creates the queue and runs one frame, so that its routines are going before a test advances
    // the clock or deactivates the object.
    void StartQueue() {
        Queue();
        world.Step();
    }
    // Both tokens have to be non-blank or the periodic refresh is skipped. The two values turn up
    // again in the body of the refresh request.
    void GiveTokens() {
        auto& account = PlayerAccount::Instance();
        account.AccessToken = "access-1";
        account.RefreshToken = "refresh-1";
    }

    testsupport::Recorder rec;
};

// Replies arrive in the reverse of send order: C at once, B after 150 ms, A after 300 ms. The
// order A, B, C can therefore come only from the queue holding the early ones.
TEST_F(HttpGetQueue, CompletesRepliesInSendOrderOnePerFrame) {
    server.OnGraphQL("A", TestReply::Ok(GameReply("A", 100)).After(300ms));
    server.OnGraphQL("B", TestReply::Ok(GameReply("B", 100)).After(150ms));
    server.OnGraphQL("C", TestReply::Ok(GameReply("C", 100)));
    // Frame number in which each callback ran, used to show that two calls are not completed in
    // the same frame.
    std::vector<long> frames;
    std::vector<std::shared_ptr<TestCall>> calls;
    for (const char* m : {"A", "B", "C"}) {
        auto call = std::make_shared<TestCall>(screen, m);
        std::string name = m;
        // The name is captured by copy because it dies with the loop pass. The recorder and the
        // frame list outlive the wait below, so references will do.
        call->RequestAsync()->OnCompleted([&, name](const HttpResponse&) {
            rec.Add(name);
            frames.push_back(world.Time().frameCount);
        });
        calls.push_back(call);
    }
    // All three transfers run at once.
    ASSERT_TRUE(PumpUntilRequests(3));
    // Received means that the reply is in, not that it was applied or that a callback ran. Those
    // steps wait until the call is at the head.
    ASSERT_TRUE(Pump([&] { return calls[2]->IsReceived(); }));
    EXPECT_TRUE(rec.events.empty()) << "C's early reply waits for A and B";
    ASSERT_TRUE(Pump([&] { return rec.events.size() == 3; }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"A", "B", "C"}));
    // B's reply is already in when A completes, yet it takes the next frame: with A in frame 50, B
    // gets 51 and C gets 52.
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
    EXPECT_EQ(Queue().Count(), 0u);
}

// The clock is read at 1.5 s (no overlay), 2.1 s (overlay), 9.9 s (still waiting) and 10.2 s
// (timed out), so both limits are approached from below and then crossed.
TEST_F(HttpGetQueue, ShowsTheOverlayAfterTwoSecondsAndTimesOutAfterTen) {
    server.OnGraphQL("Slow", TestReply::Hanging());
    auto call = Send("Slow");
    // The request must have reached the server before the clock moves, so that the seconds below
    // are spent waiting for a reply.
    ASSERT_TRUE(PumpUntilRequests(1));
    world.Advance(1.5);
    EXPECT_FALSE(Queue().IsShowWaiting());
    world.Advance(0.6);
    EXPECT_TRUE(Queue().IsShowWaiting());
    world.Advance(7.8);
    EXPECT_TRUE(rec.events.empty());
    world.Advance(0.3);
    EXPECT_TRUE(Pump([&] { return !rec.events.empty(); }));
    // No status line ever arrived, so the error callback gets 0 while the call itself keeps
    // ERROR_NETWORK.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Slow:err:0"}));
    EXPECT_EQ(call->ErrorCode(), HttpStatusCode::ERROR_NETWORK);
    EXPECT_FALSE(Queue().IsShowWaiting());
}

TEST_F(HttpGetQueue, AHeadAnsweredWithinTwoSecondsNeverShowsTheOverlay) {
    // Atomic because the server's handler waits for it on another thread while the test goes on
    // stepping frames.
    std::atomic<bool> release{false};
    server.OnGraphQL("Gate", [&](const TestRequest&) {
        // Holds the reply until the test lets it go, so the answer comes after 1.5 s of game time
        // however fast the machine is.
        testsupport::WaitFor([&] { return release.load(); });
        return TestReply::Ok(GameReply("Gate", 100));
    });
    Send("Gate");
    ASSERT_TRUE(PumpUntilRequests(1));
    bool everShown = false;
    // Ninety steps of 1/60 s make 1.5 s. The overlay is sampled after each step, so a flash of a
    // single frame would be caught too.
    for (int i = 0; i < 90; ++i) {
        world.StepBy(1.5f / 90);
        everShown |= Queue().IsShowWaiting();
    }
    release = true;
    ASSERT_TRUE(Pump([&] {
        // Sampling goes on inside the wait, since the overlay could also appear between the
        // release and the callback.
        everShown |= Queue().IsShowWaiting();
        return !rec.events.empty();
    }));
    EXPECT_FALSE(everShown);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Gate:ok"}));
}

// Four calls go through one queue and just the last may record anything. In these replies 100 is
// the success code and 121 a refusal.
TEST_F(HttpGetQueue, OwnerAndOnceRules) {
    server.OnGraphQL("Ok", TestReply::Ok(GameReply("Ok", 100)));
    server.OnGraphQL("Refused", TestReply::Ok(GameReply("Refused", 121)));

    // No owner: nothing is applied and no callback runs.
    auto orphan = std::make_shared<TestCall>(nullptr, "Ok");
    orphan->RequestAsync()->OnCompleted([&](const HttpResponse&) { rec.Add("orphan"); });
    // The owner goes away before the reply is completed.
    auto& other = scene->CreateObject("Other").AddComponent<Screen>();
    auto gone = std::make_shared<TestCall>(&other, "Ok");
    gone->RequestAsync()->OnCompleted([&](const HttpResponse&) { rec.Add("gone"); });
    // Destroyed at once and not at the end of the frame, so the owner is already gone when the
    // reply is completed.
    engine::DestroyImmediate(&other.gameObject());
    // A once-request that is refused stays silent.
    auto silent = Send("Refused", true);
    // A successful once-request applies and calls back even without its owner.
    auto& third = scene->CreateObject("Third").AddComponent<Screen>();
    auto once = std::make_shared<TestCall>(&third, "Ok");
    once->RequestAsyncOnce()->OnCompleted([&](const HttpResponse&) { rec.Add("once"); });
    engine::DestroyImmediate(&third.gameObject());

    // Three of the four calls record nothing, so the test waits for an empty queue and not for
    // events.
    ASSERT_TRUE(Pump([&] { return Queue().Count() == 0; }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"once"}));
    EXPECT_EQ(orphan->applied, 0);
    EXPECT_EQ(gone->applied, 0);
    EXPECT_EQ(silent->applied, 0);
    EXPECT_EQ(once->applied, 1);
    // Completed does not mean applied: a dropped or refused call must still finish, or it would
    // block the calls queued behind it.
    EXPECT_TRUE(orphan->IsCompleted() && gone->IsCompleted() && silent->IsCompleted() && once->IsCompleted());
    EXPECT_FALSE(Queue().View().IsDialogShown());
}

// Runs one call per case and checks that its failure ends up in one place. With a fitting callback
// the dialog stays closed; without one the dialog opens and the recorder stays empty.
TEST_F(HttpGetQueue, RoutesEachFailureToOneCallbackOrTheDialog) {
    struct Case {
        const char* name;
        TestReply reply;
        bool withCallbacks;
        std::string event;   // empty: no callback
        bool dialog;
        bool retry;
        // The dialog's text: a server that answered with nothing usable is not the player's connection.
        std::string note = "desc_internet_error";
    };
    // The number after "fail" is the game's code, the one after "err" the HTTP status. A 611
    // refusal gives fail:611, but a 9301 token rejection goes to the error callback as err:200,
    // because the HTTP exchange itself succeeded. Token rejections also differ in the dialog:
    // retry is not offered, and back to login remains.
    const std::vector<Case> cases = {
        {"refusal with failure callback", TestReply::Ok(GameReply("M", 611)), true, "M:fail:611", false, false},
        {"refusal without callback", TestReply::Ok(GameReply("M", 611)), false, "", true, true},
        {"token rejection with error callback", TestReply::Ok(GameReply("M", 9301)), true, "M:err:200", false, false},
        {"token rejection without callback", TestReply::Ok(GameReply("M", 9302)), false, "", true, false},
        {"HTTP error without callback", TestReply::Status(500, "x"), false, "", true, true, "msg_network_error"},
        {"HTTP 501 without callback", TestReply::Status(501, ""), false, "", true, true, "msg_network_error"},
        {"garbage without callback", TestReply::Ok("<html>oops</html>", "text/html"), false, "", true, true, "msg_network_error"},
        {"dropped connection without callback", TestReply::Dropped(), false, "", true, true},
        {"HTTP error with error callback", TestReply::Status(503, "x"), true, "M:err:503", false, false},
        {"not 200 with error callback", TestReply::Status(204), true, "M:err:204", false, false},
        {"empty body with error callback", TestReply::Ok(""), true, "M:err:200", false, false},
        {"bad envelope with error callback", TestReply::Ok("{}"), true, "M:err:200", false, false},
        {"dropped connection with error callback", TestReply::Dropped(), true, "M:err:0", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec.Clear();
        // Removes the previous case's route, so that the reply under test is the one that answers
        // "M".
        server.ClearRoutes();
        server.OnGraphQL("M", c.reply);
        auto call = c.withCallbacks ? Send("M") : SendBare("M");
        // A failed call leaves the queue even when the dialog takes it over, so an empty queue
        // marks the end for both kinds of case.
        ASSERT_TRUE(Pump([&] { return Queue().Count() == 0; }));
        EXPECT_EQ(rec.events, c.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
        EXPECT_EQ(Queue().View().IsDialogShown(), c.dialog);
        if (c.dialog) {
            EXPECT_EQ(Queue().View().IsRetryShown(), c.retry);
            EXPECT_TRUE(Queue().View().IsGoLoginSceneShown());
            EXPECT_EQ(Queue().View().m_dlgNote, c.note);
            ASSERT_NE(Queue().View().m_dlgNoteText.Get(), nullptr);
            EXPECT_EQ(Queue().View().m_dlgNoteText->text(), c.note) << "the note is on screen";
            EXPECT_EQ(Queue().View().m_dlgBtnRetryText->text(), "msg_retry");
            // The call is out of the queue but not completed, which is what lets the dialog send
            // it again.
            EXPECT_FALSE(call->IsCompleted());
            // The run's failure names the call and what went wrong.
            ASSERT_TRUE(world.Failure().has_value());
            EXPECT_NE(world.Failure()->find("failed: status"), std::string::npos) << *world.Failure();
        }
        EXPECT_EQ(call->applied, 0);
        // The cases share one queue and one world. Without this clean-up, an open dialog or a
        // recorded failure would carry over into the next case.
        Queue().StopAll();
        Queue().CloseErrorDialog();
        world.ClearFailure();
    }
}

// Game and login replies are held to their own limits: one over its limit fails as a transport error,
// however the server sends it.
TEST_F(HttpGetQueue, AReplyOverItsKindsLimitFailsAsANetworkError) {
    // The limits are static and outlive the test. A failed ASSERT returns early, so the destructor
    // puts them back on that path too.
    struct ResetLimits {
        ~ResetLimits() { Norvik::Network::ReplyLimits::Reset(); }
    } resetLimits;
    Norvik::Network::ReplyLimits::GameReplyBytes = 4096;
    // The payload alone is 8000 characters, well over the limit of 4096 bytes, while the result
    // code in it is the success code 100.
    const std::string big = GameReply("M", 100, "\"" + std::string(8000, 'x') + "\"");
    server.OnGraphQL("M", TestReply::Ok(big));
    Send("M");
    ASSERT_TRUE(Pump([&] { return Queue().Count() == 0; }));
    // The status had already arrived as 200 when the size check failed, so that is the number the
    // error callback gets.
    EXPECT_EQ(rec.events, std::vector<std::string>{"M:err:200"});
    // With the normal limits back, the same reply succeeds, which shows that its size alone made
    // the first call fail.
    Norvik::Network::ReplyLimits::Reset();
    rec.Clear();
    Send("M");
    ASSERT_TRUE(Pump([&] { return Queue().Count() == 0; }));
    EXPECT_EQ(rec.events, std::vector<std::string>{"M:ok"});
}

// Retry waits one second before it sends: 0.9 s after the press the server has still seen one
// request, and after 1.1 s the second may go out.
TEST_F(HttpGetQueue, RetrySendsTheFailedCallAgainAndNeverACompletedOne) {
    std::atomic<int> attempts{0};
    server.OnGraphQL("Flaky", [&](const TestRequest&) {
        // The first request is answered with 500 and later ones succeed, so one retry is enough.
        return ++attempts == 1 ? TestReply::Status(500, "down") : TestReply::Ok(GameReply("Flaky", 100));
    });
    server.OnGraphQL("Fine", TestReply::Ok(GameReply("Fine", 100)).After(50ms));
    auto flaky = std::make_shared<TestCall>(screen, "Flaky");
    flaky->RequestAsync()->OnCompleted([&](const HttpResponse&) { rec.Add("Flaky:ok"); });
    Send("Fine");
    // The failure goes to the dialog; the later call still completes while it is up.
    ASSERT_TRUE(Pump([&] { return rec.events.size() == 1; }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Fine:ok"}));
    ASSERT_TRUE(Queue().View().IsRetryShown());
    EXPECT_EQ(Queue().View().m_dlgBtnRetryLabel, "msg_retry");
    EXPECT_EQ(Queue().View().m_dlgBtnGoLoginSceneLabel, "msg_to_first_scene");

    ASSERT_TRUE(Queue().View().PressRetry());
    Queue().OnClick_Retry();   // a second quick press is ignored
    EXPECT_FALSE(Queue().View().IsDialogShown());
    // The overlay is up as soon as retry is pressed, before anything is sent, so the player sees
    // that the press was taken.
    EXPECT_TRUE(Queue().IsShowWaiting());
    world.Advance(0.9);
    EXPECT_EQ(CountMethod(server, "Flaky"), 1u);
    world.Advance(0.2);
    ASSERT_TRUE(Pump([&] { return rec.events.size() == 2; }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Fine:ok", "Flaky:ok"}));
    EXPECT_EQ(CountMethod(server, "Flaky"), 2u);
    // "Fine" completed while the dialog was open, so the retry must leave it out: sending it again
    // could repeat its effect on the server.
    EXPECT_EQ(CountMethod(server, "Fine"), 1u);
    EXPECT_EQ(flaky->applied, 1);
    EXPECT_FALSE(Queue().IsShowWaiting());
}

// Both calls fail before retry is pressed once, so a single press has to send the two again and
// keep their order.
TEST_F(HttpGetQueue, RetrySendsEveryCallHandedToTheDialogInOrder) {
    std::atomic<int> attempts{0};
    auto flaky = [&](const std::string& method) {
        // The counter is shared by both routes, so the first two requests fail whichever comes
        // first, and the two resends succeed. The method is copied because the returned handler
        // outlives this call.
        return [&attempts, method](const TestRequest&) {
            return ++attempts <= 2 ? TestReply::Status(502, "down") : TestReply::Ok(GameReply(method, 100));
        };
    };
    server.OnGraphQL("X", flaky("X"));
    server.OnGraphQL("Y", flaky("Y"));
    for (const char* m : {"X", "Y"}) {
        auto call = std::make_shared<TestCall>(screen, m);
        std::string name = m;
        call->RequestAsync()->OnCompleted([this, name](const HttpResponse&) { rec.Add(name); });
    }
    ASSERT_TRUE(Pump([&] { return Queue().Count() == 0; }));
    ASSERT_TRUE(Queue().View().PressRetry());
    // Covers the one-second delay between the press and the resend.
    world.Advance(1.1);
    ASSERT_TRUE(Pump([&] { return rec.events.size() == 2; }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"X", "Y"}));
}

TEST_F(HttpGetQueue, TokenRefreshEveryThreeMinutesHoldsCompletions) {
    StartQueue();
    GiveTokens();
    PlayerAccount::Instance().Cookie = "old";
    server.OnPath("/v1/refresh", TestReply::Ok(LoginReply(100, R"({"refreshToken":"refresh-2"})"))
                                     .WithHeader("Set-Cookie", "session=fresh; Path=/")
                                     .After(300ms));
    server.OnGraphQL("Quick", TestReply::Ok(GameReply("Quick", 100)));
    // Coarse frames keep three minutes of game time to roughly 360 steps.
    world.SetFrameTime(0.5f);
    world.Advance(179.0);
    EXPECT_EQ(CountPath(server, "/v1/refresh"), 0u);
    // 179 s plus 1.5 s crosses the 180 s mark, and the refresh is now in flight.
    world.Advance(1.5);
    ASSERT_TRUE(Queue().RefreshTokenAction());

    std::string tokenSeenByCallback;
    auto quick = std::make_shared<TestCall>(screen, "Quick");
    quick->RequestAsync()->OnCompleted([&](const HttpResponse&) { tokenSeenByCallback = PlayerAccount::Instance().RefreshToken; });
    ASSERT_TRUE(Pump([&] { return quick->IsReceived(); }));
    // Frames in which no game time passes: the queue gets five chances to complete the call
    // without coming nearer to a time-out.
    for (int i = 0; i < 5; ++i) world.StepBy(0);
    EXPECT_FALSE(quick->IsCompleted()) << "held while the refresh is in flight";
    ASSERT_TRUE(Pump([&] { return quick->IsCompleted(); }));
    // The held callback must already see the new token, so the refresh has to be applied before
    // completions go on.
    EXPECT_EQ(tokenSeenByCallback, "refresh-2");
    auto& account = PlayerAccount::Instance();
    EXPECT_EQ(account.AccessToken, "access-1") << "the refresh renews the refresh token only";
    // Only the value of the session cookie is stored, without its name and without the Path
    // attribute.
    EXPECT_EQ(account.Cookie, "fresh");
    EXPECT_FALSE(Queue().RefreshTokenAction());

    auto requests = server.Requests();
    // "Quick" was sent during the refresh, so the refresh request is found by its path and not by
    // its position.
    auto it = std::find_if(requests.begin(), requests.end(), [](const TestRequest& r) { return r.path == "/v1/refresh"; });
    ASSERT_NE(it, requests.end());
    // The refresh sends the tokens and the cookie as they were before its own reply replaced any
    // of them.
    EXPECT_EQ(it->body, "access_token=access-1&refresh_token=refresh-1");
    EXPECT_EQ(it->Cookie("session"), "old");

    // And again three minutes later.
    world.Advance(180.0);
    EXPECT_TRUE(Pump([&] { return CountPath(server, "/v1/refresh") == 2; }));
}

TEST_F(HttpGetQueue, ARetryWaitsWhileATokenRefreshIsInFlight) {
    StartQueue();
    GiveTokens();
    std::atomic<bool> release{false};
    // Opens the gate even when an ASSERT leaves the test early, so the server's handler is not
    // left waiting on the flag.
    struct Release {
        std::atomic<bool>& flag;
        ~Release() { flag = true; }
    } releaseOnExit{release};
    server.OnPath("/v1/refresh", [&](const TestRequest&) {
        testsupport::WaitFor([&] { return release.load(); });
        return TestReply::Ok(LoginReply(100, R"({"refreshToken":"refresh-2"})"));
    });
    std::atomic<int> attempts{0};
    server.OnGraphQL("Flaky", [&](const TestRequest&) {
        return ++attempts == 1 ? TestReply::Status(500, "down") : TestReply::Ok(GameReply("Flaky", 100));
    });
    world.SetFrameTime(0.5f);
    // Half a second before the refresh is due. A retry pressed now uses about 0.5 s of its
    // one-second delay before the refresh begins.
    world.Advance(179.5);
    auto flaky = std::make_shared<TestCall>(screen, "Flaky");
    flaky->RequestAsync()->OnCompleted([&](const HttpResponse&) { rec.Add("Flaky:ok"); });
    ASSERT_TRUE(Pump([&] { return Queue().View().IsRetryShown(); }));
    ASSERT_TRUE(Queue().View().PressRetry());

    // Half a second later the refresh starts; the other half of the delay waits for it.
    world.SetFrameTime(0.1f);
    // Two seconds is longer than the whole retry delay, so a delay that kept running during the
    // refresh would be over by now.
    world.Advance(2.0);
    ASSERT_TRUE(Queue().RefreshTokenAction());
    // Waits in real time as well, because a request that was sent too early needs a moment to show
    // up at the server.
    EXPECT_FALSE(Pump([&] { return CountMethod(server, "Flaky") == 2; }, 300ms)) << "sent during the refresh";
    release = true;
    ASSERT_TRUE(Pump([&] { return !Queue().RefreshTokenAction(); }));
    // About 0.5 s of the delay was used before the refresh. Adding 0.3 s gives 0.8 s, still too
    // early; the later 0.4 s makes 1.2 s and the call goes out.
    world.Advance(0.3);
    EXPECT_FALSE(Pump([&] { return CountMethod(server, "Flaky") == 2; }, 300ms)) << "sent before its delay was over";
    world.Advance(0.4);
    ASSERT_TRUE(Pump([&] { return !rec.events.empty(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Flaky:ok"}));
    EXPECT_EQ(CountMethod(server, "Flaky"), 2u);
}

// The refused refresh drops the waiting call without a callback and opens the dialog with no retry
// button, since sending again with the same tokens would not help.
TEST_F(HttpGetQueue, AFailedRefreshEndsEverythingAndLeavesOnlyBackToLogin) {
    StartQueue();
    GiveTokens();
    server.OnPath("/v1/refresh", TestReply::Ok(LoginReply(907)).After(200ms));
    server.OnGraphQL("Pending", TestReply::Hanging());
    world.SetFrameTime(0.5f);
    world.Advance(180.5);
    ASSERT_TRUE(Queue().RefreshTokenAction());
    Send("Pending");
    ASSERT_TRUE(Pump([&] { return !Queue().RefreshTokenAction(); }));
    EXPECT_EQ(Queue().Count(), 0u);
    EXPECT_TRUE(Queue().View().IsDialogShown());
    EXPECT_FALSE(Queue().View().IsRetryShown());
    EXPECT_FALSE(Queue().IsShowWaiting());
    // Extra frames give a late callback the chance to run, so that the empty recorder means
    // something.
    for (int i = 0; i < 10; ++i) world.StepBy(0);
    EXPECT_TRUE(rec.events.empty());

    // Created before the login button is pressed, because the scene change is made through this
    // controller.
    auto& controller = scene->CreateObject("GameController").AddComponent<Norvik::GameController>();
    EXPECT_FALSE(Queue().View().PressRetry());
    EXPECT_TRUE(Queue().View().PressGoLoginScene());
    EXPECT_TRUE(controller.IsChangingScene());  // on its way to the login scene
    EXPECT_FALSE(Queue().View().IsDialogShown());
}

TEST_F(HttpGetQueue, StopAllDuringARefreshLeavesAWorkingQueue) {
    StartQueue();
    GiveTokens();
    server.OnPath("/v1/refresh", TestReply::Hanging());
    server.OnGraphQL("After", TestReply::Ok(GameReply("After", 100)));
    world.SetFrameTime(0.5f);
    world.Advance(180.5);
    ASSERT_TRUE(Queue().RefreshTokenAction());
    // Makes sure the refresh has really reached the server, so that StopAll cuts off a live
    // transfer and not one about to start.
    ASSERT_TRUE(Pump([&] { return CountPath(server, "/v1/refresh") == 1; }));

    Queue().StopAll();
    // Completions are held while this is set. If it stayed set after the transfer was cut, "After"
    // would never complete.
    EXPECT_FALSE(Queue().RefreshTokenAction());
    EXPECT_FALSE(Queue().LastAction());
    Send("After");
    ASSERT_TRUE(Pump([&] { return !rec.events.empty(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"After:ok"}));

    // The repeating refresh goes on.
    world.Advance(180.0);
    EXPECT_TRUE(Pump([&] { return CountPath(server, "/v1/refresh") == 2; }));
}

TEST_F(HttpGetQueue, NoRefreshWhileATokenIsBlank) {
    StartQueue();
    PlayerAccount::Instance().AccessToken = "only-access";
    // Two spaces count as blank, and one usable token is not enough to refresh.
    PlayerAccount::Instance().RefreshToken = "  ";
    world.SetFrameTime(0.5f);
    // Long enough for two refreshes, at 180 s and 360 s, so neither the first nor a later round
    // may send.
    world.Advance(400.0);
    EXPECT_FALSE(Queue().RefreshTokenAction());
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The server reports success with 100, so this failure arises on the client while the reply is
// being applied. It goes to the failure callback as 11.
TEST_F(HttpGetQueue, AnApplyStepThatThrowsIsReportedAsFailureEleven) {
    server.OnGraphQL("Boom", TestReply::Ok(GameReply("Boom", 100, R"({"x":1})")));
    auto call = std::make_shared<TestCall>(screen, "Boom");
    int written = 0;
    call->apply = [&](TestCall&) {
        ++written;
        throw std::runtime_error("half way");
    };
    call->RequestAsync()->OnCompleted([&](const HttpResponse&) { rec.Add("ok"); },
                                      [&](HttpStatusCode s) { rec.Add("fail:" + std::to_string(ToInt(s))); });
    ASSERT_TRUE(Pump([&] { return call->IsCompleted(); }));
    // Applying is not tried a second time: a step that threw half way may already have changed
    // some state.
    EXPECT_EQ(written, 1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"fail:11"}));
    EXPECT_FALSE(call->IsSuccessed());
}

TEST_F(HttpGetQueue, BackToLoginAbandonsEveryCallInFlight) {
    server.OnGraphQL("Broken", TestReply::Status(500, "x"));
    server.OnGraphQL("Later", TestReply::Ok(GameReply("Later", 100)).After(200ms));
    auto broken = SendBare("Broken");
    auto later = Send("Later");
    ASSERT_TRUE(Pump([&] { return Queue().View().IsDialogShown(); }));
    // Exists asks by request kind and owner, not by method text, so it finds the calls although
    // they are named "Broken" and "Later".
    EXPECT_TRUE(Queue().Exists(HttpRequestKind::Island_Sell, screen));
    EXPECT_FALSE(Queue().Exists(HttpRequestKind::Island_Info, screen));
    auto& controller = scene->CreateObject("GameController").AddComponent<Norvik::GameController>();
    ASSERT_TRUE(Queue().View().PressGoLoginScene());
    EXPECT_TRUE(controller.IsChangingScene());  // on its way to the login scene
    EXPECT_EQ(Queue().Count(), 0u);
    EXPECT_FALSE(Queue().Exists(HttpRequestKind::Island_Sell, screen));
    // The abandoned reply never reaches its callbacks.
    const auto end = std::chrono::steady_clock::now() + 400ms;
    while (std::chrono::steady_clock::now() < end) Pump([] { return false; }, 10ms);
    // The wait above is twice the 200 ms delay of "Later", so a reply that was still wanted would
    // have arrived by now.
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(later->IsReceived());
    // Neither the failed call the dialog held nor the abandoned one is owned by anything but its sender.
    EXPECT_EQ(broken.use_count(), 1);
    EXPECT_EQ(later.use_count(), 1);
}

TEST_F(HttpGetQueue, ACallAddedWhileTheQueueIsInactiveIsSentWhenItRunsAgain) {
    server.OnGraphQL("Early", TestReply::Ok(GameReply("Early", 100)));
    StartQueue();
    Queue().gameObject().SetActive(false);
    auto call = Send("Early");
    // The call is accepted while the queue is inactive; just the sending waits for the object to
    // run again.
    EXPECT_EQ(Queue().Count(), 1u);
    for (int i = 0; i < 5; ++i) world.StepBy(0.1f);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(rec.events.empty());
    Queue().gameObject().SetActive(true);
    ASSERT_TRUE(Pump([&] { return !rec.events.empty(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Early:ok"}));
    EXPECT_EQ(Queue().Count(), 0u);
}

TEST_F(HttpGetQueue, AHeadWhoseTransferWasCutOffFailsInsteadOfWaitingForever) {
    server.OnGraphQL("Slow", TestReply::Hanging());
    server.OnGraphQL("Next", TestReply::Ok(GameReply("Next", 100)));
    auto slow = Send("Slow");
    // The request has to be on the server before the object is deactivated. An unsent call would
    // simply go out later, as in the test above.
    ASSERT_TRUE(PumpUntilRequests(1));
    // Deactivating the queue's object ends the routine that waited for the reply and kept the time-out.
    Queue().gameObject().SetActive(false);
    world.StepBy(0.1f);
    Queue().gameObject().SetActive(true);
    auto next = Send("Next");
    ASSERT_TRUE(Pump([&] { return rec.events.size() == 2; }));
    // The cut-off head fails first and then lets "Next" through. The hanging route never answers,
    // so without that failure both would wait.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Slow:err:0", "Next:ok"}));
    EXPECT_EQ(slow->ErrorCode(), HttpStatusCode::ERROR_NETWORK);
    EXPECT_EQ(CountMethod(server, "Slow"), 1u);   // a call that may have reached the server is not sent again
}

} // namespace nettest
