#pragma once
// A contract's calendar as one record (which contract, its latest subscription, its days and today's
// reward), the shape the contract panel's reward presentation reads.
#include <vector>

namespace Norvik::Mail {

enum class SubscribeKind : int { None = 0, Normal = 1, Advanced = 2 };

class SubscribeInfo {
public:
    struct Resource {
        int res_id = 0;
        int res_cnt = 0;
    };
    struct RewardList {
        std::vector<Resource> resource;
    };
    struct Subscription {
        int count = 0;
        int recent_day = 0;
        bool already = false;
        // No contract day left: nothing to take today.
        void Clear() {
            count = 0;
            recent_day = 0;
            already = true;
        }
    };
    struct MonthInfo {
        int day = 0;
        bool check = false;
        RewardList reward_list;
    };
    struct MonthlyReward {
        int status = 0;
        RewardList reward_list;
        void Clear() {
            status = 0;
            reward_list.resource.clear();
        }
    };

    virtual ~SubscribeInfo() = default;

    SubscribeKind SubKind = SubscribeKind::None;
    Subscription LatestDate;
    std::vector<MonthInfo> InfoList;
    MonthlyReward TodayReward;
};

class SubscribeNormalInfo : public SubscribeInfo {};
class SubscribeAdvInfo : public SubscribeInfo {};

} // namespace Norvik::Mail
