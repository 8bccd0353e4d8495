/*
 * Keeps five friend lists and two presence lists, with the user name as the key for nearly every
 * operation. A list operation first picks its collection through GetRxInfoCollection, and a lookup
 * then scans it with FindIndexByName, so both rules live in one place. List entries are reactive
 * wrappers around shared records: an update swaps the record inside its wrapper, so code holding
 * the wrapper sees the new one. Presence is stored apart as plain names and is joined with the Own
 * list only when GetInfoListInOnline is called.
 */
#include "player/PlayerFriend.h"

#include "player/PlayerImageUtil.h"

#include "core/HelperDateTime.h"

#include <algorithm>

namespace Norvik::Player {

std::int64_t PlayerFriendInfo::HashName(std::string_view name) {
    // FNV-1a over the name's bytes: fixed across runs and platforms.
    std::uint32_t hash = 2166136261u;
    // The loop variable must be unsigned char. Where plain char is signed, a byte such as 0xE9
    // would be widened to 0xFFFFFFE9 and flip the upper bits too, giving non-ASCII names another
    // hash.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // The cast through int32 makes the upper half of the range negative: 4294967295 becomes -1.
    // Ids can therefore be below zero, and since only 32 bits are used, two names can share one.
    return static_cast<std::int32_t>(hash);
}

PlayerFriend::RxCollection& PlayerFriend::GetRxInfoCollection(PlayerFriendListKind kind) const {
    switch (kind) {
    case PlayerFriendListKind::Recieve: return *RxRecieveInfoList;
    case PlayerFriendListKind::Send: return *RxSendInfoList;
    case PlayerFriendListKind::Recommand: return *RxRecommandInfoList;
    case PlayerFriendListKind::Search: return *RxSearchInfoList;
    // Own leaves the switch to share the return below with values outside the enum, so a reference
    // is always returned.
    case PlayerFriendListKind::Own: break;
    }
    return *RxOwnInfoList;
}

void PlayerFriend::Clear(PlayerFriendListKind kind) { GetRxInfoCollection(kind).Clear(); }

// The result is a snapshot of the list but shares its wrappers: later updates show through it,
// later additions and removals do not. Null entries are skipped, so a position here need not match
// the collection's.
std::vector<PlayerFriend::RxInfoPtr> PlayerFriend::GetRxInfoList(PlayerFriendListKind kind) const {
    std::vector<RxInfoPtr> list;
    for (const auto& entry : GetRxInfoCollection(kind)) {
        if (entry) list.push_back(entry);
    }
    return list;
}

// Holds the records current at the time of the call. After UpdateInfo puts in another record, a
// list fetched earlier still points to the old one.
std::vector<PlayerFriend::InfoPtr> PlayerFriend::GetInfoList(PlayerFriendListKind kind) const {
    std::vector<InfoPtr> list;
    for (const auto& entry : GetRxInfoCollection(kind)) {
        if (entry && entry->Value()) list.push_back(entry->Value());
    }
    return list;
}

std::vector<std::string> PlayerFriend::GetUserNameList(PlayerFriendListKind kind) const {
    std::vector<std::string> names;
    for (const auto& info : GetInfoList(kind)) names.push_back(info->name);
    return names;
}

// Appends without checking for the name. If one name is added twice, lookups reach only the first
// entry, and removing that one uncovers the second.
void PlayerFriend::AddInfo(PlayerFriendListKind kind, InfoPtr info) {
    if (info) GetRxInfoCollection(kind).Add(std::make_shared<RxInfo>(std::move(info)));
}

int PlayerFriend::FindIndexByName(PlayerFriendListKind kind, std::string_view name) const {
    const auto& list = GetRxInfoCollection(kind);
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const auto& entry = list[i];
        // A match needs both a wrapper and a record inside it, so callers may dereference the
        // entry at a returned index without testing again. The index holds only until the list
        // changes.
        if (entry && entry->Value() && entry->Value()->name == name) return static_cast<int>(i);
    }
    return -1;
}

bool PlayerFriend::FindRxInfoByFriendName(PlayerFriendListKind kind, std::string_view name, RxInfoPtr& rxInfo) const {
    const int index = FindIndexByName(kind, name);
    // The output is overwritten on a miss as well, so a pointer left from an earlier search cannot
    // be taken for a result.
    rxInfo = index < 0 ? nullptr : GetRxInfoCollection(kind)[static_cast<std::size_t>(index)];
    return rxInfo != nullptr;
}

