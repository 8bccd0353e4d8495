#include "StandinBattle.h"

#include "engine/core/Log.h"
#include "engine/fs/Files.h"

#include <boost/json.hpp>

#include <algorithm>
#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

const engine::Log s_log("standin");

using Object = json::object;

int64_t IntOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

Object SampleFleet(int64_t id, int grade, int ships, int range, int reload) {
    return Object{{"fleetId", id},   {"fleetGrade", grade}, {"shipNumber", ships},  {"heroId", 0}, {"heroName", ""},
                  {"heroImageId", 0}, {"range", range},      {"reloadCur", 0},       {"reloadMax", reload}};
}

// One fleet of a side while the generator runs.
struct Unit {
    int side = 0;   // the record's side number: 1 the player's, 2 the opponent's
    int64_t fleetId = 0;
    int start = 0;
    int ships = 0;
    int range = 0;
};

std::vector<Unit> UnitsOf(const StandinBattle::Side& side, int number) {
    std::vector<Unit> units;
    for (const auto& fleet : side.fleets) {
        if (!fleet) continue;
        const int ships = static_cast<int>(std::max<int64_t>(0, IntOf(*fleet, "shipNumber")));
        units.push_back({number, IntOf(*fleet, "fleetId"), ships, ships, static_cast<int>(IntOf(*fleet, "range"))});
    }
    return units;
}

int Living(const std::vector<Unit>& units) {
    return static_cast<int>(std::count_if(units.begin(), units.end(), [](const Unit& u) { return u.ships > 0; }));
}

json::array FleetsJson(const StandinBattle::Side& side) {
    json::array out;
    for (const auto& fleet : side.fleets) out.push_back(fleet ? json::value(*fleet) : json::value(nullptr));
    return out;
}

json::array ResultFleets(const std::vector<Unit>& units) {
    json::array out;
    for (const auto& u : units)
        out.push_back(Object{{"uid", u.fleetId}, {"start_fleet", u.start}, {"destroy_fleet", u.start - u.ships}, {"disappear", u.ships == 0 ? 1 : 0}});
    return out;
}

// One shot of `shooter` at the first living fleet of `enemies`: it takes one ship.
Object Shot(const Unit& shooter, Unit& target) {
    --target.ships;
    Object hit{{"side", target.side},  {"fleetId", target.fleetId}, {"damage", 0},          {"destroy_count", 1},
               {"all_destroy", target.ships == 0}, {"heal", 0},     {"buff", json::array{}}};
    Object sub{{"side", shooter.side}, {"fleetId", shooter.fleetId}, {"total_damage", 0},
               {"target", json::array{hit}}, {"splash", json::array{}}, {"buff", json::array{}}};
    return Object{{"action", 1}, {"side", shooter.side}, {"fleetId", shooter.fleetId}, {"skillId", 0}, {"skill_lvl", 0},
                  {"same_time", false}, {"sub_actions", json::array{sub}}};
}

void AddReward(int battleType, Object& reply) {
    const Object npc{{"resources", Object{{"gold", 0}, {"mineral", 0}, {"exp", 0}}}, {"item_list", json::array{}}, {"raid", battleType == 1500}};
    switch (battleType) {
    case 1100:
    case 1200:
        reply["reward_war"] = Object{{"gold", 0},     {"mineral", 0},      {"exp", 0},         {"element1", 0},
                                     {"element2", 0}, {"element3", 0},     {"attack_score", 0}, {"enemy_score", 0}};
        break;
    case 1300:
    case 1500: reply["reward_npc"] = npc; break;
    case 1400: reply["reward"] = npc; break;
    default: break;
    }
}

} // namespace

int StandinBattle::BattleTypeOf(const std::string& method) {
    if (method == "War_BattleEnemy") return 1100;
    if (method == "War_RevengeBattle") return 1200;
    if (method == "Campaign_BattleNPC") return 1300;
    if (method == "Bounty_BattleNPC") return 1400;
    if (method == "Raid_BattleNPC") return 1500;
    if (method == "War_ReplayBattle") return 1600;
    return 0;
}

StandinBattle::Side StandinBattle::SampleEnemy() {
    return Side{"Sample Raiders", 6001, {SampleFleet(70001, 1201, 6, 600, 2), SampleFleet(70002, 1101, 4, 400, 1)}};
}

StandinBattle::Side StandinBattle::SampleMy(const std::string& name) {
    return Side{name, 6001, {SampleFleet(60001, 1101, 5, 500, 1)}};
}

