/*
 * Puts pendants on gremlins, takes them off, and exchanges or discards part stacks. Answer accepts
 * four method names and runs the matching handler inside StandinFleet's Apply, so the handlers
 * work directly on the state's vectors. Each handler makes its checks before its first change, so
 * a refusal returns null with the state as it was. Pointers from ByKey point into those vectors,
 * so they must be looked up again after an insert or erase.
 */
#include "StandinGremlinItems.h"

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

int64_t IntOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

// Zero and negative values never match. This matters for "assign_id", where 0 marks a free pendant
// and must not be taken for a wearer.
Object* ByKey(std::vector<Object>& list, std::string_view key, std::optional<int64_t> value) {
    if (!value || *value <= 0) return nullptr;
    auto at = std::find_if(list.begin(), list.end(), [&](const Object& o) { return IntOf(o, key) == *value; });
    return at == list.end() ? nullptr : &*at;
}

// The pendant main type a gremlin's main option takes; 0 for none.
int64_t PendantTypeOf(int64_t optionType) {
    // AssignPendant compares the result with the pendant's "main_type": a gremlin with option 22,
    // for example, takes a pendant of type 2.
    switch (optionType) {
    case 11: return 5;
    case 14: return 4;
    case 22: return 2;
    case 23: return 3;
    case 24: return 1;
    default: return 0;
    }
}

json::value AssignPendant(State& state, const GraphQLMethod& method, int& status) {
    const Object* gremlin = ByKey(state.gremlins, "uid", Arg(method, "GremlinID"));
    Object* pendant = ByKey(state.pendants, "uid", Arg(method, "PendantID"));
    if (!gremlin || !pendant) {
        status = !gremlin ? StandinGremlinItems::kNoGremlin : StandinGremlinItems::kNoItem;
        return nullptr;
    }
    const int64_t gremlinUid = IntOf(*gremlin, "uid");
    const int64_t wearer = IntOf(*pendant, "assign_id");
    // A pendant fits a gremlin of its main type, and only when it is free or on this gremlin already.
    if (PendantTypeOf(IntOf(*gremlin, "option_type1")) != IntOf(*pendant, "main_type") || (wearer != 0 && wearer != gremlinUid)) {
        status = StandinGremlinItems::kWrongPost;
        return nullptr;
    }
    // The uid is copied out because the erase below shifts the vector's elements and the pendant
    // pointer may then refer to another one.
    const int64_t pendantUid = IntOf(*pendant, "uid");
    // The pendant being assigned is spared, so putting on the one already worn succeeds and
    // changes nothing.
    std::erase_if(state.pendants, [&](const Object& p) { return IntOf(p, "assign_id") == gremlinUid && IntOf(p, "uid") != pendantUid; });
    Object* worn = ByKey(state.pendants, "uid", pendantUid);
    (*worn)["assign_id"] = gremlinUid;
    return Object{{"pendant", json::array{*worn}}};
}

json::value ReleasePendant(State& state, const GraphQLMethod& method, int& status) {
    const Object* gremlin = ByKey(state.gremlins, "uid", Arg(method, "GremlinID"));
    Object* pendant = gremlin ? ByKey(state.pendants, "assign_id", IntOf(*gremlin, "uid")) : nullptr;
    const int64_t credit = IntOf(state.empire, "credit");
    // The first failing check decides the number: no gremlin, then no pendant on it, then too few
    // credits. With none failing, status keeps its value.
    status = !gremlin ? StandinGremlinItems::kNoGremlin : !pendant ? StandinGremlinItems::kNoItem
             : credit < StandinGremlinItems::kUnequipPrice ? StandinGremlinItems::kNotEnough : status;
    if (!pendant || credit < StandinGremlinItems::kUnequipPrice) return nullptr;
    (*pendant)["assign_id"] = 0;
    // Unlike a replaced pendant, one taken off stays in the state as free, and the price is paid
    // for that.
    state.empire["credit"] = credit - StandinGremlinItems::kUnequipPrice;
    return Object{{"empire", Object{{"credit", credit - StandinGremlinItems::kUnequipPrice}}}, {"pendant", json::array{*pendant}}};
}

