/*
 * Answers the race-war GraphQL calls with JSON built from fixed formulas, so the same arguments
 * give the same tiles, enemies and battles. `Answer` turns away foreign method names first, then
 * holds one mutex while it looks up whether the empire has entered and builds the reply. That flag
 * is the only state kept: it is read through a cache over the store, written by `War_Enter`, and
 * required by `War_BattlePreview`. The map and progress replies are then overlaid with the sample
 * world's members, while the others ignore the samples.
 */
#include "StandinWarRace.h"

#include <boost/json.hpp>

#include <set>
#include <string>
#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

using Object = json::object;

constexpr int kSuccess = 100;
// Both histories have this many rows. Uids start at 8100 for attacks and 8200 for defences, so the
// two ranges must not grow into each other.
constexpr int kHistoryRows = 7;
constexpr const char* kDocument = "race";
// Lies outside 9001 to 9003, the ids of the ordinary enemies, so the tutorial's entry cannot be
// mistaken for one of them.
constexpr int64_t kTutorialEnemy = 9100;

// An absent argument gives none, and the callers turn none into 0.
std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

// The pointer reaches into `samples` and is good only as long as that lives. Null means there is
// nothing to overlay: no object at the top, no entry for the method, or an entry that is not an
// object.
const Object* SampleOf(const json::value& samples, std::string_view method) {
    const auto* o = samples.if_object();
    const auto* v = o ? o->if_contains(method) : nullptr;
    return v ? v->if_object() : nullptr;
}

// A sample's members over the made-up reply.
json::value Merge(Object made, const Object* sample) {
    // The overlay works on top-level members only. A sample `schedule` holding just a status
    // replaces the whole made-up schedule, and its round and scores are gone from the reply.
    if (sample)
        for (const auto& [key, value] : *sample) made[key] = value;
    return made;
}

// The bonus follows from the id: type 101 to 105 and ratio 5, 10 or 15. Tile 101 gets type 101 + 1
// = 102 and ratio 5 + 2 * 5 = 15.
Object Tile(int id, int x, int y, const char* status, int type, int ratio, int side, int s1, int s2) {
    return Object{{"tile_id", id},   {"pos_x", x},      {"pos_y", y},           {"status", status},     {"resource_type", type},
                  {"resource_ratio", ratio}, {"buff_type", 101 + id % 5}, {"buff_ratio", 5 + id % 3 * 5}, {"side", side},
                  {"score_side1", s1}, {"score_side2", s2}, {"buff_info_side1", json::array{}}, {"buff_info_side2", json::array{}}};
}

// Four columns of three: tiles of every status, the occupied ones passing their bonus to battle tiles.
json::array MakeMap() {
    json::array map;
    // Read column by column, so entry k belongs to column k / 3 + 1, row k % 3 + 1. The loops
    // below index it without a check, so its length must stay columns times rows.
    const char* statuses[] = {"B", "O", "B", "W", "B", "T", "O", "B", "B", "W", "O", "B"};
    int k = 0;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y, ++k) {
            const int id = 101 + k;
            const bool occupied = statuses[k][0] == 'O';
            // A tile that is not occupied has side 0 and running scores; an occupied one has a
            // side and both scores 0. For k = 4 this gives tile 105 at column 2, row 2, with
            // resource type 1, ratio 30 and scores 120 to 80.
            map.push_back(Tile(id, x, y, statuses[k], k % 3, 10 + k * 5, occupied ? 1 + k % 2 : 0, occupied ? 0 : 30 * k, occupied ? 0 : 10 * (12 - k)));
        }
    // 102 (occupied, column 1 row 2) reaches 101 above it for side 1; 111 reaches 112 below it for side 2.
    map[0].as_object()["buff_info_side1"] = json::array{Object{{"from_tile_id", 102}, {"buff_type", 101}, {"buff_ratio", 10}}};
    // Index 11 is tile 112, the last one, so a smaller map would break this line. Ids run from 101
    // to 112, so the entry from 999 names a source that the reply does not contain.
    map[11].as_object()["buff_info_side2"] = json::array{Object{{"from_tile_id", 111}, {"buff_type", 103}, {"buff_ratio", 5}},
                                                         Object{{"from_tile_id", 999}, {"buff_type", 103}, {"buff_ratio", 5}}};
    return map;
}

