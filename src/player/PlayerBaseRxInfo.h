#pragma once
// Base of the player-state stores that screens observe record by record: an observable collection whose
// entries are observable values, each holding one shared record. A process-wide singleton per store type;
// lookups by id find the first match in store order, through an index of ids that follows the
// collection's changes (a whole account's lists are written record by record).
#include "player/PlayerStoreBase.h"

#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Norvik::Player {

template <class TPlayer, class UInfo>
class PlayerBaseRxInfo : public PlayerStoreBase<TPlayer, UInfo, PlayerBaseRxInfo<TPlayer, UInfo>> {
public:
    using typename PlayerStoreBase<TPlayer, UInfo, PlayerBaseRxInfo>::InfoPtr;
    using RxInfo = engine::ReactiveProperty<InfoPtr>;
    using RxInfoPtr = std::shared_ptr<RxInfo>;
    using RxCollection = engine::ReactiveCollection<RxInfoPtr>;

    // Screens subscribe to the collection (add, remove, reset) and to each entry's value.
    std::shared_ptr<RxCollection> RxInfoList = std::make_shared<RxCollection>();

    int Count() const { return RxInfoList ? static_cast<int>(RxInfoList->Count()) : 0; }

    std::vector<std::int64_t> GetIds() const {
        std::vector<std::int64_t> ids;
        ForEach([&](const InfoPtr& info) { ids.push_back(IdOf(info)); });
        return ids;
    }
    std::vector<InfoPtr> GetInfoList() const {
        std::vector<InfoPtr> infos;
        ForEach([&](const InfoPtr& info) { infos.push_back(info); });
        return infos;
    }
    std::vector<InfoPtr> GetInfos(const std::vector<std::int64_t>& ids) const {
        std::vector<InfoPtr> infos;
        ForEach([&](const InfoPtr& info) {
            for (auto id : ids) {
                if (IdOf(info) == id) {
                    infos.push_back(info);
                    break;
                }
            }
        });
        return infos;
    }

    // Observers of the collection see a reset.
    virtual void Clear() {
        if (RxInfoList) RxInfoList->Clear();
    }

    // Observers of the collection see an add.
    virtual void AddInfo(InfoPtr info) {
        if (info && RxInfoList) RxInfoList->Add(std::make_shared<RxInfo>(std::move(info)));
    }

    // Replaces the entry of the record with `info`'s id. Its observers hear of it when `info` is another
    // object than the stored one, or always with `forceNotify` (for a record changed in place). An id that
    // is not stored gives false and adds nothing.
    virtual bool UpdateInfo(InfoPtr info, bool forceNotify) {
        if (!info) return false;
        RxInfo* entry = FindEntry(info->GetId());
        if (!entry) return false;
        if (forceNotify) entry->SetValueAndForceNotify(std::move(info));
        else entry->SetValue(std::move(info));
        return true;
    }

    virtual InfoPtr GetInfoOrNullById(std::int64_t id) const { return GetInfoOrNull(id); }

    virtual bool FindInfoById(std::int64_t id, InfoPtr& info) const {
        info = GetInfoOrNull(id);
        return info != nullptr;
    }

    void UpdateInfoIfNotExitThenCreate(InfoPtr info, bool forceNotify) {
        if (!info) return;
        if (this->ExistsInfoById(info->GetId())) UpdateInfo(std::move(info), forceNotify);
        else AddInfo(std::move(info));
    }

    bool UpdateInfoByIndex(int index, InfoPtr info) {
        RxInfo* entry = EntryAt(index);
        if (!entry || !info) return false;
        entry->SetValue(std::move(info));
        m_indexDirty = true;   // the entry may now hold another id
        return true;
    }

    // Observers of the collection see one remove.
    bool RemoveInfoById(std::int64_t id) {
        const int index = FindIndexInfoById(id);
        if (index < 0) return false;
        RxInfoList->RemoveAt(static_cast<std::size_t>(index));
        return true;
    }

