#pragma once
// Calls that read or change the signed-in empire as a whole: the full and the short empire record,
// creating an empire, entering a channel, the commander's portrait, boosters, the reset, and the
// server's content level limits. Each reads its reply without the mission and title checks.
#include "network/HttpAction.h"
#include "player/PlayerEmpire.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Norvik::Network {

// The short empire record of "Empire_RawInfo": the values that move between full empire replies.
struct Response_Empire_InfoRaw {
    int gold = 0;
    int mineral = 0;
    int credit = 0;
    int medal = 0;
    int a_point = 0;
    int max_ap = 0;
    int element1 = 0;
    int element2 = 0;
    int element3 = 0;
    std::vector<Player::PlayerEmpire::Buff> system_buff_list;
};
BOOST_DESCRIBE_STRUCT(Response_Empire_InfoRaw, (),
                      (gold, mineral, credit, medal, a_point, max_ap, element1, element2, element3, system_buff_list))

// Declared beside the raw record; no call reads it.
struct Response_Empire_InfoRaw_factor {
    int type = 0;
    int ratio = 0;
};
BOOST_DESCRIBE_STRUCT(Response_Empire_InfoRaw_factor, (), (type, ratio))

// The content level limits of "SettingInfo".
struct Response_Contents_Unlock {
    int limit_empire_level = 0;
    int limit_hero_level = 0;
};
BOOST_DESCRIBE_STRUCT(Response_Contents_Unlock, (), (limit_empire_level, limit_hero_level))

NORVIK_HTTP_ACTION(HttpAction_Empire_Info, HttpAction, Empire_Info)
NORVIK_HTTP_ACTION(HttpAction_Empire_InfoRaw, HttpAction, Empire_InfoRaw)

NORVIK_HTTP_ACTION_WITH(HttpAction_Empire_Create, HttpAction, Empire_Create,
                        (const std::string& userName, int sideId, std::int64_t serverNumber))

NORVIK_HTTP_ACTION_WITH(HttpAction_Empire_SelectChannel, HttpAction, Empire_SelectChannel, (int channelNum))

NORVIK_HTTP_ACTION_WITH(HttpAction_Empire_HeroIcon, HttpAction, Empire_Hero_SetDefault, (int heroImgId), int m_heroImageId;)

NORVIK_HTTP_ACTION_WITH(HttpAction_Empire_AddBuff, HttpAction, Empire_AddBuff, (int eBuffType, int ratio, std::int64_t addTime))

// The reset screen's own callback signs out; nothing is kept.
NORVIK_HTTP_ACTION(HttpAction_Empire_Reset, HttpAction, Empire_Reset)

// Reports kind 130, a value the kind list names for another operation.
NORVIK_HTTP_ACTION(HttpAction_Contents_Unlock, HttpAction, Market_Buy_ItemByCash)

} // namespace Norvik::Network
