/*
 * Builds both sides of one account from the same `Size` and the same index formulas. `LoadTables`
 * fills the design tables, and `Reply` writes the records that refer to those tables by id. The id
 * helpers tie the two together, so a test that uses both passes them the same `Size`. `LoadTables`
 * throws when a table does not take its rows, while `Reply` only returns text and touches no
 * table. Each value is fixed or computed from the index and the counts, so equal sizes give equal
 * text.
 */
#pragma once
// A whole player state as the server sends it after login: the design tables that the table-built stores
// start from, and the full multi-query reply text of an account of a chosen size. Shared by the reply
// tests and the full-load benchmark.
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "data/ScienceTables.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "data/TableLoad.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace fullstate {

using namespace Norvik;

// The counts depend on each other, because records point at others by index. Every fifth hero
// names fleet i / 5, the hero after it names island i / 5, gremlin i may name hero i and pendant i
// may name gremlin i. With heroes at most five times the fleets and five times the islands,
// gremlins no more than heroes and pendants no more than gremlins, each uid named is in the same
// reply.
struct Size {
    int heroes = 6;
    int islands = 4;
    int gremlins = 4;
    int pendants = 3;
    int fleets = 3;
    int presets = 2;   // presets the reply holds; the empire owns `presetMax`
    int presetMax = 4;
    int parts = 8;     // ship parts researched, spread over weapons, engines, armour and devices
    int items = 5;
    int gifts = 2;
};

// 500 heroes are exactly five times the 100 fleets: the last hero in a fleet, i = 495, names fleet
// 99. One more hero without another fleet would name a fleet that the reply does not hold.
inline Size Large() {
    Size s;
    s.heroes = 500;
    s.islands = 300;
    s.gremlins = 200;
    s.pendants = 150;
    s.fleets = 100;
    s.presets = 60;
    s.presetMax = 60;
    s.parts = 400;
    s.items = 120;
    s.gifts = 40;
    return s;
}

// Ids of the generated records, so tests can name them.
inline long long HeroUid(int i) { return 10001 + i; }
// Each of these uid ranges starts 10000 above the one before, so they stay apart for up to 10000
// records of a kind.
inline long long IslandUid(int i) { return 20001 + i; }
inline long long FleetUid(int i) { return 30001 + i; }
inline long long GremlinUid(int i) { return 40001 + i; }
inline long long PendantUid(int i) { return 50001 + i; }
inline int ItemId(int i) { return 601 + i; }
// The same id keys the hero name table, the `img_idx` of a hero record and the collection list.
inline int HeroNameId(int i) { return 301011 + i; }
// Part i of the researched ones: weapons 2101.., engines 3001.., armour 4001.., devices 5001...
inline int PartId(int i) {
    // i % 4 picks the kind and i / 4 counts within it: part 5 is engine 3001 + 1 = 3002. The
    // ranges stay apart below i = 3600, where the weapon id would reach 3001, the first engine.
    static constexpr int kBases[] = {2101, 3001, 4001, 5001};
    return kBases[i % 4] + i / 4;
}
inline constexpr int kFormationLocked = 6002;   // a researched formation, locked in the catalogue
// With 8 parts researched the tables also hold parts 8 and 9, ids 2103 and 3003, which the reply
// leaves out.
inline constexpr int kLockedPartCount = 2;      // parts left out of the researched list

namespace detail {

// Wraps the comma-separated rows as {"root":{"list":[rows]}} and hands the parsed document to the
// table. Empty `rows` give an empty list, which still parses.
inline void Apply(auto& table, std::string_view root, std::string_view list, const std::string& rows) {
    JsonDocumentResult doc;
    doc.address = "fixture";
    auto parsed = engine::json::Parse(fmt::format(R"({{"{}":{{"{}":[{}]}}}})", root, list, rows));
    // Throwing stops the test at its setup, instead of letting it run on with a table that lacks
    // its rows.
    if (!parsed) throw std::runtime_error("fixture table does not parse");
    doc.value = std::move(parsed.value());
    if (!table.ApplyDocument(doc)) throw std::runtime_error("fixture table not applied");
}

// The table type brings its own root and list names. The rows go into the shared instance, not
// into a copy owned by the caller.
template <class T> void Load(const std::string& rows) { Apply(T::Instance(), T::kRoot, T::kList, rows); }

// Call it before each row, not after: the first call finds an empty string and adds nothing, so
// the list gets no leading or trailing comma.
inline void Sep(std::string& out) {
    if (!out.empty()) out += ',';
}

} // namespace detail

// Tables for the stores built from them: items, missions, titles, hero names, research, reinforcement,
// ship parts and formations. The part tables hold `kLockedPartCount` parts more than the reply researches.
inline void LoadTables(const Size& s) {
    using detail::Sep;
    std::string items, weapons, engines, armors, devices, research, names;
    for (int i = 0; i < s.items; ++i) {
        Sep(items);
        items += fmt::format(R"({{"id":{},"type":4,"name":"Item {}"}})", ItemId(i), i);
    }
    for (int i = 0; i < s.parts + kLockedPartCount; ++i) {
        const int id = PartId(i);
        // The level rises within a kind, not over all parts: part 4 is the second weapon, id 2102
        // with level 2.
        switch (i % 4) {
        case 0: Sep(weapons); weapons += fmt::format(R"({{"id":{},"type1":1,"type2":1,"lv":{}}})", id, 1 + i / 4); break;
        case 1: Sep(engines); engines += fmt::format(R"({{"id":{},"type":1,"lv":{}}})", id, 1 + i / 4); break;
        case 2: Sep(armors); armors += fmt::format(R"({{"id":{},"type":1,"lv":{}}})", id, 1 + i / 4); break;
        default: Sep(devices); devices += fmt::format(R"({{"id":{},"type":7,"lv":{}}})", id, 1 + i / 4); break;
        }
        // Indexed by the same i % 4 as the switch and `PartId`, so the three orders of weapon,
        // engine, armour and device must change together.
        static constexpr int kShows[] = {1, 6, 7, 8};
        Sep(research);
        research += fmt::format(R"({{"id":{},"show":{}}})", id, kShows[i % 4]);
    }
    // The literal starts with a comma, which is valid only because the loop above has already
    // written rows. `kLockedPartCount` guarantees that even when `parts` is 0.
    research += R"(,{"id":6001,"show":9,"next1":6002},{"id":6002,"show":9})";
    for (int i = 0; i < s.heroes; ++i) {
        Sep(names);
        // Grade and job use the same formulas as `HeroRecord`; hero 8 has grade 4 and job 302 on
        // both sides. Change them in both places.
        names += fmt::format(R"({{"heroId":{},"herograde":{},"heroname":"Hero {}","jobid":{},"use":1}})", HeroNameId(i), 1 + i % 5, i,
                             301 + i % 7);
    }
    detail::Load<ItemTable>(items);
    detail::Load<WeaponDataTable>(weapons);
    detail::Load<ShipEngineTable>(engines);
    detail::Load<ShipArmorTable>(armors);
    detail::Load<ShipDeviceTable>(devices);
    detail::Load<TechResearchTable>(research);
    // Formation 6011 has no row among the research rows above, unlike 6001 and 6002.
    detail::Load<ShipFormationTable>(R"({"id":6001,"type":1},{"id":6002,"type":1},{"id":6011,"type":2})");
    detail::Load<HeroNameTable>(names);
    // `num` equals the `goal` that the reply gives for the same mission, for example 5 for mission
    // 12. Missions 40 and 41 link to each other through `next_mission1` and `prev_mission`.
    detail::Load<MissionDataTable>(R"({"id":11,"use":1,"category":3,"type":1,"num":3},{"id":12,"use":1,"category":3,"type":2,"num":5},
        {"id":21,"use":1,"category":4,"type":1,"num":9},{"id":31,"use":1,"category":5,"type":1,"num":2},
        {"id":40,"use":1,"category":2,"type":7,"num":1,"next_mission1":41},{"id":41,"use":1,"category":2,"type":7,"num":2,"prev_mission":40})");
    // The reply reports progress for titles 20 and 101 only; 10 and 70 exist just in the table.
    detail::Load<TitleTable>(R"({"id":10,"type":5,"grade":2,"use":1,"name1":"Cadet"},{"id":20,"type":5,"grade":3,"use":1,"name1":"Captain"},
        {"id":70,"type":7,"grade":4,"use":1,"name1":"Lonely"},{"id":101,"type":3,"grade":1,"use":1,"name1":"Explorer"})");
    std::string reinforce;
    // Ids are 10000 + sub * 100 + level, so sub type 5 at level 2 is 10502. The reply sends the
    // level 0 id, 10500, with the level beside it, and its levels run from 1 to 3, so each one has
    // a row here.
    for (int sub = 1; sub <= 6; ++sub) {
        for (int level = 0; level <= 3; ++level) {
            Sep(reinforce);
            reinforce += fmt::format(R"({{"id":{},"category":1,"sub_type":{},"effect_value1":5}})", 10000 + sub * 100 + level, sub);
        }
    }
    detail::Load<TechReinforceTable>(reinforce);
}

// One member of the multi-query reply: "name":{"status":100,"data":{...}}.
inline void Method(std::string& out, std::string_view name, std::string_view data) {
    // `data` is inserted as it is and must already be a complete JSON value.
    detail::Sep(out);
    out += fmt::format(R"("{}":{{"status":100,"data":{}}})", name, data);
}

// The slot limits stay above the record counts (50 more heroes, 10 more fleets, 20 more gremlins),
// so the account is never full in these. `max_planet` is fixed at 400 and does not follow
// `islands`.
inline std::string EmpireData(const Size& s, int level = 14) {
    return fmt::format(R"({{"empire":{{"uid":9001,"status":"N","side":1,"medal":40,"name":"Askel","descr":"North","rank":12,)"
                       R"("num_planet":{},"max_planet":400,"level":{},"exp":12345,"gold":500000,"mineral":250000,"used_energy":30,)"
                       R"("max_energy":90,"a_point":55,"max_ap":120,"credit":780,"element1":11,"element2":12,"element3":13,)"
                       R"("gold_time":"2026-12-27T10:00:00Z","ap_time":"2026-12-27T10:05:00Z","preset_slot":1,"preset_max":{},)"
                       R"("max_hero":{},"fleet_slot_max":{},"gremlin_slot_max":{},"hero_img_id":301011,"mileage_point":5,)"
                       R"("friend_point":70,"buff_list":[{{"e_date":"2026-12-28T00:00:00Z","remain_time":3600000,"buff_type":1,"buff_ratio":20}}],)"
                       R"("system_buff_list":[]}}}})",
                       s.islands, level, s.presetMax, s.heroes + 50, s.fleets + 10, s.gremlins + 20);
}

inline std::string HeroRecord(int i) {
    const char* status = i % 5 == 0 ? "F" : (i % 5 == 1 ? "I" : "N");
    // Must follow the same cases as `status`: hero 10 is "F" in fleet 30003, hero 11 is "I" on
    // island 20003, and hero 12 is "N" with 0.
    const long long assign = i % 5 == 0 ? FleetUid(i / 5) : (i % 5 == 1 ? IslandUid(i / 5) : 0);
    return fmt::format(R"({{"uid":{},"img_idx":{},"name":"Hero {}","status":"{}","assign_id":{},"level":{},"exp":{},"job":{},)"
                       R"("effect":{},"effect_val":{},"grade":{},"hero_type":1,"attack":{},"defence":{},"govern":{},"leadership":{},)"
                       R"("ability":3,"ability_lvl":{},"ability_val":{},"skill":{},"skill_lvl":{},"leader_id":7,"leader_lvl":2,"locked_sell":{}}})",
                       HeroUid(i), HeroNameId(i), i, status, assign, 1 + i % 60, 1000 * i, 301 + i % 7, 1 + i % 4, 5 + i % 9,
                       1 + i % 5, 100 + i, 90 + i, 80 + i, 70 + i, i % 10, 150 + i, 40 + i % 30, i % 6, i % 2);
}

inline std::string IslandRecord(int i) {
    return fmt::format(R"({{"uid":{},"name":"Isle {}","status":"N","slot_index":{},"max_size":10,"cur_size":10,"env":{},"env_rate":15,)"
                       R"("degree":{},"b_0":{},"b_1":3,"b_2":2,"b_3":1,"b_4":4,"b_5":2,"effect_b_0":10,"effect_b_1":11,"effect_b_2":12,)"
                       R"("effect_b_3":13,"effect_b_4":14,"effect_b_5":15,"remain_time":0,"b_0_take_cur":{},"b_0_take_min":0,)"
                       R"("b_0_take_max":3600000,"b_1_take_cur":1200,"b_1_take_min":0,"b_1_take_max":3600000}})",
                       IslandUid(i), i, i, 1 + i % 6, 1 + i % 5, 1 + i % 10, 1000 * i);
}

// `assign_id` is a boolean here, while in the hero, gremlin and pendant records it is a number.
// The fitted parts are the first of each kind, so they count as researched once `parts` is at
// least 4.
inline std::string FleetRecord(int i) {
    return fmt::format(R"({{"uid":{},"status":"N","name":"Fleet {}","assign_id":true,"body_type":{},"number":{},"max_output":200,)"
                       R"("attack":{},"health":{},"speed":12,"weapon1":2101,"weapon2":0,"armor":4001,"engine":3001,"device1":5001,)"
                       R"("device2":0,"device3":0,"device4":0}})",
                       FleetUid(i), i, 1101 + (i % 3) * 100, 10 + i % 90, 300 + i, 900 + i);
}

// Every fourth gremlin is held by the hero of the same index: gremlin 4 has status "H" and names
// hero 10005. The others name 0.
inline std::string GremlinRecord(int i) {
    return fmt::format(R"({{"uid":{},"status":"{}","assign_id":{},"species_id":{},"type":{},"grade":{},"level":{},"skill":3,)"
                       R"("option_type1":11,"option_val1":{},"option_type2":21,"option_val2":5,"option_type3":0,"option_val3":0,)"
                       R"("option_type4":0,"option_val4":0,"used_item":[1011,1021,1031]}})",
                       GremlinUid(i), i % 4 == 0 ? "H" : "N", i % 4 == 0 ? HeroUid(i) : 0, 100 + i % 20, 1 + i % 2, 1 + i % 5,
                       1 + i % 30, 10 + i);
}

// Every third pendant names the gremlin of its own index, yet the status stays "N" for all of
// them.
inline std::string PendantRecord(int i) {
    return fmt::format(R"({{"uid":{},"grade":{},"level":{},"status":"N","assign_id":{},"main_type":{},"main_value":{},)"
                       R"("option_type":12,"option_value":4,"special":0}})",
                       PendantUid(i), 1 + i % 5, 1 + i % 10, i % 3 == 0 ? GremlinUid(i) : 0, 1 + i % 4, 20 + i);
}

inline std::string PresetRecord(const Size& s, int i) {
    // The test for zero fleets also prevents a modulo by zero. With 3 fleets, preset 0 gets fleets
    // 0, 1, 2 and 0 again, so a fleet can fill two places when there are fewer than four. The
    // fifth place is always -1.
    auto fleet = [&](int k) { return s.fleets > 0 ? FleetUid((i * 5 + k) % s.fleets) : -1; };
    return fmt::format(R"({{"index":{},"upkeep":{},"name":"Preset {}","formation":6001,"list":[{},{},{},{},-1]}})", i, 10 + i, i, fleet(0),
                       fleet(1), fleet(2), fleet(3));
}

// The reply body of the full multi-query.
inline std::string Reply(const Size& s) {
    using detail::Sep;
    // Calls `record` for 0 to n - 1 and wraps the results as {"member":[...]}. A count of 0 gives
    // an empty list, so the member is still present.
    auto list = [](std::string_view member, int n, auto&& record) {
        std::string rows;
        for (int i = 0; i < n; ++i) {
            Sep(rows);
            rows += record(i);
        }
        return fmt::format(R"({{"{}":[{}]}})", member, rows);
    };
    std::string out;
    Method(out, "EmpireInfo", EmpireData(s));
    Method(out, "HeroInfoList", list("hero", s.heroes, HeroRecord));
    Method(out, "IslandInfoList", list("island", s.islands, IslandRecord));
    Method(out, "FleetInfoList", list("fleet", s.fleets, FleetRecord));
    // Six records, one for each sub type in the reinforcement table.
    Method(out, "ResearchInfoAllList",
           list("research", 6, [](int i) { return fmt::format(R"({{"research_id":{},"current":{},"level":{}}})", 10100 + i * 100, 7 * i, 1 + i % 3); }));
    std::string tech = list("technology", s.parts, [](int i) { return fmt::format(R"({{"item_id":{},"state":2}})", PartId(i)); });
    // The text ends in "]}", so size - 2 is the place just before the closing bracket. The two
    // formations need a leading comma only if parts come before them. Unlike the parts, they carry
    // no `state`.
    tech.insert(tech.size() - 2, fmt::format(R"({}{{"item_id":6001}},{{"item_id":{}}})", s.parts > 0 ? "," : "", kFormationLocked));
    Method(out, "TechnologyInfoAllList", tech);
    Method(out, "InventoryItemList", list("item", s.items, [](int i) {
               return fmt::format(R"({{"item_id":{},"item_cnt":{},"updatedAt":"2026-12-27T09:00:00Z"}})", ItemId(i), 3 + i);
           }));
    Method(out, "GremlinInfoList", list("gremlin", s.gremlins, GremlinRecord));
    Method(out, "PendantInfoList", list("pendant", s.pendants, PendantRecord));
    // The list holds bare numbers, not objects.
    Method(out, "CollectionInfo", list("collection", s.heroes, [](int i) { return std::to_string(HeroNameId(i)); }));
    Method(out, "PresetInfoList", list("preset_list", s.presets, [&](int i) { return PresetRecord(s, i); }));
    Method(out, "TitleInfoList",
           R"({"title":[{"title_id":20,"type":5,"cur":20,"goal":30,"status":"C"},{"title_id":101,"type":3,"cur":1,"goal":1,"status":"R"}]})");
    // `r_empire_id` is the uid that `EmpireData` gives the empire, so the gifts are addressed to
    // this account.
    Method(out, "GiftInfoList", list("gift", s.gifts, [](int i) {
               return fmt::format(R"({{"uid":{},"s_empire_id":0,"r_empire_id":9001,"cont_type":201,"status":"N","sender_name":"Admin",)"
                                  R"("title":"Gift {}","message":"For you","c_date":"2026-12-20T00:00:00Z","g_date":"2027-01-20T00:00:00Z"}})",
                                  70001 + i, i);
           }));
    Method(out, "MissionDailyInfoList", R"({"daily":[{"mission_id":11,"type":1,"status":"C","cur":3,"goal":3},{"mission_id":12,"type":2,"status":"N","cur":1,"goal":5}]})");
    Method(out, "MissionWeeklyInfoList", R"({"weekly":[{"mission_id":21,"type":1,"status":"N","cur":4,"goal":9}]})");
    Method(out, "MissionInfoList", R"({"mission":[{"mission_id":40,"type":7,"status":"R","cur":1,"goal":1},{"mission_id":41,"type":7,"status":"N","cur":1,"goal":2}]})");
    Method(out, "MissionCommanderInfoList", R"({"commander":[{"mission_id":31,"type":1,"status":"C","cur":2,"goal":2}]})");
    Method(out, "TutorialList", R"({"tutorial":[{"tutorial_id":1000,"status":"C"},{"tutorial_id":1001,"status":"S"}]})");
    return R"({"data":{)" + out + "}}";
}

} // namespace fullstate
