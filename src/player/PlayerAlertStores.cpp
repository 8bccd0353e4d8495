#include "player/PlayerAlertStores.h"

#include "core/GameConstant.h"
#include "data/InfoTermTable.h"
#include "data/MissionTables.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFriend.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerIslandInfoDto.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"
#include "player/PlayerNotice.h"
#include "player/PlayerPendant.h"

namespace Norvik::Player {

namespace {
std::string Term(const char* key) { return InfoTermTable::GetValue(key); }
} // namespace

// Fleets.

std::vector<std::int64_t> PlayerAlertFleetOwn::GetIds() { return PlayerFleet::Instance().GetIds(); }

void PlayerAlertFleetOwn::SetOff(std::int64_t id) { RemoveFirst(id); }

// Friends.

std::vector<std::int64_t> PlayerAlertFriend::GetIds() {
    alertdetail::ReportNotImplemented("GetIds", KeySuffix());
    return {};
}

void PlayerAlertFriend::SetOff(PlayerAlertItemKind kind) {
    PlayerAlertBaseId::SetOff(kind);
    EvtStateChangedInvoke();
}

void PlayerAlertFriend::RefreshOwn() {
    // Own friends are looked at without being badged: nothing in the game lights `Friend_NewOwn`.
    EvtStateChangedInvoke();
}

void PlayerAlertFriend::RefreshReceive() {
    for (const auto& info : PlayerFriend::Instance().GetInfoList(PlayerFriendListKind::Recieve)) {
        if (info) SetOn(info->GetId(), PlayerAlertItemKind::Friend_NewRecieve, false);
    }
    EvtStateChangedInvoke();
}

// Own gremlins.

std::string PlayerAlertGremlinOwn::MakeMessage(const PlayerAlertItem& item) {
    if (item.kind == PlayerAlertItemKind::Gremlin_DoneIncubating) return Term("popup_msg_hatch_end");
    return PlayerAlertBaseId::MakeMessage(item);
}

std::vector<std::int64_t> PlayerAlertGremlinOwn::GetIds() { return PlayerGremlin::Instance().GetIds(); }

void PlayerAlertGremlinOwn::Refresh() {
    for (const auto& info : PlayerGremlin::Instance().GetInfoListByIncubation()) {
        if (info) SetOn(info->uid, PlayerAlertItemKind::Gremlin_DoneIncubating, false);
    }
}

void PlayerAlertGremlinOwn::SetOff(std::int64_t id) {
    RemoveFirst(id);
    EvtStateChangedInvoke();
}

void PlayerAlertGremlinOwn::SetOff(std::int64_t id, PlayerAlertItemKind kind) {
    RemoveFirst(id, kind);
    EvtStateChangedInvoke();
}

// Gremlin parts.

std::vector<std::int64_t> PlayerAlertGremlinPart::GetIds() { return PlayerInventory::Instance().GetGremlinPartsIds(); }

void PlayerAlertGremlinPart::Refresh() {
    auto present = alertdetail::ItemIds(m_data.items);
    for (const auto& info : PlayerInventory::Instance().GetGremlinPartsInfoList()) {
        if (!info || present.contains(info->GetId()) || info->item_cnt <= 0) continue;
        SetOn(info->GetId(), PlayerAlertItemKind::NewArrival, false);
        // The id base's switch tells only message listeners, which may change the list.
        if (UseAlertMessage) present = alertdetail::ItemIds(m_data.items);
        else present.insert(info->GetId());
    }
}

void PlayerAlertGremlinPart::SetOff(std::int64_t id) {
    PlayerAlertBaseId::SetOff(id);
    EvtStateChangedInvoke();
}

// Pendants.

std::vector<std::int64_t> PlayerAlertGremlinPendant::GetIds() { return PlayerPendant::Instance().GetIds(); }

void PlayerAlertGremlinPendant::SetOff(std::int64_t id) {
    PlayerAlertBaseId::SetOff(id);
    EvtStateChangedInvoke();
}

// Hero gallery.

std::string PlayerAlertHeroCollection::MakeMessage(const PlayerAlertItem&) { return Term("msg_push_hero"); }

std::vector<std::int64_t> PlayerAlertHeroCollection::GetIds() { return PlayerHeroCollection::Instance().GetIds(); }

void PlayerAlertHeroCollection::Refresh() {
    // Without a message listener a switch changes only its own item or appends one (change listeners
    // hear of the pass only at its end), so one lookup of the first item of each id serves the whole
    // pass. With messages, or an id held twice (an older record), the walks see every item as it is.
    auto positions = alertdetail::UniqueItemPositions(m_data.items);
    const bool indexed = !UseAlertMessage && (!positions.empty() || m_data.items.empty());
    for (const auto& info : PlayerHeroCollection::Instance().GetInfoList()) {
        if (!info || !info->unlocked) continue;
        const std::int64_t id = info->GetId();
        if (!indexed) {
            if (!IsOff(id)) SetOn(id, PlayerAlertItemKind::NewArrival, false);
            continue;
        }
        const auto found = positions.find(id);
        if (found == positions.end()) {
            SetOn(id, PlayerAlertItemKind::NewArrival, false);
            positions.emplace(id, m_data.items.size() - 1);
            continue;
        }
        const PlayerAlertItem& item = m_data.items[found->second];
        if (item.status == PlayerAlertItemStatus::Off) continue;
        // Already on as a new arrival without a toast: switching it on again changes nothing.
        if (item.status == PlayerAlertItemStatus::On && item.kind == PlayerAlertItemKind::NewArrival && !item.isToast) continue;
        SetOn(id, PlayerAlertItemKind::NewArrival, false);
    }
    EvtStateChangedInvoke();
}

// Own heroes.

std::string PlayerAlertHeroOwn::MakeMessage(const PlayerAlertItem&) { return Term("alert_hire_hero"); }

std::vector<std::int64_t> PlayerAlertHeroOwn::GetIds() { return PlayerHero::Instance().GetIds(); }

void PlayerAlertHeroOwn::SetOff(std::int64_t id) { RemoveFirst(id); }

// Free recruits.

PlayerAlertHeroTicket::PlayerAlertHeroTicket() { UseAlertMessage = true; }

std::vector<std::int64_t> PlayerAlertHeroTicket::GetIds() {
    alertdetail::ReportNotImplemented("GetIds", KeySuffix());
    return {};
}

void PlayerAlertHeroTicket::Refresh() {
    auto* recruit = PlayerHeroRecruit::Instance();
    const auto info = recruit ? recruit->GetInfo() : nullptr;
    if (info) {
        if (info->normal_free_count <= 0) SetOff(kNormalTicket);
        else SetOn(kNormalTicket, PlayerAlertItemKind::NewArrival, false);
        if (info->adv_free_count <= 0) SetOff(kAdvanceTicket);
        else SetOn(kAdvanceTicket, PlayerAlertItemKind::NewArrival, false);
    }
    EvtStateChangedInvoke();
}

void PlayerAlertHeroTicket::SetOff(std::int64_t id) {
    PlayerAlertBaseId::SetOff(id);
    EvtStateChangedInvoke();
}

std::string PlayerAlertHeroTicket::GetMessage_GetNormalTicket() { return Term("button_recruit_free") + ":" + Term("tab_hero_normal"); }

std::string PlayerAlertHeroTicket::GetMessage_GetAdvanceTicket() { return Term("button_recruit_free") + ":" + Term("tab_hero_adv"); }

// Inventory.

void PlayerAlertInventory::Refresh() {
    auto present = alertdetail::ItemIds(m_data.items);
    for (const auto& info : PlayerInventory::Instance().GetInfoListForInventoryWindow()) {
        if (!info || info->item_cnt <= 0 || !present.insert(info->GetId()).second) continue;
        m_data.items.push_back(PlayerAlertItem{info->GetId(), info->type, PlayerAlertItemKind::NewArrival, PlayerAlertItemStatus::On, false});
    }
}

void PlayerAlertInventory::SetOff(std::int64_t id) {
    PlayerAlertBaseCategory::SetOff(id);
    EvtStateChangedInvoke();
}

std::pair<bool, bool> PlayerAlertInventory::IsOnMain() const { return {IsOnCategory({4, 5, 6, 11}), IsOnCategory({9})}; }

std::array<bool, 4> PlayerAlertInventory::IsOnSubNormal() const {
    return {IsOnCategory({4}), IsOnCategory({5}), IsOnCategory({11}), IsOnCategory({6})};
}

std::array<bool, 4> PlayerAlertInventory::IsOnSubBook() const {
    std::array<bool, 4> on{};
    for (const auto& item : FindAllOnCategory(9)) {
        if (item.id >= 11 && item.id <= 97) on[0] = true;
        if (item.id >= 211 && item.id <= 297) on[1] = true;
        if (item.id >= 3111 && item.id <= 3341) on[2] = true;
    }
    return on;
}

// Islands.

std::string PlayerAlertIsland::MakeMessage(const PlayerAlertItem& item) {
    if (item.kind == PlayerAlertItemKind::Island_DoneExploring) return Term("toast_island_discover");
    if (item.kind == PlayerAlertItemKind::Island_FullResouces) return Term("alert_gain_resource_from_island");
    return PlayerAlertBaseId::MakeMessage(item);
}

std::vector<std::int64_t> PlayerAlertIsland::GetIds() { return PlayerIsland::Instance().GetIdsOnNormalOrExplore(); }

void PlayerAlertIsland::Refresh() {
    auto present = alertdetail::ItemIds(m_data.items);
    for (const auto& info : PlayerIsland::Instance().GetInfoList()) {
        if (!info || present.contains(info->uid)) continue;
        bool added = false;
        if (info->status == PlayerIslandStatus::Normal) {
            SetOn(info->uid, PlayerAlertItemKind::NewArrival, false);
            added = true;
        } else if (info->status == PlayerIslandStatus::Explore) {
            // Still exploring: there is no item to switch off, so this only tells the screens.
            if (PlayerIslandInfoDto(info).IsExploring()) {
                SetOff(info->uid, PlayerAlertItemKind::Island_DoneExploring);
            } else {
                SetOn(info->uid, PlayerAlertItemKind::Island_DoneExploring, false);
                added = true;
            }
        } else {
            continue;
        }
        // A listener told of the change may have changed the list again.
        if (MayRunListeners()) present = alertdetail::ItemIds(m_data.items);
        else if (added) present.insert(info->uid);
    }
}

void PlayerAlertIsland::SetOff(std::int64_t id, PlayerAlertItemKind kind) {
    PlayerAlertBaseId::SetOff(id, kind);
    EvtStateChangedInvoke();
}

// Mail.

std::vector<std::int64_t> PlayerAlertMail::GetIds() { return PlayerGiftBox::Instance().GetIds(); }

void PlayerAlertMail::Refresh() {
    auto present = alertdetail::ItemIds(m_data.items);
    for (const auto& info : PlayerGiftBox::Instance().GetInfoList()) {
        if (!info || present.contains(info->GetId())) continue;
        const bool purchase = info->cont_type == GameConstant::GIFTBOX_TYPE_PURCHASE || info->cont_type == GameConstant::GIFTBOX_TYPE_SUB_ATTENDANCE;
        // The id base's switch, which tells nobody: the mailbox redraws from the reply itself.
        PlayerAlertBaseId::SetOn(info->GetId(), purchase ? PlayerAlertItemKind::Mail_NewPurchase : PlayerAlertItemKind::Mail_NewManage, false);
        if (UseAlertMessage) present = alertdetail::ItemIds(m_data.items);
        else present.insert(info->GetId());
    }
}

PlayerAlertItem* PlayerAlertMail::SetOn(std::int64_t id, PlayerAlertItemKind kind, bool isToast) {
    PlayerAlertItem* item = PlayerAlertBaseId::SetOn(id, kind, isToast);
    EvtStateChangedInvoke();
    return item;
}

void PlayerAlertMail::SetOff(std::int64_t id) {
    RemoveFirst(id);
    EvtStateChangedInvoke();
}

void PlayerAlertMail::SetOff(PlayerAlertItemKind kind) {
    std::erase_if(m_data.items, [kind](const PlayerAlertItem& item) { return item.kind == kind; });
    EvtStateChangedInvoke();
}

// Missions.

std::string PlayerAlertMission::MakeMessage(const PlayerAlertItem& item) {
    const auto* row = MissionDataTable::Instance().GetInfoOrNullById(item.id);
    if (row && item.kind == PlayerAlertItemKind::NewComplete) return row->title + ":" + Term("title_mission_complete");
    return PlayerAlertBaseCategory::MakeMessage(item);
}

void PlayerAlertMission::RemoveIfNotExistIds() {
    const auto visible = PlayerMissionMain::Instance().GetVisibleInfoList();
    auto& items = m_data.items;
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].category != static_cast<int>(PlayerMissionCategory::Main)) continue;
        const bool shown = std::any_of(visible.begin(), visible.end(), [&](const auto& info) { return info && info->mission_id == items[i].id; });
        if (!shown) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PlayerAlertMission::ApplyOnOffAtList(const std::vector<std::shared_ptr<PlayerMissionInfo>>& infos) {
    for (const auto& info : infos) {
        if (!info) continue;
        const std::int64_t id = info->mission_id;
        if (info->status == PlayerMissionStatus::Complete) {
            if (IsOn(id, PlayerAlertItemKind::NewComplete)) continue;
            SetOn(id, info->GetCategory(), PlayerAlertItemKind::NewComplete, true);
        } else {
            const bool wasOn = IsOn(id);
            SetOff(id);
            if (wasOn) EvtStateChangedInvoke();
        }
    }
}

