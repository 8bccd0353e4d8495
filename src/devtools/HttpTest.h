#pragma once
// The GraphQL probe of the developer scenes: when its scene starts it posts one fixed query for empire 1
// straight to a GraphQL address (a setting) and logs the reply's text, or the error when there is none.
// It sends no token and logs no header. A component of the probe scene; ends with it.
#include "engine/core/Component.h"
#include "engine/net/HttpClient.h"

#include <string>

namespace Norvik::InHosue {

class HttpTest : public engine::Behaviour {
public:
    static constexpr const char* kQuery = "query{Empire(ID : \"1\"){name gold element1}}";

    // The last line logged: the reply's text or the error text; empty until the reply is in.
    const std::string& LastLog() const { return m_lastLog; }
    bool IsDone() const { return m_done; }
    // Posts the query again (the scene's button).
    void Post();

protected:
    void Start() override { Post(); }

private:
    void OnReply(const engine::net::HttpResponse& response);

    engine::net::HttpHandle m_transfer;
    std::string m_lastLog;
    bool m_done = false;
};

} // namespace Norvik::InHosue
