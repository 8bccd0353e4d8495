#include "player/PlayerRewardUtil.h"

#include "core/ResourceAtlas.h"

#include "engine/text/Format.h"

namespace Norvik::Player {

PlayerRewardUtil::SpriteName PlayerRewardUtil::GetSpriteNameByReward(int reward_id) {
    switch (reward_id) {
    case 11: return {true, "item_ap"};
    case 12: return {true, "item_warpoint"};
    case 13: return {true, "deco_mileage"};
    case 14: return {true, "icon_friendship"};
    default: break;
    }
    int id = GetSpriteIdByReward(reward_id);
    // Each run of nine shares the picture of its first id.
    for (int first : {511, 521, 531}) {
        if (id >= first && id <= first + 8) id = first;
    }
    return {false, engine::text::Format("item_{0:D4}", id)};
}

std::optional<engine::Sprite> PlayerRewardUtil::GetSpriteByReward(int reward_id) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    SpriteName sprite = GetSpriteNameByReward(reward_id);
    return sprite.common ? atlas->GetCommon(sprite.name) : atlas->GetItem(sprite.name);
}

} // namespace Norvik::Player
