/*
 * Builds the ability texts of ships and weapons from their stats and localized terms, and converts
 * table columns into flags, sprites and whole numbers. The ability strings grow line by line, with
 * stats that are not positive left out. The small Dto methods each read a single row and change
 * nothing.
 */
#include "data/ShipTables.h"

#include "core/GameKindUtil.h"
#include "core/ResourceAtlas.h"
#include "data/TableText.h"
#include "data/TextTables.h"

#include "engine/text/Format.h"

#include <cmath>
#include <limits>

namespace Norvik {

namespace {
std::string StatLine(std::string_view termKey, const engine::text::FormatArg& value) {
    const std::string term = InfoTermTable::GetValue(termKey);
    const engine::text::FormatArg args[] = {engine::text::FormatArg(term), value};
    return engine::text::FormatArgs("{0} : {1}", args);
}

// An empty optional means that no line has been written yet, which differs from an empty text.
void AddLine(std::optional<std::string>& text, const std::string& line) { text = TableText::AddStringWithLineBreak(text, line); }
} // namespace

std::string ShipInfo::GetMainAbilityString() const {
    std::optional<std::string> text;
    if (hp > 0) AddLine(text, StatLine("info_ship_resist", hp));
    if (spd > 0) AddLine(text, StatLine("info_ship_evade", spd));
    if (attack > 0) AddLine(text, StatLine("info_ship_attack", TableText::FloatText(attack)));
    return text.value_or(std::string());
}

std::string ShipInfo::GetSubAbilityString(const std::optional<std::string>& preStr) const {
    // Starting from the caller's text puts the sub abilities below it, for instance below the main
    // ones.
    std::optional<std::string> text = preStr;
    // The sum decides, not the single values: 5 and -5 cancel out and give no line.
    const int rss = rss_repeater + rss_ballista + rss_beam + rss_railgun;
    const int eva = eva_repeater + eva_ballista + eva_beam + eva_railgun;
    if (rss > 0) AddLine(text, StatLine("info_ship_resist_weapon", rss));
    if (eva > 0) AddLine(text, StatLine("info_ship_evade_weapon", eva));
    return text.value_or(std::string());
}

std::string WeaponInfo::GetMainAbilityString() const {
    auto line = [](std::string_view key, const engine::text::FormatArg& value) {
        const std::string term = InfoTermTable::GetValue(key);
        const engine::text::FormatArg args[] = {engine::text::FormatArg(term), value};
        return engine::text::FormatArgs("{0} {1}", args);
    };
    // Only the first stat that is set is shown, in the order damage, accuracy, range, reload time.
    // A weapon with both damage and range shows just its damage.
    if (dmg_c > 0.0f) return line("info_ship_attack", TableText::FloatText(dmg_c));
    if (acc >= 1) return line("info_ship_accuracy", acc);
    if (range >= 1) return line("info_ship_range", range);
    if (time >= 1) return line("info_ship_reload", time);
    return std::string();
}

std::string WeaponInfo::GetSubAbilityString() const { return InfoTermTable::GetValue("info_weapon_sub"); }

FleetShipFlag ShipDataTableDto::GetShipFlag() const {
    switch (m_info->type) {
    case 1: return FleetShipFlag::Cog;
    case 2: return FleetShipFlag::Caraval;
    case 3: return FleetShipFlag::Galleon;
    case 4: return FleetShipFlag::Armion;
    default: return FleetShipFlag::None;
    }
}

std::string ShipArmorInfoDto::GetDesc() const { return TableText::ReplaceToNewLine(m_info->desc, ", "); }

std::string ShipEngineTableDto::GetDesc() const { return TableText::ReplaceNewline(m_info->desc); }

int WeaponDataTableDto::GetAttack() const {
    // Rounds down, not toward zero: 12.9 gives 12 and -0.5 gives -1.
    const double f = std::floor(static_cast<double>(m_info->dmg_c));
    // NaN has to be caught first, since it would fail the next comparison and come out as the
    // smallest int. The two limits after it matter because casting a double outside the int range
    // is undefined.
    if (std::isnan(f)) return 0;
    if (!(f >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (f > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

FleetWeaponFlag WeaponDataTableDto::GetWeaponFlag() const { return FleetWeaponFlagUtil::ToEnumByType(m_info->type1); }

std::optional<engine::Sprite> ShipInfo::GetSprite(int empireSide) const {
    const ResourceAtlas* atlas = ResourceAtlas::Instance();
    // Without an atlas instance the caller gets no sprite instead of a null access.
    return atlas ? atlas->GetFleetSmall(id, empireSide) : std::nullopt;
}

} // namespace Norvik
