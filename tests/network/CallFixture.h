#pragma once
// What the tests of single server calls share: completing a call against a scripted reply of the
// loopback server, and a tutorial manager whose running step the test sets.
#include "NetworkFixture.h"
#include "support/Recorder.h"
#include "tutorial/ITutorialManager.h"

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

    FakeTutorial tutorial;
    testsupport::Recorder rec;
};

} // namespace nettest
