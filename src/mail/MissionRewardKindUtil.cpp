#include "mail/MissionRewardKindUtil.h"

#include "core/ResourceAtlas.h"
#include "player/PlayerInventoryUtil.h"

namespace Norvik::Mail {

using Player::MissionRewardKind;
using Player::PlayerMissionInfoDto;

std::optional<engine::Sprite> MissionRewardKindUtil::GetSprite(MissionRewardKind kind, int id) {
    auto* atlas = ResourceAtlas::Instance();
    switch (kind) {
    case MissionRewardKind::Gold: return atlas ? atlas->GetCommon("item_gold") : std::nullopt;
    case MissionRewardKind::Mineral: return atlas ? atlas->GetCommon("item_mineral") : std::nullopt;
    case MissionRewardKind::Diamond: return atlas ? atlas->GetCommon("item_diamond") : std::nullopt;
    case MissionRewardKind::Item:
        if (PlayerMissionInfoDto::IsPointItem(id)) return atlas ? atlas->GetCommon("icon_dailypoint") : std::nullopt;
        return Player::PlayerInventoryUtil::GetSprite(id);
    default: return std::nullopt;
    }
}

}   // namespace Norvik::Mail
