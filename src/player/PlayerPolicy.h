#pragma once
// The terms documents the player agreed to, kept as "player_policy_terms" in the preference store. The
// login scene shows the agreement panel while a required term is not agreed.
#include "network/HttpServerInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Norvik::Player {

class PlayerPolicy {
public:
    struct Info {
        int32_t no = 0;
        std::string url;
        bool agree = false;
    };

    static constexpr std::string_view KeySavedData = "player_policy_terms";

    // A blank or damaged value empties the list.
    static void Load();
    static bool Save();
    // Removes the key and empties the list.
    static void Clear();
    static void SetAgrees(const std::vector<std::tuple<int32_t, std::string, bool>>& agrees);
    static bool IsAgreesWithNo(const Network::TermInfo& term);
    static bool IsAgreesWithUrl(const Network::TermInfo& term);
    // Loads the saved list; true when every required, non-advertising term is agreed (by `no` when it
    // has no url, else by url).
    static bool IsRequireAgreesWithUrl(const std::vector<Network::TermInfo>& terms);

    static const std::vector<Info>& Infos() { return s_infos; }

private:
    static inline std::vector<Info> s_infos;
};

BOOST_DESCRIBE_STRUCT(PlayerPolicy::Info, (), (no, url, agree))

} // namespace Norvik::Player
