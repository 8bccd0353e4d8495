#pragma once
// One mission of the player as the server reports it, and the read-only view that joins it with its row
// of the mission table for the mission window, the completion toast and reward lists.
#include "player/BaseInfo.h"

#include "data/MissionTables.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Player {

// The `category` column of the mission table.
enum class PlayerMissionCategory : int { Main = 2, Day = 3, Weekly = 4, Commander = 5 };

// Status texts of a mission record.
struct PlayerMissionStatus {
    static constexpr const char* Normal = "N";     // running
    static constexpr const char* Complete = "C";   // goal reached, reward not yet taken
    static constexpr const char* Rewarded = "R";   // reward taken
};

// Reward kinds of a mission's reward list.
enum class MissionRewardKind : int { Gold = 0, Mineral = 1, Diamond = 2, Item = 3, Hero = 4, Gremlin = 5 };

class PlayerMissionInfo final : public Model::BaseInfo {
public:
    std::int64_t mission_id = 0;
    int type = 0;
    std::string status;   // "N", "C" or "R"
    int cur = 0;
    int goal = 0;
    // The row's category, looked up once; not a server key.
    mutable int m_category = 0;

    std::int64_t GetId() const override { return mission_id; }
    // The row's `category`, cached on first success; 0 while the table has no row for the id.
    int GetCategory() const;
};
BOOST_DESCRIBE_STRUCT(PlayerMissionInfo, (), (mission_id, type, status, cur, goal))

struct MissionRewardEntry {
    MissionRewardKind kind = MissionRewardKind::Gold;
    int id = 0;
    int amount = 0;
    bool operator==(const MissionRewardEntry&) const = default;
};

class PlayerMissionInfoDto {
public:
    // Looks the row up by `mission_id`; an unknown id gets an empty row, so every getter works.
    explicit PlayerMissionInfoDto(const PlayerMissionInfo& info);

    std::int64_t GetId() const { return m_info.mission_id; }
    int GetCategory() const { return m_info.GetCategory(); }
    int GetInfoType() const { return m_info.type; }
    int GetInfoCategory() const { return m_tbInfo.category; }
    const std::string& GetStatus() const { return m_info.status; }
    int GetCur() const { return m_info.cur; }
    int GetGoal() const { return m_info.goal; }
    // Progress against the row's `num` (not the record's goal); 0 when the row asks for nothing.
    float GetGoalFactor() const;
    const std::string& GetTitle() const { return m_tbInfo.title; }
    const std::string& GetDesc() const { return m_tbInfo.desc; }
    int GetGold() const { return m_tbInfo.gold; }
    int GetMineral() const { return m_tbInfo.mineral; }
    int GetDiamond() const { return m_tbInfo.cash; }
    std::array<std::pair<int, int>, 3> GetItemArray() const;
    int GetHero() const { return m_tbInfo.hero_reward; }
    int GetGremlin() const { return m_tbInfo.pet_reward; }
    std::array<int, 3> GetNextMission() const { return {m_tbInfo.next_mission1, m_tbInfo.next_mission2, m_tbInfo.next_mission3}; }
    std::vector<int> GetNextMissionIds() const;
    int GetPrev() const { return m_tbInfo.prev_mission; }
    bool IsRunning() const { return m_info.status == PlayerMissionStatus::Normal; }
    bool IsCompleted() const { return m_info.status == PlayerMissionStatus::Complete; }
    bool IsRewarded() const { return m_info.status == PlayerMissionStatus::Rewarded; }
    // Gold, mineral, diamonds, then the three item slots; only positive amounts (and ids for items).
    std::vector<MissionRewardEntry> GetRewardItemArray() const;
    MissionRewardEntry GetRewardHero() const { return {MissionRewardKind::Hero, m_tbInfo.hero_reward, 0}; }
    MissionRewardEntry GetRewardGremlin() const { return {MissionRewardKind::Gremlin, m_tbInfo.pet_reward, 0}; }
    // The points a point mission asks for; 0 for a standard mission.
    int RequireMissionPoint() const;
    // The points a mission hands out in its first reward slot; 0 when that slot holds no point item.
    int TakeMissionPoint() const;

    static bool IsPointItem(int itemId);

private:
    PlayerMissionInfo m_info;
    MissionInfo m_tbInfo;
};

} // namespace Norvik::Player
