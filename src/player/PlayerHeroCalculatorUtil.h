#pragma once
// The four stat totals of a hero as the screens and calculators show them: the base stat raised by the
// shown title, the hero's special bonus and the options of the gremlins it wears.
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerHeroInfo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace Norvik::Player {

class PlayerHeroCalculatorUtil {
public:
    enum class StatusKind : int { attack = 0, defence = 1, goven = 2, leadership = 3 };

    struct Status {
        int total = 0;   // basic + special + gremlin
        int basic = 0;
        int special = 0;
        int gremlin = 0;
        bool operator==(const Status&) const = default;
    };

    // Each is all zeros when the shown title cannot be read (no empire record, no title row, a row
    // without effects), as `GetTotal` is.
    static Status GetTypeAttack(const PlayerHeroInfo& hero) { return GetType(hero, StatusKind::attack); }
    static Status GetTypeDefence(const PlayerHeroInfo& hero) { return GetType(hero, StatusKind::defence); }
    static Status GetTypeGoven(const PlayerHeroInfo& hero) { return GetType(hero, StatusKind::goven); }
    static Status GetTypeLeadership(const PlayerHeroInfo& hero) { return GetType(hero, StatusKind::leadership); }
    // (attack, defence, govern, leadership).
    static std::tuple<Status, Status, Status, Status> GetTotal(const PlayerHeroInfo& hero);

    // The totals of many heroes at once, as `GetTotal` gives them: the shown title is read once and the
    // worn gremlins are added up by wearer in one pass over the gremlin store, not once per hero. Made
    // for one walk over the heroes; the empire, titles and gremlins must not change while it lives.
    class TotalsBatch {
    public:
        TotalsBatch();
        std::tuple<Status, Status, Status, Status> GetTotal(const PlayerHeroInfo& hero) const;

    private:
        std::array<std::optional<float>, 4> m_multipliers;   // by StatusKind; empty without an empire record
        std::unordered_map<std::int64_t, GremlinStatusInfo> m_worn;   // by the wearer's uid
    };

    // effect_value × 0.01 + 1 when the title row's `effect_type` lists the kind's code, else 1; also 1
    // for a title that cannot be read.
    static float StatusWithTitle(long long titleId, StatusKind kind);

private:
    static Status GetType(const PlayerHeroInfo& hero, StatusKind kind);
    static std::optional<float> TryStatusWithTitle(long long titleId, StatusKind kind);
    static std::optional<Status> TryGetType(const PlayerHeroInfo& hero, StatusKind kind);
    static std::optional<Status> TryGetType(const PlayerHeroInfo& hero, StatusKind kind, const GremlinStatusInfo& worn);
    static Status TypeWith(const PlayerHeroInfo& hero, StatusKind kind, const GremlinStatusInfo& worn, float multiplier);
    static std::optional<float> MultiplierOfShownTitle(StatusKind kind);
    // The stat totals of every gremlin the hero wears, added slot by slot.
    static GremlinStatusInfo WornGremlinStatus(const PlayerHeroInfo& hero);
};

} // namespace Norvik::Player
