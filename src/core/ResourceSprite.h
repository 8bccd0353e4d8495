#pragma once
// Naming rules of every picture: the sprite name of an id in each category (shared by the atlases and
// the single sprites) and the folder of each category's single sprites. Pure functions.
#include <string>

namespace Norvik {

enum class SpriteCategory : int {
    Common = 0,
    War = 1,
    Hero = 2,
    HeroGrade = 3,
    Npc = 4,
    Apostle = 5,
    Island = 6,
    IslandGrade = 7,
    Gremlin = 8,
    GremlinGrade = 9,
    GremlinPartGrade = 10,
    PendantNormal = 11,
    PendantAdv = 12,
    Item = 13,
    ItemGrade = 14,
    SkillAbility = 15,
    SkillHero = 16,
    SkillApostle = 17,
    SkillLeader = 18,
    Fleet = 19,
    FleetGrade = 20,
    FleetPartGrade = 21,
    Science = 22,
    ScienceGrade = 23,
    ScienceShip = 24,
    ScienceReinforce = 25,
    TechEquipment = 26,
    TechFormation = 27,
    WarFormation = 28,
    Shop = 29,
    Title = 30,
    TitleFrame = 31,
    Dialog = 32,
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
