#pragma once
// The daily, weekly and commander mission lists: each seeded from the mission table's ids of its category
// and kept up to date by the server's records. Log-out clears the daily list; the weekly and commander
// lists keep their records until the next server list replaces them.
#include "player/PlayerMission.h"

#include "data/MissionTables.h"

#include <vector>

namespace Norvik::Player {

class PlayerMissionDay final : public PlayerMissionPointed<PlayerMissionDay, MissionDataTable::MISSION_TYPE_DAY_POINT> {
public:
    static std::vector<long long> SeedIds() { return MissionDataTable::Instance().GetDayIds(); }

private:
    friend class SingletonPlayer<PlayerMissionDay>;
    PlayerMissionDay() = default;
};

class PlayerMissionWeekly final : public PlayerMissionPointed<PlayerMissionWeekly, MissionDataTable::MISSION_TYPE_WEEKLY_POINT> {
public:
    static std::vector<long long> SeedIds() { return MissionDataTable::Instance().GetWeeklyIds(); }

private:
    friend class SingletonPlayer<PlayerMissionWeekly>;
    PlayerMissionWeekly() = default;
};

class PlayerMissionCommander final : public PlayerMissionSeeded<PlayerMissionCommander> {
public:
    static std::vector<long long> SeedIds() { return MissionDataTable::Instance().GetCommanderIds(); }

private:
    friend class SingletonPlayer<PlayerMissionCommander>;
    PlayerMissionCommander() = default;
};

} // namespace Norvik::Player
