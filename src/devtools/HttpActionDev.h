#pragma once
// The developer calls: grant diamonds, medals or an item, send a system gift and add a temporary gremlin
// on the game server. No game screen sends them; the probe scene's buttons do, in builds with the
// developer scenes only. Their replies change nothing on the client: the next state refresh shows it.
#include "network/HttpAction.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Network {

// One developer call: the mutation `method` with whole-number arguments, sent as a call of `kind`.
class HttpAction_DevCall : public HttpAction {
public:
    using Arguments = std::vector<std::pair<std::string, int32_t>>;

    HttpAction_DevCall(engine::Ref<engine::Behaviour> owner, HttpRequestKind kind, std::string method, const Arguments& arguments);
    HttpRequestKind Kind() const override { return m_kind; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}

private:
    HttpRequestKind m_kind;
};

} // namespace Norvik::Network
