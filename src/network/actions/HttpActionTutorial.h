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

class HttpAction_Tutorial_Start : public HttpAction {
public:
    HttpAction_Tutorial_Start(engine::Ref<engine::Behaviour> owner, std::int64_t tutorialId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Tutorial_Start; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

// The tutorial's record becomes "C".
class HttpAction_Tutorial_End : public HttpAction {
public:
    HttpAction_Tutorial_End(engine::Ref<engine::Behaviour> owner, std::int64_t tutorialId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Tutorial_End; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_tutorial_id = 0;
};

// Nothing sends it.
class HttpAction_Tutorial_Init : public HttpAction {
public:
    explicit HttpAction_Tutorial_Init(engine::Ref<engine::Behaviour> owner);
    HttpRequestKind Kind() const override { return HttpRequestKind::Tutorial_Init; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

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
class HttpAction_Title_SetDefault : public HttpAction {
public:
    HttpAction_Title_SetDefault(engine::Ref<engine::Behaviour> owner, int titleId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Empire_Title_SetDefault; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    int m_titleId = 0;
};

} // namespace Norvik::Network
