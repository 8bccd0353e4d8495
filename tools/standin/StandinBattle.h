#pragma once
// The battle calls of the stand-in server: the race attack and revenge, the campaign, bounty and raid
// fights and the replay. Each answers the recorded battle of its type, `world/battles/<type>.json`, as it
// stands (a campaign round's own `rounds/1300-<RoundID>.json` first); where a type has no readable record, a small deterministic generator builds one from the two
// sides' fleets. The generator applies no game rule of the real server: it closes the distance, then
// takes one ship per shot until a side is empty, so the same sides always give the same record.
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
    };

    // The record's distances and the generator's limits.
    static constexpr int kStartDistance = 1200;
    static constexpr int kShortestDistance = 200;
    static constexpr int kDistancePerTurn = 25;
    static constexpr int kLastTurn = 50;

    StandinBattle(StandinFleet& fleet, std::filesystem::path battlesFolder) : m_fleet(fleet), m_folder(std::move(battlesFolder)) {}

    // The payload of a battle call, none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method);

    // The battle type a method answers (1100 to 1600), 0 for other methods.
    static int BattleTypeOf(const std::string& method);
    // A whole battle reply of `battleType` between the two sides.
    static boost::json::object Generate(int battleType, const Side& my, const Side& enemy);
    // The fixed opponents of the generator, and the player's side when the ready preset holds no fleet.
    static Side SampleEnemy();
    static Side SampleMy(const std::string& name);

private:
    // The recorded battle `<record>.json` (a type, or a type and a campaign round), or none when it is
    // missing or does not read (logged).
    std::optional<engine::json::Value> Recorded(const std::filesystem::path& record) const;
    // The empire's ready preset with the fleets it names, each with its commander.
    Side MySide(const StandinEmpire& empire, const engine::json::Value& samples);

    StandinFleet& m_fleet;
    std::filesystem::path m_folder;
};

} // namespace standin
