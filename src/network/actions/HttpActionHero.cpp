#include "network/actions/HttpActionHero.h"

#include "player/PlayerAlertStores.h"
#include "player/PlayerHero.h"

namespace Norvik::Network {

HttpAction_Hero_FreeScoutInfo::HttpAction_Hero_FreeScoutInfo(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {
    DataParams.SetMethodType("mutation").SetMethod("Hero_GetFreeScoutInfo");
}

void HttpAction_Hero_FreeScoutInfo::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    auto* recruit = Player::PlayerHeroRecruit::Instance();
    if (!payload || !recruit) return;
    if (const auto info = recruit->MakeInfo(*payload)) recruit->UpdateInfo(*info, true);
    auto& badges = Player::PlayerAlertHeroTicket::Instance();
    badges.Refresh();
    badges.Save();
}

} // namespace Norvik::Network
