#pragma once
// Island rules shared by the island screens: what an island action brought (`IslandReward`), the island
// environments with their texts, and the island slot rules over the empire's `max_planet`.
#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <optional>
#include <string>

namespace Norvik {

class IslandReward {
public:
    struct Resources {
        int gold = 0, mineral = 0, element1 = 0, element2 = 0, element3 = 0;
    };
    struct Empire {
        int gold = 0, mineral = 0, element1 = 0, element2 = 0, element3 = 0, num_planet = 0, max_planet = 0, level = 0, exp = 0,
            a_point = 0, max_ap = 0, credit = 0;
    };
    struct Hero {
        long long uid = 0;
        int level = 0, exp = 0, attack = 0, defence = 0, govern = 0, leadership = 0;
    };

    explicit IslandReward(int empireLevelBeforeReward) : m_empireLevelBeforeReward(empireLevelBeforeReward) {}

    const std::optional<Resources>& GetResOrNull() const { return resources; }
    const std::optional<Empire>& GetEmpireOrNull() const { return empire; }
    const std::optional<Hero>& GetHeroOrNull() const { return hero; }
    bool HavePlayerLevelUp() const { return empire && empire->level > m_empireLevelBeforeReward; }

    std::optional<Resources> resources;
    std::optional<Empire> empire;
    std::optional<Hero> hero;

private:
    int m_empireLevelBeforeReward;
};
BOOST_DESCRIBE_STRUCT(IslandReward::Resources, (), (gold, mineral, element1, element2, element3))
BOOST_DESCRIBE_STRUCT(IslandReward::Empire, (),
                      (gold, mineral, element1, element2, element3, num_planet, max_planet, level, exp, a_point, max_ap, credit))
BOOST_DESCRIBE_STRUCT(IslandReward::Hero, (), (uid, level, exp, attack, defence, govern, leadership))

class IslandEnvironment {
public:
    enum class Kind : int { None = 0, Forest = 1, Desert = 2, Polar = 3, Volcano = 4, Paradise = 5 };
    static constexpr const char* Str[] = {"none", "forest", "desert", "polar", "volcano", "paradise"};

    // 0..5 give their texts; any other number "forest".
    static std::string NumToStr(int num);
    static Kind ToEnum(std::string_view str);
    static Kind ToEnum(int num) { return num >= 1 && num <= 5 ? static_cast<Kind>(num) : Kind::None; }
    static Kind MakeRandom();
    static std::string GetTitle(Kind env);
    static std::string GetTitle(int env) { return GetTitle(ToEnum(env)); }
    static std::string GetEffect(int rate);
    static std::string GetDesc(int env, int rate);
    // The common-atlas sprite name of the environment icon; empty for `None`.
    static std::string GetIconName(int env) { return ToEnum(env) != Kind::None ? "icon_common_enviroment" : std::string(); }
    // That icon from the common atlas; none for `None` or while the atlas is not loaded.
    static std::optional<engine::Sprite> GetIcon(int env);
};

// Island slot rules; the empire record is any record with `max_planet` (null: none loaded).
class IslandSlot {
public:
    static constexpr int MIN = 2;
    static constexpr int MAX = 11;

    bool unlocked = false;
    int userLevel = 0;

    static int GetLevelByIndex(int index) { return index <= 0 ? 1 : index * 10 + 10; }
    template <class EmpireInfo>
    static IslandSlot Create(int islandIndex, const EmpireInfo* empireInfo) {
        IslandSlot slot;
        slot.userLevel = GetLevelByIndex(islandIndex);
        slot.unlocked = empireInfo && islandIndex < empireInfo->max_planet && empireInfo->max_planet <= 10;
        return slot;
    }
    static int GetCapacity(int heroCount) { return std::min(heroCount, 11); }
    template <class EmpireInfo>
    static int GetCapacityWithExtendSlot(const EmpireInfo& empireInfo) {
        const int m = empireInfo.max_planet;
        return m < 2 ? 2 : m <= 11 ? m + 1 : 11;
    }
    template <class EmpireInfo>
    static int GetCapacityWithEmptySlot(int islandCount, const EmpireInfo& empireInfo) {
        return islandCount < empireInfo.max_planet ? islandCount + 1 : islandCount;
    }
    template <class EmpireInfo>
    static bool isSlotFull(int islandCount, const EmpireInfo& empireInfo) {
        return islandCount >= empireInfo.max_planet;
    }
};

} // namespace Norvik
