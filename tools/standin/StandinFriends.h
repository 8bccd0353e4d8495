#pragma once
// The friend calls of the stand-in server that the chat windows use: the friend lists (the sample friends
// and every other empire of the caller's channel, so two local clients are friends), friend requests
// and the sent-request list kept per empire in the store, the player search and another empire's profile
// by exact name over the stored empires and the sample names. An unknown name is refused with 121. It
// computes no game rule: levels, portraits and heroes come from the sample player.
#include "GraphQLText.h"
#include "StandinStore.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class StandinFriends {
public:
    // The number the client knows for a name no empire has.
    static constexpr int kNoUser = 121;

    explicit StandinFriends(StandinStore& store) : m_store(store) {}

    // The payload of a friend-list, request, search or profile call (null with `status` set on a refusal),
    // none for any other method.
    std::optional<engine::json::Value> Answer(const StandinEmpire& empire, const engine::json::Value& samples, const GraphQLMethod& method,
                                              int& status, bool& storeFailed);
    // Drops what it holds of the empire, to be read from the store again.
    void Forget(int64_t empireIdx);

private:
    std::vector<std::string>& SentOf(int64_t empireIdx);

    // The friend record of a known name (a stored empire or a sample friend), none for an unknown one.
    std::optional<boost::json::object> Person(const engine::json::Value& samples, const std::string& name) const;

    StandinStore& m_store;
    std::mutex m_mutex;
    // Names each empire sent a friend request to, in order.
    std::map<int64_t, std::vector<std::string>> m_sent;
};

} // namespace standin
