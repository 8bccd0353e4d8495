#pragma once
// The island calls: exploring, choosing a found island, colonising step by step or giving it up,
// selling, harvesting, building upgrades and the cost quotations the island windows show first. Each
// object lives from its screen's handler until its callbacks have run.
#include "network/HttpAction.h"
#include "core/IslandRules.h"
#include "player/PlayerIsland.h"
#include "player/PlayerResponse.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Norvik::Network {

enum class IslandExploreKind : int { NORMAL = 1, CASH = 2, ITEM1 = 3, ITEM2 = 4, ITEM3 = 5 };

// Records of the island replies.
struct ResponseIslandDevelopmentStart {
    std::string status;
    std::int64_t uid = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseIslandDevelopmentStart, (), (status, uid))

namespace ResponseIsland {
using DevelopmentStart = ResponseIslandDevelopmentStart;
using BuildingUpgradeNextCost = Player::ResponseIslandBuildingUpgradeNextCost;
} // namespace ResponseIsland

// What a reward-carrying island call hands its screen: the reward and the empire level for the
// level-up panel (0 when the reply carried none).
struct IslandRewardExtra {
    IslandReward reward{0};
    int level = 0;
};

class HttpAction_Island_ExploreStart : public HttpAction {
public:
    HttpAction_Island_ExploreStart(engine::Ref<engine::Behaviour> owner, IslandExploreKind exploreKind);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_Explore_Start; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    IslandExploreKind m_exploreKind;
};

class HttpAction_Tutorial_Island_ExploreStart : public HttpAction_Island_ExploreStart {
public:
    HttpAction_Tutorial_Island_ExploreStart(engine::Ref<engine::Behaviour> owner, IslandExploreKind exploreKind);
    HttpRequestKind Kind() const override { return HttpRequestKind::Tutorial_Island_Explore_Start; }
};

NORVIK_HTTP_ACTION(HttpAction_Island_ExploreEnd, HttpAction, Island_Explore_End)

class HttpAction_Island_FoundChoice : public HttpAction {
public:
    HttpAction_Island_FoundChoice(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_Found_Choice; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Island_DevelopStart : public HttpAction {
public:
    HttpAction_Island_DevelopStart(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_Develop_Start; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Island_DevelopUp : public HttpAction {
public:
    using Extra = IslandRewardExtra;
    HttpAction_Island_DevelopUp(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_Develop_Up; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Tutorial_Island_Develop : public HttpAction_Island_DevelopUp {
public:
    HttpAction_Tutorial_Island_Develop(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Tutorial_Island_Develop_Complete; }
};

class HttpAction_Island_DevelopeGiveUp : public HttpAction {
public:
    using Extra = IslandRewardExtra;
    HttpAction_Island_DevelopeGiveUp(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_Develop_GiveUp; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_islandId;
};

class HttpAction_Island_Sell : public HttpAction {
public:
    using Extra = IslandRewardExtra;
    HttpAction_Island_Sell(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_Sell; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_islandId;
};

// The harvest changes no store: the empire's new totals come with the refresh the dirty mark asks for.
class HttpAction_Island_TakeResourceAll : public HttpAction {
public:
    using Extra = IslandRewardExtra;
    HttpAction_Island_TakeResourceAll(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_TakeResourceAll; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

struct IslandBuildingUpgradeExtra {
    IslandReward islandReward{0};
    std::optional<ResponseIsland::BuildingUpgradeNextCost> next_cost;
    int level = 0;
};

class HttpAction_Island_Building_Upgrade : public HttpAction {
public:
    using Extra = IslandBuildingUpgradeExtra;
    HttpAction_Island_Building_Upgrade(engine::Ref<engine::Behaviour> owner, std::int64_t islandId, Player::BuildingKind building);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_Building_Upgrade; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
    std::int64_t m_islandId;
    Player::BuildingKind m_building;
};

// Cost quotations: the reply's "cost" becomes the extra; no store changes.
struct IslandCostDevelopment {
    int gold = 0, mineral = 0, a_point = 0, element1 = 0, element2 = 0, element3 = 0;
};
BOOST_DESCRIBE_STRUCT(IslandCostDevelopment, (), (gold, mineral, a_point, element1, element2, element3))
struct IslandCostResources {
    int gold = 0, mineral = 0, element1 = 0, element2 = 0, element3 = 0;
};
BOOST_DESCRIBE_STRUCT(IslandCostResources, (), (gold, mineral, element1, element2, element3))
struct IslandCostBuilding {
    int gold = 0, mineral = 0, a_point = 0;
};
BOOST_DESCRIBE_STRUCT(IslandCostBuilding, (), (gold, mineral, a_point))

template <class TCost> struct IslandCostExtra {
    TCost cost;
};

// One quotation call: the method and kind vary, the reading of "cost" does not.
template <class TCost> class HttpAction_Island_CostBase : public HttpAction {
public:
    using Extra = IslandCostExtra<TCost>;
    HttpRequestKind Kind() const override { return m_kind; }

protected:
    HttpAction_Island_CostBase(engine::Ref<engine::Behaviour> owner, HttpRequestKind kind, std::string method, std::int64_t islandId);
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    HttpRequestKind m_kind;
};

class HttpAction_Island_CostDevelopment : public HttpAction_Island_CostBase<IslandCostDevelopment> {
public:
    HttpAction_Island_CostDevelopment(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
};

class HttpAction_Island_CostGiveupDevelopment : public HttpAction_Island_CostBase<IslandCostResources> {
public:
    HttpAction_Island_CostGiveupDevelopment(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
};

class HttpAction_Island_CostSell : public HttpAction_Island_CostBase<IslandCostResources> {
public:
    HttpAction_Island_CostSell(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
};

class HttpAction_Island_CostBuildingUpgrade : public HttpAction_Island_CostBase<IslandCostBuilding> {
public:
    HttpAction_Island_CostBuildingUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t islandId, Player::BuildingKind building);
};

// Declared for the protocol; no screen sends them.
class HttpAction_Island_Info : public HttpAction {
public:
    HttpAction_Island_Info(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_Info; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

NORVIK_HTTP_ACTION(HttpAction_Island_InfoList, HttpAction, Island_InfoList)

class HttpAction_Island_Inspect : public HttpAction {
public:
    HttpAction_Island_Inspect(engine::Ref<engine::Behaviour> owner, std::int64_t islandId);
    HttpRequestKind Kind() const override { return HttpRequestKind::Island_Inspect; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override { GetResponseOrNullAfterVerifyCompleted(true); }
};

} // namespace Norvik::Network
