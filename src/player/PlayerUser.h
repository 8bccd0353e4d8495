#pragma once
// Summaries of other users (portrait, level, title, ship count), kept by uid.
#include "player/PlayerBaseRxInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Norvik::Player {

struct PlayerUserInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    int heroImageId = 0;
    int heroLevel = 0;
    int titleId = 0;
    int shipCount = 0;
    std::int64_t GetId() const override { return uid; }
};
BOOST_DESCRIBE_STRUCT(PlayerUserInfo, (), (uid, heroImageId, heroLevel, titleId, shipCount))

class PlayerUser : public PlayerBaseRxInfo<PlayerUser, PlayerUserInfo> {
    friend class SingletonPlayer<PlayerUser>;
    PlayerUser() = default;

public:
    using Info = PlayerUserInfo;
};

// The view over one user summary; it shows nothing yet.
class PlayerUserDto {};

} // namespace Norvik::Player
