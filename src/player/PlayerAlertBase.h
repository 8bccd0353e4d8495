#pragma once
// Bases of the alert-badge stores. A store is a list of badge items, one per watched object, saved as one
// JSON record in the preference store under the signed-in empire's key prefix, so badges survive a
// restart and stay apart per empire. Each store is a process-wide singleton living for the whole run.
#include "core/Singleton.h"
#include "player/PlayerAlertItem.h"

#include "engine/rx/Event.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Norvik::Player {

namespace alertdetail {
std::string MakeDefaultMessage();
std::string KeyPrefix();
void SaveRecord(const std::string& key, PlayerAlertItemData& data);
void LoadRecord(const std::string& key, PlayerAlertItemData& data);
// The ids the items hold, for passes that test every record of a player list against the badges: one
// hash lookup per record rather than a walk of the items.
std::unordered_set<std::int64_t> ItemIds(const std::vector<PlayerAlertItem>& items);
// Position of the first item of each id; empty when some id has more than one item (an older record),
// where callers keep to the walks that honour every item.
std::unordered_map<std::int64_t, std::size_t> UniqueItemPositions(const std::vector<PlayerAlertItem>& items);
void ReportNotImplemented(const char* operation, const std::string& suffix);
} // namespace alertdetail

// While one is open, badge saves are noted rather than written: when the outermost one closes, each
// noted record is written once, with its store's state at that moment, and the preference store is
// committed once. A reply that writes many lists (and so saves one store several times) then builds
// each record once. What is written is what the last save of each store would have written.
class PlayerAlertSaveBatch {
public:
    PlayerAlertSaveBatch();
    ~PlayerAlertSaveBatch();
    PlayerAlertSaveBatch(const PlayerAlertSaveBatch&) = delete;
    PlayerAlertSaveBatch& operator=(const PlayerAlertSaveBatch&) = delete;
};

template <class TPlayer>
class PlayerAlertBase : public Singleton<TPlayer> {
public:
    // Raised where an operation says so: some badge of this store changed.
    engine::Event<> evtStatusChanged;
    // When set, switching a badge on posts its message to `PlayerAlertMessage`.
    bool UseAlertMessage = false;

    const PlayerAlertItemData& GetData() const { return m_data; }

    void SendAlertMessage(const std::string& msg) {
        if (UseAlertMessage) PlayerAlertMessage::Put(msg);
    }

    virtual std::string MakeMessage(const PlayerAlertItem& item) {
        (void)item;
        return alertdetail::MakeDefaultMessage();
    }

    virtual void SetOff(std::int64_t id) {
        for (auto& item : m_data.items) {
            if (item.id == id) item.status = PlayerAlertItemStatus::Off;
        }
    }
    virtual void SetOff(PlayerAlertItemKind kind) {
        for (auto& item : m_data.items) {
            if (item.kind == kind) item.status = PlayerAlertItemStatus::Off;
        }
    }
    // Only the first match.
    virtual void SetOff(std::int64_t id, PlayerAlertItemKind kind) {
        if (auto* item = FindMutable(id, kind)) item->status = PlayerAlertItemStatus::Off;
    }

    bool IsOnAny() const {
        for (const auto& item : m_data.items) {
            if (item.status == PlayerAlertItemStatus::On) return true;
        }
        return false;
    }
    bool IsOn(std::int64_t id) const {
        for (const auto& item : m_data.items) {
            if (item.id == id && item.status == PlayerAlertItemStatus::On) return true;
        }
        return false;
    }
    bool IsOn(PlayerAlertItemKind kind) const {
        for (const auto& item : m_data.items) {
            if (item.kind == kind && item.status == PlayerAlertItemStatus::On) return true;
        }
        return false;
    }
    bool IsOn(std::int64_t id, PlayerAlertItemKind kind) const {
        for (const auto& item : m_data.items) {
            if (item.id == id && item.kind == kind && item.status == PlayerAlertItemStatus::On) return true;
        }
        return false;
    }
    // An item still `None` counts as neither on nor off.
    bool IsOff(std::int64_t id) const {
        for (const auto& item : m_data.items) {
            if (item.id == id && item.status == PlayerAlertItemStatus::Off) return true;
        }
        return false;
    }
    bool Exists(std::int64_t id) const { return Find(id) != nullptr; }

