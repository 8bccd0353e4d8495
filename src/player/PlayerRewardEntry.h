#pragma once
// The (id, count) entries of reward lists, as replies, mails and drop-event goods carry them.
#include <boost/describe/class.hpp>

#include <vector>

namespace Norvik::Player {

struct PlayerRewardResource {
    int res_id = 0;   // a reward resource id
    int res_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerRewardResource, (), (res_id, res_cnt))

struct PlayerRewardItem {
    int item_id = 0;
    int item_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerRewardItem, (), (item_id, item_cnt))

struct PlayerRewardHero {
    int specialhero_id = 0;
    int specialhero_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerRewardHero, (), (specialhero_id, specialhero_cnt))

struct PlayerRewardGremlin {
    int specialgremlin_id = 0;
    int specialgremlin_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerRewardGremlin, (), (specialgremlin_id, specialgremlin_cnt))

// The entry lists of one reward, as calendar days, drop-event goods and mails carry them.
struct PlayerRewardEntries {
    std::vector<PlayerRewardResource> resource;
    std::vector<PlayerRewardItem> item;
    std::vector<PlayerRewardHero> hero;
    std::vector<PlayerRewardGremlin> gremlin;

    void Clear() {
        resource.clear();
        item.clear();
        hero.clear();
        gremlin.clear();
    }
};
BOOST_DESCRIBE_STRUCT(PlayerRewardEntries, (), (resource, item, hero, gremlin))

} // namespace Norvik::Player
