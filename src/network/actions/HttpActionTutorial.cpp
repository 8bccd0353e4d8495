/*
 * Sends the tutorial and title calls and records their outcome on the client. The records to
 * change are found by the id kept from the constructor, not by one in the reply. Ending a tutorial
 * and collecting its reward share SetTutorialStatus, while the reward's contents are only packed
 * into `extra`. Start and Init have empty apply steps, so they write nothing to the stores here.
 */
#include "network/actions/HttpActionTutorial.h"

#include "network/actions/HttpActionReply.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerTutorial.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

namespace Norvik::Network {

namespace {

using engine::json::Value;

// The tutorial's record takes `status`; a tutorial without a record is skipped.
void SetTutorialStatus(std::int64_t tutorialId, const char* status, bool forceNotify) {
    auto& tutorials = Player::PlayerTutorial::Instance();
    auto info = tutorials.GetInfoOrNull(tutorialId);
    if (!info) return;
    // The status is written before UpdateInfo, which passes the changed record on to the store.
    // Tutorial_End forces the notification, Tutorial_GetReward does not.
    info->status = status;
    tutorials.UpdateInfo(info, forceNotify);
}

} // namespace

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_Tutorial_List, "TutorialList", Response_Tutorial_List)

HttpAction_Tutorial_Start::HttpAction_Tutorial_Start(engine::Ref<engine::Behaviour> owner, std::int64_t tutorialId)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "mutation", "Tutorial_Start", "TutorialID", tutorialId);
}

void HttpAction_Tutorial_Start::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

HttpAction_Tutorial_End::HttpAction_Tutorial_End(engine::Ref<engine::Behaviour> owner, std::int64_t tutorialId)
    : HttpAction(std::move(owner)), m_tutorial_id(tutorialId) {
    SetRequest(DataParams, "mutation", "Tutorial_End", "TutorialID", tutorialId);
}

void HttpAction_Tutorial_End::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    // Read for its progress members only.
    GetResponseOrNullAfterVerifyCompleted(true);
    // Runs whether or not a payload came back, since the return value above is ignored.
    SetTutorialStatus(m_tutorial_id, Player::PlayerTutorialStatus::Complete, true);
}

HttpAction_Tutorial_Init::HttpAction_Tutorial_Init(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "mutation", "Tutorial_Init") {}

void HttpAction_Tutorial_Init::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

HttpAction_Tutorial_GetReward::HttpAction_Tutorial_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t tutorialId)
    : HttpAction(std::move(owner)), m_tutorialId(tutorialId) {
    SetRequest(DataParams, "mutation", "Tutorial_GetReward", "TutorialID", tutorialId);
}

void HttpAction_Tutorial_GetReward::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    // The status is set before the payload is looked at, so a reply without a "reward" still
    // leaves the tutorial marked as rewarded; only `extra` is then missing.
    SetTutorialStatus(m_tutorialId, Player::PlayerTutorialStatus::Rewarded, false);
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    const auto* reward = Reply::Member(payload, "reward");
    if (!reward) return;
    Extra extra;
    if (const auto* resources = Reply::Member(reward, "resources")) {
        // An unreadable resource block counts as no resources.
        if (!engine::json::MapTo(*resources, extra.resources)) extra.resources = {};
    }
    // The member may be an array or a single object. An object such as {"item_id": 7, "item_cnt":
    // 3} becomes a list of one entry, so the reader of `extra` handles one form only.
    if (const auto* items = Reply::Member(reward, "item_list")) {
        std::vector<Extra::Item> list;
        if (items->is_array()) {
            // Clearing drops whatever a failed read left behind, so no partial list is passed on.
            if (!engine::json::MapTo(*items, list)) list.clear();
        } else if (items->is_object()) {
            Extra::Item item;
            if (engine::json::MapTo(*items, item)) list.push_back(item);
        }
        // Set even when the list is empty: an empty list means the member was there but gave no
        // items, while no value means it was absent or null.
        extra.item_list = std::move(list);
    }
    Response()->extra = std::move(extra);
}

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_Title_InfoList, "TitleInfoList", Response_Title_InfoList)

HttpAction_Title_SetDefault::HttpAction_Title_SetDefault(engine::Ref<engine::Behaviour> owner, int titleId)
    : HttpAction(std::move(owner)), m_titleId(titleId) {
    SetListMutation(DataParams, "Title_SetDefault", "TitleID", titleId);
}

// Works from the sent title id and does not read the reply. Without an empire record there is
// nothing to change and nothing is published.
void HttpAction_Title_SetDefault::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto* empire = Player::PlayerEmpire::Instance();
    if (!empire || !empire->GetInfo()) return;
    empire->GetInfo()->show_title = m_titleId;
    Reply::PublishEmpire();
}

} // namespace Norvik::Network
