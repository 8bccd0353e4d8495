#pragma once
// The empire ranking as the ranking call last sent it, with when it was last loaded so the ranking
// window reloads it only every other hour. Not emptied at log-out.
#include "player/BaseInfo.h"

#include "core/Singleton.h"

#include "core/HelperDateTime.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Norvik::Player {

class PlayerRankInfo final : public Model::BaseInfo {
public:
    int uid = 0;
    std::string name;
    int rank = 0;
    int hero_img_id = 0;
    int level = 0;
    int win_att = 0;
    int point = 0;

    std::int64_t GetId() const override { return uid; }
};
BOOST_DESCRIBE_STRUCT(PlayerRankInfo, (), (uid, name, rank, hero_img_id, level, win_att, point))

class PlayerRank final : public SingletonPlayer<PlayerRank> {
public:
    using Info = PlayerRankInfo;
    using InfoPtr = std::shared_ptr<Info>;

    std::vector<InfoPtr> InfoList;

    const std::vector<InfoPtr>& GetInfoList() const { return InfoList; }
    int Count() const { return static_cast<int>(InfoList.size()); }
    // Empties the ranking; when it was last loaded stays.
    void Clear() { InfoList.clear(); }
    // Appends and stamps the load time (standard game time).
    void AddInfo(InfoPtr info);
    // True until an entry was added, then once two whole hours have passed since the last one.
    bool NeedLoad() const;

private:
    friend class SingletonPlayer<PlayerRank>;
    PlayerRank() = default;

    bool m_firstLoaded = false;
    HelperDateTime::DateTime m_lastDateTime{};
};

} // namespace Norvik::Player
