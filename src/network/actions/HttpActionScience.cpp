/*
 * Builds the requests of the two science upgrades and writes their replies into the player's
 * stores. Both constructors go through SetListMutation, so the shared dirty flag is raised as soon
 * as the action is built, not when the reply arrives. Each action keeps the id it sent, because
 * the apply step works with that id. Observers hear of a change only after the new values are in
 * the record.
 */
#include "network/actions/HttpActionScience.h"

#include "network/actions/HttpActionReply.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerScienceReinforce.h"

namespace Norvik::Network {

HttpAction_Science_Reinforce_Upgrade::HttpAction_Science_Reinforce_Upgrade(engine::Ref<engine::Behaviour> owner, int researchNum, int ap)
    : HttpAction(std::move(owner)), m_reinforceId(researchNum) {
    SetListMutation(DataParams, "Research_UpgradeByNum", "ResearchNum", researchNum, "AP", ap);
    Reply::AddTutorialIfActive(DataParams, TUTORIAL_ID_Science_Reinforce_Upgrade);
}

void HttpAction_Science_Reinforce_Upgrade::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    auto& reinforce = Player::PlayerScienceReinforce::Instance();
    if (const auto* member = Reply::Member(reply, "reinforce")) {
        // The record of the id that was sent takes the values, whatever id the reply names.
        auto replied = reinforce.MakeInfo(*member);
        // Both records must exist before anything is copied; otherwise the store stays as it was.
        // Only `current` and `level` move over, so the rest of the stored record survives.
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
        // Read ahead of the copy below. It stays 0 when the reply has no empire object or no
        // empire record is stored, and the Extra is attached all the same.
        level = empire->GetInfo()->level;
        Reply::TakeEmpireFields(*member, {"a_point"});
        Reply::PublishEmpire();
    }
    Response()->extra = Extra{level};
}

HttpAction_Science_Technology_Upgrade::HttpAction_Science_Technology_Upgrade(engine::Ref<engine::Behaviour> owner, int techId)
    : HttpAction(std::move(owner)), m_techId(techId) {
    SetListMutation(DataParams, "Technology_Upgrade", "TechID", techId);
    Reply::AddTutorialIfActive(DataParams, TUTORIAL_ID_Science_Technology_Upgrade);
}

void HttpAction_Science_Technology_Upgrade::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    const auto* empire = Reply::Member(reply, "empire");
    // The copy doubles as the gate: when it returns false, nothing is published and the technology
    // is not applied either.
    if (!empire || !Reply::TakeEmpireFields(*empire, {"a_point", "gold", "mineral", "element1", "element2", "element3"})) return;
    Reply::PublishEmpire();
    Apply_Science_Technology_Info(m_techId);
}

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_Science_Reinforce_List, "ResearchInfoAllList", Response_Reinforce_InfoList)

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_Science_Technology_List, "TechnologyInfoAllList", Response_Technology_InfoList)

} // namespace Norvik::Network
