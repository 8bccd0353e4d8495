#include "StandinHero.h"

#include <boost/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

namespace json = boost::json;

namespace {

using State = StandinFleet::State;
using Object = json::object;

constexpr int kSuccess = 100;
// A hero's post: the status letter of a fleet's commander, an island's governor, and a hero without one.
constexpr std::string_view kFleetPost = "F";
constexpr std::string_view kIslandPost = "I";
constexpr std::string_view kNoPost = "N";

// The two upgrade tracks: the quote method whose sample holds the prices, and the level they raise.
struct Track {
    std::string_view quote;
    std::string_view level;
};
constexpr Track kSkill{"HeroCost_SkillUpgrade", "skill_lvl"};
constexpr Track kAbility{"HeroCost_AbilityUpgrade", "ability_lvl"};

int64_t IntOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

const Object* ObjectOf(const Object* o, std::string_view key) {
    const auto* v = o ? o->if_contains(key) : nullptr;
    return v ? v->if_object() : nullptr;
}

const Object* Sample(const engine::json::Value& samples, std::string_view name) { return ObjectOf(samples.if_object(), name); }

std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

std::string_view StatusOf(const Object& o) {
    const auto* v = o.if_contains("status");
    return v && v->is_string() ? std::string_view(v->as_string()) : std::string_view();
}

// The record whose `key` is `uid`; none for a missing or non-positive uid.
Object* ByUid(std::vector<Object>& list, std::string_view key, std::optional<int64_t> uid) {
    if (!uid || *uid <= 0) return nullptr;
    for (auto& entry : list)
        if (IntOf(entry, key) == *uid) return &entry;
    return nullptr;
}

Object PostOf(const Object& hero) {
    const std::string_view status = StatusOf(hero).empty() ? kNoPost : StatusOf(hero);
    return Object{{"uid", IntOf(hero, "uid")}, {"status", status}, {"assign_id", IntOf(hero, "assign_id")}};
}

// Puts the hero on the post (`letter`, `uid`); the hero who held it takes the hero's former post, so two
// heroes swap and a free hero frees the one it replaces. Answers the posts of the heroes it changed.
json::array Post(std::vector<Object>& heroes, Object& hero, std::string_view letter, int64_t uid) {
    json::array changed;
    if (StatusOf(hero) == letter && IntOf(hero, "assign_id") == uid) return changed;
    const Object former = PostOf(hero);
    for (auto& other : heroes) {
        if (&other == &hero || StatusOf(other) != letter || IntOf(other, "assign_id") != uid) continue;
        other["status"] = former.at("status");
        other["assign_id"] = former.at("assign_id");
        changed.push_back(PostOf(other));
    }
    hero["status"] = letter;
    hero["assign_id"] = uid;
    changed.push_back(PostOf(hero));
    return changed;
}

json::value Lock(State& state, const GraphQLMethod& method, int& status) {
    Object* hero = ByUid(state.heroes, "uid", Arg(method, "HeroID"));
    if (!hero) {
        status = StandinFleet::kNoHero;
        return nullptr;
    }
    const auto lock = Arg(method, "eLock");
    if (!lock || (*lock != 0 && *lock != 1)) {
        status = StandinHero::kWrongNumber;
        return nullptr;
    }
    (*hero)["locked_sell"] = *lock;
    return Object{{"hero", json::array{Object{{"uid", IntOf(*hero, "uid")}, {"locked_sell", *lock}}}}};
}

// The heroes to dismiss: "HeroID", or the "HeroIDList" array text ("[12,34]"), each once in its order.
std::optional<std::vector<int64_t>> FireIds(const GraphQLMethod& method) {
    if (method.name == "Hero_Fire") {
        const auto id = Arg(method, "HeroID");
        return std::vector<int64_t>{id.value_or(0)};
    }
    const std::string* text = method.Find("HeroIDList");
    if (!text) return std::nullopt;
    auto parsed = engine::json::Parse(*text);
    const json::array* list = parsed ? parsed->if_array() : nullptr;
    if (!list) return std::nullopt;
    std::vector<int64_t> ids;
    for (const auto& entry : *list) {
        const auto id = engine::json::AsInt64(entry, false);
        if (!id) return std::nullopt;
        if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    return ids;
}

// A dismissed hero leaves its post with it, and its gremlins are free again. A locked hero stays; one
// refusal dismisses none of the list.
json::value Fire(State& state, const GraphQLMethod& method, int& status) {
    const auto ids = FireIds(method);
    if (!ids) {
        status = StandinHero::kWrongNumber;
        return nullptr;
    }
    for (int64_t id : *ids) {
        const Object* hero = ByUid(state.heroes, "uid", id);
        status = !hero ? StandinFleet::kNoHero : IntOf(*hero, "locked_sell") > 0 ? StandinHero::kLocked : kSuccess;
        if (status != kSuccess) return nullptr;
    }
    for (int64_t id : *ids) {
        std::erase_if(state.heroes, [id](const Object& hero) { return IntOf(hero, "uid") == id; });
        for (auto& gremlin : state.gremlins)
            if (IntOf(gremlin, "assign_id") == id) gremlin["assign_id"] = 0;
    }
    return Object{};
}

// The diamonds the next slot costs: the price listed at the greatest limit not above the current one.

// The quote for leaving `level`: the entry of that level in the quote sample's "levels"; none at the top.
const Object* QuoteOf(const engine::json::Value& samples, const Track& track, int64_t level) {
    return ObjectOf(ObjectOf(Sample(samples, track.quote), "levels"), std::to_string(level));
}

// Whether the quote sample lists `level` as null: that level is answered without its quote, as a server
// that lost it would answer.
bool QuoteIsMissing(const engine::json::Value& samples, const Track& track, int64_t level) {
    const Object* levels = ObjectOf(Sample(samples, track.quote), "levels");
    const auto* entry = levels ? levels->if_contains(std::to_string(level)) : nullptr;
    return entry && entry->is_null();
}

json::value Quote(State& state, const engine::json::Value& samples, const Track& track, const GraphQLMethod& method, int& status) {
    const Object* hero = ByUid(state.heroes, "uid", Arg(method, "HeroID"));
    if (hero && QuoteIsMissing(samples, track, IntOf(*hero, track.level))) return Object{};
    const Object* quote = hero ? QuoteOf(samples, track, IntOf(*hero, track.level)) : nullptr;
    if (!quote) {
        status = hero ? StandinHero::kTopLevel : StandinFleet::kNoHero;
        return nullptr;
    }
    return Object{{"cost", Object{{"gold", IntOf(*quote, "gold")}}},
                  {"cost_item", Object{{"item_id", IntOf(*quote, "item_id")}, {"item_cnt", IntOf(*quote, "item_cnt")}}}};
}

// One level up at the quoted price: the gold and the items are taken, both must be there. The ability's
// value grows by the quote sample's "ability_step".
json::value Upgrade(State& state, const engine::json::Value& samples, const Track& track, const GraphQLMethod& method, int& status) {
    Object* hero = ByUid(state.heroes, "uid", Arg(method, "HeroID"));
    const int64_t level = hero ? IntOf(*hero, track.level) : 0;
    const Object* quote = hero ? QuoteOf(samples, track, level) : nullptr;
    if (!quote) {
        status = hero ? StandinHero::kTopLevel : StandinFleet::kNoHero;
        return nullptr;
    }
    const int64_t gold = IntOf(state.empire, "gold") - IntOf(*quote, "gold");
    const int64_t need = IntOf(*quote, "item_cnt");
    Object* item = need > 0 ? ByUid(state.items, "item_id", IntOf(*quote, "item_id")) : nullptr;
    const int64_t left = item ? IntOf(*item, "item_cnt") - need : need > 0 ? -1 : 0;
    if (gold < 0 || left < 0) {
        status = StandinHero::kNeedMore;
        return nullptr;
    }
    state.empire["gold"] = gold;
    (*hero)[track.level] = level + 1;
    Object changed{{"uid", IntOf(*hero, "uid")}, {track.level, level + 1}};
    if (&track == &kAbility) {
        const int64_t value = IntOf(*hero, "ability_val") + IntOf(*Sample(samples, kAbility.quote), "ability_step");
        (*hero)["ability_val"] = value;
        changed["ability_val"] = value;
    }
    Object answer{{"empire", Object{{"gold", gold}}}, {"hero", std::move(changed)}};
    if (item) {
        (*item)["item_cnt"] = left;
        answer["inven"] = Object{{"item_id", IntOf(*item, "item_id")}, {"item_cnt", left}};
    }
    return answer;
}

// Whether the hero may take a post: it must exist and hold no post of the other kind (`otherPost`).
int PostRefusal(const Object* hero, std::string_view otherPost) {
    return !hero ? StandinFleet::kNoHero : StatusOf(*hero) == otherPost ? StandinHero::kWrongPost : kSuccess;
}

// A fleet keeps as many ships as its new commander's leadership carries at the power one ship needs; the
// ships beyond go back at the fleet's disband price, which the reply reports.
json::value AssignToFleet(State& state, const GraphQLMethod& method, int& status) {
    Object* fleet = ByUid(state.fleets, "uid", Arg(method, "FleetID"));
    Object* hero = fleet ? ByUid(state.heroes, "uid", Arg(method, "HeroID")) : nullptr;
    status = !fleet ? StandinFleet::kNoFleet : PostRefusal(hero, kIslandPost);
    if (status != kSuccess) return nullptr;
    Post(state.heroes, *hero, kFleetPost, IntOf(*fleet, "uid"));
    const int64_t number = IntOf(*fleet, "number");
    const int64_t power = IntOf(*fleet, "ship_cost_power");
    const int64_t carried = power > 0 ? std::max<int64_t>(0, IntOf(*hero, "leadership") / power) : number;
    Object answer;
    if (carried < number) {
        const int64_t refund = (number - carried) * IntOf(*fleet, "destory_cost_gold");
        (*fleet)["number"] = carried;
        state.empire["gold"] = IntOf(state.empire, "gold") + refund;
        answer["empire"] = Object{{"gold", state.empire["gold"]}, {"mineral", state.empire["mineral"]}};
        answer["empire_gain"] = Object{{"gold", refund}, {"mineral", 0}};
    }
    answer["ship"] = *fleet;
    return answer;
}

json::value AssignToIsland(State& state, bool islandKnown, const GraphQLMethod& method, int& status) {
    Object* hero = islandKnown ? ByUid(state.heroes, "uid", Arg(method, "HeroID")) : nullptr;
    status = !islandKnown ? StandinHero::kNoIsland : PostRefusal(hero, kFleetPost);
    if (status != kSuccess) return nullptr;
    return Object{{"hero", Post(state.heroes, *hero, kIslandPost, *Arg(method, "IslandID"))}};
}

// A hero wears one gremlin of each type: the one it wore of the new one's type comes off.
json::value AssignGremlin(State& state, const GraphQLMethod& method, int& status) {
    Object* gremlin = ByUid(state.gremlins, "uid", Arg(method, "GremlinID"));
    const Object* hero = gremlin ? ByUid(state.heroes, "uid", Arg(method, "HeroID")) : nullptr;
    status = !gremlin ? StandinHero::kNoGremlin : !hero ? StandinFleet::kNoHero : kSuccess;
    if (status != kSuccess) return nullptr;
    const int64_t heroUid = IntOf(*hero, "uid");
    json::array changed;
    for (auto& worn : state.gremlins) {
        if (&worn == gremlin || IntOf(worn, "assign_id") != heroUid || IntOf(worn, "type") != IntOf(*gremlin, "type")) continue;
        worn["assign_id"] = 0;
        changed.push_back(Object{{"uid", IntOf(worn, "uid")}, {"assign_id", 0}});
    }
    (*gremlin)["assign_id"] = heroUid;
    changed.push_back(Object{{"uid", IntOf(*gremlin, "uid")}, {"assign_id", heroUid}});
    return Object{{"gremlin", std::move(changed)}};
}

// A gremlin that no hero wears has no hero to come off: the client's own status for that is "no hero".
json::value ReleaseGremlin(State& state, const GraphQLMethod& method, int& status) {
    Object* gremlin = ByUid(state.gremlins, "uid", Arg(method, "GremlinID"));
    const Object* hero = gremlin ? ByUid(state.heroes, "uid", IntOf(*gremlin, "assign_id")) : nullptr;
    status = !gremlin ? StandinHero::kNoGremlin : !hero ? StandinFleet::kNoHero : kSuccess;
    if (status != kSuccess) return nullptr;
    (*gremlin)["assign_id"] = 0;
    return Object{{"gremlin", json::array{Object{{"uid", IntOf(*gremlin, "uid")}, {"assign_id", 0}}}}};
}

// The recruit's arguments: which pool (1 to 5), what is spent (11 to 18) and how many (21 one, 30 ten).
struct Recruit {
    int64_t pool;
    int64_t payment;
    int64_t count;
};
std::optional<Recruit> RecruitOf(const GraphQLMethod& method) {
    const auto invite = Arg(method, "eInviteType");
    const auto payment = Arg(method, "ePaymentType");
    const auto number = Arg(method, "eNumType");
    if (!invite || *invite < 1 || *invite > 5 || !payment || *payment < 11 || *payment > 18 || !number) return std::nullopt;
    if (*number == 21) return Recruit{*invite, *payment, 1};
    if (*number == 30) return Recruit{*invite, *payment, 10};
    return std::nullopt;
}

// What a recruit spends, at the prices its buttons show: per hero 2, 20 or 200 diamonds from the normal,
// advanced or special pool, 100 friendship points, 1000 mileage, or one ticket of its kind; a free recruit
// spends nothing. The empire member or the ticket item it comes from and the refusal when it falls short.
struct Price {
    std::string_view empireKey;   // empty for a ticket
    int64_t ticketItem = 0;
    int64_t perHero = 0;
    int shortStatus = StandinHero::kNotEnough;
};
std::optional<Price> PriceOf(const Recruit& recruit) {
    switch (recruit.payment) {
    case 11: {
        const int64_t diamonds = recruit.pool == 1 ? 2 : recruit.pool == 3 ? 20 : recruit.pool == 5 ? 200 : 0;
        if (diamonds == 0) return std::nullopt;
        return Price{"credit", 0, diamonds, StandinHero::kNoDiamonds};
    }
    case 12: return Price{"friend_point", 0, 100, StandinHero::kNotEnough};
    case 13: return Price{"mileage_point", 0, 1000, StandinHero::kNotEnough};
    case 14: return Price{};
    case 15: return Price{{}, StandinHero::kNormalTicket, 1, StandinHero::kNoTicket};
    case 16: return Price{{}, StandinHero::kHeartTicket, 1, StandinHero::kNoTicket};
    case 17: return Price{{}, StandinHero::kAdvancedTicket, 1, StandinHero::kNoTicket};
    default: return Price{{}, StandinHero::kSpecialTicket, 1, StandinHero::kNoTicket};
    }
}

// Deals the next heroes of the sample's "pool", in order and round again, each with a new uid and no post,
// into the roster, and takes the recruit's price; an empty pool deals none and takes nothing. Refused when
// the roster has no room for them (the client then offers more hero slots) or the price is not there.
json::value Scout(State& state, const Object& sample, const GraphQLMethod& method, int& status) {
    const auto recruit = RecruitOf(method);
    const auto price = recruit ? PriceOf(*recruit) : std::nullopt;
    const auto* poolValue = sample.if_contains("pool");
    const json::array* pool = poolValue ? poolValue->if_array() : nullptr;
    if (!recruit || !pool) {
        status = StandinHero::kWrongNumber;
        return nullptr;
    }
    if (!price) {
        status = StandinHero::kWrongPayment;
        return nullptr;
    }
    if (pool->empty()) return Object{{"hero", json::array{}}};
    if (static_cast<int64_t>(state.heroes.size()) + recruit->count > IntOf(state.empire, "max_hero")) {
        status = StandinHero::kNeedSlots;
        return nullptr;
    }
    const int64_t cost = price->perHero * recruit->count;
    Object answer;
    if (!price->empireKey.empty()) {
        const int64_t held = IntOf(state.empire, price->empireKey);
        if (held < cost) {
            status = price->shortStatus;
            return nullptr;
        }
        state.empire[price->empireKey] = held - cost;
    } else if (price->ticketItem > 0) {
        Object* ticket = ByUid(state.items, "item_id", price->ticketItem);
        const int64_t held = ticket ? IntOf(*ticket, "item_cnt") : 0;
        if (held < cost) {
            status = price->shortStatus;
            return nullptr;
        }
        (*ticket)["item_cnt"] = held - cost;
        answer["inven"] = Object{{"item_id", price->ticketItem}, {"item_cnt", held - cost}};
    }
    answer["empire"] = Object{{"credit", IntOf(state.empire, "credit")},
                              {"mileage_point", IntOf(state.empire, "mileage_point")},
                              {"friend_point", IntOf(state.empire, "friend_point")}};
    int64_t uid = state.nextUid;
    for (const auto& hero : state.heroes) uid = std::max(uid, IntOf(hero, "uid") + 1);
    const int64_t dealt = IntOf(state.empire, "scout_dealt");
    json::array heroes;
    for (int64_t i = 0; i < recruit->count; ++i) {
        const auto* entry = (*pool)[static_cast<size_t>((dealt + i) % static_cast<int64_t>(pool->size()))].if_object();
        Object hero = entry ? *entry : Object{};
        hero["uid"] = uid++;
        hero["status"] = kNoPost;
        hero["assign_id"] = 0;
        state.heroes.push_back(hero);
        heroes.push_back(std::move(hero));
    }
    state.nextUid = uid;
    state.empire["scout_dealt"] = dealt + recruit->count;
    answer["hero"] = std::move(heroes);
    return answer;
}

json::array ToArray(const std::vector<Object>& list) { return json::array(list.begin(), list.end()); }

bool Changes(std::string_view name) {
    static constexpr std::string_view kNames[] = {"Hero_Lock",
                                                  "Hero_Fire",
                                                  "Hero_FireList",
                                                  "Hero_AddSlot",
                                                  "HeroCost_SkillUpgrade",
                                                  "HeroCost_AbilityUpgrade",
                                                  "Hero_Skill_Upgrade",
                                                  "Hero_Ability_Upgrade",
                                                  "Tutorial_Hero_Ability_Upgrade",
                                                  "Fleet_AssignHeroTo",
                                                  "Island_AssignHero",
                                                  "Gremlin_AssignToHero",
                                                  "Gremlin_ReleaseAssignedFromHero",
                                                  "Hero_Scout"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

} // namespace

std::optional<engine::json::Value> StandinHero::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                       const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    const bool list = name == "GremlinInfoList" || name == "InventoryItemList";
    if (!list && !Changes(name)) return std::nullopt;
    const Object* sample = Sample(samples, name);
    // The lists answer from the state alone; a call without a sample reply is unknown to the stand-in.
    if (const auto refusal = SampleRefusal(samples, name, !list)) {
        status = *refusal;
        return json::value(nullptr);
    }
    if (list)
        return m_fleet.Query(empire.idx, samples, [&](const State& state) -> json::value {
            if (name == "InventoryItemList") return Object{{"item", ToArray(state.items)}};
            json::array gremlins;
            for (const auto& gremlin : state.gremlins) gremlins.push_back(ListedGremlin(gremlin));
            return Object{{"gremlin", std::move(gremlins)}};
        });
    // The island list has its own lock: asked before the state's is taken.
    const auto islandUid = Arg(method, "IslandID");
    const bool islandKnown = name == "Island_AssignHero" && islandUid && *islandUid > 0 && m_islands.Has(empire.idx, samples, *islandUid);
    return m_fleet.Apply(
        empire.idx, samples,
        [&](State& state, int& result) -> json::value {
            if (name == "Hero_Lock") return Lock(state, method, result);
            if (name == "Hero_Fire" || name == "Hero_FireList") return Fire(state, method, result);
            if (name == "Hero_AddSlot") return BuySlot(state, *sample, "max_hero", StandinHero::kSlotsFull, result);
            if (name == "HeroCost_SkillUpgrade") return Quote(state, samples, kSkill, method, result);
            if (name == "HeroCost_AbilityUpgrade") return Quote(state, samples, kAbility, method, result);
            if (name == "Hero_Skill_Upgrade") return Upgrade(state, samples, kSkill, method, result);
            if (name == "Hero_Ability_Upgrade" || name == "Tutorial_Hero_Ability_Upgrade")
                return Upgrade(state, samples, kAbility, method, result);
            if (name == "Fleet_AssignHeroTo") return AssignToFleet(state, method, result);
            if (name == "Island_AssignHero") return AssignToIsland(state, islandKnown, method, result);
            if (name == "Gremlin_AssignToHero") return AssignGremlin(state, method, result);
            if (name == "Hero_Scout") return Scout(state, *sample, method, result);
            return ReleaseGremlin(state, method, result);
        },
        status, storeFailed);
}

void StandinHero::AfterIslandCall(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method, int status,
                                  bool& storeFailed) {
    if (status != kSuccess || (method.name != "Island_Sell" && method.name != "Island_GiveupDevelopment")) return;
    const int64_t uid = Arg(method, "IslandID").value_or(0);
    int result = kSuccess;
    m_fleet.Apply(
        empire.idx, samples,
        [&](State& state, int&) -> json::value {
            for (auto& hero : state.heroes)
                if (StatusOf(hero) == kIslandPost && IntOf(hero, "assign_id") == uid) {
                    hero["status"] = kNoPost;
                    hero["assign_id"] = 0;
                }
            return nullptr;
        },
        result, storeFailed);
}

} // namespace standin
