#pragma once
// Base of the player-state stores kept as a plain list of shared records, with four events instead of
// observable entries (attendance, subscriptions, events). A process-wide singleton per store type.
#include "player/PlayerStoreBase.h"

#include "engine/core/Log.h"
#include "engine/rx/Event.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace Norvik::Player {

template <class TPlayer, class UInfo>
class PlayerBaseInfo : public PlayerStoreBase<TPlayer, UInfo, PlayerBaseInfo<TPlayer, UInfo>> {
public:
    using typename PlayerStoreBase<TPlayer, UInfo, PlayerBaseInfo>::InfoPtr;

    std::vector<InfoPtr> InfoList;
    engine::Event<> Evt_Clear;
    engine::Event<InfoPtr> Evt_AddInfo;
    engine::Event<InfoPtr> Evt_RemoveInfo;
    engine::Event<InfoPtr> Evt_UpdateInfo;

    bool IsEmpty() const { return Count() <= 0; }
    int Count() const { return static_cast<int>(InfoList.size()); }
    std::vector<std::int64_t> GetIds() const {
        std::vector<std::int64_t> ids;
        ids.reserve(InfoList.size());
        for (const auto& info : InfoList) ids.push_back(info->GetId());
        return ids;
    }
    // The store's own list; callers read it and never change it.
    const std::vector<InfoPtr>& GetInfoList() const { return InfoList; }

    virtual void Clear() {
        InfoList.clear();
        Evt_Clear.Invoke();
    }

    // A listener that fails does not undo the add.
    virtual void AddInfo(InfoPtr info) {
        if (!info) return;
        InfoList.push_back(info);
        try {
            Evt_AddInfo.Invoke(info);
        } catch (const std::exception& e) {
            engine::Log("player").Error("add listener failed: {}", e.what());
        } catch (...) {
            engine::Log("player").Error("add listener failed");
        }
    }

    // The caller has already changed the record in place; this only tells the listeners.
    virtual bool UpdateInfo(std::int64_t id) {
        const int index = FindIndexInfoById(id);
        if (index < 0) return false;
        Evt_UpdateInfo.Invoke(InfoList[static_cast<std::size_t>(index)]);
        return true;
    }

    bool RemoveInfoById(std::int64_t id) {
        const int index = FindIndexInfoById(id);
        if (index < 0) return false;
        InfoPtr removed = InfoList[static_cast<std::size_t>(index)];
        InfoList.erase(InfoList.begin() + index);
        Evt_RemoveInfo.Invoke(removed);
        return true;
    }

    int FindIndexInfoById(std::int64_t id) const {
        for (std::size_t i = 0; i < InfoList.size(); ++i) {
            if (InfoList[i]->GetId() == id) return static_cast<int>(i);
        }
        return -1;
    }
    InfoPtr GetInfoById(std::int64_t id) const {
        const int index = FindIndexInfoById(id);
        return index < 0 ? nullptr : InfoList[static_cast<std::size_t>(index)];
    }
    InfoPtr GetInfoByIndex(int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return InfoList[static_cast<std::size_t>(index)];
    }
    bool FindInfoById(std::int64_t id, InfoPtr& info) const {
        info = GetInfoById(id);
        return info != nullptr;
    }

protected:
    PlayerBaseInfo() = default;
    virtual ~PlayerBaseInfo() = default;
};

} // namespace Norvik::Player
