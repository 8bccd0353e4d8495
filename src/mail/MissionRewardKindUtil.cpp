/*
 * Picks an atlas sprite for a mission reward: currencies have fixed names, items go by id, and a
 * kind without a case gives no sprite.
 */
#include "mail/MissionRewardKindUtil.h"

#include "core/ResourceAtlas.h"
#include "player/PlayerInventoryUtil.h"

namespace Norvik::Mail {

using Player::MissionRewardKind;
using Player::PlayerMissionInfoDto;

std::optional<engine::Sprite> MissionRewardKindUtil::GetSprite(MissionRewardKind kind, int id) {
    switch (kind) {
    case MissionRewardKind::Gold: return ResourceAtlas::FindCommon("item_gold");
    case MissionRewardKind::Mineral: return ResourceAtlas::FindCommon("item_mineral");
    case MissionRewardKind::Diamond: return ResourceAtlas::FindCommon("item_diamond");
    case MissionRewardKind::Item:
        // Tested before the inventory lookup, because a point item takes the fixed daily-point
        // icon.
        if (PlayerMissionInfoDto::IsPointItem(id)) return ResourceAtlas::FindCommon("icon_dailypoint");
        return Player::PlayerInventoryUtil::GetSprite(id);
    default: return std::nullopt;
    }
}

}   // namespace Norvik::Mail
