#pragma once
// The short empire query: action points, resources and the system boosters of the signed-in empire,
// cheaper than the full record. Sent silently by the countdown timer while action points recover, and by
// the shared confirmation dialog after rewards.
#include "network/HttpAction.h"
#include "player/PlayerEmpire.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Norvik::Network {

// The "empire" member of the short query's reply.
struct Response_Empire_InfoRaw {
    int gold = 0;
    int mineral = 0;
    int credit = 0;
    int medal = 0;
    int a_point = 0;
    int max_ap = 0;
    int element1 = 0;
    int element2 = 0;
    int element3 = 0;
    std::vector<Player::PlayerEmpire::Buff> system_buff_list;
};
BOOST_DESCRIBE_STRUCT(Response_Empire_InfoRaw, (), (gold, mineral, credit, medal, a_point, max_ap, element1, element2, element3, system_buff_list))

// Declared beside the short record; no call reads it.
struct Response_Empire_InfoRaw_factor {
    int type = 0;
    int ratio = 0;
};
BOOST_DESCRIBE_STRUCT(Response_Empire_InfoRaw_factor, (), (type, ratio))

// Copies the ten values of the reply into the current empire record in place and tells its observers;
// a reply without "empire", one that does not read, or no current record leaves the store as it was.
class HttpAction_Empire_InfoRaw : public HttpAction {
public:
    explicit HttpAction_Empire_InfoRaw(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_InfoRaw; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

} // namespace Norvik::Network
