// The stand-in's research call: the technology named by "TechID" is stored as done in the empire's
// technology list (the list the client reads at sign-in), and the reply carries the empire's resources
// unchanged, since the stand-in charges nothing. A sample reply naming a "status" refuses.
#include "StandinScience.h"

#include <boost/json.hpp>

namespace standin {

namespace json = boost::json;

namespace {

constexpr int kSuccess = 100;
constexpr int kStateDone = 2;

} // namespace

engine::json::Value StandinScience::AnswerTechnologyUpgrade(const StandinEmpire& empire, const engine::json::Value& samples,
                                                            const GraphQLMethod& method, int& status, bool& storeFailed) {
    if (const auto refusal = SampleRefusal(samples, method.name, false)) {
        status = *refusal;
        return json::value(nullptr);
    }
    const std::string* text = method.Find("TechID");
    const int64_t techId = text ? engine::json::ParseInt64Text(*text).value_or(0) : 0;
    return m_fleet.Apply(
        empire.idx, samples,
        [techId](StandinFleet::State& state, int& result) {
            bool listed = false;
            for (auto& entry : state.technology) {
                const auto* id = entry.if_contains("item_id");
                if (id && engine::json::AsInt64(*id, false).value_or(0) == techId) {
                    entry["state"] = kStateDone;
                    listed = true;
                }
            }
            if (!listed && techId > 0) state.technology.push_back(json::object{{"item_id", techId}, {"state", kStateDone}});
            json::object resources;
            for (const char* key : {"a_point", "gold", "mineral", "element1", "element2", "element3"})
                if (const auto* v = state.empire.if_contains(key)) resources[key] = *v;
            result = kSuccess;
            return json::value(json::object{{"technology", json::object{{"item_id", techId}, {"state", kStateDone}}}, {"empire", resources}});
        },
        status, storeFailed);
}

} // namespace standin
