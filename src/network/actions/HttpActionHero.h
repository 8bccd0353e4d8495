#pragma once
// The free-recruit information call: how many free recruits are left and when the next ones come. Sent
// by the recruitment scene, the intro and, silently, by the countdown timer when a free recruit is due.
#include "network/HttpAction.h"

namespace Norvik::Network {

// The reply replaces the free-recruit record (observers told), then the recruit badges are refreshed and
// saved.
class HttpAction_Hero_FreeScoutInfo : public HttpAction {
public:
    explicit HttpAction_Hero_FreeScoutInfo(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Recruit_FreeInfo; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

} // namespace Norvik::Network