void PlayerAlertMission::RefreshDay() { ApplyOnOffAtList(PlayerMissionDay::Instance().GetInfoList()); }
void PlayerAlertMission::RefreshWeekly() { ApplyOnOffAtList(PlayerMissionWeekly::Instance().GetInfoList()); }
void PlayerAlertMission::RefreshMain() { ApplyOnOffAtList(PlayerMissionMain::Instance().GetVisibleInfoList()); }
void PlayerAlertMission::RefreshCommander() { ApplyOnOffAtList(PlayerMissionCommander::Instance().GetInfoList()); }

std::array<bool, 4> PlayerAlertMission::IsOnTapCategory() const {
    return {IsOnCategory({static_cast<int>(PlayerMissionCategory::Day)}), IsOnCategory({static_cast<int>(PlayerMissionCategory::Weekly)}),
            IsOnCategory({static_cast<int>(PlayerMissionCategory::Main)}), IsOnCategory({static_cast<int>(PlayerMissionCategory::Commander)})};
}

// Notices.

std::vector<std::int64_t> PlayerAlertNotice::GetIds() { return PlayerNotice::Instance().GetIds(); }

void PlayerAlertNotice::Refresh() {
    PlayerAlertBaseId::Refresh();
    EvtStateChangedInvoke();
}

