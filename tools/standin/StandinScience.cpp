/*
 * Answers the research and technology lists straight from the fleet state through `Query`, and
 * runs the upgrade by number through `Apply`, where `Upgrade` changes the state and builds the
 * reply. It keeps no state of its own. The technology upgrade is passed on to
 * `AnswerTechnologyUpgrade`.
 */
#include "StandinScience.h"

#include <boost/json.hpp>

#include <string>
#include <string_view>

namespace standin {

namespace json = boost::json;

namespace {

using State = StandinFleet::State;
using Object = json::object;

constexpr int kSuccess = 100;

int64_t IntOf(const Object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? engine::json::AsInt64(*v, false).value_or(0) : 0;
}

// None both for an argument that was not sent and for one that is no integer; `Upgrade` turns
// either into 0.
std::optional<int64_t> Arg(const GraphQLMethod& method, std::string_view key) {
    const std::string* text = method.Find(key);
    return text ? engine::json::ParseInt64Text(*text) : std::nullopt;
}

// The AP a level of the chain needs: the sample's "points" entry of the level's table row, 0 without one.
int64_t PointOf(const engine::json::Value& samples, int64_t row) {
    const auto* root = samples.if_object();
    const auto* sample = root ? root->if_contains("Research_UpgradeByNum") : nullptr;
    const auto* points = sample && sample->is_object() ? sample->as_object().if_contains("points") : nullptr;
    const auto* entry = points && points->is_object() ? points->as_object().if_contains(std::to_string(row)) : nullptr;
    return entry ? engine::json::AsInt64(*entry, false).value_or(0) : 0;
}

json::value Upgrade(State& state, const engine::json::Value& samples, const GraphQLMethod& method, int& status) {
    const int64_t id = Arg(method, "ResearchNum").value_or(0);
    const int64_t ap = Arg(method, "AP").value_or(0);
    Object* chain = nullptr;
    for (auto& entry : state.research)
        if (IntOf(entry, "research_id") == id) chain = &entry;
    if (!chain) {
        // A chain upgraded for the first time starts at level 0 without progress. The pointer is
        // taken after the insertion, as adding an entry may move the others.
        state.research.push_back(Object{{"research_id", id}, {"current", 0}, {"level", 0}});
        chain = &state.research.back();
    }
    int64_t current = IntOf(*chain, "current") + ap;
    int64_t level = IntOf(*chain, "level");
    // The table row is the chain's id plus its present level: id 300 at level 2 reads the entry
    // "302".
    const int64_t point = PointOf(samples, id + level);
    // A requirement of 0 means the table has no such row, so progress is added without a new
    // level. At most one level is gained per call and the rest carries over: 80 + 50 against 100
    // leaves 30 at the next level.
    if (point > 0 && current >= point) {
        current -= point;
        ++level;
    }
    (*chain)["current"] = current;
    (*chain)["level"] = level;
    const int64_t left = IntOf(state.empire, "a_point") - ap;
    state.empire["a_point"] = left;
    status = kSuccess;
    // Answers the whole chain as stored, so the two assignments above have to come first.
    return Object{{"reinforce", *chain}, {"empire", Object{{"a_point", left}}}};
}

} // namespace

std::optional<engine::json::Value> StandinScience::Answer(const StandinEmpire& empire, const engine::json::Value& samples,
                                                          const GraphQLMethod& method, int& status, bool& storeFailed) {
    const std::string& name = method.name;
    if (name == "ResearchInfoAllList")
        return m_fleet.Query(empire.idx, samples, [](const State& state) {
            return json::value(Object{{"research", json::array(state.research.begin(), state.research.end())}});
        });
    if (name == "TechnologyInfoAllList")
        return m_fleet.Query(empire.idx, samples, [](const State& state) {
            return json::value(Object{{"technology", json::array(state.technology.begin(), state.technology.end())}});
        });
    if (name == "Technology_Upgrade") return AnswerTechnologyUpgrade(empire, samples, method, status, storeFailed);
    if (name != "Research_UpgradeByNum") return std::nullopt;
    // Comes before `Apply`, so a refused upgrade changes nothing.
    if (const auto refusal = SampleRefusal(samples, name, true)) {
        status = *refusal;
        return json::value(nullptr);
    }
    return m_fleet.Apply(
        empire.idx, samples, [&](State& changed, int& result) { return Upgrade(changed, samples, method, result); }, status, storeFailed);
}

} // namespace standin
