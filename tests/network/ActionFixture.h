#pragma once
// The war, event and notice call tests: the shared call fixture plus sending a call whose routes the
// test set, and a table check of kinds, request texts and dirty marks.
#include "CallFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nettest {

// One row of a request-text table: what the call's constructor built.
struct CallText {
    const char* name;
    std::shared_ptr<HttpAction> call;
    HttpRequestKind kind;
    std::string text;
    bool dirty = false;
};

class ActionTest : public CallTest {
protected:
    // Sends the call against the routes already set and pumps until it completed; true on the success
    // callback, else `failed` holds the failure status.
    bool Send(const std::shared_ptr<HttpAction>& call) {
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
        return Send(call);
    }

    // Each row's kind, exact text and dirty mark; the mark is cleared between rows. Rows build their call
    // when run, since constructors set the mark.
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

    std::optional<HttpStatusCode> failed;
};

} // namespace nettest
