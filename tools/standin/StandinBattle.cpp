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

Object SampleFleet(int64_t id, int grade, int ships, int range, int reload, int64_t weapon = 1) {
    return Object{{"fleetId", id},     {"fleetGrade", grade},  {"shipNumber", ships},    {"heroId", 0},    {"heroName", ""},
                  {"heroImageId", 0},  {"heroSkillIds", json::array{0, 0, 0}},         {"weaponKind", weapon}, {"hitRatio", 70},
                  {"damage", 30},      {"range", range},       {"reloadCur", 0},         {"reloadMax", reload}, {"reloadFactor", 0},
                  {"heal", 0},         {"shield", 0}};
}

// The skill in a fleet record's skill list, 0 without one.
int SkillOfRecord(const Object& fleet) {
    const auto* list = fleet.if_contains("heroSkillIds");
    if (!list || !list->is_array()) return 0;
    for (const auto& id : list->as_array())
        if (const int64_t v = engine::json::AsInt64(id, false).value_or(0); v > 0) return static_cast<int>(v);
    return 0;
}

// One fleet of a side while the generator runs.
struct Unit {
    int side = 0;   // the record's side number: 1 the player's, 2 the opponent's
    int64_t fleetId = 0;
    int start = 0;
    int ships = 0;
    int range = 0;
    int skill = 0;
    int actions = 0;
    int reload = 0;    // the record's reload turns
    int pace = 1;      // turns from one action to the next
    int resting = 0;   // turns left before it acts again
    int64_t dealt = 0;   // the damage of its hits
    int64_t taken = 0;   // the damage of the hits on it
};

