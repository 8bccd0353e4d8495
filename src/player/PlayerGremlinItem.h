#pragma once
// An item and its count as a gremlin release reply lists them.
#include <boost/describe/class.hpp>

namespace Norvik::Player {

struct PlayerGremlinItem {
    int item_id = 0;
    int item_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerGremlinItem, (), (item_id, item_cnt))

} // namespace Norvik::Player
