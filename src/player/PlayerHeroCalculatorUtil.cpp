#include "player/PlayerHeroCalculatorUtil.h"

#include "data/LevelTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerStoreRecords.h"

#include <cmath>
#include <string>
#include <string_view>

namespace Norvik::Player {

namespace {

struct KindCodes {
    int effect;               // the hero's special-bonus code
    std::string_view title;   // the title effect code
    int gremlinSlot;          // index into the gremlin stat totals
};

KindCodes CodesOf(PlayerHeroCalculatorUtil::StatusKind kind) {
    using K = PlayerHeroCalculatorUtil::StatusKind;
    switch (kind) {
    case K::attack: return {2, "131", 1};
    case K::defence: return {3, "132", 2};
    case K::goven: return {4, "133", 3};
    case K::leadership: return {1, "134", 0};
    }
    return {0, "", 0};
}

int StatOf(const PlayerHeroInfo& hero, PlayerHeroCalculatorUtil::StatusKind kind) {
    using K = PlayerHeroCalculatorUtil::StatusKind;
    switch (kind) {
    case K::attack: return hero.attack;
    case K::defence: return hero.defence;
    case K::goven: return hero.govern;
    case K::leadership: return hero.leadership;
    }
    return 0;
}

std::string StripPiece(std::string_view piece) {
    std::string out;
    for (char c : piece) {
        if (c != '[' && c != ']' && c != ' ' && c != '\t') out.push_back(c);
    }
    return out;
}

} // namespace

std::optional<float> PlayerHeroCalculatorUtil::TryStatusWithTitle(long long titleId, StatusKind kind) {
    const TitleNickData* row = TitleTable::Instance().GetInfoById(titleId);
    if (!row || row->effect_type.empty()) return std::nullopt;
    const std::string_view code = CodesOf(kind).title;
    std::string_view rest = row->effect_type;
    while (true) {
        const auto comma = rest.find(',');
        if (StripPiece(rest.substr(0, comma)) == code)
            return static_cast<float>(row->effect_value) * 0.01f + 1.0f;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return 1.0f;
}

float PlayerHeroCalculatorUtil::StatusWithTitle(long long titleId, StatusKind kind) {
    return TryStatusWithTitle(titleId, kind).value_or(1.0f);
}

std::optional<PlayerHeroCalculatorUtil::Status> PlayerHeroCalculatorUtil::TryGetType(const PlayerHeroInfo& hero,
                                                                                     StatusKind kind) {
    return TryGetType(hero, kind, WornGremlinStatus(hero));
}

GremlinStatusInfo PlayerHeroCalculatorUtil::WornGremlinStatus(const PlayerHeroInfo& hero) {
    GremlinStatusInfo sum{};
    for (const auto& gremlin : Records(PlayerGremlin::Instance())) {
        if (gremlin->assign_id != hero.uid) continue;
        const auto part = PlayerGremlinUtil::GetStatusInfo(*gremlin);
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += part[i];
    }
    return sum;
}

std::optional<PlayerHeroCalculatorUtil::Status> PlayerHeroCalculatorUtil::TryGetType(const PlayerHeroInfo& hero,
                                                                                     StatusKind kind,
                                                                                     const GremlinStatusInfo& worn) {
    auto* empire = PlayerEmpire::Instance();
    if (!empire || !empire->GetInfo()) return std::nullopt;
    const auto multiplier = TryStatusWithTitle(empire->GetInfo()->show_title, kind);
    if (!multiplier) return std::nullopt;
    const KindCodes codes = CodesOf(kind);
    Status status;
    status.basic = static_cast<int>(std::trunc(static_cast<float>(StatOf(hero, kind)) * *multiplier));
    status.special = hero.effect == codes.effect ? hero.effect_val : 0;
    status.gremlin = worn[static_cast<std::size_t>(codes.gremlinSlot)];
    status.total = status.basic + status.special + status.gremlin;
    return status;
}

PlayerHeroCalculatorUtil::Status PlayerHeroCalculatorUtil::GetType(const PlayerHeroInfo& hero, StatusKind kind) {
    return TryGetType(hero, kind).value_or(Status{});
}

std::tuple<PlayerHeroCalculatorUtil::Status, PlayerHeroCalculatorUtil::Status, PlayerHeroCalculatorUtil::Status,
           PlayerHeroCalculatorUtil::Status>
PlayerHeroCalculatorUtil::GetTotal(const PlayerHeroInfo& hero) {
    const GremlinStatusInfo worn = WornGremlinStatus(hero);
    auto attack = TryGetType(hero, StatusKind::attack, worn);
    auto defence = TryGetType(hero, StatusKind::defence, worn);
    auto govern = TryGetType(hero, StatusKind::goven, worn);
    auto leadership = TryGetType(hero, StatusKind::leadership, worn);
    if (!attack || !defence || !govern || !leadership) return {};
    return {*attack, *defence, *govern, *leadership};
}

} // namespace Norvik::Player