void PlayerAlertNotice::SetOff(std::int64_t id) {
    PlayerAlertBaseId::SetOff(id);
    EvtStateChangedInvoke();
}

// Titles.

std::string PlayerAlertTitle::MakeMessage(const PlayerAlertItem&) { return Term("alert_earn_title"); }

PlayerAlertItem* PlayerAlertTitle::SetOn(std::int64_t id, int category, PlayerAlertItemKind kind, bool isToast) {
    PlayerAlertItem* item = PlayerAlertBaseCategory::SetOn(id, category, kind, isToast);
    EvtStateChangedInvoke();
    return item;
}

void PlayerAlertTitle::SetOffCategory(int category, PlayerAlertItemKind kind) {
    PlayerAlertBaseCategory::SetOffCategory(category, kind);
    EvtStateChangedInvoke();
}

// All stores.

namespace {
// Loads each store, left to right.
template <class... Store> void LoadEach() { (Store::Instance().Load(), ...); }
// Refreshes and saves each store, one store after the other.
template <class... Store> void RefreshAndSaveEach() {
    (..., (Store::Instance().Refresh(), Store::Instance().Save()));
}
} // namespace

void PlayerAlertUtil::LoadAll() {
    LoadEach<PlayerAlertFleetOwn, PlayerAlertFriend, PlayerAlertGremlinOwn, PlayerAlertGremlinPart, PlayerAlertGremlinPendant,
             PlayerAlertHeroCollection, PlayerAlertHeroOwn, PlayerAlertHeroTicket, PlayerAlertInventory, PlayerAlertIsland,
             PlayerAlertMail, PlayerAlertMission, PlayerAlertNotice, PlayerAlertTitle>();
}

void PlayerAlertUtil::RefreshAndSaveRewardStores() {
    RefreshAndSaveEach<PlayerAlertInventory, PlayerAlertGremlinPendant, PlayerAlertGremlinPart>();
}

} // namespace Norvik::Player
