#pragma once
// Naming rules of every picture: the sprite name of an id in each category (shared by the atlases and
// the single sprites) and the folder of each category's single sprites. Pure functions.
#include <string>

// Name, number and single-sprite folder (empty where the category has none) of every category, in order.
#define NORVIK_SPRITE_CATEGORIES(X) \
    X(Common, 0, "common") \
    X(War, 1, "war") \
    X(Hero, 2, "hero") \
    X(HeroGrade, 3, "common") \
    X(Npc, 4, "npc") \
    X(Apostle, 5, "") \
    X(Island, 6, "island") \
    X(IslandGrade, 7, "common") \
    X(Gremlin, 8, "gremlin") \
    X(GremlinGrade, 9, "common") \
    X(GremlinPartGrade, 10, "common") \
    X(PendantNormal, 11, "item") \
    X(PendantAdv, 12, "item") \
    X(Item, 13, "item") \
    X(ItemGrade, 14, "common") \
    X(SkillAbility, 15, "skill") \
    X(SkillHero, 16, "skill") \
    X(SkillApostle, 17, "") \
    X(SkillLeader, 18, "skill") \
    X(Fleet, 19, "fleet") \
    X(FleetGrade, 20, "common") \
    X(FleetPartGrade, 21, "common") \
    X(Science, 22, "science") \
    X(ScienceGrade, 23, "common") \
    X(ScienceShip, 24, "science") \
    X(ScienceReinforce, 25, "science") \
    X(TechEquipment, 26, "tech_equipment") \
    X(TechFormation, 27, "tech_formation") \
    X(WarFormation, 28, "war_formation") \
    X(Shop, 29, "shop") \
    X(Title, 30, "") \
    X(TitleFrame, 31, "") \
    X(Dialog, 32, "bg")

namespace Norvik {

enum class SpriteCategory : int {
#define NORVIK_SPRITE_CATEGORY_MEMBER(name, value, folder) name = value,
    NORVIK_SPRITE_CATEGORIES(NORVIK_SPRITE_CATEGORY_MEMBER)
#undef NORVIK_SPRITE_CATEGORY_MEMBER
};

class ResourceSprite {
public:
    // The sprite name of `value` in `category`; empty for the name-only categories and unknown values.
    static std::string GetResId(SpriteCategory category, int value);
    // The folder of the category's single sprites; empty where it has none.
    static std::string GetPath(SpriteCategory sprCategory);
    static std::string GetSingleFullPath(SpriteCategory sprCategory, int value);
    static std::string GetSingleFullPath(SpriteCategory sprCategory, const std::string& fileName);
    // folder/side folder/name; an unknown side leaves the side folder empty ("common//grade_01_05").
    static std::string GetSingleFullPath(SpriteCategory sprCategory, int value, int side);
    // "arvon" for `Fleet` or side 1, "tessal" for side 2, else empty; `underline` puts "_" in front.
    static std::string GetPathEmpireSide(int side, SpriteCategory sprCategory, bool underline);
};

} // namespace Norvik
