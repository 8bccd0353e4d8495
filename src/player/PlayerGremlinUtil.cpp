/*
 * Stateless rules that turn gremlin ids, grades and option types into texts, image numbers,
 * sprites, stat totals and a price. Texts come from the term and gremlin tables, sprites from the
 * loaded atlases. A missing row gives an empty text and a missing atlas gives no sprite. The icon
 * tables and the stat slots pair main options with sub-options in the same way, so a change to one
 * usually needs the other.
 */
#include "player/PlayerGremlinUtil.h"

#include "core/ResourceAtlas.h"
#include "data/GremlinTables.h"
#include "data/InfoTermTable.h"

#include "engine/text/Format.h"

#include <cmath>

namespace Norvik::Player {

using engine::text::Format;

namespace {
// What `get` reads from the loaded atlases; nothing before they are loaded.
template <class Get> std::optional<engine::Sprite> FromAtlas(Get get) {
    const ResourceAtlas* atlas = ResourceAtlas::Instance();
    return atlas ? get(*atlas) : std::nullopt;
}
} // namespace

std::string PlayerGremlinUtil::ToStr(GremlinTypeKind type) {
    // Every value but Battle reads as support, including a number cast from a record that names
    // neither kind.
    return InfoTermTable::GetValue(type == GremlinTypeKind::Battle ? "gremlin_type_battle" : "gremlin_type_support");
}

std::string PlayerGremlinUtil::GradeNumToStr(int grade) {
    if (grade == 2) return InfoTermTable::GetValue("pendant_sort_adv");
    if (grade == 1) return InfoTermTable::GetValue("pendant_sort_general");
    return " ";
}

std::string PlayerGremlinUtil::TypeNumToStr(int type) {
    switch (type) {
    case 1: return InfoTermTable::GetValue("info_hero_command");
    case 2: return InfoTermTable::GetValue("info_hero_attack");
    case 3: return InfoTermTable::GetValue("info_hero_defense");
    case 4: return InfoTermTable::GetValue("info_hero_govern");
    case 5: return InfoTermTable::GetValue("info_hero_ability");
    default: return " ";
    }
}

std::string PlayerGremlinUtil::GetName(int optionType1) {
    const GremlinData* row = GremlinDataTable::Instance().GetInfoById(optionType1);
    return row ? row->name : std::string();
}

int PlayerGremlinUtil::GetImageId(const PlayerGremlinInfo* info) {
    return info ? GetImageId(info->option_type1, info->grade) : 0;
}

std::string PlayerGremlinUtil::GetResId(int imageId) {
    // Takes the image id apart again: option 22 at grade 3 has id 3 + 220 + 1 = 224, which gives
    // "gremlin_22_4". The subtraction drops the thousands, so 1224 gives the same name. The last
    // digit is grade + 1 only up to grade 8; grade 9 would carry into the option digits.
    return Format("gremlin_{0:D2}_{1}", imageId / 10 - imageId / 1000 * 100, imageId % 10);
}

std::string PlayerGremlinUtil::MainOptionEffectDesc(int id) {
    const GremlinData* row = GremlinDataTable::Instance().GetInfoById(id);
    return row ? row->effect : std::string();
}

std::string PlayerGremlinUtil::SubOptionEffectDesc(int id) {
    const GremlinOptionData* row = GremlinOptionTable::Instance().GetInfoById(id);
    return row ? row->name : std::string();
}

int PlayerGremlinUtil::MainOptionTypeToImageId(int type) {
    // A 0 marks a type without an icon, for which `GetOptionSprite` answers none. Type 22 is index
    // 11 and gives image 1, the same image as sub-option 2.
    static constexpr int kImages[] = {162, 0, 11, 3, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4};   // types 11..24
    if (type < 11 || type > 24) return 0;
    return kImages[type - 11];
}

int PlayerGremlinUtil::SubOptionTypeToImageId(int type) {
    static constexpr int kImages[] = {4, 1, 2, 3, 162, 0, 161};   // types 1..7
    if (type < 1 || type > 7) return 0;
    return kImages[type - 1];
}

int PlayerGremlinUtil::CaculateQuickCost(float secondsLeft) {
    const float cost = std::ceil(secondsLeft / 432.0f);
    // One hour left is 3600 / 432 = 8.33, rounded up to 9. The test is negated because a
    // comparison with NaN is false. The cap is applied before the cast, so a huge value can't
    // overflow the int.
    if (!(cost > 0.0f)) return 0;   // also NaN
    return cost >= 100.0f ? 100 : static_cast<int>(cost);
}

GremlinStatusInfo PlayerGremlinUtil::GetStatusInfoFormOption(int type, int value) {
    GremlinStatusInfo out{};
    int slot = -1;
    // Main options (11 and up) and sub-options (1 to 7) share no ids, so one switch serves both:
    // 22 and 2 feed the same slot. Types such as 6 and 12 leave the slot at -1 and add nothing.
    switch (type) {
    case 1: case 24: slot = 0; break;
    case 2: case 22: slot = 1; break;
    case 3: case 23: slot = 2; break;
    case 4: case 14: slot = 3; break;
    case 5: case 11: slot = 4; break;
    case 13: slot = 5; break;
    case 7: slot = 6; break;
    default: break;
    }
    if (slot >= 0) out[static_cast<std::size_t>(slot)] = value;
    return out;
}

// A main option 22 of value 30 and a sub-option 2 of value 5 add up to 35 in slot 1. Pendant
// bonuses are not part of these totals.
GremlinStatusInfo PlayerGremlinUtil::GetStatusInfo(const PlayerGremlinInfo& info) {
    GremlinStatusInfo sum{};
    const std::pair<int, int> options[] = {{info.option_type1, info.option_val1},
                                           {info.option_type2, info.option_val2},
                                           {info.option_type3, info.option_val3},
                                           {info.option_type4, info.option_val4}};
    for (const auto& [type, value] : options) {
        const auto part = GetStatusInfoFormOption(type, value);
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += part[i];
    }
    return sum;
}

std::optional<engine::Sprite> PlayerGremlinUtil::GetSprite(int imageId) {
    return FromAtlas([imageId](const ResourceAtlas& atlas) { return atlas.GetGremlin(imageId); });
}

std::optional<engine::Sprite> PlayerGremlinUtil::GetSpriteLong(int imageId) {
    return FromAtlas([imageId](const ResourceAtlas& atlas) { return atlas.GetGremlinLong(imageId); });
}

std::optional<engine::Sprite> PlayerGremlinUtil::GetSpriteVertical(int imageId) {
    return FromAtlas([imageId](const ResourceAtlas& atlas) { return atlas.GetGremlinVertical(imageId); });
}

std::optional<engine::Sprite> PlayerGremlinUtil::GetGradeSprite(int grade) {
    return FromAtlas([grade](const ResourceAtlas& atlas) { return atlas.GetGremlinGrade(grade); });
}

std::optional<engine::Sprite> PlayerGremlinUtil::GetOptionSprite(int imageId) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas || imageId <= 0) return std::nullopt;
    return atlas->GetCommon(Format("icon_stat_{0:D3}", imageId));
}

} // namespace Norvik::Player
