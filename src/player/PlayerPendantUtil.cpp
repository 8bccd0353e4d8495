/*
 * Translates the number codes of a pendant into names, titles, icon ids, sprites and flags, and
 * breaks one record down into per-stat arrays. A sub-option code packs two digits: the tens choose
 * accuracy, evasion or resistance and the units choose the weapon kind, so most functions here
 * split it with / 10 and % 10. The lookup arrays are indexed by digit minus one, which ties their
 * order to the codes. Codes outside the known ranges give an empty, blank or zero result instead
 * of an error.
 */
#include "player/PlayerPendantUtil.h"

#include "core/GameKindUtil.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "data/InfoTermTable.h"
#include "data/ItemTables.h"

#include "engine/text/Format.h"

namespace Norvik::Player {

namespace {

// The range alone is not enough: 15 and 20 lie within 11..34, but their units 5 and 0 would index
// outside the four weapon entries. Callers rely on this check before they index by digit.
bool IsValidSubOption(int code) {
    const int tens = code / 10;
    const int units = code % 10;
    return code >= 11 && code <= 34 && tens >= 1 && tens <= 3 && units >= 1 && units <= 4;
}

} // namespace

std::string PlayerPendantUtil::PendantName(int grade, int mainType) {
    int itemId = 0;
    if (grade == 1) itemId = 1900 + mainType;
    else if (grade == 2) itemId = 1910 + mainType;
    else return std::string();
    // Grade 2 with main type 3 looks up item 1913; an id without a row gives an empty name.
    const ItemInfo* row = ItemTable::Instance().GetInfoById(itemId);
    return row ? row->name : std::string();
}

std::string PlayerPendantUtil::GetMainOptionTitle(int mainType) {
    switch (mainType) {
    case 1: return InfoTermTable::GetValue("info_hero_command");
    case 2: return InfoTermTable::GetValue("info_hero_attack");
    case 3: return InfoTermTable::GetValue("info_hero_defense");
    case 4: return InfoTermTable::GetValue("info_hero_govern");
    case 5: return InfoTermTable::GetValue("info_hero_ability");
    default: return std::string();
    }
}

std::string PlayerPendantUtil::GetSubOptionTitle(int code) {
    if (!IsValidSubOption(code)) return std::string();
    static constexpr const char* kWeapons[] = {"info_weapon_repeater", "info_weapon_ballista", "info_weapon_beam",
                                               "info_weapon_railgun"};
    static constexpr const char* kKinds[] = {"info_ship_accuracy", "info_ship_evade", "info_resist"};
    // Code 23 takes weapon entry 2 (beam) and kind entry 1 (evade).
    return engine::text::Format("{0} {1}", InfoTermTable::GetValue(kWeapons[code % 10 - 1]),
                                InfoTermTable::GetValue(kKinds[code / 10 - 1]));
}

FleetWeaponFlag PlayerPendantUtil::WeaponFlagOf(int code) {
    const int units = code % 10;
    // Rejects units 0 and the negative remainder of a negative code, either of which would make
    // the shift count negative. Code 23 has units 3 and gives 1 << 2 = 4.
    if (units < 1 || units > 30) return FleetWeaponFlag::None;
    return static_cast<FleetWeaponFlag>(1 << (units - 1));
}

int PlayerPendantUtil::OptionFlagOf(int code) {
    // The second % 10 drops any hundreds, so 123 counts as tens 2 and gives flag 2.
    const int tens = code / 10 % 10;
    if (tens < 1) return 0;
    return 1 << (tens - 1);
}

std::string PlayerPendantUtil::GetOptionTypeToStr(int code) {
    // Looser than IsValidSubOption: 45 passes here and is turned into weapon flag 16 and option
    // flag 8.
    if (code < 10 || code % 10 == 0) return std::string();
    return engine::text::Format("{0} {1}", FleetWeaponFlagUtil::WeaponKindToString(WeaponFlagOf(code)),
                                FleetWeaponFlagUtil::OptionKindToString(OptionFlagOf(code)));
}

int PlayerPendantUtil::GremlinTypeToPedantType(int gremlinOptionType) {
    switch (gremlinOptionType) {
    case 11: return static_cast<int>(PlayerPendantMainType::Ability);
    case 14: return static_cast<int>(PlayerPendantMainType::Governance);
    case 22: return static_cast<int>(PlayerPendantMainType::Attack);
    case 23: return static_cast<int>(PlayerPendantMainType::Defense);
    case 24: return static_cast<int>(PlayerPendantMainType::Command);
    // Callers treat 0 as "no pendant fits", so it must stay outside the PlayerPendantMainType
    // values.
    default: return 0;
    }
}

int PlayerPendantUtil::MainTypeToImageId(int mainType) {
    // Ordered by main type from 1: type 1 gives image 4 and type 5 gives 162.
    static constexpr int kImages[] = {4, 1, 2, 3, 162};
    if (mainType < 1 || mainType > 5) return 0;
    return kImages[mainType - 1];
}

int PlayerPendantUtil::OptionTypeToImageId(int code) {
    if (!IsValidSubOption(code)) return 0;
    static constexpr int kBases[] = {130, 150, 140};   // accuracy, evasion, resistance
    // Code 23 gives 150 + 3 = 153; the bases are ten apart, so units 1..4 never overlap between
    // kinds.
    return kBases[code / 10 - 1] + code % 10;
}

std::optional<engine::Sprite> PlayerPendantUtil::GetSprite(int grade, int mainType) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    // Any grade below 2, including an unset 0, uses the normal sprite and any from 2 up the
    // advanced one, whereas GradeNumToStr names only grades 1 and 2.
    return grade < 2 ? atlas->GetPendantNormal(mainType) : atlas->GetPendantAdv(mainType);
}

