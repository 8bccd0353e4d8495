#pragma once
// Pendant rules the screens share (names, titles, icon ids, sprites) and the view of one pendant with
// the per-stat breakdowns the hero and fleet formulas add up.
#include "core/FleetFlags.h"
#include "player/PlayerPendant.h"

#include "engine/ui/Sprite.h"

#include <array>
#include <optional>
#include <string>

namespace Norvik::Player {

class PlayerPendantUtil {
public:
    // The item name of 1900 + main type (grade 1) or 1910 + main type (grade 2); empty otherwise.
    static std::string PendantName(int grade, int mainType);
    static std::string GetMainOptionTitle(int mainType);
    // "{weapon} {option kind}" for the twelve valid sub-option codes; empty for any other.
    static std::string GetSubOptionTitle(int code);
    // "{weapon flag text} {option flag text}" from the code's flags; empty below 10 or with units 0.
    static std::string GetOptionTypeToStr(int code);
    // 11 → 5, 14 → 4, 22 → 2, 23 → 3, 24 → 1; 0 for any other main option.
    static int GremlinTypeToPedantType(int gremlinOptionType);
    static int MainTypeToImageId(int mainType);
    static int OptionTypeToImageId(int code);
    static std::optional<engine::Sprite> GetSprite(int grade, int mainType);
    static std::string GradeNumToStr(int grade);
    static std::optional<engine::Sprite> GetOptionSprite(int iconId);

    // The flags of a sub-option code: weapon kind 1 << (units − 1), option kind 1 << (tens − 1).
    static FleetWeaponFlag WeaponFlagOf(int code);
    static int OptionFlagOf(int code);
};

// The view of one pendant record; holds the record it was made with.
class PlayerPendantDto {
public:
    explicit PlayerPendantDto(std::shared_ptr<PlayerPendantInfo> info) : m_info(std::move(info)) {}

    std::string GetTitle() const { return PlayerPendantUtil::PendantName(m_info->grade, m_info->main_type); }
    int GetLevel() const { return m_info->level; }
    int GetMainValue() const { return m_info->main_value; }
    int GetOptionValue() const { return m_info->option_value; }
    bool IsMainType(int type) const { return m_info->main_type == type; }
    std::string GetMainTitle() const { return GetMainOptionTitle(); }
    std::string GetMainOptionTitle() const { return PlayerPendantUtil::GetMainOptionTitle(m_info->main_type); }
    // " " for no value, else "+1,500".
    std::string GetMainTypeDesc() const { return SignedText(m_info->main_value); }
    std::string GetOptionTitle() const { return PlayerPendantUtil::GetOptionTypeToStr(m_info->option_type); }
    std::string GetOptionTypeDesc() const { return SignedText(m_info->option_value); }
    std::string GetSubOptionTitle() const { return PlayerPendantUtil::GetSubOptionTitle(m_info->option_type); }
    // (command, attack, defence, govern, ability).
    std::array<int, 5> GetMain() const;
    // The value when the code is an accuracy one and `weaponFlags` holds its weapon kind; else 0.
    int GetSubAccuracy(FleetWeaponFlag weaponFlags) const;
    // (repeater, ballista, beam, railgun).
    std::array<int, 4> GetSubEvasion() const { return SubByKind(2); }
    std::array<int, 4> GetSubResist() const { return SubByKind(3); }
    bool HaveOption() const { return m_info->option_type > 0; }
    bool GetMainToVisible() const { return m_info->main_value > 0; }
    bool GetSubToVisible() const { return m_info->option_value > 0; }
    int GetMainTypeImageId() const { return PlayerPendantUtil::MainTypeToImageId(m_info->main_type); }
    int GetOptionTypeImageId() const { return PlayerPendantUtil::OptionTypeToImageId(m_info->option_type); }
    std::optional<engine::Sprite> GetSprite() const { return PlayerPendantUtil::GetSprite(m_info->grade, m_info->main_type); }
    static std::string GradeNumToString(int grade) { return PlayerPendantUtil::GradeNumToStr(grade); }

private:
    static std::string SignedText(int value);
    std::array<int, 4> SubByKind(int tens) const;
    std::shared_ptr<PlayerPendantInfo> m_info;
};

} // namespace Norvik::Player
