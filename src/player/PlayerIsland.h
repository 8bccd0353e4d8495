#pragma once
// The islands the signed-in empire owns, explores, has found or is colonising, as the server last sent
// them: environment, grade, the levels of six buildings and the accumulation clocks of their production.
// A process-wide store, written by the island replies and cleared at log-out. The island's governor is
// not stored here: it is the hero with status "I" whose `assign_id` is the island's `uid`.
#include "player/PlayerBaseRxInfo.h"

#include "engine/json/Json.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Norvik::Player {

struct PlayerHeroInfo;

// The status letters of an island record.
struct PlayerIslandStatus {
    static constexpr const char* Normal = "N";    // owned and colonised
    static constexpr const char* Explore = "E";   // an exploration is running
    static constexpr const char* Find = "F";      // found, waiting for the player's choice
    static constexpr const char* Occupy = "O";    // being colonised step by step
    static constexpr const char* Destory = "D";   // gone
};

// The six buildings of an island and the council, which has no level. The table row of kind k has id k + 1.
enum class BuildingKind : int { CITYHALL = 0, MINE = 1, POWERPLANT = 2, LABORATORY = 3, SHIPYARD = 4, REFINERY = 5, COUNCIL = 6 };

struct PlayerIslandInfoA {
    std::int64_t uid = 0;
    std::string name;
    std::string status;
    int slot_index = 0;
    int max_size = 0;   // the highest building level the island allows
    int cur_size = 0;   // colonisation steps; 10 or more is done
    int env = 0;        // environment kind, also the island picture
    int env_rate = 0;   // environment bonus in percent
    int degree = 0;     // grade
    int b_0 = 0, b_1 = 0, b_2 = 0, b_3 = 0, b_4 = 0, b_5 = 0;
    int effect_b_0 = 0, effect_b_1 = 0, effect_b_2 = 0, effect_b_3 = 0, effect_b_4 = 0, effect_b_5 = 0;
    std::int64_t remain_time = 0;   // exploration time left, milliseconds
};
BOOST_DESCRIBE_STRUCT(PlayerIslandInfoA, (),
                      (uid, name, status, slot_index, max_size, cur_size, env, env_rate, degree, b_0, b_1, b_2, b_3, b_4, b_5, effect_b_0,
                       effect_b_1, effect_b_2, effect_b_3, effect_b_4, effect_b_5, remain_time))

// Accumulation clocks in milliseconds: time gathered since the last harvest, the least time before a
// harvest and the time at which the stock is full. 0 gold, 1 mineral, 6..8 the three elements.
struct PlayerIslandInfoB {
    std::int64_t b_0_take_cur = 0, b_0_take_min = 0, b_0_take_max = 0;
    std::int64_t b_1_take_cur = 0, b_1_take_min = 0, b_1_take_max = 0;
    std::int64_t b_5_take_cur = 0, b_5_take_min = 0, b_5_take_max = 0;
    std::int64_t b_6_take_cur = 0, b_6_take_min = 0, b_6_take_max = 0;
    std::int64_t b_7_take_cur = 0, b_7_take_min = 0, b_7_take_max = 0;
    std::int64_t b_8_take_cur = 0, b_8_take_min = 0, b_8_take_max = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerIslandInfoB, (),
                      (b_0_take_cur, b_0_take_min, b_0_take_max, b_1_take_cur, b_1_take_min, b_1_take_max, b_5_take_cur, b_5_take_min,
                       b_5_take_max, b_6_take_cur, b_6_take_min, b_6_take_max, b_7_take_cur, b_7_take_min, b_7_take_max, b_8_take_cur,
                       b_8_take_min, b_8_take_max))

struct PlayerIslandInfo : Model::BaseInfo, PlayerIslandInfoA, PlayerIslandInfoB {
    std::int64_t GetId() const override { return uid; }

    // The level of a building kind; 0 for the council and unknown kinds.
    int GetLevel(BuildingKind kind) const;
    // (min, max, cur) of clock 0, 1, 5, 6, 7 or 8; null for any other number.
    struct TakeClock {
        std::int64_t* cur;
        std::int64_t* min;
        std::int64_t* max;
    };
    TakeClock GetTakeClock(int index);
    std::tuple<std::int64_t, std::int64_t, std::int64_t> GetTakeClockValues(int index) const;
    static constexpr int kTakeClocks[] = {0, 1, 5, 6, 7, 8};
};
BOOST_DESCRIBE_STRUCT(PlayerIslandInfo, (PlayerIslandInfoA, PlayerIslandInfoB), ())

