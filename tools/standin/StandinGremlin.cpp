/*
 * Serves the pendant list, the release of a gremlin and the purchase of a gremlin slot on the
 * state held by StandinFleet. Answer first filters by method name and lets the sample reply refuse
 * the call. The list then only reads through Query, while the two changes run inside Apply, which
 * also receives the status and the store failure flag. Release edits gremlins, pendants and items
 * together, so one call carries all three changes.
 */
#include "StandinGremlin.h"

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

// A missing key reads as 0, so a pendant without "assign_id" counts as worn by nobody.
int64_t IntOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

const Object* Sample(const engine::json::Value& samples, std::string_view name) {
    const auto* v = samples.is_object() ? samples.as_object().if_contains(name) : nullptr;
    return v ? v->if_object() : nullptr;
}

// The gremlin leaves the empire with the pendant it wears; the sample's items are added to the inventory
// (a stack the empire lacks starts), and the reply names each returned item with its new count.
json::value Release(State& state, const Object& sample, const GraphQLMethod& method, int& status) {
    const std::string* text = method.Find("GremlinID");
    const auto uid = text ? engine::json::ParseInt64Text(*text) : std::nullopt;
    // The uid must be above 0 to match, so a missing or unreadable GremlinID finds nothing and is
    // refused before any change.
    const auto gremlin = std::find_if(state.gremlins.begin(), state.gremlins.end(),
                                      [&](const Object& g) { return uid && *uid > 0 && IntOf(g, "uid") == *uid; });
    if (gremlin == state.gremlins.end()) {
        status = StandinGremlin::kNoGremlin;
        return nullptr;
    }
    state.gremlins.erase(gremlin);
    // Dereferencing uid is sound here because a gremlin was found with it. As it is above 0, free
    // pendants, whose "assign_id" is 0, are kept.
    std::erase_if(state.pendants, [&](const Object& p) { return IntOf(p, "assign_id") == *uid; });
    json::array returned;
    const auto* items = sample.if_contains("item");
    if (const auto* list = items ? items->if_array() : nullptr)
        for (const auto& entry : *list) {
            if (!entry.is_object()) continue;
            const int64_t itemId = IntOf(entry.as_object(), "item_id");
            const int64_t count = IntOf(entry.as_object(), "item_cnt");
            auto stack = std::find_if(state.items.begin(), state.items.end(), [&](const Object& i) { return IntOf(i, "item_id") == itemId; });
            // The insert may move the vector's storage, so the iterator it returns replaces the
            // old one.
            if (stack == state.items.end()) stack = state.items.insert(state.items.end(), Object{{"item_id", itemId}, {"item_cnt", 0}});
            (*stack)["item_cnt"] = IntOf(*stack, "item_cnt") + count;
            // The client gets the new total and not the amount added: with 3 held and 2 returned,
            // the reply says 5.
            returned.push_back(Object{{"item_id", itemId}, {"item_cnt", IntOf(*stack, "item_cnt")}});
        }
    return Object{{"item", std::move(returned)}};
}

} // namespace

std::optional<engine::json::Value> StandinGremlin::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                          const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    const bool list = name == "PendantInfoList";
    if (!list && name != "Gremlin_Release" && name != "Gremlin_AddSlot") return std::nullopt;
    // The list answers from the state alone; a call without a sample reply is unknown to the stand-in.
    if (const auto refusal = SampleRefusal(samples, name, !list)) {
        status = *refusal;
        return json::value(nullptr);
    }
    if (list)
        return m_fleet.Query(empire.idx, samples, [](const State& state) -> json::value {
            return Object{{"pendant", json::array(state.pendants.begin(), state.pendants.end())}};
        });
    // This dereference relies on the SampleRefusal check above, which is told that both changing
    // calls need a sample.
    const Object& sample = *Sample(samples, name);
    return m_fleet.Apply(
        empire.idx, samples,
        [&](State& state, int& result) -> json::value {
            if (name == "Gremlin_Release") return Release(state, sample, method, result);
            return BuySlot(state, sample, "gremlin_slot_max", kSlotsFull, result);
        },
        status, storeFailed);
}

} // namespace standin
