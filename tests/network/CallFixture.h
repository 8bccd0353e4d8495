#pragma once
// Server-call tests: the loopback fixture plus sending one call to its completion, a table check of
// kinds and request texts, and a tutorial manager whose running step the test chooses.
#include "NetworkFixture.h"
#include "tutorial/ITutorialManager.h"

#include <gtest/gtest.h>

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

    FakeTutorial tutorial;
    std::optional<HttpStatusCode> failed;
};

} // namespace nettest