// One building of an island for the upgrade window: the table row's texts and base costs with the
// island's level.
struct PlayerIslandBuildingInfo {
    std::string name;
    std::string desc;
    int cur = 0;
    int delta = 0;
    int effect = 0;
    int cost_ap = 0;
    int cost_gold = 0;
    int cost_mineral = 0;

    static PlayerIslandBuildingInfo Create(const PlayerIslandInfo& island, BuildingKind kind);
};

// What an island inspection handed out, for the hero experience reward window.
struct PlayerIslandInspectItem {
    int id = 0;
    int num = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerIslandInspectItem, (), (id, num))
struct PlayerIslandInspectEmpire {
    int level = 0, exp = 0, a_point = 0, max_ap = 0, credit = 0, max_planet = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerIslandInspectEmpire, (), (level, exp, a_point, max_ap, credit, max_planet))
struct PlayerIslandInspectHero {
    int level = 0, exp = 0, attack = 0, defence = 0, govern = 0, leadership = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerIslandInspectHero, (), (level, exp, attack, defence, govern, leadership))
struct PlayerIslandInspect {
    int hero_get_exp = 0;
    int empire_exp = 0;
    PlayerIslandInspectItem item;
    PlayerIslandInspectEmpire empire;
    PlayerIslandInspectHero hero;
};
BOOST_DESCRIBE_STRUCT(PlayerIslandInspect, (), (hero_get_exp, empire_exp, item, empire, hero))

class PlayerIsland : public PlayerBaseRxInfo<PlayerIsland, PlayerIslandInfo> {
    friend class SingletonPlayer<PlayerIsland>;
    PlayerIsland() = default;

public:
    using Info = PlayerIslandInfo;
    using BuildingInfo = PlayerIslandBuildingInfo;
    using Inspect = PlayerIslandInspect;
    using InspectItem = PlayerIslandInspectItem;
    using InspectEmpire = PlayerIslandInspectEmpire;
    using InspectHero = PlayerIslandInspectHero;
    using Statuses = std::initializer_list<std::string_view>;

    // A record from a reply member (missing and null members keep defaults); null when it is no object.
    InfoPtr MakeInfo(const engine::json::Value& jv) const;
    std::vector<InfoPtr> MakeInfoList(const engine::json::Value& jv) const;

    std::vector<std::int64_t> GetIdsOnNormalOrExplore() const;
    int CountOfStatus(Statuses statuses) const;
    std::vector<InfoPtr> GetInfosByStatus(Statuses statuses) const;
    std::vector<RxInfoPtr> GetRxInfosByStatus(Statuses statuses) const;
    // As `GetRxInfosByStatus`, with every governed island put in front when it is met, so governed
    // islands come first (in reverse store order) and the others follow in store order.
    std::vector<RxInfoPtr> GetRxInfoListWithHero(Statuses statuses) const;
    InfoPtr GetInfoByStatus(std::string_view status) const;
    bool FindInfoByStatus(std::string_view status, InfoPtr& info) const;
    int FindCountByStatus(std::string_view status) const;
    RxInfoPtr FindRxInfoByIndex(int index) const;
    // The level of the kind on every colonised island, in store order; empty for the council.
    std::vector<int> GetLevelListByBuildingKind(BuildingKind kind) const;
    // After a harvest: the six clocks start again from 0 and the record is published again.
    InfoPtr ClearTakeResource(std::int64_t id, bool forceNotify);
    // True when some colonised island has no governor.
    bool IsEmptyAssign() const;
    static void SetLevel(Info& info, BuildingKind kind, int level);

    // The island's governor: the hero with status "I" and this island's uid; null without one.
    static std::shared_ptr<PlayerHeroInfo> FindGovernor(std::int64_t islandUid);
};

class PlayerIslandUtil {
public:
    static bool VerifyStatus(const PlayerIslandInfo* info, PlayerIsland::Statuses statuses);
};

} // namespace Norvik::Player
