#include "network/actions/HttpActionScience.h"

#include "network/actions/HttpActionReply.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerScienceReinforce.h"

namespace Norvik::Network {

HttpAction_Science_Reinforce_Upgrade::HttpAction_Science_Reinforce_Upgrade(engine::Ref<engine::Behaviour> owner, int researchNum, int ap)
    : HttpAction(std::move(owner)), m_reinforceId(researchNum) {
    s_IsDirtyMultiQuery = true;
    DataParams.SetMethodType("mutation").SetMethod("Research_UpgradeByNum");
    DataParams.AddParam("ResearchNum", researchNum);
    DataParams.AddParam("AP", ap);
    Reply::AddTutorialIfActive(DataParams, TUTORIAL_ID_Science_Reinforce_Upgrade);
}

void HttpAction_Science_Reinforce_Upgrade::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    auto& reinforce = Player::PlayerScienceReinforce::Instance();
    if (const auto* member = Reply::Member(reply, "reinforce")) {
        // The record of the id that was sent takes the values, whatever id the reply names.
        auto replied = reinforce.MakeInfo(*member);
        auto stored = reinforce.GetInfoOrNull(m_reinforceId);
        if (replied && stored) {
            stored->current = replied->current;
            stored->level = replied->level;
            reinforce.UpdateInfo(stored, true);
        }
    }
    int level = 0;
    auto* empire = Player::PlayerEmpire::Instance();
    if (const auto* member = Reply::Member(reply, "empire"); member && member->is_object() && empire && empire->GetInfo()) {
        level = empire->GetInfo()->level;
        Reply::TakeEmpireFields(*member, {"a_point"});
        Reply::PublishEmpire();
    }
    Response()->extra = Extra{level};
}

HttpAction_Science_Technology_Upgrade::HttpAction_Science_Technology_Upgrade(engine::Ref<engine::Behaviour> owner, int techId)
    : HttpAction(std::move(owner)), m_techId(techId) {
    s_IsDirtyMultiQuery = true;
    DataParams.SetMethodType("mutation").SetMethod("Technology_Upgrade");
    DataParams.AddParam("TechID", techId);
    Reply::AddTutorialIfActive(DataParams, TUTORIAL_ID_Science_Technology_Upgrade);
}

void HttpAction_Science_Technology_Upgrade::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    const auto* empire = Reply::Member(reply, "empire");
    if (!empire || !Reply::TakeEmpireFields(*empire, {"a_point", "gold", "mineral", "element1", "element2", "element3"})) return;
    Reply::PublishEmpire();
    Apply_Science_Technology_Info(m_techId);
}

HttpAction_Science_Reinforce_List::HttpAction_Science_Reinforce_List(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {
    DataParams.SetMethodType("query").SetMethod("ResearchInfoAllList");
}

void HttpAction_Science_Reinforce_List::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (reply) Response_Reinforce_InfoList(&*reply);
}

HttpAction_Science_Technology_List::HttpAction_Science_Technology_List(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner)) {
    DataParams.SetMethodType("query").SetMethod("TechnologyInfoAllList");
}

void HttpAction_Science_Technology_List::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (reply) Response_Technology_InfoList(&*reply);
}

} // namespace Norvik::Network
