#pragma once
// The block-list calls of the stand-in server: each empire's blocked players start from the sample
// world's "BanList" and are kept for the run (in memory); a block appends a name not yet listed, an
// unblock removes it. The chat relay never filters: blocking is the client's to apply.
#include "GraphQLText.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace standin {

class StandinBan {
public:
    // The payload of "BanList", "Ban_Registration" or "Ban_Unregistration"; none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status);

private:
    boost::json::array& ListOf(int64_t empireIdx, const engine::json::Value& samples);

    std::mutex m_mutex;
    std::map<int64_t, boost::json::array> m_lists;
};

} // namespace standin
