#pragma once
// The hero tables apart from skills: names and grades per hero image, profile texts, the hero
// experience curve and the training steps of each job.
#include "data/LevelListTable.h"
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Norvik {

struct HeroNameInfo {
    int heroId = 0;
    int list = 0;
    int herograde = 0;
    std::string heroname;
    int jobid = 0;
    int use = 0;
};
BOOST_DESCRIBE_STRUCT(HeroNameInfo, (), (heroId, list, herograde, heroname, jobid, use))

class HeroNameTable : public ListTable<HeroNameTable, HeroNameInfo> {
public:
    using Info = HeroNameInfo;

    const Info* GetInfoIsUseConfirmed() const {
        return FindFirst([](const Info& r) { return r.use == 1; });
    }
    const Info* GetInfoByheroId(int heroid) const {
        return FindFirst([&](const Info& r) { return r.heroId == heroid; });
    }
    // Compares `heroId`: its caller passes a collection entry's id, which is a hero id.
    const Info* GetInfoByJobId(int jobId) const { return GetInfoByheroId(jobId); }
    const Info* GetInfoByJobIdAndRank(int herojob, int herograde) const {
        return FindFirst([&](const Info& r) { return r.jobid == herojob && r.herograde == herograde; });
    }

    NORVIK_LIST_TABLE(HeroNameTable, "hero_name", "heronametable", "hero_data")
};

struct HeroProfileInfo {
    int ch_id = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(HeroProfileInfo, (), (ch_id, text))

// A profile row is given either as "ch_id"/"text" or as "heroid"/"desc"; the first pair wins.
struct HeroProfileDocRow {
    std::optional<int> ch_id;
    std::optional<std::string> text;
    std::optional<int> heroid;
    std::optional<std::string> desc;
};
BOOST_DESCRIBE_STRUCT(HeroProfileDocRow, (), (ch_id, text, heroid, desc))

class HeroProfileTable : public ListTable<HeroProfileTable, HeroProfileInfo> {
public:
    using Info = HeroProfileInfo;

    const Info* GetInfoByHeroImageId(int heroImageId) const {
        return FindFirst([&](const Info& r) { return r.ch_id == heroImageId; });
    }

protected:
    bool ReadRows(const engine::json::Value& list, std::vector<Info>& out) override;

    NORVIK_LIST_TABLE(HeroProfileTable, "hero_profile", "heroprofiledata", "heroprofile")
};

struct HeroLevelInfo {
    int level = 0;
    int exp = 0;
    int command = 0;
    int up_exp = 0;
};
BOOST_DESCRIBE_STRUCT(HeroLevelInfo, (), (level, exp, command, up_exp))

class HeroLevelTable : public LevelListTable<HeroLevelTable, HeroLevelInfo> {
public:
    using HeroLevelInfo = Norvik::HeroLevelInfo;

    NORVIK_LIST_TABLE(HeroLevelTable, "hero_level", "herolv_datas", "herolv_info")
};

struct HeroTrainData {
    int level = 0;
    int need_item = 0;
    int need_num = 0;
    int need_value = 0;
    int cost = 0;
    int result = 0;
};
BOOST_DESCRIBE_STRUCT(HeroTrainData, (), (level, need_item, need_num, need_value, cost, result))

struct HeroTrainDatas {
    std::string job;   // the job ids this row serves, e.g. "101,102"
    std::vector<HeroTrainData> herotraindata;
};
BOOST_DESCRIBE_STRUCT(HeroTrainDatas, (), (job, herotraindata))

class HeroTrainingTable : public ListTable<HeroTrainingTable, HeroTrainDatas> {
public:
    using HeroTrainDatas = Norvik::HeroTrainDatas;
    using HeroTrainData = Norvik::HeroTrainData;

    // Whether the row's `job` text names `job_id` as one of its whole ids.
    static bool ServesJob(const HeroTrainDatas& row, int job_id);

    bool ExistsInfoById(int job_id) const { return GetInfoById(job_id) != nullptr; }
    const HeroTrainDatas* GetInfoById(int job_id) const {
        return FindFirst([&](const HeroTrainDatas& r) { return ServesJob(r, job_id); });
    }
    std::optional<std::vector<const HeroTrainData*>> GetDataArrayById(int job_id) const;
    static const HeroTrainData* GetDataByLevel(const HeroTrainDatas& heroTrainDatas, int level);
    const HeroTrainData* GetDataByJobAndLevel(int job_id, int train_level) const;

    NORVIK_LIST_TABLE(HeroTrainingTable, "hero_training", "z4mdata_herodatas", "hero_jobtrain")
};

} // namespace Norvik
