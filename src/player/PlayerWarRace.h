#pragma once
// The race war between the two empire sides on a map of tiles: the schedule, the player's element gains,
// the side bonuses, the tiles, the enemies offered on a tile, the rounds, the ranking and the battle
// histories, and the reward of the last finished round. Process-wide stores that the race-war calls
// replace list by list; kept across log-out.
#include "core/Singleton.h"

#include "engine/core/DateTime.h"
#include "engine/rx/ReactiveProperty.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Player {

struct PlayerWarRaceTileStatus {
    static constexpr const char* Truce = "T";
    static constexpr const char* Will = "W";     // a battle is announced
    static constexpr const char* Battle = "B";   // being fought over
    static constexpr const char* Occupy = "O";   // held by a side
};

struct PlayerWarRaceInfoSchedule {
    float round = 0;
    std::string status;             // "T" while the sides are in truce
    std::int64_t remain_time = 0;   // milliseconds left in the current state
    float side1_score = 0;
    float side2_score = 0;
    float my_score = 0;

    void Clear() {}
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceInfoSchedule, (), (round, status, remain_time, side1_score, side2_score, my_score))

struct PlayerWarRaceInfoElement {
    int element1 = 0, element2 = 0, element3 = 0;

    void Clear() { element1 = 0, element2 = 0, element3 = 0; }
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceInfoElement, (), (element1, element2, element3))

struct PlayerWarRaceInfoSideBuff {
    int buff_type = 0;   // a `BoosterKind`
    int buff_ratio = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceInfoSideBuff, (), (buff_type, buff_ratio))

struct PlayerWarRaceBuffInfoSide {
    int from_tile_id = 0;
    int buff_type = 0;
    int buff_ratio = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceBuffInfoSide, (), (from_tile_id, buff_type, buff_ratio))

struct PlayerWarRaceTile {
    int tile_id = 0;
    int pos_x = 0, pos_y = 0;
    std::string status;   // a `PlayerWarRaceTileStatus` code
    int resource_type = 0, resource_ratio = 0;
    int buff_type = 0, buff_ratio = 0;
    int side = 0;   // the side holding the tile
    int score_side1 = 0, score_side2 = 0;
    std::vector<PlayerWarRaceBuffInfoSide> buff_info_side1;
    std::vector<PlayerWarRaceBuffInfoSide> buff_info_side2;
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceTile, (),
                      (tile_id, pos_x, pos_y, status, resource_type, resource_ratio, buff_type, buff_ratio, side, score_side1, score_side2,
                       buff_info_side1, buff_info_side2))

struct PlayerWarRaceTileEnemy {
    int uid = 0, empire_id = 0;
    int hero_img_id = 0;
    int side = 0;
    int min_score = 0, max_score = 0;
    int level = 0;
    int shield_on = 0;
    int total_upkeep = 0;
    std::string name;
    engine::DateTime shield_time;
    engine::DateTime c_date;
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceTileEnemy, (),
                      (uid, empire_id, hero_img_id, side, min_score, max_score, level, shield_on, total_upkeep, name, shield_time, c_date))

struct PlayerWarRaceOverall {
    int race_id = 0, share = 0, score = 0, lead_area = 0, hub_area = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceOverall, (), (race_id, share, score, lead_area, hub_area))

struct PlayerWarRaceRecord {
    int round = 0;
    int winner = 0;   // set by the client: 1 when `total_1` is above `total_2`
    int total_1 = 0, total_2 = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceRecord, (), (round, winner, total_1, total_2))

struct PlayerWarRaceRank {
    int uid = 0;
    std::int64_t empire_id = 0;
    std::string name;
    int level = 0, score = 0, rank = 0, medal = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceRank, (), (uid, empire_id, name, level, score, rank, medal))

struct PlayerWarRaceBattleRecord {
    std::int64_t uid = 0;   // the battle, also its share id
    std::int64_t attack_id = 0;
    std::string attacker_level;
    std::string attacker_name;
    std::int64_t enemy_id = 0;
    std::string enemy_level;
    std::string enemy_name;
    int win = 0;
    std::int64_t attack_score = 0, enemy_score = 0;
    std::int64_t take_gold = 0, take_mineral = 0;
    int revenge_count = 0;
    std::int64_t recent_time = 0;   // milliseconds since the battle
    engine::DateTime date;
    bool replay = false;
    bool revenge = false;

    std::int64_t GetShareId() const { return uid; }
    // The opponent's empire: the attacked one when the signed-in empire attacked, else the attacker.
    std::int64_t GetRevengeId() const;
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceBattleRecord, (),
                      (uid, attack_id, attacker_level, attacker_name, enemy_id, enemy_level, enemy_name, win, attack_score, enemy_score,
                       take_gold, take_mineral, revenge_count, recent_time, date, replay, revenge))

// Declared beside the others; no reply fills it.
struct PlayerWarRaceMap {
    int id = 0, state = 0, race_id = 0, element_id = 0, element_value = 0, share = 0;

    int Index() const { return id - 1; }
    float ShareRate() const { return static_cast<float>(share) / 100.0f; }
    int ShareArvon() const { return share; }
    int ShareTessal() const { return 100 - share; }
};

