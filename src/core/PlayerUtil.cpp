/*
 * Looks up table rows by id and shapes them for display: name and description pairs for rewards,
 * full hero and gremlin records for special ids, and texts with an icon for boosters. Ids arrive
 * as 64-bit numbers, while several tables take int, so those lookups go through Narrow first. A
 * missing row gives an empty pair or no record, which callers have to expect.
 */
#include "core/PlayerUtil.h"

#include "core/ResourceAtlas.h"
#include "data/GremlinTables.h"
#include "data/HeroSpecialTables.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/TextTables.h"
#include "player/PlayerRewardUtil.h"

#include <climits>

namespace Norvik {

namespace {
// Gives no value instead of wrapping: cut to 32 bits, 4294967297 would become 1 and find the wrong
// row.
std::optional<int> Narrow(long long id) {
    if (id < INT_MIN || id > INT_MAX) return std::nullopt;
    return static_cast<int>(id);
}

const ItemInfo* ItemRow(long long id) {
    auto narrow = Narrow(id);
    return narrow ? ItemTable::Instance().GetInfoById(*narrow) : nullptr;
}
} // namespace

long long PlayerUtil::RewardToItemId(long long reward_id) {
    const auto narrow = Narrow(reward_id);
    // An id beyond int is returned unchanged; ItemRow then rejects it, so such a reward ends as an
    // empty pair.
    return narrow ? Player::PlayerRewardUtil::GetSpriteIdByReward(*narrow) : reward_id;
}

std::pair<std::string, std::string> PlayerUtil::GetItemStringData(FindTypeKind kind, long long id) {
    const std::pair<std::string, std::string> none;
    const auto narrow = Narrow(id);
    // Heroes and gremlins give a general term first and their own name second; items and resources
    // give the name first and the description second.
    switch (kind) {
    case FindTypeKind::Hero: {
        const auto* row = narrow ? HeroNameTable::Instance().GetInfoByheroId(*narrow) : nullptr;
        return row ? std::pair{InfoTermTable::GetValue("button_hero"), row->heroname} : none;
    }
    case FindTypeKind::SpecialHero: {
        // Two steps: the special row's image number serves as the hero id under which the name is
        // stored.
        const auto* special = narrow ? HeroSpecialsTable::Instance().GetInfoById(*narrow) : nullptr;
        const auto* row = special ? HeroNameTable::Instance().GetInfoByheroId(special->image) : nullptr;
        return row ? std::pair{InfoTermTable::GetValue("button_hero"), row->heroname} : none;
    }
    case FindTypeKind::Gremlin: {
        // The gremlin tables are given the 64-bit id directly, so no narrowing is needed.
        const auto* row = GremlinDataTable::Instance().GetInfoById(id);
        return row ? std::pair{InfoTermTable::GetValue("button_gremlin"), row->name} : none;
    }
    case FindTypeKind::SpecialGremlin: {
        const auto* row = GremlinSpecialsTable::Instance().GetInfoById(id);
        return row ? std::pair{InfoTermTable::GetValue("button_gremlin"), row->name} : none;
    }
    case FindTypeKind::Item: {
        const auto* row = ItemRow(id);
        return row ? std::pair{row->name, row->desc} : none;
    }
    case FindTypeKind::Resourse: {
        // The reward's name and the description of the item whose icon it uses; both from that item row.
        const auto* row = ItemRow(RewardToItemId(id));
        return row ? std::pair{row->name, row->desc} : none;
    }
    }
    // Reached when kind holds a number outside the listed cases.
    return none;
}

std::optional<Player::PlayerHeroInfo> PlayerUtil::GetSpecialHero(int specialId) {
    const HeroSpecialsData* row = HeroSpecialsTable::Instance().GetInfoById(specialId);
    if (!row) return std::nullopt;
    Player::PlayerHeroInfo info;
    // The record is built from table data and belongs to no stored hero, so it carries -1 instead
    // of a row id; fields not set here keep their defaults.
    info.uid = -1;
    info.img_idx = row->image;
    info.job = row->job;
    info.grade = row->grade;
    info.level = row->level;
    info.attack = row->att;
    info.defence = row->def;
    info.govern = row->leadership;
    // The ability takes the job number because the ability table is searched by job id, as
    // PlayerSkillUtil::GetName does.
    info.ability = row->job;
    info.ability_lvl = 1;
    info.skill = row->skill_id;
    info.skill_lvl = row->skill_level;
    info.hero_type = row->type;
    return info;
}

std::optional<Player::PlayerGremlinInfo> PlayerUtil::GetSpecialGremlin(int specialId) {
    const GremlinSpecialsData* row = GremlinSpecialsTable::Instance().GetInfoById(specialId);
    if (!row) return std::nullopt;
    Player::PlayerGremlinInfo info;
    // Unlike the special hero, which gets -1, the gremlin carries its table row id as uid.
    info.uid = row->id;
    info.assign_id = -1;
    info.level = row->level;
    info.grade = row->grade;
    // The numbering shifts by one: the row's own type and num fill option 1, so op1 lands in
    // option 2 and op2 in option 3.
    info.option_type1 = row->type;
    info.option_val1 = row->num;
    info.option_type2 = row->op1_type;
    info.option_val2 = row->op1_num;
    info.option_type3 = row->op2_type;
    info.option_val3 = row->op2_num;
    return info;
}

PlayerUtil::BoosterDetails PlayerUtil::GetSystemBoosterDetails(BoosterKind _Kind) {
    BoosterDetails d;
    // The three hero experience boosters differ only in their description key; icon, title, bonus
    // label and default text are shared.
    auto expBooster = [&](const char* descKey) {
        d.icon = "icon_buff_exp";
        d.title = InfoTermTable::GetValue("msg_event_exp_boost");
        d.desc = InfoTermTable::GetValue(descKey);
        d.bonusLabel = InfoTermTable::GetValue("info_exp_bonus");
        d.defaultDesc = InfoTermTable::GetValue("desc_event_exp_default") + "\n";
    };
    switch (_Kind) {
    case BoosterKind::ABS_BATTLE_AP:
        d.icon = "icon_buff_ap";
        d.title = InfoTermTable::GetValue("msg_event_battleap");
        d.desc = InfoTermTable::GetValue("desc_event_battleap");
        break;
    case BoosterKind::BUILDING_DEVLOPMENT_UP:
        d.icon = "icon_buff_island";
        d.title = InfoTermTable::GetValue("msg_event_build");
        d.desc = InfoTermTable::GetValue("desc_event_build");
        break;
    case BoosterKind::ABS_HERO_EXP_BUILDING: expBooster("desc_event_exp_build"); break;
    case BoosterKind::ABS_HERO_EXP_TAKE_RESOURCE: expBooster("desc_event_exp_res"); break;
    case BoosterKind::ABS_HERO_EXP_BATTLE: expBooster("desc_event_exp_battle"); break;
    // Other kinds leave the details at their defaults, and with no icon name the sprite lookup
    // below is skipped.
    default: break;
    }
    // The icon name stays set even when there is no atlas; only iconSprite is then left unfilled.
    if (d.icon)
        if (const ResourceAtlas* atlas = ResourceAtlas::Instance()) d.iconSprite = atlas->GetCommon(*d.icon);
    return d;
}

} // namespace Norvik
