/*
 * Shows claimed rewards to the player as a sequence of awaited steps. DoGetReward splits the list,
 * awaits a card for each hero and then each gremlin, and passes what remains to DoPages;
 * DoGetRewardReclaim goes to DoPages directly. DoPages drives the one shared confirm dialog, so
 * its view mode, lists and close callbacks are set anew before they are used.
 */
#include "mail/MailRewardHandOut.h"

#include "core/GameCommon.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerShare.h"
#include "popups/ShareCardWait.h"
#include "popups/ShareWindows.h"
#include "ui/DialogConfirm.h"

#include "engine/routine/Routine.h"

#include <memory>

namespace Norvik::Mail {

// The list is taken by value because the coroutine goes on using its items after the caller has
// moved on.
engine::Routine MailRewardHandOut::DoGetReward(DialogConfirmItemList rewardList) {
    // Plain locals, not a structured binding: GCC 12 misplaces a binding's hidden object in a coroutine frame.
    auto split = DialogConfirmItem::GetHeroAndGremlinAndOthers(rewardList);
    DialogConfirmItemList heroes = std::move(std::get<0>(split));
    DialogConfirmItemList gremlins = std::move(std::get<1>(split));
    DialogConfirmItemList rest = std::move(std::get<2>(split));
    const std::string title = TermLookup::GetValue("popup_mission_reward");
    for (const auto& item : heroes) {
        auto* entry = dynamic_cast<DialogConfirmItemRewardHero*>(item.get());
        auto* common = GameCommon::Instance();
        if (!entry || !common || !common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>()) continue;
        engine::Routine card =
            Popups::DoShowCard<Popups::ShareHeroWindow>(common->GetShareHeroWindow(), Player::PlayerShareHeroInfo::Create(entry->info), title);
        // Waiting here keeps the cards from overlapping and puts the roster entry after the card.
        co_await std::move(card);
        Player::PlayerNewHeroUtil::Add(std::make_shared<Player::PlayerHeroInfo>(entry->info));
    }
    for (const auto& item : gremlins) {
        auto* entry = dynamic_cast<DialogConfirmItemRewardGremlin*>(item.get());
        auto* common = GameCommon::Instance();
        if (!entry || !common || !common->GetShareGremlinWindow().Get<Popups::ShareGremlinWindow>()) continue;
        engine::Routine card =
            Popups::DoShowCard<Popups::ShareGremlinWindow>(common->GetShareGremlinWindow(), Player::PlayerShareGremlinInfo::Create(entry->info), title);
        co_await std::move(card);
        Player::PlayerGremlin::Instance().UpdateInfoIfNotExitThenCreate(std::make_shared<Player::PlayerGremlinInfo>(entry->info), false);
    }
    engine::Routine pages = DoPages(std::move(rest), false, {});
    co_await std::move(pages);
}

engine::Routine MailRewardHandOut::DoGetRewardReclaim(DialogConfirmItemList rewardList, std::function<void()> onLastOk) {
    engine::Routine pages = DoPages(DialogConfirmItem::GetExceptHeroOrGremlins(rewardList), true, std::move(onLastOk));
    co_await std::move(pages);
}

bool MailRewardHandOut::ToastNoSlot(int status) {
    switch (static_cast<Network::HttpStatusCode>(status)) {
    case Network::HttpStatusCode::_602: Lobby::widgets::ToastTerm("toast_hero_needslot", true); return true;
    case Network::HttpStatusCode::_1110: Lobby::widgets::ToastTerm("toast_gremlin_needslot", true); return true;
    default: return false;
    }
}

engine::Routine MailRewardHandOut::DoPages(DialogConfirmItemList rest, bool reclaim, std::function<void()> onLastOk) {
    if (rest.empty()) co_return;
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
    if (!dialog) co_return;
    dialog->SetViewMode(reclaim ? ViewMode::ConfirmReclaim : ViewMode::ConfirmReward);
    dialog->SetTitle(TermLookup::GetValue(reclaim ? "toast_exchange_complete" : "popup_mission_reward"));
    dialog->SetSubTitle(std::string());
    if (!reclaim) dialog->RewardSfxEffect();
    // Twelve rewards give pages of 5 and 5 here and a last one of 2 below. Exactly five skip the
    // loop, so the last page is not left empty.
    while (rest.size() > kPageSize) {
        const DialogConfirmItemList page(rest.begin(), rest.begin() + kPageSize);
        // The flag is shared with the dialog's callback, which may still be held after this
        // routine has ended.
        auto next = std::make_shared<bool>(false);
        if (reclaim) dialog->SetReclaimList(page);
        else dialog->SetRewardList(page);
        dialog->onNextAfterClosed = [next] { *next = true; };
        dialog->Show(BoxButton::Next);
        // The dialog can be destroyed during the wait, so it is watched through a reference and
        // the raw pointer is read again afterwards.
        engine::Ref<DialogConfirm> held(dialog);
        // The page ends with Next, or with the dialog closing some other way (then the hand-out ends).
        auto pressed = engine::Until([next, held] { return *next || !held.Get() || !held->IsShow(); });
        co_await pressed;
        dialog = held.Get();
        // A page closed without Next stops here: the remaining pages are not shown and `onLastOk`
        // is not handed to the dialog.
        if (!*next || !dialog) co_return;
        dialog->ClearContent();
        rest.erase(rest.begin(), rest.begin() + kPageSize);
    }
    if (reclaim) {
        dialog->SetReclaimList(rest);
        SfxManager::Play(SfxKind::ui_popup_receive);
    } else {
        dialog->SetRewardList(rest);
    }
    // This is assigned in both views. In the reward view it is empty, which also clears a callback
    // left on the shared dialog by an earlier use.
    dialog->onOkAfterClosed = std::move(onLastOk);
    dialog->Show(BoxButton::OK);
}

} // namespace Norvik::Mail
