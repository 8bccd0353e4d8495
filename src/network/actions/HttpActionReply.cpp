#include "network/actions/HttpActionReply.h"

#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerInventory.h"
#include "player/PlayerRewardEntry.h"
#include "tutorial/ITutorialManager.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <vector>

namespace Norvik::Network::Reply {

using engine::json::Value;

const Value* Member(const Value* reply, std::string_view key) {
    const auto* obj = reply ? reply->if_object() : nullptr;
    const auto* member = obj ? obj->if_contains(key) : nullptr;
    return member && !member->is_null() ? member : nullptr;
}

bool TakeEmpireFields(const Value& empire, std::initializer_list<std::string_view> keys) {
    const auto* obj = empire.if_object();
    auto* store = Player::PlayerEmpire::Instance();
    const auto& info = store ? store->GetInfo() : nullptr;
    if (!obj || !info) return false;
    // Only the named keys are mapped, onto the stored record itself, so every other value stays.
    engine::json::Object picked;
    for (auto key : keys) {
        if (const auto* value = obj->if_contains(key)) picked[key] = *value;
    }
    if (auto mapped = engine::json::MapTo(Value(std::move(picked)), *info); !mapped)
        engine::Log("network").Warn("empire values do not read: {}", mapped.Summary());
    return true;
}

void MergeEmpireBuffs(const Value& empire) {
    const auto* list = Member(&empire, "buff_list");
    auto* store = Player::PlayerEmpire::Instance();
    const auto& info = store ? store->GetInfo() : nullptr;
    if (!list || !info) return;
    std::vector<Player::PlayerEmpire::Buff> buffs;
    if (auto mapped = engine::json::MapTo(*list, buffs); !mapped) {
        engine::Log("network").Warn("boosts do not read: {}", mapped.Summary());
        return;
    }
    for (const auto& buff : buffs) {
        auto it = std::find_if(info->buff_list.begin(), info->buff_list.end(),
                               [&](const Player::PlayerEmpire::Buff& stored) { return stored.buff_type == buff.buff_type; });
        if (it == info->buff_list.end()) {
            info->buff_list.push_back(buff);
            continue;
        }
        it->buff_ratio = buff.buff_ratio;
        it->e_date = buff.e_date;
        it->remain_time = buff.remain_time;
    }
}

void PublishEmpire() {
    auto* store = Player::PlayerEmpire::Instance();
    if (store && store->GetInfo()) store->UpdateInfo(store->GetInfo(), true);
}

namespace {
std::vector<Player::PlayerRewardItem> ReadItems(const Value& items) {
    std::vector<Player::PlayerRewardItem> entries;
    if (auto mapped = engine::json::MapTo(items, entries); !mapped)
        engine::Log("network").Warn("item counts do not read: {}", mapped.Summary());
    return entries;
}
} // namespace

void SetItemCounts(const Value& items) {
    auto& inventory = Player::PlayerInventory::Instance();
    for (const auto& entry : ReadItems(items)) inventory.SetItemCount(entry.item_id, entry.item_cnt);
}

void AddItemCounts(const Value& items) {
    auto& inventory = Player::PlayerInventory::Instance();
    for (const auto& entry : ReadItems(items)) inventory.AddItemCount(entry.item_id, entry.item_cnt);
}

void AddTutorialIfActive(HttpRequestDataParams& dataParams, std::int64_t tutorialId) {
    const auto* tutorial = TutorialManagerLink::Get();
    if (tutorial && tutorial->IsActiveId(tutorialId)) dataParams.AddParam("Tutorial", tutorialId);
}

} // namespace Norvik::Network::Reply

namespace Norvik::Network::Reply {

void AfterFriendOwnList() {
    auto& alerts = Player::PlayerAlertFriend::Instance();
    alerts.RefreshOwn();
    alerts.Save();
}

void AfterFriendReceiveList(bool save) {
    auto& alerts = Player::PlayerAlertFriend::Instance();
    alerts.RefreshReceive();
    if (save) alerts.Save();
}

} // namespace Norvik::Network::Reply
