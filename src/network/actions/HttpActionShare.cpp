/*
 * Asks for the summary of one battle by its history id and hands the mapped result to the caller
 * through the response's `extra`. It changes no player store, so the request is a plain query that
 * leaves the dirty flag alone.
 */
#include "network/actions/HttpActionShare.h"

#include "network/actions/HttpActionRequest.h"
#include "player/PlayerShare.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

namespace Norvik::Network {

HttpAction_Chat_ShareBattle::HttpAction_Chat_ShareBattle(engine::Ref<engine::Behaviour> owner, std::int64_t historyId)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "WarShare_BattleResult", "HistoryID", historyId);
}

void HttpAction_Chat_ShareBattle::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    const auto* summary = payload ? engine::json::Find(*payload, "battle_result") : nullptr;
    if (!summary || summary->is_null()) return;
    Player::ResponseShare::Battle battle;
    // Mapped into a local first, so a summary that fails to read is logged and `extra` is left
    // unset.
    if (const auto mapped = engine::json::MapTo(*summary, battle); !mapped) {
        engine::Log("network").Warn("share battle summary does not read: {}", mapped.Summary());
        return;
    }
    Response()->extra = std::move(battle);
}

} // namespace Norvik::Network