bool PlayerFriend::FindInfoByFriendName(PlayerFriendListKind kind, std::string_view name, InfoPtr& info) const {
    RxInfoPtr entry;
    info = FindRxInfoByFriendName(kind, name, entry) ? entry->Value() : nullptr;
    return info != nullptr;
}

bool PlayerFriend::ExistsName(PlayerFriendListKind kind, std::string_view name) const { return FindIndexByName(kind, name) >= 0; }

bool PlayerFriend::ExistsInfo(PlayerFriendListKind kind, const InfoPtr& info) const { return info && ExistsName(kind, info->name); }

void PlayerFriend::RemoveByFriendName(PlayerFriendListKind kind, std::string_view name) {
    const int index = FindIndexByName(kind, name);
    if (index >= 0) GetRxInfoCollection(kind).RemoveAt(static_cast<std::size_t>(index));
}

int PlayerFriend::FindIndexInfo(PlayerFriendListKind kind, const InfoPtr& info) const {
    return info ? FindIndexByName(kind, info->name) : -1;
}

bool PlayerFriend::UpdateInfo(PlayerFriendListKind kind, InfoPtr info, bool forceNotify) {
    // A null record also yields -1 here and ends in the false return. The name is read before the
    // record is moved from below.
    const int index = FindIndexInfo(kind, info);
    if (index < 0) return false;
    auto& entry = GetRxInfoCollection(kind)[static_cast<std::size_t>(index)];
    // A record edited in place and passed in again is the same object, so observers hear of the
    // edit only with forceNotify.
    if (forceNotify) entry->SetValueAndForceNotify(std::move(info));
    else entry->SetValue(std::move(info));
    return true;
}

void PlayerFriend::UpdateInfoIfNotExitThenCreate(PlayerFriendListKind kind, InfoPtr info, bool forceNotify) {
    if (!info) return;
    // forceNotify matters only for a name already listed; a new name goes in through the
    // collection's Add.
    if (ExistsInfo(kind, info)) UpdateInfo(kind, std::move(info), forceNotify);
    else AddInfo(kind, std::move(info));
}

namespace {
void EraseName(std::vector<std::string>& names, const std::string& name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
}
bool Holds(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

void PlayerFriend::AddOnline(const std::string& name) {
    if (Holds(OnlineUser, name)) return;
    // Both lists are changed before the event is raised, so a handler that calls ExistsOnline or
    // GetInfoListInOnline already sees the new state. A name in neither list counts as a change
    // too, so its first report raises the event.
    OnlineUser.push_back(name);
    EraseName(OfflineUser, name);
    Evt_OnlineUser.Invoke(name);
}

void PlayerFriend::AddOffline(const std::string& name) {
    if (Holds(OfflineUser, name)) return;
    OfflineUser.push_back(name);
    EraseName(OnlineUser, name);
    Evt_OfflineUser.Invoke(name);
}

// False covers both a player reported offline and one never reported at all.
bool PlayerFriend::ExistsOnline(std::string_view name) const { return Holds(OnlineUser, name); }

std::vector<PlayerFriend::InfoPtr> PlayerFriend::GetInfoListInOnline() const {
    std::vector<InfoPtr> list;
    for (const auto& info : GetInfoList(PlayerFriendListKind::Own)) {
        if (ExistsOnline(info->name)) list.push_back(info);
    }
    return list;
}

// Raises no events. Afterwards each name is unknown again, so its next report raises an event even
// if the player's state is the same as before.
void PlayerFriend::ClearOnlineAndOffline() {
    OnlineUser.clear();
    OfflineUser.clear();
}

std::optional<engine::Sprite> PlayerFriendDto::GetSprite() const { return PlayerHeroImageUtil::GetSprite(m_info->hero_img_id); }

std::string PlayerFriendDto::GetRecentTime() const {
    return HelperDateTime::RecentTimeMilliSecToShortDescStr(static_cast<double>(m_info->recent_time));
}

// Reads the Send list at the time of the call, so the answer can change during the life of this
// object.
bool PlayerFriendDto::CanInvite() const { return !PlayerFriend::Instance().ExistsName(PlayerFriendListKind::Send, m_info->name); }

} // namespace Norvik::Player
