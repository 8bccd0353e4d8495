// The preset calls of the stand-in: they store what the client sends (positions, formation, name, the
// ready preset) and sell one more preset slot at the client's price rule, min(preset_max x 50, 350)
// diamonds. No rule about the fleets is checked.
#include "StandinFleet.h"

#include <boost/json.hpp>

#include <algorithm>
#include <string>

namespace standin {

namespace json = boost::json;

namespace {

constexpr int kPositions = 5;
constexpr int64_t kEmpty = -1;
constexpr int kPresetMax = 8;

int64_t IntOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

// The preset record of an owned slot, made empty when the slot has none yet; null outside the slots.
json::object* OwnedPreset(StandinFleet::State& state, const GraphQLMethod& method, int& status) {
    const auto slot = Arg(method, "Slot");
    if (!slot || *slot < 0 || *slot >= IntOf(state.empire, "preset_max")) {
        status = StandinFleet::kNoPreset;
        return nullptr;
    }
    for (auto& preset : state.presets)
        if (IntOf(preset, "index") == *slot) return &preset;
    json::array empty(kPositions, json::value(kEmpty));
    state.presets.push_back(json::object{{"index", *slot}, {"name", "Preset" + std::to_string(*slot + 1)}, {"formation", 6001}, {"list", empty}});
    return &state.presets.back();
}

} // namespace

bool StandinFleet::IsPresetCall(const std::string& name) {
    return name == "Preset_Update" || name == "Preset_SetDefaultSlot" || name == "Preset_ChangeName" || name == "Preset_AddSlot";
}

json::value StandinFleet::PresetChange(State& state, const GraphQLMethod& method, int& status) const {
    const std::string& name = method.name;
    if (name == "Preset_AddSlot") {
        const int64_t limit = IntOf(state.empire, "preset_max");
        const int64_t price = std::min<int64_t>(limit * 50, 350);
        const int64_t credit = IntOf(state.empire, "credit");
        if (limit >= kPresetMax || credit < price) {
            status = kNotEnough;
            return nullptr;
        }
        state.empire["credit"] = credit - price;
        state.empire["preset_max"] = limit + 1;
        return json::object{{"empire", json::object{{"credit", credit - price}, {"preset_max", limit + 1}}}};
    }
    json::object* preset = OwnedPreset(state, method, status);
    if (!preset) return nullptr;
    if (name == "Preset_SetDefaultSlot") {
        state.empire["preset_slot"] = IntOf(*preset, "index");
        return json::object{{"empire", json::object{{"preset_slot", IntOf(*preset, "index")}}}};
    }
    if (name == "Preset_ChangeName") {
        const std::string* text = method.Find("Name");
        if (!text) {
            status = kNoPreset;
            return nullptr;
        }
        (*preset)["name"] = *text;
        return json::object{{"preset", *preset}};
    }
    // Preset_Update: the formation and the five positions as sent ("[8001,-1,...]").
    const auto formation = Arg(method, "Formation");
    const std::string* ids = method.Find("ShipIDList");
    std::optional<json::value> parsed;
    if (ids)
        if (auto p = engine::json::Parse(*ids)) parsed = std::move(*p);
    const json::array* list = parsed ? parsed->if_array() : nullptr;
    if (!formation || !list) {
        status = kWrongNumber;
        return nullptr;
    }
    json::array positions;
    for (size_t i = 0; i < kPositions; ++i)
        positions.push_back(i < list->size() ? engine::json::AsInt64((*list)[i], false).value_or(kEmpty) : kEmpty);
    (*preset)["formation"] = *formation;
    (*preset)["list"] = std::move(positions);
    return json::object{{"preset", *preset}};
}

} // namespace standin
