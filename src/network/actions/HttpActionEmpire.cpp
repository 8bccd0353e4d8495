#include "network/actions/HttpActionEmpire.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

namespace Norvik::Network {

HttpAction_Empire_InfoRaw::HttpAction_Empire_InfoRaw(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {
    DataParams.SetMethodType("query").SetMethod("Empire_RawInfo");
}

void HttpAction_Empire_InfoRaw::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    const auto* member = payload ? engine::json::Find(*payload, "empire") : nullptr;
    if (!member || !member->is_object()) return;
    Response_Empire_InfoRaw raw;
    if (const auto mapped = engine::json::MapTo(*member, raw); !mapped) {
        engine::Log("network").Warn("short empire record does not read: {}", mapped.Summary());
        return;
    }
    auto* empire = Player::PlayerEmpire::Instance();
    const auto info = empire ? empire->GetInfo() : nullptr;
    if (!info) return;
    info->gold = raw.gold;
    info->mineral = raw.mineral;
    info->credit = raw.credit;
    info->medal = raw.medal;
    info->a_point = raw.a_point;
    info->max_ap = raw.max_ap;
    info->element1 = raw.element1;
    info->element2 = raw.element2;
    info->element3 = raw.element3;
    info->system_buff_list = std::move(raw.system_buff_list);
    empire->UpdateInfo(info, true);
}

} // namespace Norvik::Network
