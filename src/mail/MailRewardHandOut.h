#pragma once
// The presentation of the rewards a claim reply carries: hero cards one by one, then gremlin cards, then
// the shared confirm dialog in pages of five with Next. The mailbox and the missions use the reward view;
// the inventory's item detail uses the reclaim view without cards. A step routine of the window that got
// the reply: it ends with that window.
#include "ui/DialogConfirmItem.h"

#include "engine/routine/Routine.h"

#include <functional>

namespace Norvik::Mail {

class MailRewardHandOut {
public:
    static constexpr size_t kPageSize = 5;

    // Cards first (each hero joins the roster as newly met, each gremlin the gremlin store, once its card
    // has closed), then the other rewards; nothing waits for the last page's OK.
    static engine::Routine DoGetReward(DialogConfirmItemList rewardList);
    // Only the rewards other than heroes and gremlins, in the reclaim view; `onLastOk` runs when the last
    // page's OK has closed the dialog. A list without such rewards shows nothing.
    static engine::Routine DoGetRewardReclaim(DialogConfirmItemList rewardList, std::function<void()> onLastOk);
    // The failure toast of a claim refused because the hero (602) or gremlin (1110) slots are full; false,
    // and no toast, for any other status.
    static bool ToastNoSlot(int status);

private:
    static engine::Routine DoPages(DialogConfirmItemList rest, bool reclaim, std::function<void()> onLastOk);
};

} // namespace Norvik::Mail