// The tutorial's list puts its fixed, weak enemy second, where the tutorial points.
json::array MakeEnemies(int64_t tileId, bool tutorial) {
    // Only the last digit of the tile id matters, and it raises the minimum score. Tile 109 gives
    // the first enemy 10 + 9 = 19 to 30; as the digit adds at most 9, the minimum stays below the
    // maximum of 30 + k * 10.
    json::array list;
    const char* names[] = {"Storm<b>", "Grey Fleet", "Nine"};
    for (int k = 0; k < 3; ++k)
        list.push_back(Object{{"uid", k + 1}, {"empire_id", 9001 + k}, {"hero_img_id", k == 2 ? 0 : 2 + k}, {"side", 2},
                              {"min_score", 10 + k * 10 + static_cast<int>(tileId % 10)}, {"max_score", 30 + k * 10}, {"level", 10 + k},
                              {"shield_on", 0}, {"total_upkeep", 20 + k * 40}, {"name", names[k]}});
    if (tutorial)
        list[1] = Object{{"uid", 2}, {"empire_id", kTutorialEnemy}, {"hero_img_id", 1}, {"side", 2}, {"min_score", 1}, {"max_score", 2},
                         {"level", 1}, {"shield_on", 0}, {"total_upkeep", 1}, {"name", "Tutorial"}};
    return list;
}

// One id serves as both fleet and hero id, and the ship count is also the maximum, so a fleet is
// shown at full strength.
Object Fleet(int64_t id, int ships, const char* hero) {
    return Object{{"fleetId", id},       {"fleetGrade", 1}, {"shipNumber", ships}, {"shipMaxOutput", ships}, {"heroId", id},
                  {"heroName", hero},    {"heroImageId", 1}, {"heroSkillIds", json::array{0, 0, 0}}, {"weaponKind", 1}, {"hitRatio", 80},
                  {"damage", 40},        {"range", 3},       {"reloadCur", 1},      {"reloadMax", 2},       {"reloadFactor", 1}};
}

// The name is looked up among the ordinary enemies, whose names do not depend on the tile, hence
// tile 0. Any other id keeps the default name. Fleet ids derive from the enemy's: 9002 gives 90021
// and 90022.
json::value Preview(const StandinEmpire& empire, int64_t enemyId) {
    std::string enemyName = "Avenger";
    for (const auto& e : MakeEnemies(0, false))
        if (e.as_object().at("empire_id").as_int64() == enemyId) enemyName = e.as_object().at("name").as_string().c_str();
    return Object{{"my_empire_name", empire.name},
                  {"my_formation", 1},
                  {"my_empire_hero", 1},
                  {"my_fleets", json::array{}},
                  {"buff", Object{{"attack", 10}, {"hp", 0}, {"aim", 5}, {"evasion", 0}, {"score", 20}}},
                  {"enemy_empire_name", enemyName},
                  {"enemy_formation", 2},
                  {"enemy_empire_hero", 2},
                  {"enemy_fleets", json::array{Fleet(enemyId * 10 + 1, 12, "Vell"), Fleet(enemyId * 10 + 2, 8, "Orin")}}};
}

