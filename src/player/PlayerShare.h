#pragma once
// The share cards players post into the chat: a hero, a gremlin or a race-war battle travels inside an
// ordinary chat text as "#share " followed by one JSON record whose `kind` says which. Built from the
// player's own state (or the server's battle summary) and read back from received texts.
#include "player/PlayerGremlinInfo.h"
#include "player/PlayerHeroInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Norvik::Player {

enum class PlayerShareKind : int { Hero = 0, Gremlin = 1, Battle = 2 };

inline constexpr std::string_view kSharePrefix = "#share ";

struct PlayerShareInfo {
    PlayerShareKind kind = PlayerShareKind::Hero;
};
BOOST_DESCRIBE_STRUCT(PlayerShareInfo, (), (kind))

struct PlayerShareHeroInfo : PlayerShareInfo {
    int imageId = 0, jobId = 0, grade = 0, level = 0;
    int statAttack = 0, statDefense = 0, statLeader = 0, statGov = 0;
    int abilityId = 0, abilityLevel = 0, skillId = 0, skillLevel = 0;
    int gremlinCombatImageId = 0, gremlinSupportImageId = 0;

    // The hero as the hero store holds it, with the images of its equipped gremlins.
    static PlayerShareHeroInfo Create(const PlayerHeroInfo& hero);
    std::string ToChat() const;
    // "[<color=\"#grade\">name</color>]" of the hero-name row for `imageId`; "none" without a row.
    std::string GetDisplayName() const;
};
BOOST_DESCRIBE_STRUCT(PlayerShareHeroInfo, (PlayerShareInfo),
                      (imageId, jobId, grade, level, statAttack, statDefense, statLeader, statGov, abilityId, abilityLevel, skillId,
                       skillLevel, gremlinCombatImageId, gremlinSupportImageId))

struct PlayerShareGremlinInfo : PlayerShareInfo {
    int imageId = 0, grade = 0, level = 0;
    int optionType1 = 0, optionType2 = 0, optionType3 = 0, optionType4 = 0;
    int optionVal1 = 0, optionVal2 = 0, optionVal3 = 0, optionVal4 = 0;
    int pendantGrade = 0, pendantLevel = 0, pendantMainType = 0, pendantMainValue = 0, pendantOptionType = 0, pendantOptionValue = 0;

    // The gremlin with the pendant it wears (all six pendant values 0 without one).
    static PlayerShareGremlinInfo Create(const PlayerGremlinInfo& gremlin);
    std::string ToChat() const;
    std::string GetDisplayName() const;
    int GetGradeImageId() const { return grade; }
};
BOOST_DESCRIBE_STRUCT(PlayerShareGremlinInfo, (PlayerShareInfo),
                      (imageId, grade, level, optionType1, optionType2, optionType3, optionType4, optionVal1, optionVal2, optionVal3,
                       optionVal4, pendantGrade, pendantLevel, pendantMainType, pendantMainValue, pendantOptionType, pendantOptionValue))

// The server's summary of one race-war battle, the reply of the share-battle call.
struct ResponseShareBattleFleet {
    int fleet_body = 0;
    std::int64_t fleet_number = 0;
    std::int64_t fleet_destroy = 0;
    int hero_img = 0;
    int hero_level = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseShareBattleFleet, (), (fleet_body, fleet_number, fleet_destroy, hero_img, hero_level))

struct ResponseShareBattle {
    using Fleet = ResponseShareBattleFleet;
    std::string attacker_empire_name;
    std::string defender_empire_name;
    int win = 0;
    std::vector<std::optional<Fleet>> attacker_fleets;
    std::vector<std::optional<Fleet>> defender_fleets;
};
BOOST_DESCRIBE_STRUCT(ResponseShareBattle, (), (attacker_empire_name, defender_empire_name, win, attacker_fleets, defender_fleets))

struct ResponseShare {
    using Battle = ResponseShareBattle;
};

struct PlayerShareBattleEmpire {
    int side = 0;   // an `EmpireSideKind` number
    std::string nickName;
    std::int64_t shipCur = 0;
    std::int64_t shipMax = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerShareBattleEmpire, (), (side, nickName, shipCur, shipMax))

struct PlayerShareBattleFleet {
    int heroImgId = 0, heroLv = 0, shipBodyId = 0;
    std::int64_t shipCur = 0;   // ships left
    std::int64_t shipMax = 0;   // ships at the start
};
BOOST_DESCRIBE_STRUCT(PlayerShareBattleFleet, (), (heroImgId, heroLv, shipBodyId, shipCur, shipMax))

struct PlayerShareBattleInfo : PlayerShareInfo {
    using Empire = PlayerShareBattleEmpire;
    using Fleet = PlayerShareBattleFleet;

    bool isWin = false;   // the attacker won
    Empire attackEmpire;
    Empire defenseEmpire;
    std::vector<Fleet> attackFleets;
    std::vector<Fleet> defenseFleets;

    static PlayerShareBattleInfo Create(const ResponseShare::Battle& summary);
    std::string ToChat() const;
    // The winner's name in red and the loser's in green; the names are other players' text and are
    // escaped so that they never become markup.
    std::string GetDisplayName() const;
};
BOOST_DESCRIBE_STRUCT(PlayerShareBattleInfo, (PlayerShareInfo), (isWin, attackEmpire, defenseEmpire, attackFleets, defenseFleets))

// A received chat text read as a share card.
struct PlayerShareCard {
    std::variant<PlayerShareHeroInfo, PlayerShareGremlinInfo, PlayerShareBattleInfo> record;
    std::string title;
};

class PlayerShareReader {
public:
    enum class Result { NotShare, Card, Unreadable };

    // "#share " and a record of a known kind gives a card; text after the mark that does not read gives
    // Unreadable (title "none", no record); anything else, an unknown kind included, is an ordinary
    // message.
    static Result Read(std::string_view chatText, std::optional<PlayerShareCard>& card);
};

} // namespace Norvik::Player
