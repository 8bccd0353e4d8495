#pragma once
// The generic mission store: an observable list of mission records that screens watch entry by entry,
// with the reply-check merge rule shared by the four mission lists. `PlayerMissionSeeded` adds the lists
// that start from the mission table (daily, weekly, commander) and `PlayerMissionPointed` the point
// missions of the daily and weekly lists. Each concrete store is a process-wide singleton.
#include "player/PlayerMissionInfo.h"

#include "core/Singleton.h"
#include "data/MissionTables.h"

#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Norvik::Player {

template <class TPlayer>
class PlayerMission : public SingletonPlayer<TPlayer> {
public:
    using InfoPtr = std::shared_ptr<PlayerMissionInfo>;
    using RxInfo = engine::ReactiveProperty<InfoPtr>;
    using RxInfoPtr = std::shared_ptr<RxInfo>;
    using RxCollection = engine::ReactiveCollection<RxInfoPtr>;

    std::shared_ptr<RxCollection> RxInfoList = std::make_shared<RxCollection>();

    virtual void Clear() { RxInfoList->Clear(); }

    // New lists in store order; empty entries are skipped.
    virtual std::vector<RxInfoPtr> GetRxInfoList() const {
        std::vector<RxInfoPtr> list;
        for (const auto& entry : *RxInfoList) {
            if (entry && entry->Value()) list.push_back(entry);
        }
        return list;
    }
    virtual std::vector<InfoPtr> GetInfoList() const {
        std::vector<InfoPtr> list;
        for (const auto& entry : *RxInfoList) {
            if (entry && entry->Value()) list.push_back(entry->Value());
        }
        return list;
    }

    // Each store decides how a server record reaches its entry.
    virtual void UpdateInfo(InfoPtr /*info*/, bool /*forceNotify*/) {}

    int Count() const { return static_cast<int>(RxInfoList->Count()); }
    bool ExistsInfoById(std::int64_t id) const { return FindEntry(id) != nullptr; }
    bool FindRxInfoById(std::int64_t id, RxInfoPtr& rxInfo) const {
        rxInfo = FindEntry(id);
        return rxInfo != nullptr;
    }
    bool FindInfoById(std::int64_t id, InfoPtr& info) const {
        info = GetInfoById(id);
        return info != nullptr;
    }
    InfoPtr GetInfoById(std::int64_t id) const {
        RxInfoPtr entry = FindEntry(id);
        return entry ? entry->Value() : nullptr;
    }

    // The reply check: a status change, or more progress on a running mission, is taken (status, cur and
    // goal) and published with a forced notification; anything else is stale and ignored.
    void UpdateStatusCurByNew(const InfoPtr& oldInfo, const PlayerMissionInfo& newInfo) {
        if (!oldInfo) return;
        const bool statusChanged = oldInfo->status != newInfo.status;
        const bool progressed = oldInfo->status == PlayerMissionStatus::Normal && oldInfo->cur < newInfo.cur;
        if (!statusChanged && !progressed) return;
        oldInfo->status = newInfo.status;
        oldInfo->cur = newInfo.cur;
        oldInfo->goal = newInfo.goal;
        UpdateInfo(oldInfo, true);
    }

    // A store is active while one of its missions is in use and not yet rewarded; the mission window
    // shows only active tabs.
    bool IsActive() const {
        for (const auto& info : GetInfoList()) {
            const auto* row = MissionDataTable::Instance().GetInfoOrNullById(info->mission_id);
            if (row && row->use == 1 && info->status != PlayerMissionStatus::Rewarded) return true;
        }
        return false;
    }

    static InfoPtr CreateInfoByTable(const MissionInfo& row) {
        auto info = std::make_shared<PlayerMissionInfo>();
        info->mission_id = row.id;
        info->type = row.type;
        info->cur = 0;
        info->goal = row.num;
        // A fresh string, not an assignment into the default one: GCC 12 reports a false overlap (-Wrestrict)
        // for the latter once this is inlined into a store's seeding.
        info->status = std::string(PlayerMissionStatus::Normal);
        return info;
    }
    static InfoPtr CreateInfoByTable(const MissionInfo& row, const PlayerMissionInfo& playerInfo) {
        auto info = std::make_shared<PlayerMissionInfo>();
        info->mission_id = row.id;
        info->type = row.type;
        info->goal = playerInfo.goal;
        info->cur = playerInfo.cur;
        info->status = playerInfo.status;
        return info;
    }

protected:
    PlayerMission() = default;
    virtual ~PlayerMission() = default;