    // Pointers stay valid until the item list next changes.
    const PlayerAlertItem* Find(std::int64_t id) const {
        for (const auto& item : m_data.items) {
            if (item.id == id) return &item;
        }
        return nullptr;
    }
    const PlayerAlertItem* Find(std::int64_t id, PlayerAlertItemKind kind) const {
        for (const auto& item : m_data.items) {
            if (item.id == id && item.kind == kind) return &item;
        }
        return nullptr;
    }
    std::vector<PlayerAlertItem> FindAll(std::int64_t id) const {
        std::vector<PlayerAlertItem> found;
        for (const auto& item : m_data.items) {
            if (item.id == id) found.push_back(item);
        }
        return found;
    }

    void SetToast(std::int64_t id, bool isToast) {
        if (auto* item = FindMutable(id)) item->isToast = isToast;
    }

    // Completed items that still owe their toast, in list order; the flag is always true.
    std::pair<bool, std::vector<PlayerAlertItem>> GetToastItems() const {
        std::vector<PlayerAlertItem> items;
        for (const auto& item : m_data.items) {
            if (item.kind == PlayerAlertItemKind::NewComplete && item.status == PlayerAlertItemStatus::On && item.isToast)
                items.push_back(item);
        }
        return {true, std::move(items)};
    }

    // Each store recomputes its items from its player-state list and drops items of vanished objects;
    // a store that does not define them must not be asked.
    virtual void Refresh() { alertdetail::ReportNotImplemented("Refresh", KeySuffix()); }
    virtual void RemoveIfNotExistIds() { alertdetail::ReportNotImplemented("RemoveIfNotExistIds", KeySuffix()); }

    virtual std::string KeySuffix() const = 0;

    // Stamps standard time, writes the record under the store's key and flushes the preference store.
    void Save() { alertdetail::SaveRecord(KeyFullName(), m_data); }
    // Reads the record of the signed-in empire. Nothing stored (or an unreadable record) starts an empty
    // list, so one empire's badges never carry over to another.
    void Load() { alertdetail::LoadRecord(KeyFullName(), m_data); }

protected:
    PlayerAlertBase() = default;
    virtual ~PlayerAlertBase() = default;

    void EvtStateChangedInvoke() {
        if (evtStatusChanged.Count() > 0) evtStatusChanged.Invoke();
    }

    // Removes every item whose id is not in `ids`; the others keep their order.
    void RemoveIfNotExistIds(const std::vector<std::int64_t>& ids) {
        const std::unordered_set<std::int64_t> keep(ids.begin(), ids.end());
        std::erase_if(m_data.items, [&keep](const PlayerAlertItem& item) { return !keep.contains(item.id); });
    }

    // True when a change of the list may run code outside the store (a message or change listener),
    // which may change the list again: passes that keep a lookup of the items then rebuild it.
    bool MayRunListeners() const { return UseAlertMessage || evtStatusChanged.Count() > 0; }

    PlayerAlertItem* FindMutable(std::int64_t id) {
        for (auto& item : m_data.items) {
            if (item.id == id) return &item;
        }
        return nullptr;
    }
    PlayerAlertItem* FindMutable(std::int64_t id, PlayerAlertItemKind kind) {
        for (auto& item : m_data.items) {
            if (item.id == id && item.kind == kind) return &item;
        }
        return nullptr;
    }