std::vector<Unit> UnitsOf(const StandinBattle::Side& side, int number) {
    std::vector<Unit> units;
    for (const auto& fleet : side.fleets) {
        if (!fleet) continue;
        const int ships = static_cast<int>(std::max<int64_t>(0, IntOf(*fleet, "shipNumber")));
        units.push_back({number, IntOf(*fleet, "fleetId"), ships, ships, static_cast<int>(IntOf(*fleet, "range")),
                         IntOf(*fleet, "heroId") > 0 || IntOf(*fleet, "heroImageId") > 0 ? SkillOfRecord(*fleet) : 0, 0,
                         static_cast<int>(IntOf(*fleet, "reloadMax")), 1, 0, 0, 0});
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

// The result's fleet report: ships at the start and left (the record counts both also as "upkeep"), and
// the damage each dealt and took.
json::array ResultFleets(const std::vector<Unit>& units) {
    json::array out;
    for (const auto& u : units)
        out.push_back(Object{{"uid", u.fleetId},          {"start_fleet", u.start},    {"destroy_fleet", u.start - u.ships},
                             {"disappear", u.ships == 0 ? 1 : 0}, {"total_attack", u.dealt}, {"total_damage", u.taken},
                             {"start_upkeep", u.start},   {"remain_upkeep", u.ships}});
    return out;
}

Unit* UnitOf(std::vector<Unit>& mine, std::vector<Unit>& theirs, const Object& entry) {
    auto& units = IntOf(entry, "side") == 1 ? mine : theirs;
    for (auto& u : units)
        if (u.fleetId == IntOf(entry, "fleetId")) return &u;
    return nullptr;
}

// Counts an action's damage to the fleets that dealt and took it.
void CountDamage(const Object& action, std::vector<Unit>& mine, std::vector<Unit>& theirs) {
    for (const auto& sub : action.at("sub_actions").as_array()) {
        const auto& s = sub.as_object();
        if (Unit* actor = UnitOf(mine, theirs, s)) actor->dealt += IntOf(s, "total_damage");
        for (const char* key : {"target", "splash"})
            for (const auto& hit : s.at(key).as_array())
                if (Unit* target = UnitOf(mine, theirs, hit.as_object())) target->taken += IntOf(hit.as_object(), "damage");
    }
}

Object BuffOf(const Unit& fleet, int type) { return Object{{"side", fleet.side}, {"fleetId", fleet.fleetId}, {"buff_on", true}, {"type", type}}; }

// A hit on `target` that takes `ships` of its ships (never more than it has), with `buffs` laid on it.
Object Hit(Unit& target, int ships, json::array buffs = {}) {
    const int lost = std::min(ships, target.ships);
    target.ships -= lost;
    return Object{{"side", target.side},  {"fleetId", target.fleetId}, {"damage", 40 * lost}, {"destroy_count", lost},
                  {"all_destroy", target.ships == 0}, {"heal", 0}, {"buff", std::move(buffs)}};
}

Object Sub(const Unit& actor, json::array targets, json::array splash = {}, json::array buffs = {}) {
    int64_t total = 0;
    for (const auto* list : {&targets, &splash})
        for (const auto& t : *list) total += IntOf(t.as_object(), "damage");
    return Object{{"side", actor.side},           {"fleetId", actor.fleetId}, {"total_damage", total},
                  {"target", std::move(targets)}, {"splash", std::move(splash)}, {"buff", std::move(buffs)}};
}

Object ActionOf(const Unit& actor, int skill, json::array subs) {
    return Object{{"action", skill > 0 ? 2 : 1}, {"side", actor.side}, {"fleetId", actor.fleetId}, {"skillId", skill}, {"skill_lvl", skill > 0 ? 1 : 0},
                  {"same_time", false},          {"sub_actions", std::move(subs)}};
}

std::vector<Unit*> LivingOf(std::vector<Unit>& units) {
    std::vector<Unit*> out;
    for (auto& u : units)
        if (u.ships > 0) out.push_back(&u);
    return out;
}

// One action of `actor` against the living fleets of `enemies` (there is at least one): a plain shot that
// takes one ship of the first, or the commander's skill in the shape its replay shows.
Object Act(Unit& actor, std::vector<Unit>& friends, std::vector<Unit>& enemies) {
    const bool cast = actor.skill > 0 && actor.actions % 3 == 0;
    ++actor.actions;
    auto targets = LivingOf(enemies);
    Unit& first = *targets.front();
    if (!cast) return ActionOf(actor, 0, json::array{Sub(actor, json::array{Hit(first, 1)})});
    const int skill = actor.skill;
    switch (skill) {
    case 44:
    case 144: {   // one target and a splash on the next fleet
        json::array splash;
        if (targets.size() > 1) splash.push_back(Hit(*targets[1], 1));
        return ActionOf(actor, skill, json::array{Sub(actor, json::array{Hit(first, 2)}, std::move(splash))});
    }
    case 71:
    case 171: {   // the shield on every own living fleet
        json::array buffs;
        for (auto* own : LivingOf(friends)) buffs.push_back(BuffOf(*own, skill));
        return ActionOf(actor, skill, json::array{Sub(actor, {}, {}, std::move(buffs))});
    }
    case 344: {   // every enemy at once
        json::array hits;
        for (auto* t : targets) hits.push_back(Hit(*t, 1));
        return ActionOf(actor, skill, json::array{Sub(actor, std::move(hits))});
    }
    case 45: {   // the enemies one after another
        json::array subs;
        for (auto* t : targets) subs.push_back(Sub(actor, json::array{Hit(*t, 1)}));
        return ActionOf(actor, skill, std::move(subs));
    }
    case 46:
    case 47: {   // every own fleet at the first enemy
        json::array subs;
        for (auto* own : LivingOf(friends))
            if (first.ships > 0) subs.push_back(Sub(*own, json::array{Hit(first, 1)}));
        return ActionOf(actor, skill, std::move(subs));
    }
    case 72: return ActionOf(actor, skill, json::array{Sub(actor, json::array{Hit(first, 0, json::array{BuffOf(first, skill)})})});
    case 73: {   // a debuff on every enemy
        json::array hits;
        for (auto* t : targets) hits.push_back(Hit(*t, 0, json::array{BuffOf(*t, skill)}));
        return ActionOf(actor, skill, json::array{Sub(actor, std::move(hits))});
    }
    default: return ActionOf(actor, skill, json::array{Sub(actor, json::array{Hit(first, 2)})});   // 244 and any other: one heavy hit
    }
}

// The field buffs before the first turn: the first own commander with a shield skill raises it.
json::array FieldBuffs(const std::vector<Unit>& mine) {
    for (const auto& u : mine) {
        if (u.skill != 71 && u.skill != 171) continue;
        json::array buffs;
        for (const auto& own : mine) buffs.push_back(BuffOf(own, u.skill));
        return json::array{ActionOf(u, u.skill, json::array{Sub(u, {}, {}, std::move(buffs))})};
    }
    return {};
}

// The rewards of a won fight as the record gives them; nothing on a loss.
void AddReward(int battleType, bool win, const Object& recorded, Object& reply) {
    const Object npc{{"resources", Object{{"gold", 0}, {"mineral", 0}, {"exp", 0}}}, {"item_list", json::array{}}, {"raid", battleType == 1500}};
    const char* key = nullptr;
    switch (battleType) {
    case 1100:
    case 1200:
        key = "reward_war";
        reply[key] = Object{{"gold", 0},     {"mineral", 0},      {"exp", 0},         {"element1", 0},
                            {"element2", 0}, {"element3", 0},     {"attack_score", 0}, {"enemy_score", 0}};
        break;
    case 1300:
    case 1500: key = "reward_npc"; reply[key] = npc; break;
    case 1400: key = "reward"; reply[key] = npc; break;
    default: return;
    }
    if (const auto* given = recorded.if_contains(key); win && given && given->is_object()) reply[key] = *given;
}

// The reward of a generated fight as the empire's state keeps it: gold and mineral, the items marked
// gained, and the commanders' experience of the result.
void Credit(const Object& reply, StandinFleet::State& state) {
    const Object* resources = nullptr;
    const json::array* items = nullptr;
    for (const char* key : {"reward_war", "reward_npc", "reward"}) {
        const auto* reward = reply.if_contains(key);
        if (!reward || !reward->is_object()) continue;
        const auto& r = reward->as_object();
        resources = &r;
        if (const auto* nested = r.if_contains("resources"); nested && nested->is_object()) resources = &nested->as_object();
        if (const auto* list = r.if_contains("item_list"); list && list->is_array()) items = &list->as_array();
    }
    if (resources)
        for (const char* key : {"gold", "mineral"}) state.empire[key] = IntOf(state.empire, key) + IntOf(*resources, key);
    for (const auto& entry : items ? *items : json::array{}) {
        const auto* item = entry.if_object();
        const auto* gained = item ? item->if_contains("gain") : nullptr;
        if (gained && gained->is_bool() && gained->as_bool()) CreditItem(state, IntOf(*item, "item_id"), IntOf(*item, "item_cnt"));
    }
    const auto& result = reply.at("result").as_object();
    for (const auto& entry : result.at("hero").as_array())
        for (auto& hero : state.heroes)
            if (IntOf(hero, "uid") == IntOf(entry.as_object(), "uid")) hero["exp"] = IntOf(entry.as_object(), "exp");
}

// Whether a recorded battle is a won fight.
bool RecordedWin(const Object& recorded) {
    const auto* result = recorded.if_contains("result");
    return result && result->is_object() && IntOf(result->as_object(), "win") > 0;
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

const std::vector<int>& StandinBattle::BattleSkills() {
    static const std::vector<int> skills{44, 71, 244, 344, 45, 46, 47, 72, 73, 144, 171};
    return skills;
}

int StandinBattle::BattleSkillOf(int64_t heroUid, int64_t heroSkill) {
    const auto& skills = BattleSkills();
    if (std::find(skills.begin(), skills.end(), heroSkill) != skills.end()) return static_cast<int>(heroSkill);
    const auto count = static_cast<int64_t>(skills.size());
    return skills[static_cast<size_t>(((heroUid % count) + count) % count)];
}

StandinBattle::Side StandinBattle::SampleEnemy() {
    return Side{"Sample Raiders", 6001, {SampleFleet(70001, 1201, 6, 600, 2), SampleFleet(70002, 1101, 4, 400, 1)}};
}

StandinBattle::Side StandinBattle::SampleMy(const std::string& name) {
    return Side{name, 6001, {SampleFleet(60001, 1101, 5, 500, 1)}};
}

std::optional<StandinBattle::Side> StandinBattle::EnemyOf(const Object& recorded) {
    const auto* fleets = recorded.if_contains("enemy_fleets");
    if (!fleets || !fleets->is_array()) return std::nullopt;
    Side side;
    if (const auto* name = recorded.if_contains("enemy_empire_name"); name && name->is_string()) side.name = std::string(name->as_string());
    side.formation = static_cast<int>(IntOf(recorded, "enemy_formation"));
    side.heroImageId = IntOf(recorded, "enemy_empire_hero");
    int position = 0;
    for (const auto& entry : fleets->as_array()) {
        ++position;
        if (!entry.is_object()) {
            side.fleets.emplace_back();
            continue;
        }
        Object fleet = entry.as_object();
        // A fleet without a commander gets a computer captain (the portraits 801 to 810) and its skill,
        // so the opponent's cut-ins and skills play too.
        if (IntOf(fleet, "heroImageId") <= 0 && IntOf(fleet, "heroId") <= 0) {
            const int64_t id = IntOf(fleet, "fleetId");
            fleet["heroImageId"] = 800 + ((id + position) % 10) + 1;
            fleet["heroSkillIds"] = json::array{0, BattleSkillOf(id + position, 0), 0};
        }
        side.fleets.emplace_back(std::move(fleet));
    }
    if (std::none_of(side.fleets.begin(), side.fleets.end(), [](const auto& f) { return f.has_value(); })) return std::nullopt;
    return side;
}

json::object StandinBattle::Generate(int battleType, const Side& my, const Side& enemy, const Object& recorded, const Object* rewardsOf) {
    const Object& rewards = rewardsOf ? *rewardsOf : recorded;
    std::vector<Unit> mine = UnitsOf(my, 1);
    std::vector<Unit> theirs = UnitsOf(enemy, 2);
    // A raid boss is one great ship against a whole preset: it acts only once in its record's reload turns,
    // where every other fleet acts each turn, so that a filled preset outlasts it.
    if (battleType == kRaidType)
        for (auto& boss : theirs) boss.pace = std::max(1, boss.reload);
    // The fleets start where the longest range reaches and close in until the shortest range of any
    // fleet, never nearer than the shortest distance; a fleet acts once the distance is within its range.
    int stop = kStartDistance, reach = kShortestDistance;
    for (const auto* side : {&mine, &theirs})
        for (const auto& u : *side) {
            stop = std::min(stop, u.range);
            reach = std::max(reach, u.range);
        }
    stop = std::clamp(stop, kShortestDistance, kStartDistance);
    const int start = std::clamp(reach + 2 * kDistancePerTurn, stop, kStartDistance);

    json::array turns;
    for (int turn = 1; turn <= kLastTurn && Living(mine) > 0 && Living(theirs) > 0; ++turn) {
        const int distance = std::max(stop, start - kDistancePerTurn * (turn - 1));
        json::array actions;
        for (auto* shooters : {&mine, &theirs}) {
            auto& friends = *shooters;
            auto& targets = shooters == &mine ? theirs : mine;
            for (auto& shooter : friends) {
                if (shooter.ships <= 0 || std::max(shooter.range, stop) < distance) continue;
                if (Living(targets) == 0) break;
                if (shooter.resting > 0) {
                    --shooter.resting;
                    continue;
                }
                shooter.resting = shooter.pace - 1;
                Object action = Act(shooter, friends, targets);
                CountDamage(action, mine, theirs);
                actions.push_back(std::move(action));
            }
        }
        turns.push_back(Object{{"turnCur", turn}, {"distance", distance}, {"actions", std::move(actions)}});
    }
    const bool win = Living(theirs) == 0 && Living(mine) > 0;
    // The commanders' experience after the fight: a won one adds the record's.
    const auto* recordedResult = rewards.if_contains("result");
    const int64_t heroExp = win && recordedResult && recordedResult->is_object() ? IntOf(recordedResult->as_object(), "hero_exp") : 0;
    json::array heroes;
    for (const auto& fleet : my.fleets)
        if (fleet && IntOf(*fleet, "heroId") > 0)
            heroes.push_back(Object{{"uid", IntOf(*fleet, "heroId")}, {"level", IntOf(*fleet, "heroLevel")}, {"exp", IntOf(*fleet, "heroExp") + heroExp}});
    Object reply{{"battle_type", battleType},
                 {"my_empire_name", my.name},
                 {"my_empire_hero", my.heroImageId},
                 {"my_formation", my.formation},
                 {"enemy_empire_name", enemy.name},
                 {"enemy_empire_hero", enemy.heroImageId},
                 {"enemy_formation", enemy.formation},
                 {"my_fleets", FleetsJson(my)},
                 {"enemy_fleets", FleetsJson(enemy)},
                 {"turn_info", Object{{"distance", start}, {"max", turns.size()}, {"current", 0}}},
                 {"field_buff", FieldBuffs(mine)},
                 {"turn_datas", std::move(turns)},
                 {"result", Object{{"win", win ? 1 : 0},
                                   {"empire_exp", 0},
                                   {"hero_exp", 0},
                                   {"score", 0},
                                   {"hero", std::move(heroes)},
                                   {"fleet", Object{{"my_fleets", ResultFleets(mine)}, {"enemy_fleets", ResultFleets(theirs)}}}}}};
    auto& out = reply["result"].as_object();
    if (const auto* result = rewards.if_contains("result"); win && result && result->is_object()) {
        out["empire_exp"] = IntOf(result->as_object(), "empire_exp");
        out["hero_exp"] = IntOf(result->as_object(), "hero_exp");
        out["score"] = IntOf(result->as_object(), "score");
    }
    if (const auto* result = recorded.if_contains("result"); result && result->is_object())
        if (const auto* raid = result->as_object().if_contains("raid")) out["raid"] = *raid;
    AddReward(battleType, win, rewards, reply);
    return reply;
}

json::object StandinBattle::EmpireRecord(int64_t empireIdx, const engine::json::Value& samples) {
    // The record the result carries: the sample empire's members with what the empire's state keeps.
    static constexpr std::string_view kMembers[] = {"gold",  "mineral",    "element1", "element2", "element3", "a_point",
                                                    "max_planet", "level", "exp",      "max_ap",   "credit"};
    Object record;
    const auto* sample = engine::json::Find(samples, "EmpireInfo.empire");
    for (const auto key : kMembers) {
        const auto* value = sample && sample->is_object() ? sample->as_object().if_contains(key) : nullptr;
        record[key] = value ? *value : json::value(0);
    }
    m_fleet.PatchEmpire(empireIdx, samples, record);
    return record;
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
        side.heroImageId = IntOf(state.empire, "hero_img_id");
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
            // The fleet's weapon range is in tiles; the record counts a hundred per tile.
            Object record = SampleFleet(uid, static_cast<int>(IntOf(*fleet, "body_type")), static_cast<int>(IntOf(*fleet, "number")),
                                        static_cast<int>(std::max<int64_t>(1, IntOf(*fleet, "range")) * 100),
                                        static_cast<int>(IntOf(*fleet, "reload")), IntOf(*fleet, "weapon1"));
            record["hitRatio"] = IntOf(*fleet, "aim");
            record["damage"] = IntOf(*fleet, "attack");
            const auto hero = std::find_if(state.heroes.begin(), state.heroes.end(), [&](const Object& h) { return IntOf(h, "assign_id") == uid; });
            if (hero != state.heroes.end()) {
                const int64_t heroUid = IntOf(*hero, "uid");
                record["heroId"] = heroUid;
                record["heroImageId"] = IntOf(*hero, "img_idx");
                record["heroSkillIds"] = json::array{0, BattleSkillOf(heroUid, IntOf(*hero, "skill")), 0};
                record["heroLevel"] = IntOf(*hero, "level");
                record["heroExp"] = IntOf(*hero, "exp");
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

std::optional<engine::json::Value> StandinBattle::Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                                         int& status, bool& storeFailed) {
    const int type = BattleTypeOf(method.name);
    if (type == 0) return std::nullopt;
    // A campaign round may have a record of its own, `rounds/<type>-<RoundID>.json`; only a plain number
    // names one, so the argument never leaves the folder.
    std::optional<engine::json::Value> recorded;
    if (const auto* round = method.Find("RoundID");
        round && type == 1300 && !round->empty() && round->find_first_not_of("0123456789") == std::string::npos)
        recorded = Recorded(std::filesystem::path("rounds") / (std::to_string(type) + "-" + *round));
    if (!recorded) recorded = Recorded(std::to_string(type));
    // The replay shows the recorded battle itself.
    if (type == 1600 && recorded) return recorded;
    const Object record = recorded && recorded->is_object() ? recorded->as_object() : Object{};
    // The revenge's record is a lost fight, which gives no reward: a won revenge pays as a won race attack.
    std::optional<engine::json::Value> attack;
    if (type == 1200 && !RecordedWin(record)) attack = Recorded("1100");
    const Object* rewards = attack && attack->is_object() ? &attack->as_object() : nullptr;
    Side my = MySide(empire, samples);
    Side enemy = EnemyOf(record).value_or(SampleEnemy());
    json::object reply = Generate(type, my, enemy, record, rewards);
    // A won fight's gains go to the empire in one write: the reward's gold, mineral and gained items, and
    // the commanders' experience. The result then carries the empire's record as it stands.
    const json::value credited = m_fleet.Apply(
        empire.idx, samples,
        [&reply](StandinFleet::State& state, int&) -> json::value {
            Credit(reply, state);
            return json::object{};
        },
        status, storeFailed);
    if (credited.is_null()) return json::value(nullptr);
    reply["result"].as_object()["empire"] = EmpireRecord(empire.idx, samples);
    return json::value(std::move(reply));
}

} // namespace standin
