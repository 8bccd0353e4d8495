#pragma once
// The players the empire has blocked, known by name. Appended to by the block list and block calls,
// shrunk by the unblock call; the chat drops lines from anyone listed. Not emptied at log-out.
#include "player/BaseInfo.h"

#include "core/Singleton.h"

#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::Player {

// One blocked player (`PlayerFriendBan.Info`); the list is keyed by `name`, so it has no id.
class PlayerFriendBanInfo final : public Model::BaseInfo {
public:
    std::string name;
    int hero_img_id = 0;

    std::int64_t GetId() const override {
        assert(false && "blocked players are keyed by name");
        return 0;
    }
};
BOOST_DESCRIBE_STRUCT(PlayerFriendBanInfo, (), (name, hero_img_id))

class PlayerFriendBan final : public SingletonPlayer<PlayerFriendBan> {
public:
    using Info = PlayerFriendBanInfo;
    using InfoPtr = std::shared_ptr<Info>;

    std::vector<InfoPtr> InfoList;

    std::vector<InfoPtr>& GetInfoList() { return InfoList; }
    void Clear() { InfoList.clear(); }
    void AddInfo(InfoPtr info);
    // Appends unless a record of the same name is listed.
    void AddInfoIfNotExit(InfoPtr info);
    bool FindInfoByName(std::string_view name, InfoPtr& info) const;
    bool ExistsName(std::string_view name) const { return FindIndexInfo(name) >= 0; }
    int FindIndexInfo(std::string_view name) const;
    bool RemoveByName(std::string_view name);
    std::vector<std::string> GetUserNameList() const;

private:
    friend class SingletonPlayer<PlayerFriendBan>;
    PlayerFriendBan() = default;
};

class PlayerFriendBanDto {
public:
    explicit PlayerFriendBanDto(PlayerFriendBan::InfoPtr info) : m_info(std::move(info)) {}
    const std::string& GetName() const { return m_info->name; }
    int GetHeroImageId() const { return m_info->hero_img_id; }
    std::optional<engine::Sprite> GetSprite() const;

private:
    PlayerFriendBan::InfoPtr m_info;
};

} // namespace Norvik::Player
