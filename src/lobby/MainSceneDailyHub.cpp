// What the lobby decides and presents for the daily hub: whether a check opens it, and a monthly
// attendance reward's cards and dialogs.
#include "lobby/MainScene.h"

#include "core/GameCommon.h"
#include "core/GameConstant.h"
#include "core/PlayerUtil.h"
#include "data/InfoTermTable.h"
#include "player/PlayerInventory.h"
#include "player/PlayerMonthlyAttendance.h"
#include "player/PlayerSubscribe.h"
#include "popups/ShareCardWait.h"
#include "popups/ShareWindows.h"
#include "ui/DialogConfirm.h"

#include "engine/routine/Routine.h"

namespace Norvik::Lobby {

// ---- Daily-hub conditions ----

bool MainScene::Check_EventMonthlyAttendance() {
    // An empty store never opens the hub, whatever its flag says. With entries present, the hub is
    // wanted only while the last attendance is not marked as already handled.
    const auto& store = Player::PlayerMonthlyAttendance::Instance();
    return store.Count() > 0 && !store.LastAttendance.already;
}

bool MainScene::Check_NewAttendance() {
    const auto& store = Player::PlayerWeeklyAttendance::Instance();
    return store.Count() > 0 && !store.LastAttendance.already;
}

bool MainScene::Check_NormalSubscribe() {
    const auto& store = Player::PlayerNormalSubscribe::Instance();
    // Granted and sent to the mailbox both count as a reward worth presenting. Another status, or
    // a date already marked, gives this subscription no reason to open the hub.
    return !store.LatestDate.already && (store.TodayReward.status == Player::kTodayRewardGranted || store.TodayReward.status == Player::kTodayRewardToMailbox);
}

bool MainScene::Check_AdvancedSubscribe() {
    const auto& store = Player::PlayerAdvancedSubscribe::Instance();
    return !store.LatestDate.already && (store.TodayReward.status == Player::kTodayRewardGranted || store.TodayReward.status == Player::kTodayRewardToMailbox);
}

// ---- Attendance rewards ----

int MainScene::AttendanceResItemId(int resId) {
    // Translates a reward's resource id into the item id its tile is drawn from. Ids 11 to 14 pass
    // through unchanged, so 12 stays 12, while an id outside the table, such as 9, gives 0.
    switch (resId) {
    case 1: return GameConstant::ITEM_ID_GOLD;
    case 2: return GameConstant::ITEM_ID_MINERAL;
    case 3: return GameConstant::ITEM_ID_DIAMOND;
    case 4: return GameConstant::ITEM_ID_RARE_Fyrite;
    case 5: return GameConstant::ITEM_ID_RARE_Crimsonite;
    case 6: return GameConstant::ITEM_ID_RARE_Razulite;
    case 7: return GameConstant::ITEM_ID_SOUL_LIGHT;
    case 11:
    case 12:
    case 13:
    case 14: return resId;
    default: return 0;
    }
}

DialogConfirmItemList MainScene::AttendanceMakeRes(const std::vector<Player::PlayerMonthlyAttendance::Resource>& resources) {
    DialogConfirmItemList tiles;
    // Each entry becomes its own tile in the given order and equal ids are not merged: two entries
    // with res_id 1 give two gold tiles. An empty list gives no tiles, which DoAttendanceRewards
    // takes as no dialog.
    for (const auto& resource : resources)
        tiles.push_back(DialogConfirmItemFactory::CreateRewardResource(AttendanceResItemId(resource.res_id), resource.res_cnt));
    return tiles;
}

engine::Routine MainScene::DoWaitWhileShown(const PopupHandle popup) {
    // The handle is taken by value, so the copy in this routine's frame stays usable for the whole
    // wait whatever the caller does with its own.
    auto shown = engine::While([popup] { return popup.IsShow(); });
    co_await shown;
}

engine::Routine MainScene::DoAttendanceRewards(Player::PlayerMonthlyAttendance::MonthReward reward) {
    // The reward is a by-value parameter held in the routine's frame, so this reference stays
    // valid across all the waits below.
    const auto& list = reward.reward_list;
    const std::string title = InfoTermTable::GetValue("popup_mission_reward");
    auto* common = GameCommon::Instance();
    if (!common) co_return;

    if (!list.hero.empty()) {
        // Only the first hero of the list gets a card. An id that yields no hero skips the card
        // and the sequence goes on.
        if (const auto hero = PlayerUtil::GetSpecialHero(list.hero.front().specialhero_id)) {
            engine::Routine card =
                Popups::DoShowCard<Popups::ShareHeroWindow>(common->GetShareHeroWindow(), Player::PlayerShareHeroInfo::Create(*hero), title);
            co_await std::move(card);
        }
    }
    // The pointer is fetched again because GameCommon may have gone while the hero card was on
    // screen.
    common = GameCommon::Instance();
    if (!common) co_return;
    if (!list.gremlin.empty()) {
        if (const auto gremlin = PlayerUtil::GetSpecialGremlin(list.gremlin.front().specialgremlin_id)) {
            engine::Routine card =
                Popups::DoShowCard<Popups::ShareGremlinWindow>(common->GetShareGremlinWindow(), Player::PlayerShareGremlinInfo::Create(*gremlin), title);
            co_await std::move(card);
        }
    }

    // The two lists share the confirm dialog: items, then resources.
    DialogConfirmItemList items;
    for (const auto& item : list.item) {
        items.push_back(DialogConfirmItemFactory::CreateRewardItem(item.item_id, item.item_cnt));
        // Item counts are added to the local inventory while the tiles are built, before a dialog
        // appears. Resources are only turned into tiles here and no balance is changed for them.
        Player::PlayerInventory::Instance().AddItemCount(item.item_id, item.item_cnt);
    }
    const std::vector<DialogConfirmItemList> dialogs = {std::move(items), AttendanceMakeRes(list.resource)};
    for (const auto& tiles : dialogs) {
        // A list without tiles gets no dialog, so a reward of two resources and no items shows one
        // dialog with two tiles.
        if (tiles.empty()) continue;
        // Looked up again on each pass, since the previous pass waited for the player and the
        // instance may have gone meanwhile.
        common = GameCommon::Instance();
        auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
        if (!dialog) co_return;
        dialog->SetViewMode(ViewMode::ConfirmReward);
        dialog->SetTitle(title);
        dialog->SetSubTitle(std::string());
        dialog->SetRewardList(tiles);
        dialog->Show(BoxButton::OK);
        dialog->RewardSfxEffect();
        // Without this wait the second pass would refill the shared dialog while the player is
        // still reading the first list.
        engine::Routine wait = DoWaitWhileShown(common->GetDlgConfirm());
        co_await std::move(wait);
    }
}

} // namespace Norvik::Lobby
