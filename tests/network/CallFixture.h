#pragma once
// The loopback fixture for the feature calls: serves one scripted reply for a call's method, sends the
// call and pumps until it has completed, and counts what the observers of a store entry hear.
#include "NetworkFixture.h"

#include "player/PlayerEmpire.h"

#include "engine/rx/ReactiveProperty.h"

#include <any>
#include <memory>
#include <string>

namespace nettest {

class CallTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // The signed-in empire every apply step writes into.
        empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    }

    struct Outcome {
        bool success = false;
        int failed = 0;   // the status a failure callback received
        std::any extra;
    };

    // Serves {"status": status, "data": data} as the reply of the call's method and completes the call.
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

    Norvik::Player::PlayerEmpire::InfoPtr empire;
};

} // namespace nettest