// Starting a new stack can reallocate state.items, which invalidates pointers and references to
// items taken earlier.
Object& Stack(State& state, int64_t itemId) {
    if (Object* held = ByKey(state.items, "item_id", itemId)) return *held;
    return state.items.emplace_back(Object{{"item_id", itemId}, {"item_cnt", 0}});
}

// Five parts give one of the next tier; "250" exchanges as many fives as the stack holds. Rare parts
// (tier 3) have no next tier.
json::value UpgradeItem(State& state, const GraphQLMethod& method, int& status) {
    const auto itemId = Arg(method, "ItemID");
    const auto changeType = Arg(method, "eChangeType");
    Object* stack = ByKey(state.items, "item_id", itemId);
    // The order of the tests matters: a found stack proves that itemId has a value before it is
    // dereferenced. Item 121 passes with 21 and becomes 131, while 131 gives 31 and is refused.
    if (!stack || !changeType || (*changeType != 121 && *changeType != 250) || *itemId % 100 > 30) {
        status = !stack ? StandinGremlinItems::kNoItem : StandinGremlinItems::kWrongNumber;
        return nullptr;
    }
    const int64_t count = IntOf(*stack, "item_cnt");
    // With 13 parts, "250" gives 13 / 5 = 2 exchanges: 10 parts are spent, 3 remain and the next
    // tier gains 2. Type 121 makes one exchange and leaves 8.
    const int64_t times = *changeType == 121 ? 1 : count / 5;
    if (count < 5) {
        status = StandinGremlinItems::kNotEnough;
        return nullptr;
    }
    (*stack)["item_cnt"] = count - 5 * times;
    // The given stack is already reduced at this point, because this call may invalidate its
    // pointer; it is looked up again below for the reply.
    Object& result = Stack(state, *itemId + 10);
    result["item_cnt"] = IntOf(result, "item_cnt") + times;
    const Object* given = ByKey(state.items, "item_id", itemId);
    return Object{{"item", json::array{Object{{"item_id", *itemId}, {"item_cnt", IntOf(*given, "item_cnt")}},
                                        Object{{"item_id", *itemId + 10}, {"item_cnt", IntOf(result, "item_cnt")}}}}};
}

json::value DumpItem(State& state, const GraphQLMethod& method, int& status) {
    // The emptied stack stays in the list with count 0, so discarding it a second time is refused
    // as no item.
    Object* stack = ByKey(state.items, "item_id", Arg(method, "ItemID"));
    if (!stack || IntOf(*stack, "item_cnt") <= 0) {
        status = StandinGremlinItems::kNoItem;
        return nullptr;
    }
    (*stack)["item_cnt"] = 0;
    return Object{{"item", json::array{Object{{"item_id", IntOf(*stack, "item_id")}, {"item_cnt", 0}}}}};
}

} // namespace

std::optional<engine::json::Value> StandinGremlinItems::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                               const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    if (name != "Pendant_AssignToGremlin" && name != "Pendant_ReleaseAssignedFromGremlin" && name != "Gremlin_UpgradeItem" &&
        name != "Gremlin_DumpItem")
        return std::nullopt;
    // None of the four handlers reads anything from the sample; it can only refuse the call here.
    if (const auto refusal = SampleRefusal(samples, name, false)) {
        status = *refusal;
        return json::value(nullptr);
    }
    return m_fleet.Apply(
        empire.idx, samples,
        [&](State& state, int& result) -> json::value {
            if (name == "Pendant_AssignToGremlin") return AssignPendant(state, method, result);
            if (name == "Pendant_ReleaseAssignedFromGremlin") return ReleasePendant(state, method, result);
            if (name == "Gremlin_UpgradeItem") return UpgradeItem(state, method, result);
            // The last return stands for Gremlin_DumpItem, so a name added to the filter above
            // needs its own branch before it.
            return DumpItem(state, method, result);
        },
        status, storeFailed);
}

} // namespace standin
