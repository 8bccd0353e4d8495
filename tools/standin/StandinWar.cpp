/*
 * Answers three game calls by running a small change function on the empire's state through
 * StandinFleet::Apply. Each function sets the status itself and returns the payload, null on a
 * refusal. All their checks come before the first write to the state, so a refusal leaves it as it
 * was.
 */
#include "StandinWar.h"

#include <boost/json.hpp>

#include <string>
#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

using State = StandinFleet::State;
using Object = json::object;

constexpr int kSuccess = 100;
constexpr int kNoPreset = StandinFleet::kNoPreset;
constexpr int kNoItem = 160;

int64_t IntOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

// Unlike a missing or unreadable argument, zero and negative numbers pass through, so callers must
// check ranges themselves.
std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

json::value ChangePreset(State& state, const GraphQLMethod& method, int& status) {
    const auto slot = Arg(method, "Slot");
    bool found = false;
    // A missing Slot never matches, so the code past the check below can read *slot without
    // testing it again.
    for (const auto& preset : state.presets) found = found || (slot && IntOf(preset, "index") == *slot);
    if (!found) {
        status = kNoPreset;
        return nullptr;
    }
    state.empire["preset_slot"] = *slot;
    status = kSuccess;
    return Object{{"empire", Object{{"preset_slot", *slot}}}};
}

// Adds `ratio` percent of `type` for `addTime` milliseconds, or extends the running one.
json::value AddBuff(State& state, const GraphQLMethod& method, int& status) {
    const int64_t type = Arg(method, "eBuffType").value_or(0);
    const int64_t ratio = Arg(method, "Ratio").value_or(0);
    const int64_t add = Arg(method, "AddTime").value_or(0);
    auto* list = state.empire.if_contains("buff_list");
    if (!list || !list->is_array()) {
        state.empire["buff_list"] = json::array();
        // Looked up again because the pointer may have been null, and adding a member can move the
        // object's storage.
        list = state.empire.if_contains("buff_list");
    }
    bool extended = false;
    for (auto& entry : list->as_array()) {
        auto* buff = entry.if_object();
        if (!buff || IntOf(*buff, "buff_type") != type) continue;
        (*buff)["remain_time"] = IntOf(*buff, "remain_time") + add;
        (*buff)["buff_ratio"] = ratio;
        extended = true;
    }
    if (!extended) list->as_array().push_back(Object{{"buff_type", type}, {"buff_ratio", ratio}, {"remain_time", add}});
    status = kSuccess;
    // The reply is the whole list, including running buffs of other types.
    return *list;
}

json::value UseBooster(State& state, const GraphQLMethod& method, int& status) {
    const int64_t id = Arg(method, "ItemID").value_or(0);
    const int64_t count = Arg(method, "ItemCnt").value_or(1);
    for (auto& item : state.items) {
        if (IntOf(item, "item_id") != id) continue;
        const int64_t held = IntOf(item, "item_cnt");
        // Holding 3 and asking for 5 ends in kNoItem with nothing taken. A count below zero must
        // stop here too, since subtracting it would add items.
        if (held < count || count <= 0) break;
        // An item used up stays in the list with a count of 0, and the reply gives what is left,
        // not what was used.
        item["item_cnt"] = held - count;
        status = kSuccess;
        return Object{{"item", json::array{Object{{"item_id", id}, {"item_cnt", held - count}}}}};
    }
    status = kNoItem;
    return nullptr;
}

} // namespace

std::optional<engine::json::Value> StandinWar::Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                                      int& status, bool& storeFailed) {
    const std::string& name = method.name;
    if (name == "War_ChangePreset")
        return m_fleet.Apply(empire.idx, samples, [&](State& state, int& s) { return ChangePreset(state, method, s); }, status, storeFailed);
    if (name == "Empire_AddBuff")
        return m_fleet.Apply(empire.idx, samples, [&](State& state, int& s) { return AddBuff(state, method, s); }, status, storeFailed);
    // Any other item falls through to the none below, which tells the caller that this class does
    // not answer the call.
    if (name == "Inventory_UseItem" && IsBoosterItem(Arg(method, "ItemID").value_or(0)))
        return m_fleet.Apply(empire.idx, samples, [&](State& state, int& s) { return UseBooster(state, method, s); }, status, storeFailed);
    return std::nullopt;
}

} // namespace standin
