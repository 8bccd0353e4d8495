#pragma once
// The fleet calls of the stand-in server: commissioning and disbanding fleets, fitting a part into a slot
// (part id 0 empties it), the hull upgrade with its quote, buying a fleet slot, the preset production quote
// and the preset production, the preset edits (positions, formation, name, ready preset, one more slot),
// and the lists they change (fleets, heroes, presets, and the empire's resources and fleet slots). Each empire's state starts from the sample world's lists,
// is kept in the store's database as one document, and is what later lists answer. The hero calls
// (`StandinHero`) change the same state, so heroes, gremlins and items have one record each. It computes
// no game rule: stats, prices and refunds come from the sample replies; it only keeps ship counts within
// their limits and refuses what the empire cannot pay, ships that take a preset beyond the empire's power
// (a budget per preset), and a commanded fleet's disbanding while it stands in a preset. A sample reply
// naming a "status" other than 100 refuses.
#include "GraphQLText.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace standin {

// The status a call is refused with before it runs, if any: the stand-in's unknown-method status when the
// call needs a sample reply and has none, else the status its sample reply names in place of success.
std::optional<int> SampleRefusal(const engine::json::Value& samples, std::string_view method, bool needsSample);

class StandinFleet {
public:
    // The numbers the client knows for these refusals.
    static constexpr int kNoPower = 111;
    static constexpr int kNoHero = 122;
    static constexpr int kNoFleet = 123;
    static constexpr int kNoPreset = 125;
    static constexpr int kNotEnough = 151;
    static constexpr int kNoHull = 811;   // then 812 weapon, 813 armour, 814 engine
    static constexpr int kFleetSet = 831;
    static constexpr int kFleetsFull = 832;
    static constexpr int kWrongNumber = 854;

    using Object = boost::json::object;
    // One empire's state. The empire keeps gold, mineral, credit, a_point, fleet_slot_max, preset_max,
    // max_energy, max_hero, research_point, dark_matter and gremlin_slot_max; items are the inventory records
    // ({item_id, item_cnt}).
    struct State {
        Object empire;
        std::vector<Object> fleets;
        std::vector<Object> heroes;
        std::vector<Object> presets;
        std::vector<Object> gremlins;
        std::vector<Object> items;
        // The science lists: reinforcement chains and researched technologies (`StandinScience`).
        std::vector<Object> research;
        std::vector<Object> technology;
        std::vector<Object> pendants;
        int64_t nextUid = 0;
    };

    explicit StandinFleet(StandinStore& store) : m_store(store) {}

    // The payload of a fleet call (null with `status` set on a refusal), none for any other method.
    // `samples` holds the world's sample replies by method name; `storeFailed` is set when a change could
    // not be saved, and nothing changed then.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);
    // Writes what the empire's state holds (resources, fleet slots, power in use) over the members that an
    // empire record of a sample reply already has.
    void PatchEmpire(int64_t empireIdx, const engine::json::Value& samples, boost::json::object& record);

    // Runs `change` on a copy of the empire's state. When it leaves `status` at 100 the copy is saved and
    // becomes the state, and its answer is returned; otherwise, or when the copy could not be saved
    // (`storeFailed`), nothing changes and the answer is null.
    using Change = std::function<engine::json::Value(State&, int& status)>;
    engine::json::Value Apply(int64_t empireIdx, const engine::json::Value& samples, const Change& change, int& status, bool& storeFailed);
    // What `read` answers from the empire's state.
    using Reader = std::function<engine::json::Value(const State&)>;
    engine::json::Value Query(int64_t empireIdx, const engine::json::Value& samples, const Reader& read);
    // Drops what it holds of the empire, to be read from the store again.
    void Forget(int64_t empireIdx);

private:
    State& StateOf(int64_t empireIdx, const engine::json::Value& samples);
    static State Seed(const engine::json::Value& samples);
    // A document saved before a member was kept takes that member from the sample world.
    static std::optional<State> Read(const std::string& text, const engine::json::Value& samples);
    bool Save(int64_t empireIdx, const State& state);

    engine::json::Value Lists(const State& state, const std::string& name, const GraphQLMethod& method, int& status) const;
    engine::json::Value Activate(State& state, const Object& sample, const GraphQLMethod& method, int& status) const;
    engine::json::Value Disband(State& state, const Object& sample, const GraphQLMethod& method, int& status) const;
    engine::json::Value AddSlot(State& state, const Object& sample, int& status) const;
    engine::json::Value Quote(const State& state, const Object& sample, const GraphQLMethod& method, int& status) const;
    engine::json::Value Produce(State& state, const GraphQLMethod& method, int& status) const;
    engine::json::Value Equip(State& state, const GraphQLMethod& method, int& status) const;
    engine::json::Value BodyQuote(const State& state, const Object& sample, const GraphQLMethod& method, int& status) const;
    engine::json::Value UpgradeBody(State& state, const engine::json::Value& samples, const GraphQLMethod& method, int& status) const;
    // Per preset position the change of ship count, kept within [0, max_output] and paid at one ship's prices.
    engine::json::Value ChangeShips(State& state, const std::vector<int64_t>& positions, const std::vector<int64_t>& deltas,
                                    int& status) const;
    // The preset calls (`StandinFleetPreset.cpp`): they store what they are sent.
    static bool IsPresetCall(const std::string& name);
    engine::json::Value PresetChange(State& state, const GraphQLMethod& method, int& status) const;

    StandinStore& m_store;
    std::mutex m_mutex;
    std::map<int64_t, State> m_states;
};

// Milliseconds on the server's clock (since 1970): an egg's hatch time is kept in it as "hatch_at".
int64_t ServerNowMs();
// A gremlin as the lists answer it: an egg's `remain_time` counted down to its hatch time on the server's
// clock (never below 0), without the hatch time itself.
boost::json::object ListedGremlin(const boost::json::object& gremlin);

// Adds `count` of an item to the empire's stock, making its record when it has none; answers the new count.
int64_t CreditItem(StandinFleet::State& state, int64_t itemId, int64_t count);
// Adds reward resources ({res_id, res_cnt}) to the empire: 1 gold, 2 mineral, 3 diamonds; the other kinds
// (rare elements, soul light) are not kept by the empire state.
void CreditResources(StandinFleet::State& state, const boost::json::array* resources);

// Buys one more slot of the empire's `limitKey`: at the sample's price for the current limit ("price": an
// object from the lowest limit a price holds for to its diamonds), refused with `fullStatus` from the
// sample's "max" on and as not enough when the credit falls short. Answers the empire's new limit and credit.
engine::json::Value BuySlot(StandinFleet::State& state, const boost::json::object& sample, std::string_view limitKey, int fullStatus,
                            int& status);

} // namespace standin
