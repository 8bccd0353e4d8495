/*
 * Turns a fleet record into the figures and sprites the screens show, joining it with its ship
 * table row, the commanding hero and the presets. The ship row is looked up once at construction,
 * whereas hero and preset questions go to their stores on each call. The production view derives
 * how many ships a hero can lead, and the utility fills a record from a ship row for previews.
 */
#include "player/PlayerFleetInfoDto.h"

#include "core/ResourceAtlas.h"
#include "core/ResourceSingle.h"
#include "data/ShipTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerImageUtil.h"

#include <algorithm>
#include <cmath>

namespace Norvik::Player {

namespace {
// Can be null, so each sprite getter tests it and returns no sprite in that case.
ResourceAtlas* Atlas() { return ResourceAtlas::Instance(); }
} // namespace

// The record must not be null, as its body type is read here. The ship row may be missing; the
// getters that use it then fall back to an empty name or 0.
PlayerFleetInfoDto::PlayerFleetInfoDto(std::shared_ptr<PlayerFleetInfo> info) : m_info(std::move(info)) {
    m_ship = ShipDataTable::Instance().GetInfoById(m_info->body_type);
}

// The limits are tested in rising order, so each return covers one band: 1205 gives 1208, anything
// below 1200 gives 1108, and 1400 or more gives 1408.
int PlayerFleetInfoDto::TopTierImageId(int bodyType) {
    if (bodyType < 1200) return 1108;
    if (bodyType < 1300) return 1208;
    if (bodyType < 1400) return 1308;
    return 1408;
}

int PlayerFleetInfoDto::GetShipTopTierImageId() const { return TopTierImageId(m_info->body_type); }
std::string PlayerFleetInfoDto::GetName() const { return m_ship ? m_ship->name : std::string(); }
int PlayerFleetInfoDto::GetGrade() const { return m_ship ? m_ship->grade : 0; }
int PlayerFleetInfoDto::GetEnergy() const { return m_ship ? m_ship->eng : 0; }
// Upkeep is for the whole fleet, `GetEnergy` for a single ship: 10 ships at 3 energy each cost 30.
int PlayerFleetInfoDto::GetUpkeep() const { return m_ship ? m_info->number * m_ship->eng : 0; }
int PlayerFleetInfoDto::GetAccuracy() const { return static_cast<int>(std::floor(m_info->aim)); }
int PlayerFleetInfoDto::GetRange() const { return static_cast<int>(std::floor(m_info->range)); }
int PlayerFleetInfoDto::GetReload() const { return static_cast<int>(std::floor(m_info->reload)); }

int PlayerFleetInfoDto::GetTotalEvade() const {
    // The four values are added before rounding down: four times 0.5 gives 2, while rounding each
    // one first would give 0.
    const float sum = m_info->eva_repeater + m_info->eva_ballista + m_info->eva_beam + m_info->eva_railgun;
    return static_cast<int>(std::floor(sum));
}

int PlayerFleetInfoDto::GetTotalResist() const {
    const float sum = m_info->res_repeater + m_info->res_ballista + m_info->res_beam + m_info->res_railgun;
    return static_cast<int>(std::floor(sum));
}

std::pair<int, int> PlayerFleetInfoDto::GetCalcSellCost() const {
    if (!m_ship) return {0, 0};
    // Single precision on purpose: the shown value is the one the float product gives.
    const float number = static_cast<float>(m_info->number);
    // The sale returns 80 percent of the ship's price: 10 ships at 100 gold give 800. Keep the
    // order of the factors, since regrouping a float product can change its last bits and so the
    // floored result.
    const float gold = number * 0.8f * static_cast<float>(m_ship->gold);
    const float mineral = number * 0.8f * static_cast<float>(m_ship->mine);
    return {static_cast<int>(std::floor(gold)), static_cast<int>(std::floor(mineral))};
}

bool PlayerFleetInfoDto::CanDisband() const {
    // A fleet without a commander can be disbanded even if a preset lists it; only a fleet that is
    // both commanded and in a preset is refused.
    if (!PlayerFleet::HasCommander(m_info->uid)) return true;
    return !PlayerFleetPreset::Instance().ExistsFleetIdInAnyPreset(m_info->uid);
}

std::optional<engine::Sprite> PlayerFleetInfoDto::GetSprite(int side, bool topTier) const {
    auto* atlas = Atlas();
    return atlas ? atlas->GetFleetShip(GetImgaeId(topTier), side) : std::nullopt;
}
std::optional<engine::Sprite> PlayerFleetInfoDto::GetSpriteLong(int side, bool topTier) const {
    auto* atlas = Atlas();
    return atlas ? atlas->GetFleetLong(GetImgaeId(topTier), side) : std::nullopt;
}
std::optional<engine::Sprite> PlayerFleetInfoDto::GetSpriteSmall(int side, bool topTier) const {
    auto* atlas = Atlas();
    return atlas ? atlas->GetFleetSmall(GetImgaeId(topTier), side) : std::nullopt;
}
std::optional<engine::Sprite> PlayerFleetInfoDto::GetSpriteGrade() const {
    auto* atlas = Atlas();
    // Without a ship row the atlas is asked for grade 0.
    return atlas ? atlas->GetFleetGrade(GetGrade()) : std::nullopt;
}

void PlayerFleetInfoDto::LoadSpriteSingleAsync(const engine::Component* owner, int side, bool topTier,
                                               std::function<void(const engine::Sprite*)> onLoaded) const {
    // Goes through `ResourceSingle` instead of the atlas, so the result arrives in the callback
    // and not as a return value.
    ResourceSingle::Instance().LoadAsync(owner, SpriteCategory::Fleet, GetImgaeId(topTier), side, std::move(onLoaded));
}

std::tuple<bool, std::optional<engine::Sprite>, int> PlayerFleetInfoDto::GetSpriteHero() const {
    auto hero = PlayerFleet::FindCommander(m_info->uid);
    // The flag says whether there is a commander, not whether a sprite was found: a commanded
    // fleet can give true with an empty sprite.
    if (!hero) return {false, std::nullopt, 0};
    return {true, PlayerHeroInfoDto(hero).GetSprite(), hero->img_idx};
}

std::optional<engine::Sprite> PlayerFleetInfoDto::GetSpriteHeroGrade() const {
    auto hero = PlayerFleet::FindCommander(m_info->uid);
    return hero ? PlayerHeroInfoDto(hero).GetGradeSprite() : std::nullopt;
}

std::pair<bool, std::optional<engine::Sprite>> PlayerFleetInfoDto::GetSpritePreset(const PlayerFleetPresetInfo* preset,
                                                                                   std::int64_t fleetId, int mode) const {
    // Mode 0 asks whether any preset holds the fleet and ignores `preset`; every other mode looks
    // only in the given preset, and a null one counts as not holding it.
    if (mode == 0) return {PlayerFleetPreset::Instance().ExistsFleetIdInAnyPreset(fleetId), std::nullopt};
    if (!preset) return {false, std::nullopt};
    const auto& list = preset->list;
    // Searches for the `fleetId` passed in, which need not be the uid of this view's own record.
    return {std::find(list.begin(), list.end(), fleetId) != list.end(), std::nullopt};
}

PlayerFleetProductionDto::PlayerFleetProductionDto(std::shared_ptr<PlayerFleetInfo> fleet, std::shared_ptr<PlayerHeroInfo> hero,
                                                   std::shared_ptr<PlayerEmpireInfo> empire)
    : m_fleet(std::move(fleet)), m_hero(std::move(hero)), m_empire(std::move(empire)) {
    // A null fleet leaves the ship row null, so the cost per ship and the ship maximum are both 0.
    if (m_fleet) m_ship = ShipDataTable::Instance().GetInfoById(m_fleet->body_type);
}

int PlayerFleetProductionDto::GetLeadership() const { return m_hero ? PlayerHeroInfoDto(m_hero).GetFinalLeadership() : 0; }

int PlayerFleetProductionDto::GetShipMax() const {
    const int perShip = GetCostPerShip();
    // The zero check prevents a division by zero when the ship row is missing or its energy is 0.
    // Otherwise the quotient rounds down: leadership 100 at 30 per ship allows 3 ships.
    return perShip == 0 ? 0 : GetLeadership() / perShip;
}

int PlayerFleetProductionDto::GetCostPerShip() const { return m_ship ? m_ship->eng : 0; }

std::shared_ptr<PlayerFleetInfo> PlayerFleetUtil::ApplyToActivate(std::shared_ptr<PlayerFleetInfo> target, const ShipInfo& shipRow) {
    // Changes the given record in place and returns the same pointer, so pass a record made for
    // the preview, not one from the store. Fields not set below, such as `number`, keep their
    // values.
    if (!target) return target;
    // Marks the record as a preview, so its uid cannot be used to look up a real fleet.
    target->uid = -1;
    target->name = shipRow.name;
    target->body_type = shipRow.id;
    target->health = shipRow.hp;
    target->speed = shipRow.spd;
    // The cast drops any fraction of the table's attack value.
    target->attack = static_cast<int>(shipRow.attack);
    target->res_repeater = static_cast<float>(shipRow.rss_repeater);
    target->res_ballista = static_cast<float>(shipRow.rss_ballista);
    target->res_beam = static_cast<float>(shipRow.rss_beam);
    target->res_railgun = static_cast<float>(shipRow.rss_railgun);
    target->eva_repeater = static_cast<float>(shipRow.eva_repeater);
    target->eva_ballista = static_cast<float>(shipRow.eva_ballista);
    target->eva_beam = static_cast<float>(shipRow.eva_beam);
    target->eva_railgun = static_cast<float>(shipRow.eva_railgun);
    return target;
}

} // namespace Norvik::Player
