#pragma once
// For the feature calls that write the player stores: a tutorial manager whose running step the test
// picks, a way to send one call against a scripted reply and read what its callbacks saw, counters of
// observer notifications, and a table check of each call's kind, GraphQL text and dirty mark.
#include "NetworkFixture.h"

#include "player/PlayerEmpire.h"
#include "tutorial/ITutorialManager.h"

#include "engine/rx/Subscription.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

using testsupport::TestReply;

// The step the test says runs; 0 means no tutorial.
struct StepTutorial : Norvik::ITutorialManager {
    std::int64_t activeId = 0;
    bool IsActive() const override { return activeId != 0; }
    std::int64_t ActiveId() const override { return activeId; }
    void SetLink(Norvik::TutorialLinkFromScene*) override {}
    void Clear() override { activeId = 0; }
};

// One call class in a request table: how to make it and what it must send. `tutorialId` is the step
// that adds the "Tutorial" argument (0: none), and `graphWithTutorial` the text while that step runs.
struct RequestCase {
    const char* name;
    std::function<std::shared_ptr<HttpAction>()> make;
    HttpRequestKind kind;
    std::string graph;
    bool dirty;
    std::int64_t tutorialId = 0;
    std::string graphWithTutorial = {};
};

class StoreCallTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        Norvik::TutorialManagerLink::Set(&tutorial);
    }
    void TearDown() override {
        Norvik::TutorialManagerLink::Set(nullptr);
        subscriptions.clear();
        NetworkTest::TearDown();
    }

    struct Outcome {
        int status = -1;   // what the success or failure callback saw; -1 when neither ran
        std::any extra;
    };

    // Sends `call`, answered with `status` and `data` as the method's payload, and pumps until it is done.
    Outcome Run(const std::shared_ptr<HttpAction>& call, int status, const std::string& data) {
        const std::string method = call->GetDataParams().GetMethod();
        server.ClearRoutes();
        server.SetDefault(TestReply::Ok(GameReply(method, status, data)));
        Outcome out;
        call->RequestAsync()->OnCompleted(
            [&](const HttpResponse& r) {
                out.status = Norvik::Network::ToInt(r.statusCode);
                out.extra = r.extra;
            },
            [&](HttpStatusCode s) { out.status = Norvik::Network::ToInt(s); }, [&](int64_t) { out.status = 0; });
        EXPECT_TRUE(Pump([&] { return call->IsCompleted(); }));
        return out;
    }

    // Each case, with no tutorial and then with its own step (or an unrelated one) running: the kind,
    // the text, the dirty mark, and the text the server received.
    void CheckRequests(const std::vector<RequestCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            for (bool withTutorial : {false, true}) {
                SCOPED_TRACE(withTutorial ? "tutorial step running" : "no tutorial");
                tutorial.activeId = withTutorial ? (c.tutorialId ? c.tutorialId : 9999) : 0;
                HttpAction::s_IsDirtyMultiQuery = false;
                auto call = c.make();
                EXPECT_EQ(call->Kind(), c.kind);
                EXPECT_EQ(HttpAction::s_IsDirtyMultiQuery, c.dirty);
                const std::string& expected = withTutorial && c.tutorialId ? c.graphWithTutorial : c.graph;
                EXPECT_EQ(call->GetDataParams().MakeToGraph(), expected);
                server.ClearRequests();
                Run(call, 121, "{}");
                auto req = server.LastRequest();
                ASSERT_TRUE(req);
                EXPECT_EQ(req->body, expected);
            }
        }
        tutorial.activeId = 0;
    }

    // Counts the notifications of an observable from now on.
    template <class Rx> const int& Count(Rx& rx) {
        counters.push_back(0);
        int& counter = counters.back();
        subscriptions.push_back(rx.SubscribeChanges([&counter](const auto&) { ++counter; }));
        return counter;
    }

    Norvik::Player::PlayerEmpire::Info& Empire() { return *Norvik::Player::PlayerEmpire::Instance()->GetInfo(); }

    StepTutorial tutorial;
    std::deque<int> counters;
    std::vector<engine::Subscription> subscriptions;
};

} // namespace nettest
