/*
 * Sorts mails into groups by content type alone. Three static predicates define the groups, and
 * the tab lists and claim-all ids are both built by passing a predicate through Filter. The ids a
 * claim-all covers are not always those of the mails its tab shows.
 */
#include "player/PlayerGiftBox.h"

#include "core/GameConstant.h"
#include "core/HelperDateTime.h"

#include <chrono>

namespace Norvik::Player {

bool PlayerGiftBox::IsManage(int contType) {
    switch (contType) {
    case GameConstant::GIFTBOX_TYPE_USER:
    case GameConstant::GIFTBOX_TYPE_MANAGER:
    case GameConstant::GIFTBOX_TYPE_TITLE:
    case GameConstant::GIFTBOX_TYPE_ATTENDANCE:
    case GameConstant::GIFTBOX_TYPE_EVENT_1: return true;
    default: return false;
    }
}

bool PlayerGiftBox::IsPurchase(int contType) {
    return contType == GameConstant::GIFTBOX_TYPE_PURCHASE || contType == GameConstant::GIFTBOX_TYPE_SUB_ATTENDANCE;
}

bool PlayerGiftBox::IsContent(int contType) {
    // A range test, so it depends on the raid constants being numbered consecutively; a type
    // numbered between the two ends counts as content.
    return contType >= GameConstant::GIFTBOX_TYPE_RAID_REQUEST && contType <= GameConstant::GIFTBOX_TYPE_RAID_SUCCESS_OWNER;
}

template <class Pred>
std::vector<PlayerGiftBox::InfoPtr> PlayerGiftBox::Filter(Pred pred) const {
    std::vector<InfoPtr> list;
    for (const auto& info : GetInfoList()) {
        if (pred(info->cont_type)) list.push_back(info);
    }
    return list;
}

template <class Pred>
std::vector<std::int64_t> PlayerGiftBox::FilterIds(Pred pred) const {
    std::vector<std::int64_t> ids;
    for (const auto& info : Filter(pred)) ids.push_back(info->uid);
    return ids;
}

std::vector<PlayerGiftBox::InfoPtr> PlayerGiftBox::GetInfoListManage() const { return Filter(IsManage); }
std::vector<PlayerGiftBox::InfoPtr> PlayerGiftBox::GetInfoListPurchase() const { return Filter(IsPurchase); }
std::vector<PlayerGiftBox::InfoPtr> PlayerGiftBox::GetInfoListContent() const { return Filter(IsContent); }

std::vector<std::int64_t> PlayerGiftBox::GetIdsManage() const {
    // Negates IsPurchase instead of using IsManage, so a mail whose type fits none of the three
    // predicates, and so shows in no tab, can still be claimed.
    return FilterIds([](int contType) { return !IsPurchase(contType); });
}
std::vector<std::int64_t> PlayerGiftBox::GetIdsPurchase() const { return FilterIds(IsPurchase); }
std::vector<std::int64_t> PlayerGiftBox::GetIdsContent() const {
    return FilterIds([](int contType) { return IsContent(contType) && contType != GameConstant::GIFTBOX_TYPE_RAID_REQUEST; });
}

std::string PlayerGiftBoxDto::GetLeftTime() const {
    return HelperDateTime::RecentTimeToShortDesc(std::chrono::time_point_cast<HelperDateTime::Ticks>(m_info->c_date.ToTimePoint()));
}

std::pair<int, int> PlayerGiftBoxDto::GetItemFirst() const {
    // Looks only at items, so a mail whose rewards are all in reward_list or resources gives (0,
    // 0).
    if (m_info->items.empty()) return {0, 0};
    return {m_info->items.front().item_id, m_info->items.front().item_cnt};
}

} // namespace Norvik::Player