// Rows 0..6 per list; the attacker wins every second battle; defences count revenges 0, 1, 2, 3, 0... An attack
// takes gold and mineral only when it is won.
json::array MakeHistory(const StandinEmpire& empire, bool attacks) {
    json::array rows;
    for (int k = 0; k < kHistoryRows; ++k) {
        // Attack k = 2 has uid 8102 and opponent 602 at level "12"; it is won and takes 1200 gold
        // and 600 mineral. `Share` finds a battle by this uid alone.
        const int64_t uid = (attacks ? 8100 : 8200) + k;
        const std::string other = (k == 0 ? std::string("Raider<b>") : "Foe ") + std::to_string(k + 1);
        const bool attackerWon = k % 2 == 0;
        // The empire fills the attacker's members in the attack list and the enemy's members in
        // the defence list. `win` speaks for the attacker in both, so a 1 in the defence list is a
        // loss for the empire.
        rows.push_back(Object{{"uid", uid},
                              {"attack_id", attacks ? empire.idx : 600 + k},
                              {"attacker_level", attacks ? "5" : std::to_string(10 + k)},
                              {"attacker_name", attacks ? empire.name : other},
                              {"enemy_id", attacks ? 600 + k : empire.idx},
                              {"enemy_level", attacks ? std::to_string(10 + k) : "5"},
                              {"enemy_name", attacks ? other : empire.name},
                              {"win", attackerWon ? 1 : 0},
                              {"attack_score", 40 + k},
                              {"enemy_score", 15 + k},
                              {"take_gold", attackerWon ? 1000 + k * 100 : 0},
                              {"take_mineral", attackerWon ? 500 + k * 50 : 0},
                              {"revenge_count", attacks ? 0 : k % 4},
                              {"recent_time", 60000 * (k + 1) * 7},
                              {"date", "2026-12-27T20:00:00"},
                              {"replay", true},
                              {"revenge", !attacks}});
    }
    return rows;
}

// Nothing is stored per battle: both histories are built again and searched, so the names and
// result match what `War_BattleHistory` listed.
json::value Share(const StandinEmpire& empire, int64_t historyId) {
    for (bool attacks : {true, false})
        for (const auto& row : MakeHistory(empire, attacks)) {
            const auto& r = row.as_object();
            if (r.at("uid").as_int64() != historyId) continue;
            // Half of the ships count as destroyed, whoever won: 5 of 10 for the attacker and 3 of
            // 6 for the defender.
            auto fleets = [](int ships) {
                return json::array{Object{{"fleet_body", 1}, {"fleet_number", ships}, {"fleet_destroy", ships / 2}, {"hero_img", 1}, {"hero_level", 3}}};
            };
            return Object{{"battle_result", Object{{"attacker_empire_name", r.at("attacker_name")},
                                                   {"defender_empire_name", r.at("enemy_name")},
                                                   {"win", r.at("win")},
                                                   {"attacker_fleets", fleets(10)},
                                                   {"defender_fleets", fleets(6)}}}};
        }
    // An unknown uid gives an object without `battle_result`, and the status stays a success.
    return Object{};
}

} // namespace

// The caller must hold `m_mutex`. Taking it here as well would deadlock, since `Answer` already
// owns it and the mutex is not recursive.
bool StandinWarRace::Joined(int64_t empireIdx) {
    auto it = m_joined.find(empireIdx);
    if (it == m_joined.end()) {
        const auto text = m_store.EmpireDocument(empireIdx, kDocument);
        auto parsed = engine::json::Parse(text.value_or(""));
        // A false result is cached too, so a document changed in the store by other means goes
        // unseen until `Forget` drops the entry.
        it = m_joined.emplace(empireIdx, parsed && engine::json::GetBool(*parsed, "joined")).first;
    }
    return it->second;
}

// Takes the mutex itself, so it must not be called from inside `Answer`. An empire that was never
// cached is no error.
void StandinWarRace::Forget(int64_t empireIdx) {
    std::lock_guard lock(m_mutex);
    m_joined.erase(empireIdx);
}

