#pragma once
// The slot purchase the roster lists offer: the shared slot dialog with the next slot's price, then one
// purchase call while none is pending, so a second press cannot spend twice. Held by the list that offers
// it; the hero lists buy hero slots (`Hero_AddSlot`), other rosters name their own offer.
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace engine {
class Behaviour;
}
namespace Norvik::Network {
class HttpAction;
}

namespace Norvik::Hero {

// What one roster's slot costs and how it is bought: the price shown, the dialog's note and the success
// toast (term keys), and the purchase call for an owner.
struct SlotOffer {
    std::function<long long()> price;
    const char* note = "";
    const char* boughtToast = "";
    std::function<std::shared_ptr<Network::HttpAction>(engine::Ref<engine::Behaviour>)> call;

    static SlotOffer HeroSlots();
};

class HeroSlotPurchase {
public:
    HeroSlotPurchase() : m_offer(SlotOffer::HeroSlots()) {}
    explicit HeroSlotPurchase(SlotOffer offer) : m_offer(std::move(offer)) {}

    // Shows the slot dialog; its OK (once the dialog has closed) sends the purchase for `owner`.
    // `pending(true)` runs when the call is sent and `pending(false)` when its answer came; `bought` runs
    // after a success, behind its toast. A refusal toasts its status text. Nothing while one is pending.
    void Ask(engine::Behaviour& owner, std::function<void(bool)> pending, std::function<void()> bought);
    bool IsPending() const { return *m_pending; }

private:
    SlotOffer m_offer;
    // Shared with the call's callbacks, which may outlive the list.
    std::shared_ptr<bool> m_pending = std::make_shared<bool>(false);
};

} // namespace Norvik::Hero
