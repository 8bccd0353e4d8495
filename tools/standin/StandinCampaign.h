#pragma once
// The campaign, bounty and raid calls of the stand-in server. Each empire keeps one document: the
// campaign's current round, one bounty run and its two pendants, and the raids it takes part in, seeded
// from the world's "WarModesSeed" sample. It applies no rule of the real server beyond keeping that
// state: a bounty starts at step 1 ('P'), the answered bounty battle's record marks it won ('W') or lost
// ('L'), a won step keeping its pendant, the next step raises the degree, the end resets it with a sample reward; a raid given up leaves
// the list and a help request clears its `request`. An extra campaign card draw costs diamonds and
// answers a fixed pair of items.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <map>
#include <mutex>
#include <optional>

namespace standin {

class StandinCampaign {
public:
    static constexpr int kBountyDiamondPrice = 20;
    static constexpr int kRefreshDiamondPrice = 10;
    static constexpr int kMoreRewardDiamondPrice = 10;
    static constexpr int kNotEnough = 151;
    static constexpr int kNoRaid = 1351;
    static constexpr int kNoBounty = 1401;

    StandinCampaign(StandinStore& store, StandinFleet& fleet) : m_store(store), m_fleet(fleet) {}

    // The payload of a campaign, bounty or raid call (null with `status` set on a refusal), none for any
    // other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);
    // After the answer of a battle call: a bounty battle marks the run won or lost by the record's result.
    void AfterBattle(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                     const engine::json::Value& payload, bool& storeFailed);
    // Drops what it holds of the empire, to be read from the store again.
    void Forget(int64_t empireIdx);

private:
    using Object = boost::json::object;
    Object& StateOf(int64_t empireIdx, const engine::json::Value& samples);
    // Takes `price` diamonds from the empire: the diamonds left, or none with `status` set.
    std::optional<int64_t> SpendCredit(const StandinEmpire& empire, const engine::json::Value& samples, int64_t price, int& status, bool& storeFailed);
    bool Save(int64_t empireIdx, const Object& state);

    StandinStore& m_store;
    StandinFleet& m_fleet;
    std::mutex m_mutex;
    std::map<int64_t, Object> m_states;
};

} // namespace standin
