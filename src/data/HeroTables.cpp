/*
 * Reads profile rows that come in two spellings and finds the training steps that serve a job. A
 * training lookup first finds the row whose job text names the id, then searches that row's steps
 * by level.
 */
#include "data/HeroTables.h"

namespace Norvik {

bool HeroProfileTable::ReadRows(const engine::json::Value& list, std::vector<Info>& out) {
    std::vector<HeroProfileDocRow> rows;
    // Returns before `out` is touched, so a failed read leaves its rows as they were.
    if (!MapTableRows(list, rows, kLabel, kList)) return false;
    out.clear();
    out.reserve(rows.size());
    for (const auto& r : rows) {
        Info info;
        // Each field falls back by itself: a row with ch_id 5 and only `desc` gives 5 and that
        // desc. A `text` that is present but empty still wins.
        info.ch_id = r.ch_id.value_or(r.heroid.value_or(0));
        info.text = r.text ? *r.text : r.desc.value_or(std::string());
        out.push_back(std::move(info));
    }
    return true;
}

bool HeroTrainingTable::ServesJob(const HeroTrainDatas& row, int job_id) {
    // The text lists whole ids separated by anything that is not a digit ("101,102", "101 102").
    const std::string& s = row.job;
    std::size_t i = 0;
    while (i < s.size()) {
        const bool startsNumber = (s[i] >= '0' && s[i] <= '9') || (s[i] == '-' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9');
        if (!startsNumber) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        // Whole numbers are compared, so job 10 does not match "101". A number that cannot be
        // parsed is skipped.
        if (auto id = engine::json::ParseInt64Text(std::string_view(s).substr(i, j - i)); id && *id == job_id) return true;
        i = j;
    }
    return false;
}

std::optional<std::vector<const HeroTrainData*>> HeroTrainingTable::GetDataArrayById(int job_id) const {
    const HeroTrainDatas* row = GetInfoById(job_id);
    // An unknown job gives nullopt, while a known row without steps gives an empty vector.
    if (!row) return std::nullopt;
    std::vector<const HeroTrainData*> out;
    for (const auto& d : row->herotraindata) out.push_back(&d);
    return out;
}

const HeroTrainData* HeroTrainingTable::GetDataByLevel(const HeroTrainDatas& heroTrainDatas, int level) {
    for (const auto& d : heroTrainDatas.herotraindata)
        if (d.level == level) return &d;
    return nullptr;
}

const HeroTrainData* HeroTrainingTable::GetDataByJobAndLevel(int job_id, int train_level) const {
    const HeroTrainDatas* row = GetInfoById(job_id);
    return row ? GetDataByLevel(*row, train_level) : nullptr;
}

} // namespace Norvik
