#pragma once
// The mailbox: mails with attached rewards, split into the Manage, Purchase and Content tabs by content
// type. Filled by the gift list reply, shrunk by the claim calls, cleared at log-out.
#include "player/PlayerBaseRxInfo.h"
#include "player/PlayerRewardEntry.h"

#include "engine/core/DateTime.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Player {

using PlayerGiftBoxResource = PlayerRewardResource;
using PlayerGiftBoxItem = PlayerRewardItem;
using PlayerGiftBoxHero = PlayerRewardHero;
using PlayerGiftBoxGremlin = PlayerRewardGremlin;

struct PlayerGiftBoxRaid {
    int raid_id = 0;
    int raid_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerGiftBoxRaid, (), (raid_id, raid_cnt))

// The common entry lists, then the raid tickets.
struct PlayerGiftBoxRewardList : PlayerRewardEntries {
    std::vector<PlayerGiftBoxRaid> raid;
};
BOOST_DESCRIBE_STRUCT(PlayerGiftBoxRewardList, (PlayerRewardEntries), (raid))

// One mail (`PlayerGiftBox.Info`).
class PlayerGiftBoxInfo final : public Model::BaseInfo {
public:
    std::int64_t uid = 0;
    std::int64_t s_empire_id = 0;
    std::int64_t r_empire_id = 0;
    int cont_type = 0;
    std::string status;
    std::string sender_name;
    std::string title;
    std::string message;
    PlayerGiftBoxRewardList reward_list;
    std::vector<PlayerGiftBoxResource> resources;
    std::vector<PlayerGiftBoxItem> items;   // the first is the mail's headline item
    engine::DateTime c_date;
    engine::DateTime g_date;

    std::int64_t GetId() const override { return uid; }
};
BOOST_DESCRIBE_STRUCT(PlayerGiftBoxInfo, (),
                      (uid, s_empire_id, r_empire_id, cont_type, status, sender_name, title, message, reward_list, resources, items, c_date,
                       g_date))

class PlayerGiftBox final : public PlayerBaseRxInfo<PlayerGiftBox, PlayerGiftBoxInfo> {
public:
    using Info = PlayerGiftBoxInfo;
    using RewardList = PlayerGiftBoxRewardList;
    using Resource = PlayerGiftBoxResource;
    using Item = PlayerGiftBoxItem;
    using Hero = PlayerGiftBoxHero;
    using Gremlin = PlayerGiftBoxGremlin;
    using Raid = PlayerGiftBoxRaid;

    // The tab lists.
    std::vector<InfoPtr> GetInfoListManage() const;
    std::vector<InfoPtr> GetInfoListPurchase() const;
    std::vector<InfoPtr> GetInfoListContent() const;
    // The mails a tab's claim-all button claims: Manage takes every mail that is not a purchase (raid
    // mails and unknown types too); Content leaves out raid invitations, which are answered one by one.
    std::vector<std::int64_t> GetIdsManage() const;
    std::vector<std::int64_t> GetIdsPurchase() const;
    std::vector<std::int64_t> GetIdsContent() const;

    static bool IsManage(int contType);
    static bool IsPurchase(int contType);
    static bool IsContent(int contType);

private:
    friend class SingletonPlayer<PlayerGiftBox>;
    PlayerGiftBox() = default;

    template <class Pred> std::vector<InfoPtr> Filter(Pred pred) const;
    template <class Pred> std::vector<std::int64_t> FilterIds(Pred pred) const;
};

class PlayerGiftBoxDto {
public:
    explicit PlayerGiftBoxDto(PlayerGiftBox::InfoPtr info) : m_info(std::move(info)) {}

    std::int64_t GetId() const { return m_info->uid; }
    std::int64_t GetSenderId() const { return m_info->s_empire_id; }
    const std::string& GetSenderName() const { return m_info->sender_name; }
    const std::string& GetTitle() const { return m_info->title; }
    const std::string& GetMessage() const { return m_info->message; }
    // How long ago the mail was made, as a short text.
    std::string GetLeftTime() const;
    // (item id, count) of the headline item; (0, 0) without items.
    std::pair<int, int> GetItemFirst() const;

private:
    PlayerGiftBox::InfoPtr m_info;
};

} // namespace Norvik::Player
