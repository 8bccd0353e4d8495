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

class HttpAction_Hero_Info : public HttpAction {
public:
    HttpAction_Hero_Info(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Info; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Recruitment. Its extra result is the list of received heroes (`Extra`), in reply order.
class HttpAction_Hero_Invite : public HttpAction {
public:
    using Extra = std::vector<std::shared_ptr<Player::PlayerHeroInfo>>;
    // `eInviteType` 1 normal, 2 heart, 3 advanced, 4 mileage, 5 rare; `ePaymentType` 11 diamonds, 12 heart
    // points, 13 mileage points, 14 free, 15 to 18 the tickets; `eNumType` 21 one hero, 30 ten.
    HttpAction_Hero_Invite(engine::Ref<engine::Behaviour> owner, int eInviteType, int ePaymentType, int eNumType);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Invite; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Hero_DismissFromIsland : public HttpAction {
public:
    HttpAction_Hero_DismissFromIsland(engine::Ref<engine::Behaviour> owner, std::int64_t islandUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_DismissFrom_Island; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_islandUid;
};

class HttpAction_Hero_DismissFromFleet : public HttpAction {
public:
    HttpAction_Hero_DismissFromFleet(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_DismissFrom_Fleet; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_fleetUid;
};

class HttpAction_Hero_AssignToIsland : public HttpAction {
public:
    HttpAction_Hero_AssignToIsland(engine::Ref<engine::Behaviour> owner, std::int64_t islandUid, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_AssignTo_Island; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_islandUid;
    std::int64_t m_heroUid;
};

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

class HttpAction_Hero_Fire : public HttpAction {
public:
    HttpAction_Hero_Fire(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Fire; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_heroUid;
};

class HttpAction_Hero_FireList : public HttpAction {
public:
    HttpAction_Hero_FireList(engine::Ref<engine::Behaviour> owner, std::vector<std::int64_t> heroUids);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_FireList; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::vector<std::int64_t> m_heroUids;
};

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

class HttpAction_Tutorial_Hero_AbilityUpgrade : public HttpAction_Hero_AbilityUpgrade {
public:
    HttpAction_Tutorial_Hero_AbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Tutorial_Hero_Ability_Upgrade; }
};

class HttpAction_Hero_SkillUpgrade : public HttpAction {
public:
    HttpAction_Hero_SkillUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Skill_Upgrade; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    std::int64_t m_heroUid;
};

// Never sent by a screen; applies nothing.
class HttpAction_Hero_SkillChangeToAdv : public HttpAction {
public:
    HttpAction_Hero_SkillChangeToAdv(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Skill_ChangeToAdv; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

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

class HttpAction_Hero_CostSkillUpgrade : public HttpAction_Hero_CostBase {
public:
    HttpAction_Hero_CostSkillUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Cost_SkillUpgrade; }
};

class HttpAction_Hero_CostAbilityUpgrade : public HttpAction_Hero_CostBase {
public:
    HttpAction_Hero_CostAbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Cost_AbilityUpgrade; }
};

class HttpAction_Hero_CostChangeToAdv : public HttpAction_Hero_CostBase {
public:
    HttpAction_Hero_CostChangeToAdv(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Cost_ChangeToAdv; }
};

class HttpAction_Hero_LockedSelll : public HttpAction {
public:
    // `eLock` 1 locks the hero against firing, 0 unlocks it.
    HttpAction_Hero_LockedSelll(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid, int eLock);
    HttpRequestKind Kind() const override { return HttpRequestKind::Hero_Locked_Selll; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

} // namespace Norvik::Network
