/*
 * Turns three items into an egg and later hatches that egg, on the state StandinFleet keeps.
 * Incubate stores the sample's gremlin with status "I" and an end time in "hatch_at"; Hatch
 * accepts only that status and changes it to "N". The diamonds for finishing early come from the
 * time ListedGremlin reports as left. Answer runs both inside Apply and decides from the method
 * name and its arguments whether a hatch is paid.
 */
#include "StandinGremlinMaker.h"

#include <boost/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

using State = StandinFleet::State;
using Object = json::object;

constexpr int kSuccess = 100;
constexpr int64_t kFirstGremlinUid = 7101;
constexpr int64_t kBornQuick = 102;
constexpr int64_t kMsPerDiamond = 432000;
constexpr int64_t kMostDiamonds = 100;

int64_t IntOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

const Object* ObjectOf(const Object* o, std::string_view key) {
    const auto* v = o ? o->if_contains(key) : nullptr;
    return v ? v->if_object() : nullptr;
}

// A missing or unreadable argument becomes 0, which ByKey never matches, so it ends in the refusal
// for an absent item or gremlin.
int64_t Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text).value_or(0) : 0;
}

Object* ByKey(std::vector<Object>& list, std::string_view key, int64_t id) {
    if (id <= 0) return nullptr;
    for (auto& entry : list)
        if (IntOf(entry, key) == id) return &entry;
    return nullptr;
}

// A new incubation: the three items are spent and the sample's result waits in an egg.
json::value Incubate(State& state, const Object& sample, const GraphQLMethod& method, int& status) {
    const int64_t ids[] = {Arg(method, "ItemID1"), Arg(method, "ItemID2"), Arg(method, "ItemID3")};
    // All three items are checked before the loop below spends the first, so a refusal leaves the
    // stacks untouched.
    for (int64_t id : ids) {
        const Object* item = ByKey(state.items, "item_id", id);
        if (!item || IntOf(*item, "item_cnt") < 1) {
            status = StandinGremlinMaker::kNotEnough;
            return nullptr;
        }
    }
    for (int64_t id : ids) {
        Object* item = ByKey(state.items, "item_id", id);
        (*item)["item_cnt"] = IntOf(*item, "item_cnt") - 1;
    }
    int64_t uid = kFirstGremlinUid;
    // The new uid is one above the highest in the roster, and at least 7101: with 7101 and 7105
    // present, the egg becomes 7106.
    for (const auto& gremlin : state.gremlins) uid = std::max(uid, IntOf(gremlin, "uid") + 1);
    Object egg;
    // The sample's fields are copied first so that the uid, status and wearer set below override
    // its own.
    if (const Object* result = ObjectOf(&sample, "gremlin")) egg = *result;
    egg["uid"] = uid;
    egg["status"] = "I";
    egg["assign_id"] = 0;
    egg["used_item"] = json::array{ids[0], ids[1], ids[2]};
    // The timer runs on the server's clock from now.
    egg["hatch_at"] = ServerNowMs() + std::max<int64_t>(0, IntOf(egg, "remain_time"));
    state.gremlins.push_back(egg);
    status = kSuccess;
    return Object{{"gremlin", json::array{ListedGremlin(egg)}}};
}

// The diamonds a quick finish costs with `leftMs` to go: one per 432 s begun, at most 100 (a whole 12 hours),
// as the maker shows it.
int64_t QuickCost(int64_t leftMs) { return std::clamp<int64_t>((std::max<int64_t>(0, leftMs) + kMsPerDiamond - 1) / kMsPerDiamond, 0, kMostDiamonds); }

// An egg hatches; at once it costs the diamonds of the time it has left.
json::value Hatch(State& state, const GraphQLMethod& method, bool paid, int& status) {
    Object* gremlin = ByKey(state.gremlins, "uid", Arg(method, "GremlinID"));
    const auto* letter = gremlin ? gremlin->if_contains("status") : nullptr;
    // A gremlin that has hatched already has "N" and is refused here, so a repeated call cannot
    // charge for it twice.
    if (!letter || !letter->is_string() || letter->as_string() != "I") {
        status = StandinGremlinMaker::kNoGremlin;
        return nullptr;
    }
    // The time left is read through ListedGremlin, since the stored "remain_time" of an egg is
    // still the sample's starting value. A begun step counts in full: 432001 ms left gives (432001
    // + 431999) / 432000 = 2 diamonds, and 0 ms gives 0.
    const int64_t cost = paid ? QuickCost(IntOf(ListedGremlin(*gremlin), "remain_time")) : 0;
    const int64_t credit = IntOf(state.empire, "credit");
    if (cost > credit) {
        status = StandinGremlinMaker::kNotEnough;
        return nullptr;
    }
    // A free hatch passes through here with cost 0, so the reply carries the credit in both cases.
    state.empire["credit"] = credit - cost;
    (*gremlin)["status"] = "N";
    (*gremlin)["remain_time"] = 0;
    // The end time belongs to an egg only, so it goes together with the "I" status.
    gremlin->erase("hatch_at");
    status = kSuccess;
    return Object{{"gremlin", json::array{Object{{"uid", IntOf(*gremlin, "uid")}, {"status", "N"}}}},
                  {"empire", Object{{"credit", credit - cost}}}};
}

} // namespace

std::optional<engine::json::Value> StandinGremlinMaker::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                               const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    if (name != "Gremlin_Incubation" && name != "Gremlin_Born" && name != "Tutorial_Gremlin_Born") return std::nullopt;
    if (const auto refusal = SampleRefusal(samples, name, name == "Gremlin_Incubation")) {
        status = *refusal;
        return json::value(nullptr);
    }
    // This may be null for the two hatching calls, for which the check above does not ask for a
    // sample. Only Incubate dereferences it.
    const Object* sample = ObjectOf(samples.if_object(), name);
    return m_fleet.Apply(
        empire.idx, samples,
        [&](State& state, int& result) -> json::value {
            if (name == "Gremlin_Incubation") return Incubate(state, *sample, method, result);
            // Only Gremlin_Born with type 102 is charged; the tutorial call is free whatever type
            // it sends.
            const bool paid = name == "Gremlin_Born" && Arg(method, "eBornType") == kBornQuick;
            return Hatch(state, method, paid, result);
        },
        status, storeFailed);
}

} // namespace standin
