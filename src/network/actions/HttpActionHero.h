#pragma once
// The hero screens' server calls: recruiting, reading one hero, locking, firing, assigning to islands and
// fleets and dismissing from them, upgrades and their quotations, slot extension, the free-recruit state
// and the collection. The calls that change the roster mark the main lists for the next refresh.
#include "network/HttpAction.h"
#include "player/PlayerHeroInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::Network {

// The quotation records of the upgrade cost calls.
struct HttpActionHeroCostGold {
    int gold = 0;
};
BOOST_DESCRIBE_STRUCT(HttpActionHeroCostGold, (), (gold))
struct HttpActionHeroCostItem {
    int item_id = 0;
    int item_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(HttpActionHeroCostItem, (), (item_id, item_cnt))
struct HttpActionHeroCostExtra {
    HttpActionHeroCostGold cost;
    HttpActionHeroCostItem cost_item;
};
BOOST_DESCRIBE_STRUCT(HttpActionHeroCostExtra, (), (cost, cost_item))

// Never sent by a screen: the roster comes with the multi-queries.
NORVIK_HTTP_ACTION(HttpAction_Hero_InfoList, HttpAction, Hero_InfoList)

NORVIK_HTTP_ACTION_WITH(HttpAction_Hero_Info, HttpAction, Hero_Info, (std::int64_t heroUid))

// Recruitment. Its extra result is the list of received heroes (`Extra`), in reply order.
// `eInviteType` 1 normal, 2 heart, 3 advanced, 4 mileage, 5 rare; `ePaymentType` 11 diamonds, 12 heart
// points, 13 mileage points, 14 free, 15 to 18 the tickets; `eNumType` 21 one hero, 30 ten.
NORVIK_HTTP_ACTION_EXTRA(HttpAction_Hero_Invite, HttpAction, Hero_Invite, std::vector<std::shared_ptr<Player::PlayerHeroInfo>>,
                         (int eInviteType, int ePaymentType, int eNumType))

NORVIK_HTTP_ACTION_WITH(HttpAction_Hero_DismissFromIsland, HttpAction, Hero_DismissFrom_Island, (std::int64_t islandUid),
                        std::int64_t m_islandUid;)

NORVIK_HTTP_ACTION_WITH(HttpAction_Hero_DismissFromFleet, HttpAction, Hero_DismissFrom_Fleet, (std::int64_t fleetUid),
                        std::int64_t m_fleetUid;)

NORVIK_HTTP_ACTION_WITH(HttpAction_Hero_AssignToIsland, HttpAction, Hero_AssignTo_Island, (std::int64_t islandUid, std::int64_t heroUid),
                        std::int64_t m_islandUid; std::int64_t m_heroUid;)

class HttpAction_Hero_AssignToFleet : public HttpAction {
public:
    // The change the assignment made: the target fleet's ships before and after, and what it yielded.
    struct Extra {
        int fleetCountPrev = 0;
        int fleetCountCur = 0;
        int gold = 0;
        int mineral = 0;
    };
    HttpAction_Hero_AssignToFleet(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_AssignTo_Fleet; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_fleetUid;
    std::int64_t m_heroUid;
};

NORVIK_HTTP_ACTION_WITH(HttpAction_Hero_Fire, HttpAction, Hero_Fire, (std::int64_t heroUid), std::int64_t m_heroUid;)

NORVIK_HTTP_ACTION_WITH(HttpAction_Hero_FireList, HttpAction, Hero_FireList, (std::vector<std::int64_t> heroUids),
                        std::vector<std::int64_t> m_heroUids;)

NORVIK_HTTP_ACTION(HttpAction_Hero_FreeScoutInfo, HttpAction, Hero_Recruit_FreeInfo)

class HttpAction_Hero_AbilityUpgrade : public HttpAction {
public:
    HttpAction_Hero_AbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Ability_Upgrade; }

protected:
    // For the tutorial form, which names its own method.
    HttpAction_Hero_AbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::string method, std::int64_t heroUid);
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_heroUid;
};

NORVIK_HTTP_ACTION_FORM(HttpAction_Tutorial_Hero_AbilityUpgrade, HttpAction_Hero_AbilityUpgrade, Tutorial_Hero_Ability_Upgrade,
                        (std::int64_t heroUid))

NORVIK_HTTP_ACTION_WITH(HttpAction_Hero_SkillUpgrade, HttpAction, Hero_Skill_Upgrade, (std::int64_t heroUid), std::int64_t m_heroUid;)

// Never sent by a screen; applies nothing.
NORVIK_HTTP_ACTION_WITH(HttpAction_Hero_SkillChangeToAdv, HttpAction, Hero_Skill_ChangeToAdv, (std::int64_t heroUid))

NORVIK_HTTP_ACTION(HttpAction_Hero_IncreaseLimit, HttpAction, Hero_IncreaseLimit)
NORVIK_HTTP_ACTION(HttpAction_Hero_CollectionList, HttpAction, Hero_CollectionList)

// Base of the three upgrade quotations: no store changes; the quotation becomes the extra result when
// the reply holds both "cost" and "cost_item".
class HttpAction_Hero_CostBase : public HttpAction {
public:
    using Extra = HttpActionHeroCostExtra;

protected:
    HttpAction_Hero_CostBase(engine::Ref<engine::Behaviour> owner, std::string method, std::int64_t heroUid);
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

NORVIK_HTTP_ACTION_FORM(HttpAction_Hero_CostSkillUpgrade, HttpAction_Hero_CostBase, Hero_Cost_SkillUpgrade, (std::int64_t heroUid))

NORVIK_HTTP_ACTION_FORM(HttpAction_Hero_CostAbilityUpgrade, HttpAction_Hero_CostBase, Hero_Cost_AbilityUpgrade, (std::int64_t heroUid))

NORVIK_HTTP_ACTION_FORM(HttpAction_Hero_CostChangeToAdv, HttpAction_Hero_CostBase, Hero_Cost_ChangeToAdv, (std::int64_t heroUid))

// `eLock` 1 locks the hero against firing, 0 unlocks it.
NORVIK_HTTP_ACTION_WITH(HttpAction_Hero_LockedSelll, HttpAction, Hero_Locked_Selll, (std::int64_t heroUid, int eLock))

} // namespace Norvik::Network
