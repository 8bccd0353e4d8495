/*
 * Runs a slot purchase from the price dialog to the server's answer. `Ask` fills the shared dialog
 * and hangs the request on its OK; the answer clears the pending flag, toasts and calls back. The
 * flag sits behind a shared pointer that the dialog and request callbacks copy, so it outlives
 * this object.
 */
#include "fleet/FleetSlotPurchase.h"

#include "fleet/FleetSlot.h"

#include "core/GameCommon.h"
#include "core/TermLookup.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionFleet.h"
#include "player/PlayerEmpire.h"
#include "ui/DialogBase.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/Component.h"

namespace Norvik::Fleet {

void FleetSlotPurchase::Ask(engine::Behaviour& owner, std::function<void(bool)> pending, std::function<void()> bought) {
    if (*m_pending) return;
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgExtendSlot().Get<DialogExtendSlot>() : nullptr;
    if (!dialog) return;
    const auto* empire = Player::PlayerEmpire::Instance() ? Player::PlayerEmpire::Instance()->GetInfo().get() : nullptr;
    dialog->TextClear();
    dialog->SetItemNumber(FleetSlot::GetDataTableByIndex(empire));
    dialog->SetNote(TermLookup::GetValue("popup_msg_buy_slot_ship"));
    engine::Ref<engine::Behaviour> ownerRef(&owner);
    dialog->onOkAfterClosed = [flag = m_pending, ownerRef, pending = std::move(pending), bought = std::move(bought)] {
        // Checked again on OK, since another purchase may have started or the owner gone while the
        // dialog was open.
        if (*flag || !ownerRef.Get()) return;
        *flag = true;
        if (pending) pending(true);
        auto settle = [flag, ownerRef, pending] {
            *flag = false;
            // The flag is cleared even when the owner is gone; the caller's callback is skipped
            // then, as it may touch the owner's widgets.
            if (pending && ownerRef.Get()) pending(false);
        };
        std::make_shared<Network::HttpAction_Fleet_IncreaseLimit>(ownerRef)
            ->OnCompleted(
                [settle, ownerRef, bought](const Network::HttpResponse&) {
                    settle();
                    ToastMessageBox::Put(TermLookup::GetValue("toast_buy_slot_ship"), 0);
                    if (bought && ownerRef.Get()) bought();
                },
                [settle](Network::HttpStatusCode status) {
                    settle();
                    ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                })
            ->RequestAsync();
    };
    dialog->Show(BoxButton::OK);
}

} // namespace Norvik::Fleet