class PlayerWarRace : public SingletonPlayer<PlayerWarRace> {
    friend class SingletonPlayer<PlayerWarRace>;
    PlayerWarRace() = default;

public:
    using InfoSchedule = PlayerWarRaceInfoSchedule;
    using InfoElement = PlayerWarRaceInfoElement;
    using InfoSideBuff = PlayerWarRaceInfoSideBuff;
    using BuffInfoSide = PlayerWarRaceBuffInfoSide;
    using Tile = PlayerWarRaceTile;
    using TileEnemy = PlayerWarRaceTileEnemy;
    using Overall = PlayerWarRaceOverall;
    using Record = PlayerWarRaceRecord;
    using Rank = PlayerWarRaceRank;
    using BattleRecord = PlayerWarRaceBattleRecord;
    using Map = PlayerWarRaceMap;

    // Each gets an empty record first when it has none.
    engine::ReactiveProperty<std::shared_ptr<InfoSchedule>>& RxInfoSchedule();
    engine::ReactiveProperty<std::shared_ptr<InfoElement>>& RxInfoElement();

    std::vector<InfoSideBuff>& SideBuffList() { return m_sideBuffList; }
    std::vector<Tile>& TileList() { return m_tileList; }
    std::vector<Overall>& OverallList() { return m_overallList; }
    std::vector<Record>& RecordList() { return m_recordList; }
    std::vector<Rank>& RankList() { return m_rankList; }
    std::vector<TileEnemy>& TileEnemyList() { return m_tileEnemyList; }
    std::vector<BattleRecord>& DefenseList() { return m_defenseList; }
    std::vector<BattleRecord>& AttackList() { return m_attackList; }
    std::vector<BattleRecord>& OfflineReportList() { return m_offlineReportList; }
    // None until a ranking reply has carried the empire's own line.
    const Rank* MyRank() const { return m_myrank ? &*m_myrank : nullptr; }
    void SetMyRank(Rank rank) { m_myrank = std::move(rank); }

    bool Join = false;
    std::int64_t OfflineTime = 0;

    // Leaves the side bonuses, the offline reports, the schedule and the own rank.
    void Clear();
    // The newest offline defence report's date; the earliest date-time without reports.
    engine::DateTime GetDefenceInfoByRecently() const;
    static std::string KeySavedData();
    // Whether the offline report holds something not shown yet; marks the newest report as shown.
    bool IsRecentlyDate();

private:
    engine::ReactiveProperty<std::shared_ptr<InfoSchedule>> m_rxInfoSchedule;
    engine::ReactiveProperty<std::shared_ptr<InfoElement>> m_rxInfoElement;
    std::vector<InfoSideBuff> m_sideBuffList;
    std::vector<Tile> m_tileList;
    std::vector<Overall> m_overallList;
    std::vector<Record> m_recordList;
    std::vector<Rank> m_rankList;
    std::vector<TileEnemy> m_tileEnemyList;
    std::vector<BattleRecord> m_defenseList;
    std::vector<BattleRecord> m_attackList;
    std::vector<BattleRecord> m_offlineReportList;
    std::optional<Rank> m_myrank;
};

struct PlayerWarRaceResultReward {
    int medal = 0, ranking = 0, round = 0, score = 0, total_1 = 0, total_2 = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarRaceResultReward, (), (medal, ranking, round, score, total_1, total_2))

class PlayerWarRaceResult : public SingletonPlayer<PlayerWarRaceResult> {
    friend class SingletonPlayer<PlayerWarRaceResult>;
    PlayerWarRaceResult() = default;

public:
    using Reward = PlayerWarRaceResultReward;

    std::shared_ptr<Reward> WarReward;
    engine::ReactiveProperty<std::shared_ptr<Reward>>& RxInfoElement();
    void Clear() { WarReward.reset(); }

private:
    engine::ReactiveProperty<std::shared_ptr<Reward>> m_rxInfoElement;
};

class PlayerWarRaceScheduleDto {
public:
    explicit PlayerWarRaceScheduleDto(std::shared_ptr<PlayerWarRaceInfoSchedule> info) : m_info(std::move(info)) {}

    std::int64_t GetLeftTime() const { return m_info->remain_time; }
    // The share of one day left.
    float GetLeftTimeFactor() const { return static_cast<float>(m_info->remain_time) / 86'400'000.0f; }
    std::string GetLeftTimeDesc() const;

private:
    std::shared_ptr<PlayerWarRaceInfoSchedule> m_info;
};

class PlayerWarRaceTileDto {
public:
    explicit PlayerWarRaceTileDto(const PlayerWarRaceTile& tile) : m_tile(tile) {}

    int GetTiledId() const { return m_tile.tile_id; }
    const std::string& GetStatus() const { return m_tile.status; }
    int ElementId() const { return m_tile.resource_type; }
    int ElementRation() const { return m_tile.resource_ratio; }
    int BuffKind() const { return m_tile.buff_type; }
    int BuffRatio() const { return m_tile.buff_ratio; }
    int GetArvonScore() const { return m_tile.score_side1; }
    int GetTessalScore() const { return m_tile.score_side2; }
    bool IsOccupy() const { return m_tile.status == PlayerWarRaceTileStatus::Occupy; }
    int GetOccupySide() const { return m_tile.side == 1 ? 1 : 2; }
    // (side 1 percent, side 2 percent): the holder's 100 on an occupied tile, else the score share.
    std::pair<int, int> GetSharePrecent() const;
    std::pair<float, float> GetShareFactor() const;

private:
    PlayerWarRaceTile m_tile;
};

// Counts of the tiles won and being won by each side.
class PlayerWarRaceWinCounter {
public:
    explicit PlayerWarRaceWinCounter(const std::vector<PlayerWarRaceTile>& tiles);

    int WinedArvon = 0;
    int WinedTessal = 0;
    int WinningArvon = 0;
    int WinningTessal = 0;
};

} // namespace Norvik::Player
