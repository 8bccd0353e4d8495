/*
 * Works out each of a hero's four stats as the truncated product of base and title multiplier,
 * plus the hero's special bonus and the options of its worn gremlins. A single-hero call scans the
 * gremlin store for that hero, while a batch reads the title and sums all gremlins by wearer up
 * front. Both routes end in the same per-stat formula, so they agree as long as the stores don't
 * change in between. A title that can't be read travels through as an empty optional and turns the
 * whole result into zeros.
 */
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

// Ties one stat to three separate numberings that don't line up with each other or with
// `StatusKind`. Leadership, for example, is kind 3, effect 1 and gremlin slot 0, so none of these
// may be used in place of another.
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

// Drops brackets, spaces and tabs wherever they occur, so a list written as "[131, 132]" and cut
// at its comma yields "131" and "132".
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
        // Without a further comma `substr` takes the whole remainder, so the last piece is
        // compared before the loop ends.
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

// Walks the entire gremlin store on each call; a gremlin counts as worn when its `assign_id`
// equals the hero's uid. A hero wearing none gets all zeros.
GremlinStatusInfo PlayerHeroCalculatorUtil::WornGremlinStatus(const PlayerHeroInfo& hero) {
    GremlinStatusInfo sum{};
    for (const auto& gremlin : Records(PlayerGremlin::Instance())) {
        if (gremlin->assign_id != hero.uid) continue;
        const auto part = PlayerGremlinUtil::GetStatusInfo(*gremlin);
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += part[i];
    }
    return sum;
}

std::optional<float> PlayerHeroCalculatorUtil::MultiplierOfShownTitle(StatusKind kind) {
    auto* empire = PlayerEmpire::Instance();
    if (!empire || !empire->GetInfo()) return std::nullopt;
    return TryStatusWithTitle(empire->GetInfo()->show_title, kind);
}

PlayerHeroCalculatorUtil::Status PlayerHeroCalculatorUtil::TypeWith(const PlayerHeroInfo& hero, StatusKind kind,
                                                                    const GremlinStatusInfo& worn, float multiplier) {
    const KindCodes codes = CodesOf(kind);
    Status status;
    // The title raises the base stat only, and the fraction is cut off before the other parts are
    // added. Base 105 at 1.15 gives 120; with a special bonus of 10 and gremlins worth 5 the total
    // is 135.
    status.basic = static_cast<int>(std::trunc(static_cast<float>(StatOf(hero, kind)) * multiplier));
    // The bonus belongs to the single stat named by `effect`; the other stats get 0 from it.
    status.special = hero.effect == codes.effect ? hero.effect_val : 0;
    status.gremlin = worn[static_cast<std::size_t>(codes.gremlinSlot)];
    status.total = status.basic + status.special + status.gremlin;
    return status;
}

std::optional<PlayerHeroCalculatorUtil::Status> PlayerHeroCalculatorUtil::TryGetType(const PlayerHeroInfo& hero,
                                                                                     StatusKind kind,
                                                                                     const GremlinStatusInfo& worn) {
    const auto multiplier = MultiplierOfShownTitle(kind);
    if (!multiplier) return std::nullopt;
    return TypeWith(hero, kind, worn, *multiplier);
}

PlayerHeroCalculatorUtil::Status PlayerHeroCalculatorUtil::GetType(const PlayerHeroInfo& hero, StatusKind kind) {
    return TryGetType(hero, kind).value_or(Status{});
}

std::tuple<PlayerHeroCalculatorUtil::Status, PlayerHeroCalculatorUtil::Status, PlayerHeroCalculatorUtil::Status,
           PlayerHeroCalculatorUtil::Status>
PlayerHeroCalculatorUtil::GetTotal(const PlayerHeroInfo& hero) {
    // Summed once and shared by the four stats, which saves three more walks over the store.
    const GremlinStatusInfo worn = WornGremlinStatus(hero);
    auto attack = TryGetType(hero, StatusKind::attack, worn);
    auto defence = TryGetType(hero, StatusKind::defence, worn);
    auto govern = TryGetType(hero, StatusKind::goven, worn);
    auto leadership = TryGetType(hero, StatusKind::leadership, worn);
    // All or nothing: one unreadable multiplier zeroes all four stats, so a caller never sees a
    // partly filled result.
    if (!attack || !defence || !govern || !leadership) return {};
    return {*attack, *defence, *govern, *leadership};
}

PlayerHeroCalculatorUtil::TotalsBatch::TotalsBatch() {
    // The index is the numeric value of `StatusKind`, and `GetTotal` below reads the slots back by
    // the same numbers. Renumbering the enum means changing both places.
    for (int kind = 0; kind < 4; ++kind) m_multipliers[kind] = MultiplierOfShownTitle(static_cast<StatusKind>(kind));
    for (const auto& gremlin : Records(PlayerGremlin::Instance())) {
        // `operator[]` starts a new wearer at zero, so the first gremlin can be added like the
        // later ones. Entries are made for whatever `assign_id` occurs, without asking whether
        // such a hero exists.
        auto& sum = m_worn[gremlin->assign_id];
        const auto part = PlayerGremlinUtil::GetStatusInfo(*gremlin);
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += part[i];
    }
}

std::tuple<PlayerHeroCalculatorUtil::Status, PlayerHeroCalculatorUtil::Status, PlayerHeroCalculatorUtil::Status,
           PlayerHeroCalculatorUtil::Status>
PlayerHeroCalculatorUtil::TotalsBatch::GetTotal(const PlayerHeroInfo& hero) const {
    for (const auto& multiplier : m_multipliers) {
        if (!multiplier) return {};
    }
    // Heroes without gremlins share this zero record. The lookup uses `find` because the method is
    // const and must not add entries.
    static const GremlinStatusInfo none{};
    const auto it = m_worn.empty() ? m_worn.end() : m_worn.find(hero.uid);
    const GremlinStatusInfo& worn = it == m_worn.end() ? none : it->second;
    return {TypeWith(hero, StatusKind::attack, worn, *m_multipliers[0]), TypeWith(hero, StatusKind::defence, worn, *m_multipliers[1]),
            TypeWith(hero, StatusKind::goven, worn, *m_multipliers[2]),
            TypeWith(hero, StatusKind::leadership, worn, *m_multipliers[3])};
}

} // namespace Norvik::Player
