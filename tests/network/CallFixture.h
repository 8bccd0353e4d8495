#pragma once
// What the tests of single server calls share: completing a call against a scripted reply of the
// loopback server, a tutorial manager whose running step the test sets, the signed-in empire every apply
// step writes into, and a count of what the observers of a store entry hear.
#include "NetworkFixture.h"
#include "support/Recorder.h"
#include "tutorial/ITutorialManager.h"

#include "player/PlayerEmpire.h"

#include "engine/rx/ReactiveProperty.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace nettest {

struct FakeTutorial : Norvik::ITutorialManager {
    bool active = false;
    std::int64_t activeId = 0;
    bool IsActive() const override { return active; }
    std::int64_t ActiveId() const override { return activeId; }
    void SetLink(Norvik::TutorialLinkFromScene*) override {}
    void Clear() override {}
};

class CallTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        Norvik::TutorialManagerLink::Set(&tutorial);
        empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    }
    void TearDown() override {
        Norvik::TutorialManagerLink::Unset(&tutorial);
        NetworkTest::TearDown();
    }

    // Serves {"data":{"<method>":{"status":status,"data":data}}} and completes the call; true on success.
    bool Complete(const std::shared_ptr<HttpAction>& call, const std::string& data, int status = 100) {
        const std::string method = call->GetDataParams().GetMethod();
        server.OnGraphQL(method, testsupport::TestReply::Ok(GameReply(method, status, data)));
        bool ok = false;
        rec.Clear();
        call->RequestAsync()->OnCompleted([&](const HttpResponse&) { ok = true; },
                                          [&](HttpStatusCode s) { rec.Add("fail:" + std::to_string(Norvik::Network::ToInt(s))); },
                                          [&](int64_t code) { rec.Add("error:" + std::to_string(code)); });
        Pump([&] { return call->IsCompleted(); });
        return ok;
    }

    struct Outcome {
        bool success = false;
        int failed = 0;   // the status a failure callback received
        std::any extra;
    };

    // Serves {"status": status, "data": data} as the reply of the call's method (and no other route) and
    // completes the call.
    Outcome Run(const std::shared_ptr<HttpAction>& call, int status, const std::string& data) {
        const std::string method = call->GetDataParams().GetMethod();
        server.ClearRoutes();
        server.OnGraphQL(method, testsupport::TestReply::Ok(GameReply(method, status, data)));
        Outcome out;
        call->RequestAsync()->OnCompleted(
            [&](const HttpResponse& r) {
                out.success = true;
                out.extra = r.extra;
            },
            [&](HttpStatusCode s) { out.failed = Norvik::Network::ToInt(s); });
        EXPECT_TRUE(Pump([&] { return call->IsCompleted(); })) << method;
        return out;
    }
    Outcome Run(const std::shared_ptr<HttpAction>& call, const std::string& data) { return Run(call, 100, data); }

    // Counts the notifications of an observable entry from now on.
    template <class T>
    struct Heard {
        explicit Heard(engine::ReactiveProperty<T>& entry) : sub(entry.SubscribeChanges([this](const T&) { ++count; })) {}
        Heard(const Heard&) = delete;
        Heard& operator=(const Heard&) = delete;
        int count = 0;
        engine::Subscription sub;
    };

    FakeTutorial tutorial;
    testsupport::Recorder rec;
    Norvik::Player::PlayerEmpire::InfoPtr empire;
};

} // namespace nettest
