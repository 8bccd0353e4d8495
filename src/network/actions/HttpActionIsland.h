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

NORVIK_HTTP_ACTION_WITH(HttpAction_Island_ExploreStart, HttpAction, Island_Explore_Start, (IslandExploreKind exploreKind),
                        IslandExploreKind m_exploreKind;)

NORVIK_HTTP_ACTION_FORM(HttpAction_Tutorial_Island_ExploreStart, HttpAction_Island_ExploreStart, Tutorial_Island_Explore_Start,
                        (IslandExploreKind exploreKind))

NORVIK_HTTP_ACTION(HttpAction_Island_ExploreEnd, HttpAction, Island_Explore_End)

NORVIK_HTTP_ACTION_WITH(HttpAction_Island_FoundChoice, HttpAction, Island_Found_Choice, (std::int64_t islandId))

NORVIK_HTTP_ACTION_WITH(HttpAction_Island_DevelopStart, HttpAction, Island_Develop_Start, (std::int64_t islandId))

NORVIK_HTTP_ACTION_EXTRA(HttpAction_Island_DevelopUp, HttpAction, Island_Develop_Up, IslandRewardExtra, (std::int64_t islandId))

NORVIK_HTTP_ACTION_FORM(HttpAction_Tutorial_Island_Develop, HttpAction_Island_DevelopUp, Tutorial_Island_Develop_Complete,
                        (std::int64_t islandId))

NORVIK_HTTP_ACTION_EXTRA(HttpAction_Island_DevelopeGiveUp, HttpAction, Island_Develop_GiveUp, IslandRewardExtra, (std::int64_t islandId),
                         std::int64_t m_islandId;)

NORVIK_HTTP_ACTION_EXTRA(HttpAction_Island_Sell, HttpAction, Island_Sell, IslandRewardExtra, (std::int64_t islandId),
                         std::int64_t m_islandId;)

// The harvest changes no store: the empire's new totals come with the refresh the dirty mark asks for.
NORVIK_HTTP_ACTION_EXTRA(HttpAction_Island_TakeResourceAll, HttpAction, Island_TakeResourceAll, IslandRewardExtra, (std::int64_t islandId))

struct IslandBuildingUpgradeExtra {
    IslandReward islandReward{0};
    std::optional<ResponseIsland::BuildingUpgradeNextCost> next_cost;
    int level = 0;
};

NORVIK_HTTP_ACTION_EXTRA(HttpAction_Island_Building_Upgrade, HttpAction, Island_Building_Upgrade, IslandBuildingUpgradeExtra,
                         (std::int64_t islandId, Player::BuildingKind building), std::int64_t m_islandId; Player::BuildingKind m_building;)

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
NORVIK_HTTP_ACTION_WITH(HttpAction_Island_Info, HttpAction, Island_Info, (std::int64_t islandId))

NORVIK_HTTP_ACTION(HttpAction_Island_InfoList, HttpAction, Island_InfoList)

NORVIK_HTTP_ACTION_WITH(HttpAction_Island_Inspect, HttpAction, Island_Inspect, (std::int64_t islandId))

} // namespace Norvik::Network
