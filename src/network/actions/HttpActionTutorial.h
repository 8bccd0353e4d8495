#pragma once
// The generic tutorial calls (progress reported to the server, tutorial rewards) and the two title calls
// (the player's titles, the title the empire shows).
#include "network/HttpAction.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Network {

// The "tutorial" member that any reply may carry: one of these or an array of them.
struct ResponseTutorial {
    struct End {
        std::int64_t empire_id = 0;
        std::string status;
        std::int64_t tutorial_id = 0;
        std::string m_date;   // not read
    };
};
BOOST_DESCRIBE_STRUCT(ResponseTutorial::End, (), (empire_id, status, tutorial_id, m_date))

NORVIK_HTTP_ACTION(HttpAction_Tutorial_List, HttpAction, Tutorial_List)

NORVIK_HTTP_ACTION_WITH(HttpAction_Tutorial_Start, HttpAction, Tutorial_Start, (std::int64_t tutorialId))

// The tutorial's record becomes "C".
NORVIK_HTTP_ACTION_WITH(HttpAction_Tutorial_End, HttpAction, Tutorial_End, (std::int64_t tutorialId), std::int64_t m_tutorial_id = 0;)

// Nothing sends it.
NORVIK_HTTP_ACTION(HttpAction_Tutorial_Init, HttpAction, Tutorial_Init)

// The tutorial's record becomes "R"; what it hands out rides on `HttpResponse.extra` as an `Extra`,
// which the tutorial manager presents (nothing is credited here).
class HttpAction_Tutorial_GetReward : public HttpAction {
public:
    struct Extra {
        struct Reward {
            int gold = 0;
            int mineral = 0;
            int credit = 0;
        };
        struct Item {
            int item_id = 0;
            int item_cnt = 0;
        };
        Reward resources;
        // None when the reward names no items.
        std::optional<std::vector<Item>> item_list;
    };
    HttpAction_Tutorial_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t tutorialId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Tutorial_GetReward; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_tutorialId = 0;
};
BOOST_DESCRIBE_STRUCT(HttpAction_Tutorial_GetReward::Extra::Reward, (), (gold, mineral, credit))
BOOST_DESCRIBE_STRUCT(HttpAction_Tutorial_GetReward::Extra::Item, (), (item_id, item_cnt))

NORVIK_HTTP_ACTION(HttpAction_Title_InfoList, HttpAction, Empire_Title_InfoList)

// The title the empire shows.
NORVIK_HTTP_ACTION_WITH(HttpAction_Title_SetDefault, HttpAction, Empire_Title_SetDefault, (int titleId), int m_titleId = 0;)

} // namespace Norvik::Network
