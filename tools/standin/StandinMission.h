#pragma once
// The mission and drop-event calls of the stand-in server: the four mission
// lists and their reward claims (a claim turns a completed mission to "R" and
// answers the sample reward), and the drop-event list with its exchange (each
// exchange counts the product's stock down to sold out). Each empire's missions
// and events start from the sample world and are kept in the store's database
// as one document. The monthly calendar gives today's reward (the sample's day)
// with the first list that asks for it, once per empire, and answers it given
// from then on; today's reward of the other event calendars (the daily rewards
// hub) is granted by their first answer of the server's day, so later answers
// that day say it is taken. It computes no game rule: rewards, prices and lists
// come from the sample replies.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace standin {

class StandinMission {
public:
    // The numbers the client knows for these refusals.
    static constexpr int kAlreadyRewarded = 1302;
    static constexpr int kNotComplete = 1303;
    static constexpr int kSoldOut = 1351;

    StandinMission(StandinStore& store, StandinFleet& fleet) : m_store(store), m_fleet(fleet) {}

    // The payload of a mission or drop-event call (null with `status` set on a
    // refusal), none for any other method. `storeFailed` is set when a change
    // could not be saved, and nothing changed then.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);
    // Drops what it holds of the empire, to be read from the store again.
    void Forget(int64_t empireIdx);

private:
    boost::json::object& StateOf(int64_t empireIdx, const engine::json::Value& samples);
    // The answer of calendar `calendar` of the daily rewards hub (an index into the calendars the
    // stand-in knows).
    std::optional<engine::json::Value> AnswerCalendar(const StandinEmpire& empire, const engine::json::Value& samples, std::size_t calendar,
                                                      int& status, bool& storeFailed);
    std::optional<engine::json::Value> MonthlyAttendance(const StandinEmpire& empire, const engine::json::Value& samples, bool& storeFailed);

    StandinStore& m_store;
    StandinFleet& m_fleet;
    std::mutex m_mutex;
    std::map<int64_t, boost::json::object> m_states;
};

}   // namespace standin
