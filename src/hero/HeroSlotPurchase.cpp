/*
 * Sells one more slot in two steps: `Ask` fills and shows the shared dialog, and the dialog's OK
 * handler passes the offer to `Send`, which makes the network call. The pending flag lives on the
 * heap and is captured by the callbacks, so the dialog, the running call and the list read the
 * same state even if the list is destroyed first.
 */
#include "hero/HeroSlotPurchase.h"

#include "hero/HeroSlot.h"

#include "core/GameCommon.h"
#include "core/TermLookup.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionHero.h"
#include "player/PlayerEmpire.h"
#include "ui/DialogBase.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/Component.h"

#include <string>

namespace Norvik::Hero {

namespace {

void Send(const SlotOffer& offer, const std::shared_ptr<bool>& flag, const engine::Ref<engine::Behaviour>& owner,
          const std::function<void(bool)>& pending, const std::function<void()>& bought) {
    *flag = true;
    if (pending) pending(true);
    // Shared by both answers. The flag falls even when the owner is gone, while `pending(false)`
    // runs just for a living owner.
    auto settle = [flag, owner, pending] {
        *flag = false;
        if (pending && owner.Get()) pending(false);
    };
    // `offer` is a reference that may be gone when the answer arrives, so the toast key is copied
    // into the closure.
    auto onBought = [settle, owner, bought, toast = std::string(offer.boughtToast)](const Network::HttpResponse&) {
        settle();
        ToastMessageBox::Put(TermLookup::GetValue(toast), 0);
        if (bought && owner.Get()) bought();
    };
    auto onRefused = [settle](Network::HttpStatusCode status) {
        settle();
        ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
    };
    offer.call(owner)->OnCompleted(onBought, onRefused)->RequestAsync();
}

} // namespace

SlotOffer SlotOffer::HeroSlots() {
    SlotOffer offer;
    // A function rather than a number, so `Ask` reads the current slot limit each time. Without an
    // empire the price is that of a limit of 30, which is 200.
    offer.price = [] {
        auto* empire = Player::PlayerEmpire::Instance();
        return static_cast<long long>(HeroSlot::GetCostBySlotMax(empire ? empire->GetInfo().get() : nullptr));
    };
    offer.note = "popup_msg_buy_slot_hero";
    offer.boughtToast = "toast_buy_slot_hero";
    offer.call = [](engine::Ref<engine::Behaviour> owner) -> std::shared_ptr<Network::HttpAction> {
        return std::make_shared<Network::HttpAction_Hero_IncreaseLimit>(std::move(owner));
    };
    return offer;
}

void HeroSlotPurchase::Ask(engine::Behaviour& owner, std::function<void(bool)> pending, std::function<void()> bought) {
    if (*m_pending) return;
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgExtendSlot().Get<DialogExtendSlot>() : nullptr;
    if (!dialog) return;
    dialog->TextClear();
    dialog->SetItemNumber(m_offer.price());
    dialog->SetNote(TermLookup::GetValue(m_offer.note));
    engine::Ref<engine::Behaviour> ownerRef(&owner);
    // Tests the flag again, because a purchase may have started while the dialog was open.
    dialog->onOkAfterClosed = [offer = m_offer, flag = m_pending, ownerRef, pending = std::move(pending), bought = std::move(bought)] {
        if (!*flag && ownerRef.Get()) Send(offer, flag, ownerRef, pending, bought);
    };
    dialog->Show(BoxButton::OK);
}

} // namespace Norvik::Hero
