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

void SaveRecord(const std::string& key, PlayerAlertItemData& data) {
    data.lastDateTime = StdNowDateTime();
    auto& prefs = engine::Prefs::Default();
    prefs.SetString(key, PlayerAlertItemDataToJson(data));
    if (!prefs.Save()) Log().Error("badges of {} not saved", key);
}

void LoadRecord(const std::string& key, PlayerAlertItemData& data) {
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
