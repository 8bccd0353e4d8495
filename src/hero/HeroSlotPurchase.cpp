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

namespace Norvik::Hero {

namespace {

void Send(const std::shared_ptr<bool>& flag, const engine::Ref<engine::Behaviour>& owner, const std::function<void(bool)>& pending,
          const std::function<void()>& bought) {
    *flag = true;
    if (pending) pending(true);
    auto settle = [flag, owner, pending] {
        *flag = false;
        if (pending && owner.Get()) pending(false);
    };
    auto onBought = [settle, owner, bought](const Network::HttpResponse&) {
        settle();
        ToastMessageBox::Put(TermLookup::GetValue("toast_buy_slot_hero"), 0);
        if (bought && owner.Get()) bought();
    };
    auto onRefused = [settle](Network::HttpStatusCode status) {
        settle();
        ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
    };
    std::make_shared<Network::HttpAction_Hero_IncreaseLimit>(owner)->OnCompleted(onBought, onRefused)->RequestAsync();
}

} // namespace

void HeroSlotPurchase::Ask(engine::Behaviour& owner, std::function<void(bool)> pending, std::function<void()> bought) {
    if (*m_pending) return;
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgExtendSlot().Get<DialogExtendSlot>() : nullptr;
    if (!dialog) return;
    auto* empire = Player::PlayerEmpire::Instance();
    dialog->TextClear();
    dialog->SetItemNumber(HeroSlot::GetCostBySlotMax(empire ? empire->GetInfo().get() : nullptr));
    dialog->SetNote(TermLookup::GetValue("popup_msg_buy_slot_hero"));
    engine::Ref<engine::Behaviour> ownerRef(&owner);
    dialog->onOkAfterClosed = [flag = m_pending, ownerRef, pending = std::move(pending), bought = std::move(bought)] {
        if (!*flag && ownerRef.Get()) Send(flag, ownerRef, pending, bought);
    };
    dialog->Show(BoxButton::OK);
}

} // namespace Norvik::Hero
