#pragma once
// Every pendant of the empire, keyed by `uid`: the ornament a gremlin wears, adding a main value to one
// hero stat and maybe a bonus against one weapon kind. Filled by the pendant calls and the shared
// "pendant" applier; lives until log-out.
#include "player/PlayerBaseRxInfo.h"

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvik::Player {

struct PlayerGremlinInfo;

enum class PlayerPendantGrade : int { General = 1, Advanced = 2 };
enum class PlayerPendantMainType : int { Command = 1, Attack = 2, Defense = 3, Governance = 4, Ability = 5 };

struct PlayerPendantInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    int grade = 0;                 // a `PlayerPendantGrade`
    int level = 0;
    std::string status;            // the server's letter; not read
    std::int64_t assign_id = 0;    // the gremlin wearing it, 0 when free
    int main_type = 0;             // a `PlayerPendantMainType`
    int main_value = 0;
    int option_type = 0;           // tens: 1 accuracy, 2 evasion, 3 resistance; units: weapon kind 1..4; 0 none
    int option_value = 0;
    int special = 0;
    engine::DateTime c_date;
    engine::DateTime m_date;

    std::int64_t GetId() const override { return uid; }
};
BOOST_DESCRIBE_STRUCT(PlayerPendantInfo, (),
                      (uid, grade, level, status, assign_id, main_type, main_value, option_type, option_value, special, c_date,
                       m_date))

class PlayerPendant : public PlayerBaseRxInfo<PlayerPendant, PlayerPendantInfo> {
    friend class SingletonPlayer<PlayerPendant>;
    PlayerPendant() = default;

public:
    using Info = PlayerPendantInfo;
    static constexpr std::int64_t ID_NONE = -1;

    InfoPtr MakeInfo(const engine::json::Value& jv) const;
    std::vector<InfoPtr> MakeInfoList(const engine::json::Value& jv) const;

    // Each main type present, once, in order of first appearance.
    std::vector<int> GetPendantTypeList() const;
    std::vector<InfoPtr> GetInfoListByMainType(int mainType) const;
    std::vector<InfoPtr> GetInfoNotAssgiedList() const;
    // The first pendant of the main type that the gremlin's option maps to, worn by that gremlin.
    InfoPtr GetInfoByGremlin(std::int64_t gremlinId, int gremlinOptionType) const;
    InfoPtr GetInfoByAssignId(std::int64_t gremlinId) const;
    RxInfoPtr GetRxInfoByAssignId(std::int64_t gremlinId) const;
    bool FindInfoByAssignId(std::int64_t gremlinId, InfoPtr& info) const;
    bool FindRxInfoByAssignId(std::int64_t gremlinId, RxInfoPtr& entry) const;
    // Pendants of the gremlin's main type that are free or already worn by it, in store order.
    std::vector<InfoPtr> GetEquipableInfoListByGremlinInfo(const PlayerGremlinInfo& gremlin) const;
    // The gremlin of every worn pendant, in store order (repeats kept).
    std::vector<std::int64_t> GetGremlinIdsOnAssigned() const;
};

} // namespace Norvik::Player
