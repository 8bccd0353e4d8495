/*
 * Holds blocked players in a plain vector and finds them by a linear scan over their names.
 * Lookup, existence test and removal all rest on FindIndexInfo, which returns the first match.
 */
#include "player/PlayerFriendBan.h"

#include "player/PlayerImageUtil.h"

namespace Norvik::Player {

void PlayerFriendBan::AddInfo(InfoPtr info) {
    // Null records are dropped here because FindIndexInfo and GetUserNameList dereference each
    // element untested. Code that writes to InfoList directly must keep it free of nulls too.
    if (info) InfoList.push_back(std::move(info));
}

void PlayerFriendBan::AddInfoIfNotExit(InfoPtr info) {
    if (info && !ExistsName(info->name)) InfoList.push_back(std::move(info));
}

bool PlayerFriendBan::FindInfoByName(std::string_view name, InfoPtr& info) const {
    const int index = FindIndexInfo(name);
    info = index < 0 ? nullptr : InfoList[static_cast<std::size_t>(index)];
    return info != nullptr;
}

int PlayerFriendBan::FindIndexInfo(std::string_view name) const {
    for (std::size_t i = 0; i < InfoList.size(); ++i) {
        if (InfoList[i]->name == name) return static_cast<int>(i);
    }
    return -1;
}

bool PlayerFriendBan::RemoveByName(std::string_view name) {
    const int index = FindIndexInfo(name);
    if (index < 0) return false;
    // Erases one record; later ones move down, so indexes found earlier no longer hold.
    InfoList.erase(InfoList.begin() + index);
    return true;
}

std::vector<std::string> PlayerFriendBan::GetUserNameList() const {
    std::vector<std::string> names;
    names.reserve(InfoList.size());
    for (const auto& info : InfoList) names.push_back(info->name);
    return names;
}

std::optional<engine::Sprite> PlayerFriendBanDto::GetSprite() const { return PlayerHeroImageUtil::GetSprite(m_info->hero_img_id); }

} // namespace Norvik::Player
