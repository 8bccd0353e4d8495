#pragma once
// The player's friends, the friend requests received and sent, recommended players and search results,
// one observable list each, and which friends are online. The friend calls fill the lists, the chat
// client reports presence; none of it is emptied at log-out. A record may stand in two lists at once
// (an accepted request, an invited recommendation), so a change through one shows in both.
#include "player/BaseInfo.h"

#include "core/Singleton.h"

#include "engine/rx/Event.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::Player {

enum class PlayerFriendListKind : int { Own = 0, Recieve = 1, Send = 2, Recommand = 3, Search = 4 };

// One other player (`PlayerFriend.Info`); a user is known by `name` throughout.
class PlayerFriendInfo final : public Model::BaseInfo {
public:
    std::string name;
    int level = 0;
    int hero_img_id = 0;
    std::int64_t recent_time = 0;   // milliseconds since last active
    int send_heart = 0;             // > 0: a heart can be sent now
    int receive_heart = 0;          // > 0: a heart can be collected
    std::string status;             // "F" became a friend, "A" request refused, "D" friendship deleted

    // A hash of the name that is the same in every run, since friend badges keep it between sessions.
    std::int64_t GetId() const override { return HashName(name); }
    static std::int64_t HashName(std::string_view name);
};
BOOST_DESCRIBE_STRUCT(PlayerFriendInfo, (), (name, level, hero_img_id, recent_time, send_heart, receive_heart, status))

class PlayerFriend final : public SingletonPlayer<PlayerFriend> {
public:
    using Info = PlayerFriendInfo;
    using InfoPtr = std::shared_ptr<Info>;
    using RxInfo = engine::ReactiveProperty<InfoPtr>;
    using RxInfoPtr = std::shared_ptr<RxInfo>;
    using RxCollection = engine::ReactiveCollection<RxInfoPtr>;

    // The friend limit the friend window shows beside the friend count.
    static constexpr int MAX = 30;
    static constexpr int NONE = 0;

    std::shared_ptr<RxCollection> RxOwnInfoList = std::make_shared<RxCollection>();
    std::shared_ptr<RxCollection> RxRecieveInfoList = std::make_shared<RxCollection>();
    std::shared_ptr<RxCollection> RxSendInfoList = std::make_shared<RxCollection>();
    std::shared_ptr<RxCollection> RxRecommandInfoList = std::make_shared<RxCollection>();
    std::shared_ptr<RxCollection> RxSearchInfoList = std::make_shared<RxCollection>();

    std::vector<std::string> OnlineUser;
    std::vector<std::string> OfflineUser;
    engine::Event<std::string> Evt_OnlineUser;
    engine::Event<std::string> Evt_OfflineUser;

    // An unknown kind selects the Own list, in this and every other operation.
    RxCollection& GetRxInfoCollection(PlayerFriendListKind kind) const;
    void Clear(PlayerFriendListKind kind);
    std::vector<RxInfoPtr> GetRxInfoList(PlayerFriendListKind kind) const;
    std::vector<InfoPtr> GetInfoList(PlayerFriendListKind kind) const;
    std::vector<std::string> GetUserNameList(PlayerFriendListKind kind) const;
    void AddInfo(PlayerFriendListKind kind, InfoPtr info);

    bool FindRxInfoByFriendName(PlayerFriendListKind kind, std::string_view name, RxInfoPtr& rxInfo) const;
    bool FindInfoByFriendName(PlayerFriendListKind kind, std::string_view name, InfoPtr& info) const;
    bool ExistsName(PlayerFriendListKind kind, std::string_view name) const;
    bool ExistsInfo(PlayerFriendListKind kind, const InfoPtr& info) const;
    void RemoveByFriendName(PlayerFriendListKind kind, std::string_view name);
    void RemoveByName(PlayerFriendListKind kind, std::string_view name) { RemoveByFriendName(kind, name); }
    // Position of the first entry with the record's name; -1 when absent.
    int FindIndexInfo(PlayerFriendListKind kind, const InfoPtr& info) const;
    // Puts the record into the entry of its name; observers hear of another object, or always when
    // forced. False when the list has no such name.
    bool UpdateInfo(PlayerFriendListKind kind, InfoPtr info, bool forceNotify);
    void UpdateInfoIfNotExitThenCreate(PlayerFriendListKind kind, InfoPtr info, bool forceNotify);

    // A name is in at most one of the presence lists; the event is raised only on a change.
    void AddOnline(const std::string& name);
    void AddOffline(const std::string& name);
    bool ExistsOnline(std::string_view name) const;
    // The friends (Own list) who are online, in list order.
    std::vector<InfoPtr> GetInfoListInOnline() const;
    void ClearOnlineAndOffline();

private:
    friend class SingletonPlayer<PlayerFriend>;
    PlayerFriend() = default;

    int FindIndexByName(PlayerFriendListKind kind, std::string_view name) const;
};

// The friend window's view of one record.
class PlayerFriendDto {
public:
    explicit PlayerFriendDto(PlayerFriend::InfoPtr info) : m_info(std::move(info)) {}

    const std::string& GetName() const { return m_info->name; }
    int GetLevel() const { return m_info->level; }
    const std::string& GetStatus() const { return m_info->status; }
    int GetHeroImageId() const { return m_info->hero_img_id; }
    std::optional<engine::Sprite> GetSprite() const;
    std::string GetRecentTime() const;
    bool CanSendHeart() const { return m_info->send_heart > 0; }
    bool CanreceiveHeart() const { return m_info->receive_heart > 0; }
    // Unless a request to this player is already out, whatever its status.
    bool CanInvite() const;

private:
    PlayerFriend::InfoPtr m_info;
};

} // namespace Norvik::Player
