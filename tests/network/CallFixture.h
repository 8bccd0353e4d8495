#pragma once
// Server-call tests: the loopback fixture plus sending one call to its completion (with or without a
// scripted reply), a table check of kinds and request texts, a tutorial manager whose running step the
// test chooses, and a count of what the observers of a store entry hear.
#include "NetworkFixture.h"
#include "tutorial/ITutorialManager.h"

#include "player/PlayerEmpire.h"

#include "engine/rx/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nettest {

class FakeTutorial : public Norvik::ITutorialManager {
public:
    bool IsActive() const override { return active; }
    std::int64_t ActiveId() const override { return activeId; }
    void SetLink(Norvik::TutorialLinkFromScene*) override {}
    void Clear() override {}
    bool active = false;
    std::int64_t activeId = 0;
};

// One row of a request-text table: what the call's constructor built.
struct CallText {
    const char* name;
    std::shared_ptr<HttpAction> call;
    HttpRequestKind kind;
    std::string text;
    bool dirty = false;
};

class CallTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        Norvik::TutorialManagerLink::Set(&tutorial);
        // The signed-in empire every apply step writes into.
        empire = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    }
    void TearDown() override {
        Norvik::TutorialManagerLink::Set(nullptr);
        NetworkTest::TearDown();
    }

    // Sends the call and pumps until it completed; true on the success callback, else `failed` holds
    // the failure status.
    bool Complete(const std::shared_ptr<HttpAction>& call) {
        bool ok = false;
        failed.reset();
        call->RequestAsync()->OnCompleted([&](const HttpResponse&) { ok = true; }, [&](HttpStatusCode s) { failed = s; },
                                          [&](int64_t) { failed = HttpStatusCode::FAILED_Unknown; });
        EXPECT_TRUE(Pump([&] { return call->IsCompleted(); }));
        return ok;
    }

    // Answers `method` with status 100 and `data`, then completes the call.
    bool Reply(const std::shared_ptr<HttpAction>& call, const std::string& method, const std::string& data) {
        server.OnGraphQL(method, testsupport::TestReply::Ok(GameReply(method, 100, data)));
        return Complete(call);
    }

    // Each row's kind, exact text and dirty mark; the mark is cleared between rows.
    static void ExpectTexts(const std::vector<std::function<CallText()>>& rows) {
        for (const auto& make : rows) {
            HttpAction::s_IsDirtyMultiQuery = false;
            const CallText row = make();
            SCOPED_TRACE(row.name);
            EXPECT_EQ(row.call->Kind(), row.kind);
            EXPECT_EQ(row.call->GetDataParams().MakeToGraph(), row.text);
            EXPECT_EQ(HttpAction::s_IsDirtyMultiQuery, row.dirty);
        }
        HttpAction::s_IsDirtyMultiQuery = false;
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

    FakeTutorial tutorial;
    Norvik::Player::PlayerEmpire::InfoPtr empire;
    std::optional<HttpStatusCode> failed;
};

} // namespace nettest