json::object StandinBattle::Generate(int battleType, const Side& my, const Side& enemy) {
    std::vector<Unit> mine = UnitsOf(my, 1);
    std::vector<Unit> theirs = UnitsOf(enemy, 2);
    // The fleets close in until the shortest range of any fleet, never nearer than the shortest distance.
    int stop = kStartDistance;
    for (const auto* side : {&mine, &theirs})
        for (const auto& u : *side) stop = std::min(stop, u.range);
    stop = std::clamp(stop, kShortestDistance, kStartDistance);

    json::array turns;
    for (int turn = 1; turn <= kLastTurn && Living(mine) > 0 && Living(theirs) > 0; ++turn) {
        const int distance = std::max(stop, kStartDistance - kDistancePerTurn * (turn - 1));
        json::array actions;
        if (distance <= stop) {
            for (auto* shooters : {&mine, &theirs}) {
                auto& targets = shooters == &mine ? theirs : mine;
                for (const auto& shooter : *shooters) {
                    if (shooter.ships <= 0) continue;
                    auto target = std::find_if(targets.begin(), targets.end(), [](const Unit& u) { return u.ships > 0; });
                    if (target == targets.end()) break;
                    actions.push_back(Shot(shooter, *target));
                }
            }
        }
        turns.push_back(Object{{"turnCur", turn}, {"distance", distance}, {"actions", std::move(actions)}});
    }
    const bool win = Living(theirs) == 0 && Living(mine) > 0;
    Object reply{{"battle_type", battleType},
                 {"my_empire_name", my.name},
                 {"my_empire_hero", 0},
                 {"my_formation", my.formation},
                 {"enemy_empire_name", enemy.name},
                 {"enemy_empire_hero", 0},
                 {"enemy_formation", enemy.formation},
                 {"my_fleets", FleetsJson(my)},
                 {"enemy_fleets", FleetsJson(enemy)},
                 {"turn_info", Object{{"distance", kStartDistance}, {"max", turns.size()}, {"current", 0}}},
                 {"field_buff", json::array{}},
                 {"turn_datas", std::move(turns)},
                 {"result", Object{{"win", win ? 1 : 0},
                                   {"empire_exp", 0},
                                   {"hero_exp", 0},
                                   {"score", 0},
                                   {"fleet", Object{{"my_fleets", ResultFleets(mine)}, {"enemy_fleets", ResultFleets(theirs)}}}}}};
    AddReward(battleType, reply);
    return reply;
}

std::optional<engine::json::Value> StandinBattle::Recorded(const std::filesystem::path& record) const {
    const auto path = m_folder / (record.string() + ".json");
    const auto text = engine::fs::ReadAll(path);
    if (!text) return std::nullopt;
    auto parsed = engine::json::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        s_log.Error("the recorded battle {} does not read; the generator answers in its place", record.string());
        return std::nullopt;
    }
    return *parsed;
}

StandinBattle::Side StandinBattle::MySide(const StandinEmpire& empire, const engine::json::Value& samples) {
    Side side{empire.name, 0, {}};
    m_fleet.Query(empire.idx, samples, [&side](const StandinFleet::State& state) -> json::value {
        const int64_t slot = IntOf(state.empire, "preset_slot");
        const auto preset = std::find_if(state.presets.begin(), state.presets.end(), [&](const Object& p) { return IntOf(p, "index") == slot; });
        if (preset == state.presets.end()) return nullptr;
        side.formation = static_cast<int>(IntOf(*preset, "formation"));
        const auto* list = preset->if_contains("list");
        if (!list || !list->is_array()) return nullptr;
        for (const auto& entry : list->as_array()) {
            const int64_t uid = engine::json::AsInt64(entry, false).value_or(-1);
            const auto fleet = std::find_if(state.fleets.begin(), state.fleets.end(), [&](const Object& f) { return uid > 0 && IntOf(f, "uid") == uid; });
            if (fleet == state.fleets.end()) {
                side.fleets.emplace_back();
                continue;
            }
            Object record = SampleFleet(uid, static_cast<int>(IntOf(*fleet, "body_type")), static_cast<int>(IntOf(*fleet, "number")),
                                        static_cast<int>(IntOf(*fleet, "range")), static_cast<int>(IntOf(*fleet, "reload")));
            const auto hero = std::find_if(state.heroes.begin(), state.heroes.end(), [&](const Object& h) { return IntOf(h, "assign_id") == uid; });
            if (hero != state.heroes.end()) {
                record["heroId"] = IntOf(*hero, "uid");
                record["heroImageId"] = IntOf(*hero, "img_idx");
                if (const auto* name = hero->if_contains("name"); name && name->is_string()) record["heroName"] = *name;
            }
            side.fleets.emplace_back(std::move(record));
        }
        // Trailing empty positions say nothing.
        while (!side.fleets.empty() && !side.fleets.back()) side.fleets.pop_back();
        return nullptr;
    });
    if (side.fleets.empty()) return SampleMy(empire.name);
    return side;
}

std::optional<engine::json::Value> StandinBattle::Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method) {
    const int type = BattleTypeOf(method.name);
    if (type == 0) return std::nullopt;
    // A campaign round may have a record of its own, `rounds/<type>-<RoundID>.json`; only a plain number
    // names one, so the argument never leaves the folder.
    if (const auto* round = method.Find("RoundID");
        round && type == 1300 && !round->empty() && round->find_first_not_of("0123456789") == std::string::npos)
        if (auto recorded = Recorded(std::filesystem::path("rounds") / (std::to_string(type) + "-" + *round))) return recorded;
    if (auto recorded = Recorded(std::to_string(type))) return recorded;
    s_log.Info("{}: no recorded battle {}; generating one from the two sides' fleets (no game rule of the real server)", method.name, type);
    return json::value(Generate(type, MySide(empire, samples), SampleEnemy()));
}

} // namespace standin
