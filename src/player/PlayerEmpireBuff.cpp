/*
 * Folds the buffs of one empire record into boosters, once, at construction. The record's own
 * buffs and its system buffs go into two separate vectors, and the lookups only scan those, so a
 * buff added to the record later shows up only in a newly built object.
 */
#include "player/PlayerEmpireBuff.h"

namespace Norvik::Player {

PlayerEmpireBuff::PlayerEmpireBuff(PlayerEmpire::InfoPtr info) : m_info(std::move(info)) {
    // A null record leaves both vectors empty: finds then return false and ratios are 0.
    if (!m_info) return;
    m_boosters = CreateBoosters(m_info->buff_list, true);
    m_Systme_boosters = CreateBoosters(m_info->system_buff_list, false);
}

// One booster per kind in first-seen order: the last buff's ratio (and end date) wins, times add up.
std::vector<PlayerEmpireBuff::Booster> PlayerEmpireBuff::CreateBoosters(const std::vector<PlayerEmpire::Buff>& buffs,
                                                                        bool withDates) {
    std::vector<Booster> boosters;
    for (const auto& buff : buffs) {
        const auto kind = static_cast<BoosterKind>(buff.buff_type);
        // Points into `boosters`, so it must not be used after a `push_back`; the branch that
        // appends moves on to the next buff at once.
        Booster* existing = nullptr;
        for (auto& b : boosters) {
            if (b.kind == kind) {
                existing = &b;
                break;
            }
        }
        if (!existing) {
            Booster b;
            b.kind = kind;
            b.ratio = buff.buff_ratio;
            b.time = buff.remain_time;
            if (withDates) b.dateTime = buff.e_date;
            boosters.push_back(b);
            continue;
        }
        // Two buffs of one kind with ratio 10, time 1000 and then ratio 20, time 500 end as ratio
        // 20, time 1500.
        existing->ratio = buff.buff_ratio;
        existing->time += buff.remain_time;
        if (withDates) existing->dateTime = buff.e_date;
    }
    return boosters;
}

const PlayerEmpireBuff::Booster* PlayerEmpireBuff::Find(const std::vector<Booster>& boosters, BoosterKind kind) {
    for (const auto& b : boosters) {
        if (b.kind == kind) return &b;
    }
    return nullptr;
}

bool PlayerEmpireBuff::FindBooster(BoosterKind kind, std::optional<Booster>& booster) const {
    const Booster* b = Find(m_boosters, kind);
    // A miss also empties the caller's optional, so no earlier result lingers in it.
    booster = b ? std::optional<Booster>(*b) : std::nullopt;
    return b != nullptr;
}

bool PlayerEmpireBuff::FindSystemBooster(BoosterKind kind, std::optional<Booster>& booster) const {
    const Booster* b = Find(m_Systme_boosters, kind);
    booster = b ? std::optional<Booster>(*b) : std::nullopt;
    return b != nullptr;
}

int PlayerEmpireBuff::GetBoosterRatio(BoosterKind kind) const {
    const Booster* b = Find(m_boosters, kind);
    // A result of 0 can mean no booster or one whose ratio is 0; `FindBooster` tells them apart.
    return b ? b->ratio : 0;
}

int PlayerEmpireBuff::GetSystemBoosterRatio(BoosterKind kind) const {
    const Booster* b = Find(m_Systme_boosters, kind);
    return b ? b->ratio : 0;
}

} // namespace Norvik::Player
