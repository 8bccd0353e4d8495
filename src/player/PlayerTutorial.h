#pragma once
// Tutorial progress: one record per tutorial id with the server's one-letter status. Filled by the
// tutorial list of the full state load and changed by the tutorial calls and the "tutorial" reply
// member; never seeded locally and not cleared at log-out (the next full load overwrites it).
#include "player/PlayerBaseRxInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Norvik::Player {

// Only "C" and "R" mean something on the client: "S" and "N" both count as not done.
struct PlayerTutorialStatus {
    static constexpr const char* Start = "S";
    static constexpr const char* Normal = "N";
    static constexpr const char* Complete = "C";
    static constexpr const char* Rewarded = "R";
};

// One tutorial's progress (`PlayerTutorial.Info`).
class PlayerTutorialInfo final : public Model::BaseInfo {
public:
    int tutorial_id = 0;
    std::string status;

    std::int64_t GetId() const override { return tutorial_id; }
};
BOOST_DESCRIBE_STRUCT(PlayerTutorialInfo, (), (tutorial_id, status))

class PlayerTutorial final : public PlayerBaseRxInfo<PlayerTutorial, PlayerTutorialInfo> {
public:
    using Info = PlayerTutorialInfo;

private:
    friend class SingletonPlayer<PlayerTutorial>;
    PlayerTutorial() = default;
};

} // namespace Norvik::Player