std::string PlayerPendantUtil::GradeNumToStr(int grade) {
    if (grade == 2) return InfoTermTable::GetValue("pendant_sort_adv");
    if (grade == 1) return InfoTermTable::GetValue("pendant_sort_general");
    // One space, not an empty string, so a caller's test for emptiness does not detect an unknown
    // grade.
    return " ";
}

std::optional<engine::Sprite> PlayerPendantUtil::GetOptionSprite(int iconId) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    return atlas->GetCommon(engine::text::Format("icon_stat_{0:D3}", iconId));
}

std::string PlayerPendantDto::SignedText(int value) {
    // Negative values are blanked just like zero.
    if (value <= 0) return " ";
    return HelperNumber::ToCurreny(value, true);
}

std::array<int, 5> PlayerPendantDto::GetMain() const {
    std::array<int, 5> out{};
    // Type 2 with value 1500 gives {0, 1500, 0, 0, 0}; a type outside 1..5 leaves every slot 0.
    if (m_info->main_type >= 1 && m_info->main_type <= 5) out[static_cast<std::size_t>(m_info->main_type - 1)] = m_info->main_value;
    return out;
}

int PlayerPendantDto::GetSubAccuracy(FleetWeaponFlag weaponFlags) const {
    const int code = m_info->option_type;
    if (code < 11 || code > 14) return 0;
    // Code 12 has weapon flag 2, so the value counts only if weaponFlags shares that bit.
    return SharesBit(weaponFlags, PlayerPendantUtil::WeaponFlagOf(code)) ? m_info->option_value : 0;
}

std::array<int, 4> PlayerPendantDto::SubByKind(int tens) const {
    std::array<int, 4> out{};
    const int code = m_info->option_type;
    // With tens 2, code 23 and value 40 give {0, 0, 40, 0}, while code 33 gives all zeros.
    if (code / 10 == tens && code % 10 >= 1 && code % 10 <= 4 && code < 100) out[static_cast<std::size_t>(code % 10 - 1)] = m_info->option_value;
    return out;
}

} // namespace Norvik::Player