    void Append(InfoPtr info) { RxInfoList->Add(std::make_shared<RxInfo>(std::move(info))); }

    RxInfoPtr FindEntry(std::int64_t id) const {
        for (const auto& entry : *RxInfoList) {
            if (entry && entry->Value() && entry->Value()->mission_id == id) return entry;
        }
        return nullptr;
    }

    // "C" first, then "N", then "R" (the order of the status texts); equal statuses keep store order.
    static void SortByStatus(std::vector<RxInfoPtr>& list) {
        std::stable_sort(list.begin(), list.end(), [](const RxInfoPtr& a, const RxInfoPtr& b) { return a->Value()->status < b->Value()->status; });
    }
};

// The lists that exist in full from the mission table before the server answers: every mission in use of
// the store's category, running with progress 0, until a server record replaces it. `TPlayer::SeedIds()`
// gives the table's ids of the category in row order.
template <class TPlayer>
class PlayerMissionSeeded : public PlayerMission<TPlayer> {
    using Base = PlayerMission<TPlayer>;

public:
    using typename Base::InfoPtr;

    void Clear() override {
        Base::Clear();
        Seed();
    }

    // Puts the server's record itself into the entry of its id; observers hear of it, since it is
    // another object (or always, forced). A record whose id the table did not seed is dropped.
    void UpdateInfo(InfoPtr info, bool forceNotify) override {
        if (!info) return;
        auto entry = this->FindEntry(info->mission_id);
        if (!entry) return;
        if (forceNotify) entry->SetValueAndForceNotify(std::move(info));
        else entry->SetValue(std::move(info));
    }

    bool ExistsById(std::int64_t id) const { return this->ExistsInfoById(id); }

    void UpdateInfoList(const std::vector<InfoPtr>& infoList, bool forceNotify) {
        for (const auto& info : infoList) UpdateInfo(info, forceNotify);
    }

protected:
    PlayerMissionSeeded() { Seed(); }

private:
    void Seed() {
        const auto& table = MissionDataTable::Instance();
        for (long long id : TPlayer::SeedIds()) {
            if (const auto* row = table.GetInfoOrNullById(id)) this->Append(Base::CreateInfoByTable(*row));
        }
    }
};

// Daily and weekly lists: standard missions hand out points, point missions ask for a total of them.
template <class TPlayer, int PointType>
class PlayerMissionPointed : public PlayerMissionSeeded<TPlayer> {
public:
    using typename PlayerMission<TPlayer>::RxInfoPtr;

    static constexpr int kPointType = PointType;

    // Every mission that is not a point mission, "C" first, then "N", then "R".
    std::vector<RxInfoPtr> GetStdRxInfoList() const {
        std::vector<RxInfoPtr> list;
        for (const auto& entry : this->GetRxInfoList()) {
            if (entry->Value()->type != PointType) list.push_back(entry);
        }
        this->SortByStatus(list);
        return list;
    }
    // The point missions, in store order.
    std::vector<RxInfoPtr> GetPointRxInfoList() const {
        std::vector<RxInfoPtr> list;
        for (const auto& entry : this->GetRxInfoList()) {
            if (entry->Value()->type == PointType) list.push_back(entry);
        }
        return list;
    }
    // The points earned: the first-slot point items of every rewarded standard mission.
    int TakeTotalPointInStdRxInfoList() const {
        int total = 0;
        for (const auto& entry : GetStdRxInfoList()) {
            const auto& info = entry->Value();
            if (info->status == PlayerMissionStatus::Rewarded) total += PlayerMissionInfoDto(*info).TakeMissionPoint();
        }
        return total;
    }

protected:
    PlayerMissionPointed() = default;
};

} // namespace Norvik::Player
