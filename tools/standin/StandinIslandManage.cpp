/*
 * Answers the calls that take an island away, the harvest and the cost queries from the sample
 * reply, and carries their effects to the island list in m_islands and the empire state in
 * m_fleet. Answer settles the sample's status first, so a refusal or a cost query leaves before
 * anything changes. After that the island goes, the gain is credited, and the reply's empire
 * record is patched last, when the state already holds the new totals.
 */
#include "StandinIslandManage.h"

#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

constexpr int kSuccess = 100;

std::optional<int64_t> IslandIdOf(const GraphQLMethod& method) {
    const std::string* text = method.Find("IslandID");
    if (!text) return std::nullopt;
    return engine::json::ParseInt64Text(*text);
}

// A sample that names a status answers with it; a refusal carries no data.
json::value WithSampleStatus(const json::value& sample, int& status) {
    // A sample without an integer status passes through whole and leaves `status` as the caller
    // set it. {"status":100,"x":1} becomes {"x":1}; with 7 in place of 100 the answer is null and
    // `status` is 7.
    const auto* object = sample.if_object();
    const auto* named = object ? object->if_contains("status") : nullptr;
    if (!named || !named->is_int64()) return sample;
    status = static_cast<int>(named->as_int64());
    if (status != kSuccess) return nullptr;
    json::object data = *object;
    data.erase("status");
    return data;
}

int64_t IntOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

// The gold and mineral the call gives the empire: a sale's or a given-up colonisation's price (its cost
// query's sample), a harvest's resources.
const json::object* GainOf(std::string_view name, const json::value& samples, const json::value& answer) {
    // Harvest amounts come from the answer about to be sent. Null, when the path is missing or
    // holds no object, credits nothing.
    const json::value* from = name == "Island_TakeResourceAll"
                                  ? engine::json::Find(answer, "resources")
                                  : engine::json::Find(samples, name == "Island_Sell" ? "IslandCost_Sell.cost" : "IslandCost_GiveupDevelopment.cost");
    return from ? from->if_object() : nullptr;
}

} // namespace

std::optional<json::value> StandinIslandManage::Answer(const std::optional<StandinEmpire>& empire, const GraphQLMethod& method,
                                                       const json::value& samples, const json::value& sample, int& status,
                                                       bool& storeFailed) {
    const std::string_view name = method.name;
    const bool removes = name == "Island_Sell" || name == "Island_GiveupDevelopment";
    if (!removes && !name.starts_with("IslandCost_") && name != "Island_TakeResourceAll") return std::nullopt;
    json::value answer = WithSampleStatus(sample, status);
    // `status` must come in as 100: a sample that names none leaves it alone, and any other value
    // ends the call here.
    if (status != kSuccess || !empire || (!removes && name != "Island_TakeResourceAll")) return answer;
    if (removes)
        if (const auto id = IslandIdOf(method)) m_islands.Remove(empire->idx, samples, *id, storeFailed);
    if (storeFailed) return json::value(nullptr);
    const json::object* gain = GainOf(name, samples, answer);
    // For a harvest `gain` points into `answer`, so `answer` must stay unmodified until Apply
    // returns.
    m_fleet.Apply(
        empire->idx, samples,
        [gain](StandinFleet::State& state, int&) -> json::value {
            for (const char* key : {"gold", "mineral"}) state.empire[key] = IntOf(state.empire, key) + (gain ? IntOf(*gain, key) : 0);
            return json::object{};
        },
        status, storeFailed);
    if (storeFailed) return json::value(nullptr);
    // The reply's empire record (a sale's, a given-up colonisation's) is the empire's state.
    if (auto* record = answer.is_object() ? answer.as_object().if_contains("empire") : nullptr; record && record->is_object())
        m_fleet.PatchEmpire(empire->idx, samples, record->as_object());
    return answer;
}

} // namespace standin
