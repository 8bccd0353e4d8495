/*
 * Turns reward ids and reward lists into what the screens show: icons, names and tiles. Icon and
 * name lookups first map a reward id to an item id through GetSpriteIdByReward, then ask an atlas
 * or the item table. Item and resource lists pass through one grouping helper before tiles are
 * made, while heroes and gremlins go straight to the tile factory. MakeRewardTiles joins all four
 * parts for one reply.
 */
#include "player/PlayerRewardUtil.h"

#include "core/GameConstant.h"
#include "core/ResourceAtlas.h"
#include "data/ItemTables.h"
#include "ui/DialogConfirmItem.h"

#include "engine/text/Format.h"

#include <algorithm>

namespace Norvik::Player {

// Ids 11 to 14 are settled first because they have no item id of their own and take their pictures
// from the common atlas. Everything else becomes an item id, so reward 1 turns into 5001 and is
// looked up in the item atlas.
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
        // 517 lies in 511 to 519 and becomes 511, while 520 is in no run and keeps its own
        // picture. The runs do not overlap, so an id already replaced is not moved again by a
        // later pass.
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

std::string PlayerRewardUtil::GetNameByReward(int reward_id) {
    // Ids 11 to 14 are not mapped, so they are looked up in the item table under those very
    // numbers.
    const auto* row = ItemTable::Instance().GetInfoById(GetSpriteIdByReward(reward_id));
    return row ? row->name : std::string();
}

namespace {
// (id, summed count) in order of first appearance.
template <class T, class Id, class Count>
std::vector<std::pair<int, int>> GroupById(const std::vector<T>& entries, Id id, Count count) {
    // A vector with a linear search keeps the order of first appearance, which a map keyed by id
    // would lose. Entries (7,2), (9,1), (7,3) give (7,5), (9,1).
    std::vector<std::pair<int, int>> groups;
    for (const auto& entry : entries) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == entry.*id; });
        if (it == groups.end()) groups.emplace_back(entry.*id, entry.*count);
        else it->second += entry.*count;
    }
    return groups;
}
} // namespace

std::vector<PlayerRewardItem> PlayerRewardUtil::GroupItems(const std::vector<PlayerRewardItem>& items) {
    std::vector<PlayerRewardItem> groups;
    for (const auto& [id, count] : GroupById(items, &PlayerRewardItem::item_id, &PlayerRewardItem::item_cnt))
        groups.push_back({id, count});
    return groups;
}

PlayerRewardUtil::Tiles PlayerRewardUtil::MakeItemTiles(const std::vector<PlayerRewardItem>& items) {
    Tiles tiles;
    for (const auto& [id, count] : GroupById(items, &PlayerRewardItem::item_id, &PlayerRewardItem::item_cnt))
        tiles.push_back(DialogConfirmItemFactory::CreateRewardItem(id, count));
    return tiles;
}

PlayerRewardUtil::Tiles PlayerRewardUtil::MakeResourceTiles(const std::vector<PlayerRewardResource>& resources) {
    Tiles tiles;
    for (const auto& [id, count] : GroupById(resources, &PlayerRewardResource::res_id, &PlayerRewardResource::res_cnt))
        tiles.push_back(DialogConfirmItemFactory::CreateRewardResource(id, count));
    return tiles;
}

PlayerRewardUtil::Tiles PlayerRewardUtil::MakeHeroTiles(const std::vector<PlayerHeroInfo>& heroes) {
    Tiles tiles;
    for (const auto& hero : heroes) tiles.push_back(DialogConfirmItemFactory::CreateRewardHero(hero));
    return tiles;
}

PlayerRewardUtil::Tiles PlayerRewardUtil::MakeGremlinTiles(const std::vector<PlayerGremlinInfo>& gremlins) {
    Tiles tiles;
    for (const auto& gremlin : gremlins) tiles.push_back(DialogConfirmItemFactory::CreateRewardGremlin(gremlin));
    return tiles;
}

PlayerRewardUtil::Tiles PlayerRewardUtil::MakeRewardTiles(const PlayerReward& reward, const std::vector<PlayerHeroInfo>& heroes,
                                                          const std::vector<PlayerGremlinInfo>& gremlins) {
    Tiles tiles;
    // With any other status the heroes and gremlins passed in are ignored too.
    if (reward.status != GameConstant::RTCODE_REWARD_DIRECT) return tiles;
    // The heroes and gremlins come as parameters because the reward's own list holds them only as
    // raw JSON. The order inside the braces is the order of the tiles.
    for (auto part : {MakeItemTiles(reward.reward_list.item), MakeResourceTiles(reward.reward_list.resource), MakeHeroTiles(heroes),
                      MakeGremlinTiles(gremlins)})
        tiles.insert(tiles.end(), part.begin(), part.end());
    return tiles;
}

} // namespace Norvik::Player
