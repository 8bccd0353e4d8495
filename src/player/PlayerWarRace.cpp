/*
 * Serves the player's race-war stores and turns tile scores into percentages and win counts for
 * the two sides. The reactive accessors create their record on first use, so a reader need not set
 * one up beforehand. The offline reports are reduced to their newest date, which is compared with
 * a date kept in the preferences to decide whether something is still to be shown. Shares and win
 * counts are worked out from the tiles handed in and do not touch the stores.
 */
#include "player/PlayerWarRace.h"

#include "player/PlayerEmpire.h"

#include "core/HelperDateTime.h"
#include "data/InfoTermTable.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>

namespace Norvik::Player {

// The signed-in empire is recognised by an exact match on its name, not by an id. Without an
// empire or its info the result is attack_id, the same as for a battle it defended.
std::int64_t PlayerWarRaceBattleRecord::GetRevengeId() const {
    const auto* empire = PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return info && info->name == attacker_name ? enemy_id : attack_id;
}

engine::ReactiveProperty<std::shared_ptr<PlayerWarRaceInfoSchedule>>& PlayerWarRace::RxInfoSchedule() {
    if (!m_rxInfoSchedule.Value()) m_rxInfoSchedule.SetValue(std::make_shared<InfoSchedule>());
    return m_rxInfoSchedule;
}

engine::ReactiveProperty<std::shared_ptr<PlayerWarRaceInfoElement>>& PlayerWarRace::RxInfoElement() {
    if (!m_rxInfoElement.Value()) m_rxInfoElement.SetValue(std::make_shared<InfoElement>());
    return m_rxInfoElement;
}

void PlayerWarRace::Clear() {
    // Zeroed in place: the pointer stays the same, so every holder of the record sees the zeros,
    // and SetValue is not called.
    if (m_rxInfoElement.Value()) m_rxInfoElement.Value()->Clear();
    m_tileList.clear();
    m_overallList.clear();
    m_recordList.clear();
    m_rankList.clear();
    m_tileEnemyList.clear();
    m_defenseList.clear();
    m_attackList.clear();
}

engine::DateTime PlayerWarRace::GetDefenceInfoByRecently() const {
    engine::DateTime newest;
    for (const auto& report : m_offlineReportList) newest = std::max(newest, report.date);
    return newest;
}

std::string PlayerWarRace::KeySavedData() { return PlayerEmpire::CurrentKeyPrefix() + "_recently_date_by_defence"; }

bool PlayerWarRace::IsRecentlyDate() {
    const engine::DateTime newest = GetDefenceInfoByRecently();
    auto& prefs = engine::Prefs::Default();
    const std::string saved = prefs.GetString(KeySavedData());
    if (!saved.empty()) {
        // A saved date equal to the newest one counts as shown, so a second call with the same
        // reports returns false.
        if (const auto shown = engine::DateTime::Parse(saved); shown && *shown >= newest) return false;
        // An unreadable date is treated like a missing one: the code below overwrites it with the
        // newest date.
        if (!engine::DateTime::Parse(saved)) engine::Log("player").Warn("saved defence report date does not read: {}", saved);
    }
    prefs.SetString(KeySavedData(), newest.ToIsoString());
    prefs.Save();
    return true;
}

engine::ReactiveProperty<std::shared_ptr<PlayerWarRaceResultReward>>& PlayerWarRaceResult::RxInfoElement() {
    if (!m_rxInfoElement.Value()) m_rxInfoElement.SetValue(std::make_shared<Reward>());
    return m_rxInfoElement;
}

std::string PlayerWarRaceScheduleDto::GetLeftTimeDesc() const {
    return HelperDateTime::MilliSecToHHMMSS(m_info->remain_time) + " " + InfoTermTable::GetValue("time_left");
}

std::pair<int, int> PlayerWarRaceTileDto::GetSharePrecent() const {
    if (IsOccupy()) return m_tile.side == 1 ? std::pair{100, 0} : std::pair{0, 100};
    const long long sum = static_cast<long long>(m_tile.score_side1) + m_tile.score_side2;
    // Multiplying in 64 bits keeps large scores from overflowing. The division drops the fraction
    // and side 2 takes the rest, so the pair adds up to 100: scores 1 and 2 give 33 and 67, and no
    // score at all gives 50 and 50.
    const int side1 = sum == 0 ? 50 : static_cast<int>(std::clamp<long long>(m_tile.score_side1 * 100LL / sum, 0, 100));
    return {side1, 100 - side1};
}

std::pair<float, float> PlayerWarRaceTileDto::GetShareFactor() const {
    // Built on the whole percent, so scores 1 and 2 give about 0.33 and 0.67, not exact thirds.
    const float p = static_cast<float>(GetSharePrecent().first) / 100.0f;
    return {p, 1.0f - p};
}

PlayerWarRaceWinCounter::PlayerWarRaceWinCounter(const std::vector<PlayerWarRaceTile>& tiles) {
    for (const auto& tile : tiles) {
        if (tile.status == PlayerWarRaceTileStatus::Battle) {
            if (tile.score_side1 > tile.score_side2) ++WinningArvon;
            else ++WinningTessal;
        } else if (tile.status == PlayerWarRaceTileStatus::Occupy) {
            if (tile.side == 2) ++WinedTessal;
            else if (tile.side == 1) ++WinedArvon;
        }
    }
}

} // namespace Norvik::Player