std::optional<engine::json::Value> StandinWarRace::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                          const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    static const std::set<std::string, std::less<>> kMethods{"War_MapInfoList", "War_Enter", "War_Progress", "War_GetEnemyInfoList",
                                                             "War_BattlePreview", "War_BattleHistory", "WarShare_BattleResult"};
    // Comes before the lock and before `status` is written, so a method that belongs elsewhere
    // leaves the outputs untouched.
    if (!kMethods.contains(name)) return std::nullopt;
    // Held to the end, store access included. Of two simultaneous `War_Enter` calls for one
    // empire, the second sees the first one's result and gets `kAlreadyEntered`.
    std::lock_guard lock(m_mutex);
    const bool joined = Joined(empire.idx);
    status = kSuccess;
    if (name == "War_MapInfoList") {
        Object made{{"reward", Object{{"medal", 0}, {"ranking", 0}, {"round", 0}, {"score", 0}, {"total_1", 0}, {"total_2", 0}}},
                    {"schedule", Object{{"round", 3}, {"status", "B"}, {"remain_time", 5400000}, {"side1_score", 30}, {"side2_score", 10},
                                        {"my_score", 4}}},
                    {"side_buff_list", json::array{Object{{"buff_type", 101}, {"buff_ratio", 10}}}},
                    {"element", Object{{"element1", 40}, {"element2", 0}, {"element3", 1250}}},
                    {"map", MakeMap()}};
        auto reply = Merge(std::move(made), SampleOf(samples, name));
        // Set after the overlay, so a sample's own `join` cannot override what the store says.
        reply.as_object()["join"] = joined;
        return reply;
    }
    if (name == "War_Enter") {
        if (joined) {
            status = kAlreadyEntered;
            return json::value(nullptr);
        }
        // The store is written before the cache. If saving fails, the empire still counts as not
        // entered and may try again; `status` remains `kSuccess`, so the caller must look at
        // `storeFailed`.
        if (m_store.SaveEmpireDocument(empire.idx, kDocument, json::serialize(Object{{"joined", true}})) != StoreResult::Saved) {
            storeFailed = true;
            return json::value(nullptr);
        }
        m_joined[empire.idx] = true;
        return json::value(Object{});
    }
    if (name == "War_Progress") {
        Object made{{"war_record", json::array{Object{{"round", 1}, {"total_1", 3000}, {"total_2", 2000}},
                                               Object{{"round", 2}, {"total_1", 1500}, {"total_2", 1500}},
                                               Object{{"round", 3}, {"total_1", 100}, {"total_2", 4000}}}},
                    {"top_rank", json::array{Object{{"uid", 1}, {"empire_id", 9001}, {"name", "Storm<b>"}, {"level", 30}, {"score", 12000}, {"rank", 1}, {"medal", 500}},
                                             Object{{"uid", 2}, {"empire_id", 9002}, {"name", ""}, {"level", 20}, {"score", 8000}, {"rank", 2}, {"medal", 0}},
                                             Object{{"uid", 3}, {"empire_id", 9003}, {"name", "Nine"}, {"level", 0}, {"score", 0}, {"rank", 3}, {"medal", 100}}}},
                    {"my_rank", Object{{"uid", 4}, {"empire_id", empire.idx}, {"name", empire.name}, {"level", 5}, {"score", 1234}, {"rank", 12}, {"medal", 20}}}};
        // The sample replaces whole lists here: a sample `top_rank` drops all three made-up rows
        // instead of adding to them.
        return Merge(std::move(made), SampleOf(samples, name));
    }
    if (name == "War_GetEnemyInfoList") {
        // The tutorial is recognised by the `Tutorial` argument, not by `TileID`. Without it the
        // value is 0 and the ordinary list is returned.
        const bool tutorial = Arg(method, "Tutorial").value_or(0) == kTutorialId;
        return json::value(Object{{"war_enemy", MakeEnemies(Arg(method, "TileID").value_or(0), tutorial)}});
    }
    if (name == "War_BattlePreview") {
        if (!joined) {
            status = kNotAllowed;
            return json::value(nullptr);
        }
        return Preview(empire, Arg(method, "EnemyEID").value_or(0));
    }
    if (name == "War_BattleHistory")
        return json::value(Object{{"attack_history", MakeHistory(empire, true)}, {"defence_history", MakeHistory(empire, false)}});
    if (name == "WarShare_BattleResult") return Share(empire, Arg(method, "HistoryID").value_or(0));
    // A name added to `kMethods` without a branch above would end here, with `status` already set
    // to success.
    return std::nullopt;
}

} // namespace standin
