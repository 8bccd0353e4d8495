#pragma once
// The mailbox and inventory calls of the stand-in server: the gift list, opening one gift or a list of
// them, joining a raid from its invitation, the raid list, and using items. Each empire's mails start
// from the sample world's list and are kept in the store (claimed mails leave it for good; a joined raid
// joins the empire's raid list). What a gift hands out is what the mail lists, plus the records of its
// sample's "hand_out" (heroes, gremlins); its items and the used items are counted in the empire state
// `StandinFleet` keeps, so the inventory list answers what these calls changed. It computes no game rule:
// a use gives the sample reward of its item, a raid is joinable when the samples hold it.
#include "GraphQLText.h"
#include "StandinFleet.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace standin {

class StandinMail {
public:
    // The numbers the client knows for these refusals.
    static constexpr int kNoItem = 1106;
    static constexpr int kRaidOver = 1354;
    static constexpr int kNoMail = 2509;

    StandinMail(StandinStore& store, StandinFleet& fleet) : m_store(store), m_fleet(fleet) {}

    // The payload of a mail or item call (null with `status` set on a refusal), none for any other method;
    // `storeFailed` is set when a change could not be saved, and nothing changed then.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);
    // Puts `gift` into the empire's mailbox under the next free mail id, dated now; false (and nothing
    // delivered) when the mailbox could not be saved.
    bool Deliver(int64_t empireIdx, const engine::json::Value& samples, boost::json::object gift);
    // Drops what it holds of the empire, to be read from the store again.
    void Forget(int64_t empireIdx);

private:
    struct State {
        boost::json::array gifts;
        boost::json::array raids;
    };
    State& StateOf(int64_t empireIdx, const engine::json::Value& samples);
    bool Save(int64_t empireIdx, const State& state);
    engine::json::Value Open(const StandinEmpire& empire, const engine::json::Value& samples, const std::vector<int64_t>& ids, int& status,
                             bool& storeFailed);
    engine::json::Value Join(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method, int& status,
                             bool& storeFailed);
    engine::json::Value Use(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method, int& status,
                            bool& storeFailed);

    StandinStore& m_store;
    StandinFleet& m_fleet;
    std::mutex m_mutex;
    std::map<int64_t, State> m_states;
};

} // namespace standin
