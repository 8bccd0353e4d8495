/*
 * Converts island environments between number, text and kind, and builds the title, bonus text and
 * icon shown for them. Numbers pass through ToEnum, which turns whatever lies outside 1 to 5 into
 * None, and None ends in an empty title and no icon. Texts are looked up in the term table on each
 * call, so nothing is cached here.
 */
#include "core/IslandRules.h"

#include "core/ResourceAtlas.h"
#include "data/TextTables.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"

namespace Norvik {

std::string IslandEnvironment::NumToStr(int num) { return num >= 0 && num <= 5 ? Str[num] : Str[1]; }

// The match is exact, so "Forest" with a capital gives None, as does an unknown text.
IslandEnvironment::Kind IslandEnvironment::ToEnum(std::string_view str) {
    for (int i = 0; i <= 5; ++i)
        if (str == Str[i]) return static_cast<Kind>(i);
    return Kind::None;
}

IslandEnvironment::Kind IslandEnvironment::MakeRandom() { return static_cast<Kind>(engine::Random::Range(1, 6)); }

std::string IslandEnvironment::GetTitle(Kind env) {
    switch (env) {
    case Kind::Forest: return InfoTermTable::GetValue("island_env_bonus_forest");
    case Kind::Desert: return InfoTermTable::GetValue("island_env_bonus_desert");
    case Kind::Polar: return InfoTermTable::GetValue("island_env_bonus_polar");
    case Kind::Volcano: return InfoTermTable::GetValue("island_env_bonus_volcano");
    case Kind::Paradise: return InfoTermTable::GetValue("island_env_bonus_paradise");
    default: return std::string();
    }
}

std::string IslandEnvironment::GetEffect(int rate) { return engine::text::Format("{0}%", rate); }

// With env 1 and rate 20 this is the forest title followed by "+20%"; for None only "+20%" is
// left.
std::string IslandEnvironment::GetDesc(int env, int rate) { return engine::text::Format("{0}+{1}", GetTitle(env), GetEffect(rate)); }

std::optional<engine::Sprite> IslandEnvironment::GetIcon(int env) {
    const std::string name = GetIconName(env);
    return name.empty() ? std::nullopt : ResourceAtlas::FindCommon(name);
}

} // namespace Norvik