    // Removes the first item with `id` (and `kind`); false when there is none.
    bool RemoveFirst(std::int64_t id) {
        auto& items = m_data.items;
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (it->id == id) {
                items.erase(it);
                return true;
            }
        }
        return false;
    }
    bool RemoveFirst(std::int64_t id, PlayerAlertItemKind kind) {
        auto& items = m_data.items;
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (it->id == id && it->kind == kind) {
                items.erase(it);
                return true;
            }
        }
        return false;
    }

    // Switches the first item of `id` on with `kind` (and `category`), or appends a new one; posts the
    // message unless the item was already on with that kind.
    PlayerAlertItem* SetOnItem(std::int64_t id, int category, bool setCategory, PlayerAlertItemKind kind, bool isToast) {
        PlayerAlertItem* item = FindMutable(id);
        if (item) {
            const auto oldKind = item->kind;
            const auto oldStatus = item->status;
            item->kind = kind;
            if (setCategory) item->category = category;
            item->status = PlayerAlertItemStatus::On;
            item->isToast = isToast;
            if (kind == oldKind && oldStatus == PlayerAlertItemStatus::On) return item;
        } else {
            m_data.items.push_back(PlayerAlertItem{id, setCategory ? category : 0, kind, PlayerAlertItemStatus::On, isToast});
            item = &m_data.items.back();
        }
        if (!UseAlertMessage) return item;   // no message goes out, so none is made
        const std::int64_t itemId = item->id;
        SendAlertMessage(MakeMessage(*item));
        return FindMutable(itemId);   // a message listener may have changed the list
    }

    PlayerAlertItemData m_data;

private:
    std::string KeyFullName() const { return alertdetail::KeyPrefix() + "_player_alert_" + KeySuffix(); }
};

// A store whose items are the ids of one player-state list.
template <class TPlayer>
class PlayerAlertBaseId : public PlayerAlertBase<TPlayer> {
public:
    virtual std::vector<std::int64_t> GetIds() = 0;

    virtual PlayerAlertItem* SetOn(std::int64_t id, PlayerAlertItemKind kind, bool isToast) {
        return this->SetOnItem(id, 0, false, kind, isToast);
    }

    // Every watched id without an item gets a new-arrival badge; ids with an item, on or off, stay.
    void Refresh() override {
        auto present = alertdetail::ItemIds(this->m_data.items);
        for (auto id : GetIds()) {
            if (present.contains(id)) continue;
            SetOn(id, PlayerAlertItemKind::NewArrival, false);
            // An override may tell listeners, which may change the list.
            if (this->MayRunListeners()) present = alertdetail::ItemIds(this->m_data.items);
            else present.insert(id);
        }
    }

    void RemoveIfNotExistIds() override {
        this->RemoveIfNotExistIds(GetIds());
        this->EvtStateChangedInvoke();
    }

protected:
    using PlayerAlertBase<TPlayer>::RemoveIfNotExistIds;

    PlayerAlertBaseId() = default;
    ~PlayerAlertBaseId() override = default;
};

// A store whose items also carry a category (item type, mission category, title type).
template <class TPlayer>
class PlayerAlertBaseCategory : public PlayerAlertBase<TPlayer> {
public:
    virtual PlayerAlertItem* SetOn(std::int64_t id, int category, PlayerAlertItemKind kind, bool isToast) {
        return this->SetOnItem(id, category, true, kind, isToast);
    }

    virtual void SetOffCategory(int category, PlayerAlertItemKind kind) {
        for (auto& item : this->m_data.items) {
            if (item.category == category && item.kind == kind) item.status = PlayerAlertItemStatus::Off;
        }
    }

    bool IsOnCategory(const std::vector<int>& categories) const {
        for (int category : categories) {
            for (const auto& item : this->m_data.items) {
                if (item.category == category && item.status == PlayerAlertItemStatus::On) return true;
            }
        }
        return false;
    }

    std::vector<PlayerAlertItem> FindAllOnCategory(int category) const {
        std::vector<PlayerAlertItem> found;
        for (const auto& item : this->m_data.items) {
            if (item.category == category && item.status == PlayerAlertItemStatus::On) found.push_back(item);
        }
        return found;
    }

protected:
    PlayerAlertBaseCategory() = default;
    ~PlayerAlertBaseCategory() override = default;
};

} // namespace Norvik::Player
