#pragma once
// The events running on the server, by event kind; the hub's tabs and the drop-event menu entry read it.
// A process-wide store that each event reply carrying the list replaces.
#include "player/PlayerBaseInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Norvik::Player {

enum class EventKind : int {
    Attendance = 0,
    NormalSubscribe = 3101,
    AdvancedSubscribe = 3102,
    DropEvent = 10000000,
    NewAttendance = 12000000,
};

struct PlayerEventInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    std::string name;
    int category = 0;             // the event kind
    std::int64_t remain_time = 0;   // above 0 while running

    std::int64_t GetId() const override { return uid; }
};
BOOST_DESCRIBE_STRUCT(PlayerEventInfo, (), (uid, name, category, remain_time))

class PlayerEvent : public PlayerBaseInfo<PlayerEvent, PlayerEventInfo> {
    friend class SingletonPlayer<PlayerEvent>;
    PlayerEvent() = default;

public:
    using EventInfo = PlayerEventInfo;

    InfoPtr GetNullOrInfoByConstantId(int constantId) const {
        for (const auto& info : InfoList) {
            if (info->category == constantId) return info;
        }
        return nullptr;
    }
    // The kind of every event above 0, in list order.
    std::vector<int> GetCatergoyList() const {
        std::vector<int> kinds;
        for (const auto& info : InfoList) {
            if (info->category > 0) kinds.push_back(info->category);
        }
        return kinds;
    }
    bool IsActivable(EventKind eventKind) const {
        const auto info = GetNullOrInfoByConstantId(static_cast<int>(eventKind));
        return info && info->remain_time > 0;
    }
};

} // namespace Norvik::Player
