#pragma once
// Every gremlin of the empire, incubating ones included, keyed by `uid`. Filled by the gremlin calls and
// the shared "gremlin" applier; lives until log-out.
#include "player/PlayerBaseRxInfo.h"
#include "player/PlayerGremlinInfo.h"
#include "player/PlayerGremlinItem.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Norvik::Player {

class PlayerGremlin : public PlayerBaseRxInfo<PlayerGremlin, PlayerGremlinInfo> {
    friend class SingletonPlayer<PlayerGremlin>;
    PlayerGremlin() = default;

public:
    using Info = PlayerGremlinInfo;

    // A record from a reply member (with exactly three `used_item`); null when `jv` is no object.
    InfoPtr MakeInfo(const engine::json::Value& jv) const;
    std::vector<InfoPtr> MakeInfoList(const engine::json::Value& jv) const;

    using PlayerBaseRxInfo::GetInfoList;
    // Records of that type, highest grade first; equal grades keep store order.
    std::vector<InfoPtr> GetInfoList(GremlinTypeKind type) const;
    // Records of that species that are not incubating.
    std::vector<InfoPtr> GetInfoListBySpeicalId(int speciesId) const;
    std::vector<InfoPtr> GetInfoListByIncubation() const;
    // Gremlins wearing no pendant for which a free pendant of their main type exists.
    std::vector<InfoPtr> GetInfoListCanEquipPendant() const;
    // The entries not incubating, of one type or of any, in store order.
    std::vector<RxInfoPtr> GetRxGremlinListWithoutIncubation(std::optional<GremlinTypeKind> type = std::nullopt) const;
    bool ExistsInfoByPendant(std::int64_t pendantId) const;
    bool FindIncubatingStatus() const;
    // Every gremlin worn by the hero; true when there is one.
    bool FindInfoByHeroId(std::int64_t heroId, std::vector<InfoPtr>& list) const;
    std::vector<InfoPtr> FindInfoListByHeroId(std::int64_t heroId) const;
    // The hero's gremlin of that type.
    InfoPtr GetInfoByHeroId(std::int64_t heroId, GremlinTypeKind type) const;
    bool FindInfoByHeroId(std::int64_t heroId, GremlinTypeKind type, InfoPtr& info) const;
    bool ExitsInfoByStatus(std::string_view status) const;
    bool FindInfoByStatus(std::string_view status, InfoPtr& info) const;
    // Among gremlins with time left, the one with the most (the first on equal times).
    bool FindInfoByLargestLeftTime(InfoPtr& info) const;

    // One second of the countdown for the incubating gremlins: `remain_time` falls by 1000, never below
    // 0. Answers the uids that reached 0 in this step, so the caller can switch their badges on.
    std::vector<std::int64_t> TickSecond();
};

} // namespace Norvik::Player
