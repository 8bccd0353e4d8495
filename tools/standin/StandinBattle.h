#pragma once
// The battle calls of the stand-in server: the race attack and revenge, the campaign, bounty and raid
// fights and the replay. Every fight is built by a small deterministic generator from the empire's ready
// preset (its real fleets, their weapons, their commanders and the commanders' skills) against the
// opponent of the recorded battle of its type, `world/battles/<type>.json` (a campaign round's own
// `rounds/1300-<RoundID>.json` first), whose name, formation, fleets and rewards it takes. The replay
// call answers the recorded battle as it stands. The generator is a stand-in, not a game rule of the
// real server: the fleets close in, then each living fleet acts once a turn, plainly or, every third
// action, with its commander's skill, each hit taking whole ships, until a side is empty; a raid boss acts
// only once in its reload turns. A won fight takes the record's rewards (a won revenge, whose record is a
// lost fight, the race attack's); a lost one gets none. The same sides always give the same record.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class StandinBattle {
public:
    // One side as the generator sees it: the fleets by formation position (an empty position is none),
    // each a battle fleet record ({fleetId, fleetGrade, shipNumber, range, ...}).
    struct Side {
        std::string name;
        int formation = 0;
        std::vector<std::optional<boost::json::object>> fleets;
        int64_t heroImageId = 0;   // the side's empire portrait
    };

    // The record's distances and the generator's limits.
    static constexpr int kStartDistance = 1200;
    static constexpr int kShortestDistance = 200;
    static constexpr int kDistancePerTurn = 25;
    static constexpr int kLastTurn = 50;
    static constexpr int kRaidType = 1500;

    StandinBattle(StandinFleet& fleet, std::filesystem::path battlesFolder) : m_fleet(fleet), m_folder(std::move(battlesFolder)) {}

    // The payload of a battle call, none for any other method; a won fight's gains are credited to the
    // empire in the same write (`storeFailed` when it could not be saved; nothing changed then).
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);

    // The battle type a method answers (1100 to 1600), 0 for other methods.
    static int BattleTypeOf(const std::string& method);
    // A whole battle reply of `battleType` between the two sides; `recorded` (may be empty) gives the raid's
    // record and, unless `rewards` names another record, the rewards of a won fight.
    static boost::json::object Generate(int battleType, const Side& my, const Side& enemy, const boost::json::object& recorded = {},
                                        const boost::json::object* rewards = nullptr);
    // The opponent of a recorded battle: its enemy name, hero, formation and fleets, each fleet without a
    // commander given a computer captain with a skill; none without enemy fleets.
    static std::optional<Side> EnemyOf(const boost::json::object& recorded);
    // The skill a commander casts in the generated fights: its own skill where that is a battle skill,
    // otherwise one of them chosen by the hero's uid.
    static int BattleSkillOf(int64_t heroUid, int64_t heroSkill);
    // The skills the generator casts, one for every way the replay shows a skill.
    static const std::vector<int>& BattleSkills();
    // The fixed opponents of the generator, and the player's side when the ready preset holds no fleet.
    static Side SampleEnemy();
    static Side SampleMy(const std::string& name);

private:
    // The recorded battle `<record>.json` (a type, or a type and a campaign round), or none when it is
    // missing or does not read (logged).
    std::optional<engine::json::Value> Recorded(const std::filesystem::path& record) const;
    // The empire's ready preset with the fleets it names, each with its commander and its skill.
    Side MySide(const StandinEmpire& empire, const engine::json::Value& samples);
    // The empire record a battle result carries, as the empire's state has it.
    boost::json::object EmpireRecord(int64_t empireIdx, const engine::json::Value& samples);

    StandinFleet& m_fleet;
    std::filesystem::path m_folder;
};

} // namespace standin
