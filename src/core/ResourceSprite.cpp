/*
 * Turns a category and an id into text: a sprite name, a folder, or both joined by slashes into a
 * path without an extension. `GetResId` picks the name pattern and `GetPath` the folder; the
 * `GetSingleFullPath` forms only join the parts. No state is kept, and the patterns here do not
 * check that a picture exists, so an id without one still yields a well-formed name.
 */
#include "core/ResourceSprite.h"

#include "player/PlayerImageUtil.h"

#include "engine/text/Format.h"

namespace Norvik {

using engine::text::Format;
using namespace Norvik::Player;

// `D2`, `D3` and `D4` pad with zeros to at least that many digits and never cut: in `HeroGrade`, 5
// gives "grade_01_05" and 123 gives "grade_01_123". Case labels that share a return share their
// names, so changing such a pattern affects each of them.
std::string ResourceSprite::GetResId(SpriteCategory category, int value) {
    switch (category) {
    case SpriteCategory::Common:
    case SpriteCategory::War: return {};
    case SpriteCategory::Hero: return PlayerHeroImageUtil::GetResId(value);
    case SpriteCategory::HeroGrade:
    case SpriteCategory::IslandGrade:
    case SpriteCategory::GremlinGrade: return Format("grade_01_{0:D2}", value);
    case SpriteCategory::Npc: return Format("npc_{0:D3}", value);
    case SpriteCategory::Apostle: return Format("npc_{0:D4}", value);
    case SpriteCategory::Island: return Format("island_{0:D2}", value);
    case SpriteCategory::Gremlin: return PlayerGremlinUtil::GetResId(value);
    case SpriteCategory::GremlinPartGrade:
    case SpriteCategory::ItemGrade: return Format("grade_02_{0:D2}", value);
    // Appended without padding: 3 gives "item_1903", 12 gives "item_19012".
    case SpriteCategory::PendantNormal: return Format("item_190{0}", value);
    case SpriteCategory::PendantAdv: return Format("item_191{0}", value);
    case SpriteCategory::Item: return value <= 0 ? std::string("item_unknown") : Format("item_{0:D4}", value);
    case SpriteCategory::SkillAbility: return Format("ability_{0:D3}", value);
    // Only the last two digits count: 1203 and 3 both give "skill_03".
    case SpriteCategory::SkillHero: return Format("skill_{0:D2}", value % 100);
    case SpriteCategory::SkillApostle: return Format("skill_{0:D3}", value);
    case SpriteCategory::SkillLeader: return Format("leader_{0:D4}", value);
    case SpriteCategory::Fleet: return PlayerFleetUtil::GetResId(value);
    case SpriteCategory::FleetGrade:
    case SpriteCategory::FleetPartGrade:
    case SpriteCategory::ScienceGrade: return Format("grade_03_{0:D2}", value);
    case SpriteCategory::Science: return PlayerScienceUtil::GetResId(value);
    case SpriteCategory::ScienceShip: return Format("science_01_{0:D4}", value);
    case SpriteCategory::ScienceReinforce: return Format("science_02_{0:D4}", value);
    case SpriteCategory::TechEquipment: return Format("eq_{0}", value);
    case SpriteCategory::TechFormation:
    case SpriteCategory::WarFormation: return Format("form_{0}", value);
    case SpriteCategory::Shop: return Format("shop_{0:D4}", value);
    case SpriteCategory::Title: return Format("title_{0:D3}", value);
    case SpriteCategory::TitleFrame: return Format("title_frame_{0:D2}", value);
    case SpriteCategory::Dialog: return PlayerCampaignUtil::GetResId(value);
    }
    // Reached only by a number cast to the enum that matches no member.
    return {};
}

std::string ResourceSprite::GetPath(SpriteCategory sprCategory) {
    switch (sprCategory) {
// Expands to one case per row of the category table, so a category added there gets its folder
// here too.
#define NORVIK_SPRITE_CATEGORY_FOLDER(name, value, folder) \
    case SpriteCategory::name: return folder;
        NORVIK_SPRITE_CATEGORIES(NORVIK_SPRITE_CATEGORY_FOLDER)
#undef NORVIK_SPRITE_CATEGORY_FOLDER
    }
    return {};
}

std::string ResourceSprite::GetSingleFullPath(SpriteCategory sprCategory, int value) {
    return GetPath(sprCategory) + "/" + GetResId(sprCategory, value);
}

std::string ResourceSprite::GetSingleFullPath(SpriteCategory sprCategory, const std::string& fileName) {
    return GetPath(sprCategory) + "/" + fileName;
}

// For example, `HeroGrade` with value 5 and side 2 gives "common/tessal/grade_01_05".
std::string ResourceSprite::GetSingleFullPath(SpriteCategory sprCategory, int value, int side) {
    return GetPath(sprCategory) + "/" + GetPathEmpireSide(side, sprCategory, false) + "/" + GetResId(sprCategory, value);
}

std::string ResourceSprite::GetPathEmpireSide(int side, SpriteCategory sprCategory, bool underline) {
    const char* folder = nullptr;
    // `Fleet` is tested before side 2, so its folder does not depend on the side.
    if (sprCategory == SpriteCategory::Fleet || side == 1) folder = "arvon";
    else if (side == 2) folder = "tessal";
    if (!folder) return {};
    return underline ? std::string("_") + folder : std::string(folder);
}

} // namespace Norvik
