#pragma once
// Small readers and writers the apply steps of the feature calls share: a reply member that is missing or
// null reads as absent, numbers are copied only when the reply carries them, the empire record is patched
// in place and published again, and the item counts several calls write alike. Each call names the fields
// it copies, so nothing else is touched; every helper does nothing where a store or a member is missing.
#include "network/HttpRequestDataParams.h"
#include "network/ReplyJson.h"
#include "player/PlayerEmpire.h"

#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

namespace Norvik::Network::Reply {

// The member, or null when the value is no object, lacks it or holds null there.
inline const engine::json::Value* Member(const engine::json::Value& obj, std::string_view key) {
    return ReplyJson::Member(&obj, key);
}

// True when `key` holds an integer of that width; `dst` changes only then.
inline bool CopyInt(const engine::json::Value& obj, std::string_view key, int& dst) {
    const auto* member = Member(obj, key);
    if (!member) return false;
    auto v = engine::json::AsInt64(*member);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return false;
    dst = static_cast<int>(*v);
    return true;
}
inline bool CopyInt64(const engine::json::Value& obj, std::string_view key, std::int64_t& dst) {
    const auto* member = Member(obj, key);
    if (!member) return false;
    auto v = engine::json::AsInt64(*member);
    if (!v) return false;
    dst = *v;
    return true;
}

// A record mapped from an object member by its field names; none when the member is absent or no object.
template <class T> std::optional<T> MapMember(const engine::json::Value& obj, std::string_view key) {
    return ReplyJson::Record<T>(Member(obj, key), key);
}

// One integer field of the empire record and the reply key it comes from.
struct EmpireField {
    std::string_view key;
    int Player::PlayerEmpireInfo::*field;
};

// Copies the named fields that `empire` carries into the stored empire record and publishes it again with
// forced notification. Nothing happens without a store or a record.
inline void PatchEmpire(const engine::json::Value& empire, std::initializer_list<EmpireField> fields) {
    auto* store = Player::PlayerEmpire::Instance();
    if (!store) return;
    auto info = store->GetInfo();
    if (!info) return;
    for (const auto& f : fields) CopyInt(empire, f.key, (*info).*(f.field));
    store->UpdateInfo(info, true);
}

// The stored empire level, 0 without a record.
inline int EmpireLevel() {
    auto* store = Player::PlayerEmpire::Instance();
    const auto info = store ? store->GetInfo() : nullptr;
    return info ? info->level : 0;
}

} // namespace Norvik::Network::Reply

namespace Norvik::Network::Reply {

using ReplyJson::Member;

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