    int FindIndexInfoById(std::int64_t id) const {
        if (!RxInfoList) return -1;
        if (m_indexDirty) RebuildIndex();
        auto it = m_index.find(id);
        if (it == m_index.end()) return -1;
        if (IsEntryOf(it->second, id)) return static_cast<int>(it->second);
        // An entry was set to another record by hand: look again in full.
        RebuildIndex();
        it = m_index.find(id);
        return it == m_index.end() ? -1 : static_cast<int>(it->second);
    }

    InfoPtr GetInfoOrNull(std::int64_t id) const {
        const RxInfo* entry = FindEntry(id);
        return entry ? entry->Value() : nullptr;
    }
    InfoPtr GetInfoOrNullByIndex(int index) const {
        const RxInfo* entry = EntryAt(index);
        return entry ? entry->Value() : nullptr;
    }

    RxInfoPtr GetRxInfoById(std::int64_t id) const {
        const int index = FindIndexInfoById(id);
        return index < 0 ? nullptr : (*RxInfoList)[static_cast<std::size_t>(index)];
    }
    RxInfoPtr GetRxInfoByIndex(int index) const {
        if (!RxInfoList || index < 0 || index >= Count()) return nullptr;
        return (*RxInfoList)[static_cast<std::size_t>(index)];
    }
    bool FindRxInfoById(std::int64_t id, RxInfoPtr& entry) const {
        entry = GetRxInfoById(id);
        return entry != nullptr;
    }

protected:
    PlayerBaseRxInfo() { WatchIndex(); }
    virtual ~PlayerBaseRxInfo() = default;

private:
    // Appends keep the index current; any other change of the collection rebuilds it on the next look-up.
    void WatchIndex() {
        m_indexSubs.push_back(RxInfoList->ObserveAdd([this](const typename RxCollection::AddEvent& e) {
            if (m_indexDirty) return;
            if (e.index + 1 != RxInfoList->Count()) {
                m_indexDirty = true;
            } else if (e.value && e.value->Value()) {
                m_index.try_emplace(e.value->Value()->GetId(), e.index);
            }
        }));
        m_indexSubs.push_back(RxInfoList->ObserveRemove([this](const auto&) { m_indexDirty = true; }));
        m_indexSubs.push_back(RxInfoList->ObserveReplace([this](const auto&) { m_indexDirty = true; }));
        m_indexSubs.push_back(RxInfoList->ObserveMove([this](const auto&) { m_indexDirty = true; }));
        m_indexSubs.push_back(RxInfoList->ObserveReset([this] { m_indexDirty = true; }));
    }
    void RebuildIndex() const {
        m_index.clear();
        for (std::size_t i = 0; i < RxInfoList->Count(); ++i) {
            const auto& entry = (*RxInfoList)[i];
            if (entry && entry->Value()) m_index.try_emplace(entry->Value()->GetId(), i);   // the first match wins
        }
        m_indexDirty = false;
    }
    bool IsEntryOf(std::size_t index, std::int64_t id) const {
        if (index >= RxInfoList->Count()) return false;
        const auto& entry = (*RxInfoList)[index];
        return entry && entry->Value() && entry->Value()->GetId() == id;
    }

    static std::int64_t IdOf(const InfoPtr& info) { return info ? info->GetId() : 0; }

    template <class F> void ForEach(F&& f) const {
        if (!RxInfoList) return;
        for (const auto& entry : *RxInfoList) {
            if (entry && entry->Value()) f(entry->Value());
        }
    }
    RxInfo* FindEntry(std::int64_t id) const {
        const int index = FindIndexInfoById(id);
        return index < 0 ? nullptr : (*RxInfoList)[static_cast<std::size_t>(index)].get();
    }
    RxInfo* EntryAt(int index) const {
        if (!RxInfoList || index < 0 || index >= Count()) return nullptr;
        return (*RxInfoList)[static_cast<std::size_t>(index)].get();
    }

    mutable std::unordered_map<std::int64_t, std::size_t> m_index;
    mutable bool m_indexDirty = true;
    std::vector<engine::Subscription> m_indexSubs;
};

} // namespace Norvik::Player
