#include "player/PlayerAlertBase.h"

#include "player/PlayerDateTime.h"
#include "data/InfoTermTable.h"
#include "player/PlayerEmpire.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace Norvik::Player::alertdetail {

namespace {
const engine::Log& Log() {
    static const engine::Log log("alert");
    return log;
}
} // namespace

std::string MakeDefaultMessage() { return InfoTermTable::GetValue("alert_new_alert"); }

std::string KeyPrefix() { return PlayerEmpire::CurrentKeyPrefix(); }

namespace {

// The saves noted while a batch is open, in the order first noted.
struct PendingSave {
    std::string key;
    PlayerAlertItemData* data;
};

struct SaveBatchState {
    int depth = 0;
    std::vector<PendingSave> pending;
};

SaveBatchState& Batch() {
    static SaveBatchState state;
    return state;
}

// The items and their text as last written under each key. Every save stamps a new time, but most saves
// of a reply find a store's items as they were, and their text need not be built again.
struct WrittenItems {
    std::vector<PlayerAlertItem> items;
    std::string json;
};

WrittenItems& Written(const std::string& key) {
    static std::unordered_map<std::string, WrittenItems> written;
    return written[key];
}

void WriteRecord(const std::string& key, PlayerAlertItemData& data) {
    data.lastDateTime = StdNowDateTime();
    WrittenItems& written = Written(key);
    if (written.json.empty() || written.items != data.items) {
        written.json = PlayerAlertItemsToJson(data.items);
        written.items = data.items;
    }
    engine::Prefs::Default().SetString(key, PlayerAlertItemDataToJson(data.lastDateTime, written.json));
}

void Commit(const std::string& what) {
    if (!engine::Prefs::Default().Save()) Log().Error("badges of {} not saved", what);
}

// Writes every noted record, then commits them together.
void FlushPending() {
    auto& batch = Batch();
    if (batch.pending.empty()) return;
    auto pending = std::move(batch.pending);
    batch.pending.clear();
    std::string keys;
    for (auto& save : pending) {
        WriteRecord(save.key, *save.data);
        if (!keys.empty()) keys += ", ";
        keys += save.key;
    }
    Commit(keys);
}

} // namespace

void SaveRecord(const std::string& key, PlayerAlertItemData& data) {
    auto& batch = Batch();
    if (batch.depth == 0) {
        WriteRecord(key, data);
        Commit(key);
        return;
    }
    for (auto& save : batch.pending) {
        if (save.data != &data) continue;
        if (save.key == key) return;
        // The store now saves under another key (another empire signed in): what it held for the old
        // key is written there now, as an immediate save would have done.
        WriteRecord(save.key, data);
        save.key = key;
        return;
    }
    batch.pending.push_back(PendingSave{key, &data});
}

std::unordered_set<std::int64_t> ItemIds(const std::vector<PlayerAlertItem>& items) {
    std::unordered_set<std::int64_t> ids;
    ids.reserve(items.size());
    for (const auto& item : items) ids.insert(item.id);
    return ids;
}

std::unordered_map<std::int64_t, std::size_t> UniqueItemPositions(const std::vector<PlayerAlertItem>& items) {
    std::unordered_map<std::int64_t, std::size_t> positions;
    positions.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!positions.emplace(items[i].id, i).second) return {};
    }
    return positions;
}

void LoadRecord(const std::string& key, PlayerAlertItemData& data) {
    // A load replaces the list, so noted saves go out first with what they hold now.
    FlushPending();
    const std::string text = engine::Prefs::Default().GetString(key);
    if (text.empty()) {
        data.Clear();
        return;
    }
    if (!PlayerAlertItemDataFromJson(text, data)) {
        Log().Warn("badges of {} unreadable; starting empty", key);
        data.Clear();
    }
}

// A logged error in every build: a store asked for an operation it lacks does nothing, and a running
// session does not stop for it.
void ReportNotImplemented(const char* operation, const std::string& suffix) {
    Log().Error("{} is not implemented by the {} alert store", operation, suffix);
}

} // namespace Norvik::Player::alertdetail

namespace Norvik::Player {

PlayerAlertSaveBatch::PlayerAlertSaveBatch() { ++alertdetail::Batch().depth; }

PlayerAlertSaveBatch::~PlayerAlertSaveBatch() {
    if (--alertdetail::Batch().depth > 0) return;
    try {
        alertdetail::FlushPending();
    } catch (const std::exception& e) {
        alertdetail::Log().Error("badges not saved: {}", e.what());
    } catch (...) {
        alertdetail::Log().Error("badges not saved");
    }
}

} // namespace Norvik::Player
