#include "mail/MailRewardHandOut.h"

#include "core/GameCommon.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerShare.h"
#include "popups/ShareWindows.h"
#include "ui/DialogConfirm.h"

#include "engine/routine/Routine.h"

#include <memory>

namespace Norvik::Mail {

namespace {

// Waits while the shared popup is shown; a popup gone counts as closed.
engine::Routine DoWhileShown(const PopupHandle popup) {
    auto shown = engine::While([popup] { return popup.IsShow(); });
    co_await shown;
}

} // namespace

engine::Routine MailRewardHandOut::DoGetReward(DialogConfirmItemList rewardList) {
    // Plain locals, not a structured binding: GCC 12 misplaces a binding's hidden object in a coroutine frame.
    auto split = DialogConfirmItem::GetHeroAndGremlinAndOthers(rewardList);
    DialogConfirmItemList heroes = std::move(std::get<0>(split));
    DialogConfirmItemList gremlins = std::move(std::get<1>(split));
    DialogConfirmItemList rest = std::move(std::get<2>(split));
    const std::string title = TermLookup::GetValue("popup_mission_reward");
    for (size_t i = 0; i < heroes.size(); ++i) {
        auto* entry = dynamic_cast<DialogConfirmItemRewardHero*>(heroes[i].get());
        auto* common = GameCommon::Instance();
        auto* card = common ? common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>() : nullptr;
        if (!entry || !card) continue;
        card->SetInfo(Player::PlayerShareHeroInfo::Create(entry->info), title);
        card->Show({}, true);
        engine::Routine wait = DoWhileShown(common->GetShareHeroWindow());
        co_await std::move(wait);
        Player::PlayerNewHeroUtil::Add(std::make_shared<Player::PlayerHeroInfo>(entry->info));
    }
    for (size_t i = 0; i < gremlins.size(); ++i) {
        auto* entry = dynamic_cast<DialogConfirmItemRewardGremlin*>(gremlins[i].get());
        auto* common = GameCommon::Instance();
        auto* card = common ? common->GetShareGremlinWindow().Get<Popups::ShareGremlinWindow>() : nullptr;
        if (!entry || !card) continue;
        card->SetInfo(Player::PlayerShareGremlinInfo::Create(entry->info), title);
        card->Show({}, true);
        engine::Routine wait = DoWhileShown(common->GetShareGremlinWindow());
        co_await std::move(wait);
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
    while (rest.size() > kPageSize) {
        const DialogConfirmItemList page(rest.begin(), rest.begin() + kPageSize);
        auto next = std::make_shared<bool>(false);
        if (reclaim) dialog->SetReclaimList(page);
        else dialog->SetRewardList(page);
        dialog->onNextAfterClosed = [next] { *next = true; };
        dialog->Show(BoxButton::Next);
        engine::Ref<DialogConfirm> held(dialog);
        // The page ends with Next, or with the dialog closing some other way (then the hand-out ends).
        auto pressed = engine::Until([next, held] { return *next || !held.Get() || !held->IsShow(); });
        co_await pressed;
        dialog = held.Get();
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
    dialog->onOkAfterClosed = std::move(onLastOk);
    dialog->Show(BoxButton::OK);
}

} // namespace Norvik::Mail
