#pragma once
// The race-war battle calls (preview, preset change, attack, revenge, replay) and `HttpAction_WarBase`,
// the base of the war calls whose reply is a server-computed battle.
#include "network/HttpAction.h"
#include "network/ReplyJson.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvik::Player {
struct PlayerEmpireInfo;
class PlayerWarSituationHeader;
}

namespace Norvik::Network {

// The payload as a pointer for the member readers; null when there is none.
inline const engine::json::Value* PayloadPtr(const ReplyObject& payload) { return payload.get(); }

// Maps the member `key` of a war reply into `out` only when it is there and reads whole; a member of
// the wrong form is logged and leaves `out` as it was, so a list keeps its previous entries.
template <class T>
bool ReadWarMember(const engine::json::Value* payload, std::string_view key, T& out) {
    const auto* member = ReplyJson::Member(payload, key);
    if (!member) return false;
    T read{};
    engine::json::MapOptions options;
    options.rootPath = key;
    if (const auto mapped = engine::json::MapTo(*member, read, options); !mapped) {
        engine::Log("network").Warn("war reply member \"{}\" does not read: {}", key, mapped.Summary());
        return false;
    }
    out = std::move(read);
    return true;
}

class HttpAction_WarBase : public HttpAction {
public:
    using HttpAction::HttpAction;

protected:
    // The fight the ready room prepared; null before the first one.
    static const Player::PlayerWarSituationHeader* SituationHeader();
    // Reads a battle reply into a fresh battle record that replaces the stored one only when it read
    // whole. A reply that does not read throws, so the call fails with status 11 and the previous
    // battle stays as it was.
    void Response_BattleEnemyOrNPC(const ReplyObject& payload);
    // The request of a battle against the computer side that stands in the ready room's header: `method`
    // with the header's `id` (0 before the first fight) under `key`, a list-changing mutation.
    void SetNpcBattleRequest(const char* method, const char* key, std::int64_t Player::PlayerWarSituationHeader::*id);
    // One number of a reply's empire member (which may be absent) into the player's record, stored with
    // `notify`; false, the record as it was, when the reply lacks it.
    static bool CopyEmpireNumber(const engine::json::Value* empireMember, std::string_view key, int Player::PlayerEmpireInfo::*field,
                                 bool notify);
};

// The preview of a race battle: the opposing side and the player's bonuses go into the war situation.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarBattle_Situation, HttpAction_WarBase, WarBattle_Situation, (std::int64_t enemyEmpireId, int tileId))

// Switches the ready preset; the player's side of the war situation is rebuilt from the stores.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarBattle_ChangePreset, HttpAction_WarBase, WarBattle_ChangePreset, (int slot))

// Attacks the enemy empire on a tile, both named by the war situation unless
// given.
class HttpAction_WarBattle_Enemy : public HttpAction_WarBase {
public:
    explicit HttpAction_WarBattle_Enemy(engine::Ref<engine::Behaviour> owner);
    HttpAction_WarBattle_Enemy(engine::Ref<engine::Behaviour> owner, std::int64_t enemyId, int tileId);
    HttpRequestKind Kind() const override { return HttpRequestKind::WarBattle_Enemy; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// The revenge attack on the war situation's enemy, with the booster items chosen in the ready room.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarBattle_Revenge, HttpAction_WarBase, WarBattle_Revenge, (const std::vector<std::int64_t>& itemIds))

// Replays a stored battle: `eReplayType` 1 for the attack history, 2 for the defence history, `index`
// its 0-based position there.
NORVIK_HTTP_ACTION_WITH(HttpAction_WarBattle_Replay, HttpAction_WarBase, WarBattle_Replay, (int eReplayType, int index))

} // namespace Norvik::Network
