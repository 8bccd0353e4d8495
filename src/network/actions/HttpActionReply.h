#pragma once
// Reading helpers shared by the apply steps of the feature calls: members of a reply object, the empire
// values a reply carries replacing the stored ones, and the item counts several calls write alike. Every
// helper works on the signed-in player's stores and does nothing where a store or a member is missing.
#include "network/HttpRequestDataParams.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Norvik::Network::Reply {

// The member `key` of `reply`; null when `reply` is absent or no object, or the member is missing or null.
const engine::json::Value* Member(const engine::json::Value* reply, std::string_view key);
inline const engine::json::Value* Member(const std::optional<engine::json::Value>& reply, std::string_view key) {
    return Member(reply ? &*reply : nullptr, key);
}

// The empire fields named by `keys` that `empire` carries replace the stored record's values; the others
// stay. False when `empire` is no object or there is no empire record. Nothing is published.
bool TakeEmpireFields(const engine::json::Value& empire, std::initializer_list<std::string_view> keys);
// Merges a reply's "buff_list" into the stored boosts: an entry of a stored `buff_type` replaces that
// boost's ratio, end date and remaining time; any other entry is appended.
void MergeEmpireBuffs(const engine::json::Value& empire);
// Tells the empire's observers of the record changed in place (a forced notification).
void PublishEmpire();

// For each {`item_id`, `item_cnt`} entry of `items` whose item has a record: the count replaces the
// stored one (or is added to it) and the record is re-published. Other entries are skipped.
void SetItemCounts(const engine::json::Value& items);
void AddItemCounts(const engine::json::Value& items);

// Adds the key "Tutorial" with `tutorialId` when the tutorial manager reports that step as active.
void AddTutorialIfActive(HttpRequestDataParams& dataParams, std::int64_t tutorialId);

} // namespace Norvik::Network::Reply

namespace Norvik::Network::Reply {

// Badge steps after the friend lists: the friend alert store recomputes its own-friend or received-request
// badges, and saves them when asked.
void AfterFriendOwnList();
void AfterFriendReceiveList(bool save);

} // namespace Norvik::Network::Reply
