#pragma once
// One mission of the player as the server reports it, and a read-only view that joins it with its row of
// the mission table. Minimal: the record's server keys and the getters the completion banner reads; the
// mission stores add the rest when they land.
#include "player/BaseInfo.h"

#include "data/MissionTables.h"

#include <cstdint>
#include <string>

namespace Norvik::Player {

class PlayerMissionInfo final : public Model::BaseInfo {
public:
    std::int64_t mission_id = 0;
    int type = 0;
    std::string status;  // "N" running, "C" goal reached, "R" reward taken
    int cur = 0;
    int goal = 0;

    std::int64_t GetId() const override { return mission_id; }
};

class PlayerMissionInfoDto {
public:
    // Looks the row up by `mission_id`; an unknown id gets an empty row, so every getter works.
    explicit PlayerMissionInfoDto(const PlayerMissionInfo& info);

    std::int64_t GetId() const { return m_info.mission_id; }
    const std::string& GetStatus() const { return m_info.status; }
    int GetCur() const { return m_info.cur; }
    int GetGoal() const { return m_info.goal; }
    const std::string& GetTitle() const { return m_tbInfo.title; }
    const std::string& GetDesc() const { return m_tbInfo.desc; }

private:
    PlayerMissionInfo m_info;
    MissionInfo m_tbInfo;
};

} // namespace Norvik::Player
