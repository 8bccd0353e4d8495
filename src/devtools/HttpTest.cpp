#include "devtools/HttpTest.h"

#include "devtools/DevSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/HttpService.h"

namespace Norvik::InHosue {

namespace {
const engine::Log s_log("devtools");
}

void HttpTest::Post() {
    m_done = false;
    m_lastLog.clear();
    auto request = engine::net::HttpRequest::Post(DevSettings::s_probeAddress, kQuery, "application/graphql");
    request.timeout = std::chrono::seconds(10);
    engine::Ref<HttpTest> self(this);
    m_transfer = engine::net::Http().Send(std::move(request), [self](const engine::net::HttpResponse& response) {
        if (auto* probe = self.Get()) probe->OnReply(response);
    });
}

void HttpTest::OnReply(const engine::net::HttpResponse& response) {
    m_done = true;
    if (response.IsNetworkError() || response.IsHttpError()) {
        m_lastLog = engine::net::DescribeFailure(response);
        if (response.IsHttpError() && !response.body.empty()) m_lastLog += ": " + response.body;
        s_log.Warn("GraphQL probe failed: {}", m_lastLog);
        return;
    }
    m_lastLog = response.body;
    s_log.Info("GraphQL probe reply: {}", m_lastLog);
}

} // namespace Norvik::InHosue
